/*
 * Measures the page, sets up known practice data on a fresh queue, reads the printed PDF back and
 * works out where texts and underlines should stand. PrepararImpresion has to run first: it fills
 * medidas_ and pdf_, which the other methods read. Expected places are in twips from the printable
 * corner, which Origen finds for the paper of the PDF.
 */
#include "ProgramaImpresion.h"

#include "frame/Modulo1.h"
#include "printer/Printer.h"
#include "printer/detail/HandOver.h"
#include "printing/EnlacesImpresion.h"
#include "support/ServidorCups.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

// One printer for all the measuring, apart from SystemPrinter(). The typeface is set again at each
// call; the size is left to the caller.
printer::Printer& Medidor() {
    static printer::Printer p;
    p.FontName = QStringLiteral("Times New Roman");
    p.FontBold = true;
    p.FontItalic = true;
    return p;
}

}  // namespace

double MedidasPagina::Alto(double puntos) const {
    printer::Printer& p = Medidor();
    p.FontSize = puntos;
    const double alto = p.TextHeight();
    p.KillDoc();
    return alto;
}

double MedidasPagina::Ancho(const QString& texto, double puntos) const {
    printer::Printer& p = Medidor();
    p.FontSize = puntos;
    const double ancho = p.TextWidth(texto);
    p.KillDoc();
    return ancho;
}

void Impresion::PrepararImpresion() {
    printing::EnlazarImpresion();
    pdf_ = ServidorCups::Compartido().NuevaCola();
    medidas_.ancho = Medidor().Width();
    medidas_.alto = Medidor().Height();
    Medidor().KillDoc();
    // These data are global and tests overwrite them, so they are set again for each test.
    auto& g = frame::Modulo1().DatosGenerales;
    g.NombreCompania = QString::fromUtf8("CLÍNICA SAN ROQUE");
    g.NombreTitular = QString::fromUtf8("D. JUAN PÉREZ GARCÍA");
    g.NumeroColegiado = QStringLiteral("Col. 2815");
    g.CifEntidad = QStringLiteral("B28123456");
    g.DireccionEntidad = QStringLiteral("C/ MAYOR, 12");
    // The three phones begin with 91555, the digits the letterhead test looks for to show that
    // none is printed.
    g.TelefonoA = QStringLiteral("915551111");
    g.TelefonoB = QStringLiteral("915552222");
    g.TelefonoC = QStringLiteral("915553333");
    g.PoblacionEntidad = QString::fromUtf8("ALCALÁ");
    g.DistritoPostal = QStringLiteral("28801");
    g.ProvinciaEntidad = QStringLiteral("MADRID");
}

void Impresion::TerminarImpresion() {
    // An empty hook replaces any that a test has set, and KillDoc drops a document left half
    // printed.
    printer::detail::SetHandOverHook({});
    printer::SystemPrinter().KillDoc();
}

DocumentoPdf Impresion::Documento() const {
    if (!ServidorCups::Compartido().EsperarTrabajos(1)) return {};
    return LeerPdf(pdf_);
}

int Impresion::Trabajos() const { return ServidorCups::Compartido().Trabajos(); }

std::pair<double, double> Impresion::Origen(const DocumentoPdf& doc) const {
    return ServidorCups::Compartido().EsquinaImprimible(doc.anchoPapel, doc.altoPapel);
}

double Impresion::XCentrado(const QString& texto, double puntos) const {
    // On a page of 11000 a text of 5000 starts at 3000 - 400 = 2600; one wider than the page less
    // 800 starts at 0.
    return std::max(0.0, (medidas_.ancho - medidas_.Ancho(texto, puntos)) / 2 - 400);
}

double Impresion::XDerecha(const QString& texto, double puntos) const {
    return std::max(0.0, medidas_.ancho - medidas_.Ancho(texto, puntos) - 400);
}

double Impresion::PrimeraFila() const { return 3000 + medidas_.Alto(24) + 500; }

double Impresion::XEnFila(const DocumentoPdf& doc, const QString& texto, int fila) const {
    const auto [x0, y0] = Origen(doc);
    const double y = PrimeraFila() + fila * medidas_.Alto(12);
    for (const auto& w : doc.palabras)
        if (w.texto == texto && std::abs(w.arriba - y0 - y) < kTolerancia) return w.izquierda - x0;
    ADD_FAILURE() << "no \"" << texto.toStdString() << "\" on row " << fila;
    return -1;
}

bool Impresion::Subrayada(const DocumentoPdf& doc, const QString& palabra,
                          const QColor& color) const {
    const PalabraPdf w = doc.Palabra(palabra);
    if (w.pagina == 0) return false;
    // 144 dpi: ten twips a pixel. The page is rendered once for the document printed.
    const QFileInfo info(pdf_);
    // Size and time are part of the key because a PDF printed again under the same path must be
    // rendered again.
    const QString de = QStringLiteral("%1 %2 %3 %4")
                           .arg(pdf_)
                           .arg(w.pagina)
                           .arg(info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch());
    if (de != paginaDe_) {
        const QString base = pdf_ + QStringLiteral(".subrayado");
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"),
                 QString::number(w.pagina), QStringLiteral("-l"), QString::number(w.pagina),
                 QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf_, base});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            ADD_FAILURE() << "pdftoppm failed on " << pdf_.toStdString();
            return false;
        }
        pagina_ = QImage(base + QStringLiteral(".png"));
        QFile::remove(base + QStringLiteral(".png"));
        // Set only after a good run, so a failed one is tried again.
        paginaDe_ = de;
    }
    const QImage& pagina = pagina_;
    const auto parecido = [&](const QColor& c) {
        return std::abs(c.red() - color.red()) < 60 && std::abs(c.green() - color.green()) < 60 &&
               std::abs(c.blue() - color.blue()) < 60;
    };
    // One pixel is trimmed at each end: a word from 1000 to 2000 twips is checked over pixels 101
    // to 199, and 95 of those 99 must match.
    const int izquierda = static_cast<int>(w.izquierda / 10) + 1;
    const int derecha = static_cast<int>(w.derecha / 10) - 1;
    // For a word from 600 to 840 twips, rows 72 to 87: from its middle to three pixels below its
    // box.
    for (int y = static_cast<int>((w.arriba + w.abajo) / 20); y <= w.abajo / 10 + 3; ++y) {
        int cubiertos = 0;
        for (int x = izquierda; x <= derecha; ++x)
            if (parecido(pagina.pixelColor(x, y))) ++cubiertos;
        // Without the width check a span of no pixels would pass, as 0 >= 0.
        if (derecha > izquierda && cubiertos >= 0.95 * (derecha - izquierda + 1)) return true;
    }
    return false;
}

double Impresion::XPrimeraPalabra(double x, const QString& texto) const {
    int blancos = 0;
    while (blancos < texto.size() && texto[blancos] == ' ') ++blancos;
    // Two leading blanks of 60 twips each put the word at x + 120; a text all of blanks gives its
    // end.
    return blancos ? x + medidas_.Ancho(texto.left(blancos), 12) : x;
}

}  // namespace testsupport
