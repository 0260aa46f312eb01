/*
 * Places text for the printed documents by setting the printer's style and position fields and
 * then calling Print. The measuring helpers give widths in twips, from which the placement
 * functions derive X, while Partir breaks paragraphs into lines for the free-text block. State
 * lives in the Printer object, so a style stays in force until another is applied, and X must be
 * set again before each Print that does not start at 0. ProtegerDocumento runs a caller's printing
 * code on the system printer and drops the open document if an exception leaves it.
 */
#include "printing/Colocacion.h"

#include "frame/Avisos.h"
#include "frame/LectorMensajes.h"
#include "printer/Printer.h"
#include "printer/PrinterError.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace printing {

namespace {

const QString kFuente = QStringLiteral("Times New Roman");

namespace msg {
// The catalogue's warnings of the printed documents.
constexpr int TituloAviso = 44;
constexpr int SinImpresora = 1200;
constexpr int NoEmpieza = 1201;
constexpr int Interrumpido = 1202;
constexpr int Rechazado = 1203;
constexpr int SinServicio = 1204;
}  // namespace msg

void AvisarFallo(const printer::PrinterError& error) {
    frame::LectorMensajes m;
    // Kind::Failed keeps this initial text; the other kinds replace it.
    int texto = msg::Interrumpido;
    switch (error.kind()) {
        case printer::PrinterError::Kind::NoPrinter:
            texto = msg::SinImpresora;
            break;
        case printer::PrinterError::Kind::NoStart:
            texto = msg::NoEmpieza;
            break;
        case printer::PrinterError::Kind::Failed:
            break;
        case printer::PrinterError::Kind::Refused:
            texto = msg::Rechazado;
            break;
        case printer::PrinterError::Kind::Unreachable:
            texto = msg::SinServicio;
            break;
    }
    QString aviso = m(texto);
    // The refusal text is the one that receives the service's own reason as an argument.
    if (texto == msg::Rechazado) aviso = aviso.arg(QString::fromStdString(error.reason()));
    frame::Aviso(aviso, m(msg::TituloAviso));
}

// The lines of one paragraph that fit in `ancho` twips: broken at blanks, and a word
// wider than the whole line broken between its letters. A line's width is the sum of its
// pieces' widths; `anchos` keeps the widths of the pieces already measured in this font.
QStringList Partir(printer::Printer& p, const QString& parrafo, double ancho,
                   QHash<QString, double>& anchos) {
    // A paragraph that fits whole is returned uncut, without filling the width cache.
    if (p.TextWidth(parrafo) <= ancho) return {parrafo};
    QStringList lineas;
    QString linea;
    double anchoLinea = 0;
    int i = 0;
    const int n = static_cast<int>(parrafo.size());
    while (i < n) {
        // The next word with the blanks before it.
        int j = i;
        while (j < n && parrafo[j].isSpace()) ++j;
        while (j < n && !parrafo[j].isSpace()) ++j;
        // The piece keeps its leading blanks. With 1000 twips and pieces "uno" 400, " dos" 400 and
        // " tres" 500, the first two make 800 and the third would make 1300, so the line ends at
        // "uno dos".
        const QString trozo = parrafo.mid(i, j - i);
        auto medido = anchos.constFind(trozo);
        if (medido == anchos.constEnd()) medido = anchos.insert(trozo, p.TextWidth(trozo));
        const double anchoTrozo = *medido;
        if (anchoLinea + anchoTrozo <= ancho) {
            linea += trozo;
            anchoLinea += anchoTrozo;
            i = j;
            continue;
        }
        if (!linea.isEmpty()) {
            // The blanks that the break replaces are not carried to the next line.
            lineas << linea;
            linea.clear();
            anchoLinea = 0;
            while (i < n && parrafo[i].isSpace()) ++i;
            // The word that did not fit is taken again, now without its blanks and at the start of
            // an empty line.
            continue;
        }
        // A word alone wider than the line: as many letters as fit, at least one.
        int k = i + 1;
        while (k < j && p.TextWidth(parrafo.mid(i, k + 1 - i)) <= ancho) ++k;
        // Taking at least one letter moves i forward even when a single letter is too wide, so the
        // loop ends. What remains of the word is treated as a new piece, and later words can join
        // it on its line.
        lineas << parrafo.mid(i, k - i);
        i = k;
    }
    if (!linea.isEmpty() || lineas.isEmpty()) lineas << linea;
    return lineas;
}

}  // namespace

// Sets font, size, underline and colour together, so nothing of the previous style is left over.
// The current position is not touched.
void AplicarEstilo(printer::Printer& p, Estilo estilo) {
    struct Forma {
        double puntos;
        bool subrayado;
        long color;
    };
    // The plain form, 12 pt black, serves LineaMembrete and Valor, whose cases change nothing.
    Forma f{12, false, kNegro};
    switch (estilo) {
        case Estilo::NombreMembrete:
            f = {36, true, kRojo};
            break;
        case Estilo::LineaMembrete:
        case Estilo::Valor:
            break;
        case Estilo::Titulo:
            f = {24, true, kTurquesa};
            break;
        case Estilo::Encabezado:
            f = {18, false, kTurquesa};
            break;
        case Estilo::Etiqueta:
            f = {12, false, kTurquesa};
            break;
        case Estilo::TextoLibre:
            f = {10, false, kNegro};
            break;
    }
    p.ScaleMode = printer::vbTwips;
    p.FontName = kFuente;
    p.FontBold = true;
    p.FontItalic = true;
    p.FontSize = f.puntos;
    p.FontUnderline = f.subrayado;
    p.ForeColor = f.color;
}

// TextWidth measures in the printer's current font, so the fields are swapped for the measure and
// then put back.
double AnchoMedido(printer::Printer& p, const QString& texto, double puntos) {
    const QString nombre = p.FontName;
    const double tamano = p.FontSize;
    const bool negrita = p.FontBold;
    const bool cursiva = p.FontItalic;
    p.FontName = kFuente;
    p.FontSize = puntos;
    p.FontBold = true;
    p.FontItalic = true;
    const double ancho = p.TextWidth(texto);
    p.FontName = nombre;
    p.FontSize = tamano;
    p.FontBold = negrita;
    p.FontItalic = cursiva;
    return ancho;
}

double XCentrado(printer::Printer& p, double ancho) {
    // With a page of 11520 twips and a text of 3000, X is 8520 / 2 - 400 = 3860. A text of 11000
    // would give -140 and is placed at 0.
    return std::max(0.0, (std::trunc(p.Width()) - ancho) / 2 - 400);
}

double XDerecha(printer::Printer& p, double ancho) {
    return std::max(0.0, std::trunc(p.Width()) - ancho - 400);
}

void ImprimirTituloCentrado(printer::Printer& p, const QString& texto) {
    // The 24 must match the size of Estilo::Titulo, or the title is printed off its computed
    // place.
    const double ancho = AnchoMedido(p, texto, 24);
    AplicarEstilo(p, Estilo::Titulo);
    p.CurrentX = XCentrado(p, ancho);
    p.Print(texto);
}

void FilaDosColumnas(printer::Printer& p, const QString& izquierda, Estilo estiloIzquierda,
                     double xDerecha, const QString& derecha, Estilo estiloDerecha) {
    AplicarEstilo(p, estiloIzquierda);
    const double alto = p.TextHeight();
    // Checked before either text is printed: if Print changed the page by itself, fila would hold
    // a height from the old page and the right text would land near the bottom of the new one. A
    // row already at Y 0 stays, which avoids a blank page.
    if (p.CurrentY > 0 && p.CurrentY + alto > p.Height()) p.NewPage();
    p.CurrentX = 0;
    const double fila = std::round(p.CurrentY);
    p.Print(izquierda);
    AplicarEstilo(p, estiloDerecha);
    p.CurrentX = xDerecha;
    // Printing the left text moved the position down a line, so the row's Y is restored for the
    // right one.
    p.CurrentY = fila;
    p.Print(derecha);
}

void ImprimirTextoLibre(printer::Printer& p, const QString& texto, double x) {
    QString uniforme = texto;
    // The pair is replaced first; otherwise "\r\n" would turn into two line breaks.
    uniforme.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const double ancho = std::max(1.0, std::trunc(p.Width()) - x);
    // One cache serves all the paragraphs because the font does not change between them. The text
    // is printed in whatever style the caller applied.
    QHash<QString, double> anchos;
    for (const QString& parrafo : uniforme.split(QLatin1Char('\n'))) {
        for (const QString& linea : Partir(p, parrafo, ancho, anchos)) {
            p.CurrentX = x;
            p.Print(linea);
        }
    }
}

bool ProtegerDocumento(const std::function<void(printer::Printer&)>& parte) {
    printer::Printer& p = printer::SystemPrinter();
    try {
        parte(p);
        return true;
    } catch (const printer::PrinterError& error) {
        // The document is dropped before the warning is shown, so it is no longer open while the
        // user reads it.
        p.KillDoc();
        AvisarFallo(error);
        return false;
    } catch (...) {
        p.KillDoc();
        throw;
    }
}

}  // namespace printing
