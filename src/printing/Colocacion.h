#pragma once
// What the letterhead and the cards share: the text styles, the measured width of a text,
// the centred and right-aligned placements, the two-column row, the free-text block, and
// the guard that abandons a document on an error.

#include <QString>

#include <functional>

namespace printer {
class Printer;
}

namespace printing {

enum class Estilo {
    NombreMembrete,  // 36 pt, underlined, red
    LineaMembrete,   // 12 pt, black
    Titulo,          // 24 pt, underlined, teal
    Encabezado,      // 18 pt, teal
    Etiqueta,        // 12 pt, teal
    Valor,           // 12 pt, black
    TextoLibre,      // 10 pt, black
};

// Colours: red in the low byte.
constexpr long kRojo = 255;
constexpr long kTurquesa = 12632064;
constexpr long kNegro = 0;

// Always "Times New Roman", bold and italic, in twips.
void AplicarEstilo(printer::Printer& p, Estilo estilo);

// The width of the text in "Times New Roman" bold italic at that size; the printer's
// own font is left as it was.
double AnchoMedido(printer::Printer& p, const QString& texto, double puntos);

// The X that centres a text of that width 400 twips left of the page centre, and the X
// that ends it 400 twips before the page width; never left of the page.
double XCentrado(printer::Printer& p, double ancho);
double XDerecha(printer::Printer& p, double ancho);

// A card's title or a centred heading: in the title style, centred by its width at 24 pt,
// at the current Y.
void ImprimirTituloCentrado(printer::Printer& p, const QString& texto);

// A row of two texts on one line: the left one at X 0 in its style, the right one at
// xDerecha in its style; the position then stands one line below. A row that does not fit
// on the page goes whole to the top of the next one.
void FilaDosColumnas(printer::Printer& p, const QString& izquierda, Estilo estiloIzquierda,
                     double xDerecha, const QString& derecha, Estilo estiloDerecha);

// Prints a text of several lines from the current Y: each line at X x, wrapped at the
// page width, going on at the top of a new page where the page ends. An empty text
// prints one empty line.
void ImprimirTextoLibre(printer::Printer& p, const QString& texto, double x);

// Runs one part of a printed document. When the printer fails, the document is abandoned
// and a warning says why; any other error abandons the document and goes on to the
// caller. True when the part printed.
bool ProtegerDocumento(const std::function<void(printer::Printer&)>& parte);

}  // namespace printing
