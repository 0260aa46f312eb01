#pragma once
// The running program with the printing linked in, printing on the default printer of a
// print server of the test's own (a fresh queue for each test), and the printed PDF read
// back. ConImpresion<ProgramaClientes> for the client screens, ConImpresion<ProgramaAnimales>
// for the animal screens.

#include "support/LectorPdf.h"
#include "support/ProgramaAnimales.h"
#include "support/ProgramaClientes.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <utility>

namespace forms {
class Control;
}

namespace testsupport {

// Positions within a whole point of pdftohtml, and a little.
constexpr double kTolerancia = 25;
// Where a word of pdftotext starts: its glyphs' origin, to a fraction of a twip. Enough to
// tell apart two joining texts a point wide apart ("() " from " - ").
constexpr double kPrecision = 5;

// The printer's own measures, to place what a card should print: the printable area and
// the width and height of a line of "Times New Roman" bold italic at each size.
struct MedidasPagina {
    double ancho = 0;
    double alto = 0;
    double Alto(double puntos) const;
    double Ancho(const QString& texto, double puntos) const;
};

// What every printing test shares, whichever screens it drives.
class Impresion {
  public:
    // A fresh default queue, the printing linked in and a practice of known data.
    void PrepararImpresion();
    void TerminarImpresion();
    // Waits for the one document the last click printed and reads it.
    DocumentoPdf Documento() const;
    // The jobs the current queue has received.
    int Trabajos() const;
    // The printable area's corner on the printed paper, as the queue's driver gives its
    // margins: where a text printed at X 0, Y 0 must stand, whatever else was printed.
    std::pair<double, double> Origen(const DocumentoPdf& doc) const;

    // Where the Parts' placements put a text: centred 400 twips left of the page centre,
    // ending 400 twips before the page width (never left of the page).
    double XCentrado(const QString& texto, double puntos) const;
    double XDerecha(const QString& texto, double puntos) const;
    // The Y of a card's first row, below its title at Y 3000.
    double PrimeraFila() const;
    // The X (from the printable corner) of the word on that row of a card's 12-point rows.
    double XEnFila(const DocumentoPdf& doc, const QString& texto, int fila) const;
    // Whether a line in that colour runs under the whole word (the first with that text):
    // a row of the paper below the word's middle covered in that colour from its left to
    // its right end, which letters alone never cover.
    bool Subrayada(const DocumentoPdf& doc, const QString& palabra, const QColor& color) const;
    // Where the first word of a 12-point text printed at x starts: after its leading blanks.
    double XPrimeraPalabra(double x, const QString& texto) const;

    MedidasPagina medidas_;
    QString pdf_;

  private:
    // The last page rendered for Subrayada, and what it was rendered from.
    mutable QImage pagina_;
    mutable QString paginaDe_;
};

template <class Programa>
class ConImpresion : public Programa, public Impresion {
  protected:
    void SetUp() override {
        Programa::SetUp();
        PrepararImpresion();
    }
    void TearDown() override {
        TerminarImpresion();
        Programa::TearDown();
    }
    // Presses the print button and reads the one document it printed.
    DocumentoPdf Imprimir(forms::Control& boton) {
        this->Pulsar(boton);
        this->Procesar();
        return Documento();
    }
};

using ProgramaImpresion = ConImpresion<ProgramaClientes>;

}  // namespace testsupport
