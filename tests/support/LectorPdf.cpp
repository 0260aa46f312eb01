/*
 * Runs two poppler programs on a PDF and turns their XML output into one DocumentoPdf for tests to
 * query. LeerPdf() makes two separate passes: the first fills the words, the page count and the
 * paper size, the second the styled runs of text. Nothing links a word to its run except page and
 * position, both converted from points to twips. The lookups then search those lists in the order
 * the programs wrote them, and some report a GoogleTest failure when the text is not there.
 */
#include "support/LectorPdf.h"

#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <stdexcept>

namespace testsupport {

namespace {

// A point is 20 twips, so a page 612 points wide gives 12240.
constexpr double kTwipsPorPunto = 20;

// Blocks for up to 60 seconds. A program that cannot start, runs out of time or exits with a
// nonzero code ends in an exception carrying its error output.
QByteArray Salida(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error(programa.toStdString() +
                                 " failed: " + p.readAllStandardError().toStdString());
    return p.readAllStandardOutput();
}

void LeerPalabras(const QString& ruta, DocumentoPdf& doc) {
    QXmlStreamReader xml(
        Salida(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), ruta, QStringLiteral("-")}));
    int pagina = 0;
    while (!xml.atEnd()) {
        // False at an end tag, which is not the end of the document; going on lets the loop walk
        // into nested elements. atEnd() also turns true on malformed XML, so the loop stops there
        // with what it has read.
        if (!xml.readNextStartElement()) continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            ++pagina;
            // Overwritten at each page, so a document with mixed paper sizes keeps the last
            // page's.
            doc.anchoPapel = a.value("width").toDouble() * kTwipsPorPunto;
            doc.altoPapel = a.value("height").toDouble() * kTwipsPorPunto;
        } else if (xml.name() == QLatin1String("word")) {
            PalabraPdf w;
            w.pagina = pagina;
            w.izquierda = a.value("xMin").toDouble() * kTwipsPorPunto;
            w.arriba = a.value("yMin").toDouble() * kTwipsPorPunto;
            w.derecha = a.value("xMax").toDouble() * kTwipsPorPunto;
            w.abajo = a.value("yMax").toDouble() * kTwipsPorPunto;
            w.texto = xml.readElementText();
            doc.palabras.push_back(w);
        }
    }
    doc.paginas = pagina;
}

void LeerTextos(const QString& ruta, DocumentoPdf& doc) {
    // Zoom 1 keeps the output's coordinates in points, which the twip conversion below relies on.
    QXmlStreamReader xml(
        Salida(QStringLiteral("pdftohtml"),
               {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                QStringLiteral("-q"), QStringLiteral("-zoom"), QStringLiteral("1"), ruta}));
    struct Fuente {
        double tamano;
        QString familia;
        QColor color;
    };
    // Kept across pages, since a run may refer to a font declared on an earlier page.
    QMap<QString, Fuente> fuentes;
    int pagina = 0;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            pagina = a.value("number").toInt();
        } else if (xml.name() == QLatin1String("fontspec")) {
            fuentes.insert(a.value("id").toString(),
                           {a.value("size").toDouble(), a.value("family").toString(),
                            QColor(a.value("color").toString())});
        } else if (xml.name() == QLatin1String("text")) {
            TextoPdf t;
            t.pagina = pagina;
            t.izquierda = a.value("left").toDouble() * kTwipsPorPunto;
            t.arriba = a.value("top").toDouble() * kTwipsPorPunto;
            t.ancho = a.value("width").toDouble() * kTwipsPorPunto;
            // An id with no fontspec gives an empty Fuente: size 0, no family and an invalid
            // colour.
            const Fuente f = fuentes.value(a.value("font").toString());
            t.tamano = f.tamano;
            t.familia = f.familia;
            t.color = f.color;
            // The run's text, with <b> and <i> around it for the style.
            QString texto;
            // Counts the open elements, starting with the text element itself. For a run holding
            // "Total" inside a b element, the depth goes 1, 2 at the b, back to 1 at its end and 0
            // at the end of the run, which stops the loop. The reader is then past the run, ready
            // for the next element.
            int profundidad = 1;
            while (profundidad > 0 && !xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::StartElement) {
                    ++profundidad;
                    // A single bold or italic part marks the whole run.
                    if (xml.name() == QLatin1String("b")) t.negrita = true;
                    if (xml.name() == QLatin1String("i")) t.cursiva = true;
                } else if (token == QXmlStreamReader::EndElement) {
                    --profundidad;
                } else if (token == QXmlStreamReader::Characters) {
                    // Appended, because the text may arrive in several pieces around the style
                    // tags.
                    texto += xml.text();
                }
            }
            t.texto = texto;
            doc.textos.push_back(t);
        }
    }
}

}  // namespace

DocumentoPdf LeerPdf(const QString& ruta) {
    DocumentoPdf doc;
    LeerPalabras(ruta, doc);
    LeerTextos(ruta, doc);
    return doc;
}

// Matches the whole run, case and spaces included; no match gives an empty list.
std::vector<TextoPdf> DocumentoPdf::Textos(const QString& texto) const {
    std::vector<TextoPdf> hallados;
    for (const TextoPdf& t : textos)
        if (t.texto == texto) hallados.push_back(t);
    return hallados;
}

TextoPdf DocumentoPdf::Texto(const QString& texto) const {
    const auto hallados = Textos(texto);
    if (hallados.size() != 1) {
        // ADD_FAILURE marks the test as failed but lets it go on, so a run must still be returned:
        // the first of several, or an empty one.
        ADD_FAILURE() << "the PDF holds \"" << texto.toStdString() << "\" " << hallados.size()
                      << " times";
        return hallados.empty() ? TextoPdf{} : hallados.front();
    }
    return hallados.front();
}

std::vector<PalabraPdf> DocumentoPdf::Palabras(int pagina) const {
    std::vector<PalabraPdf> enPagina;
    for (const PalabraPdf& w : palabras)
        if (w.pagina == pagina) enPagina.push_back(w);
    return enPagina;
}

// Searches all pages and takes the first match without complaint when there are more; only a
// missing word fails the test.
PalabraPdf DocumentoPdf::Palabra(const QString& texto) const {
    for (const PalabraPdf& w : palabras)
        if (w.texto == texto) return w;
    ADD_FAILURE() << "the PDF holds no word \"" << texto.toStdString() << "\"";
    return {};
}

std::vector<QString> DocumentoPdf::Lineas(int pagina) const {
    std::vector<QString> lineas;
    for (const TextoPdf& t : textos)
        if (t.pagina == pagina) lineas.push_back(t.texto);
    return lineas;
}

// Lets GoogleTest show a run readably when a comparison fails.
void PrintTo(const TextoPdf& t, std::ostream* os) {
    *os << "p" << t.pagina << " \"" << t.texto.toStdString() << "\" at (" << t.izquierda << ", "
        << t.arriba << ") " << t.familia.toStdString() << ' ' << t.tamano << "pt "
        << t.color.name().toStdString() << (t.negrita ? " bold" : "")
        << (t.cursiva ? " italic" : "");
}

}  // namespace testsupport
