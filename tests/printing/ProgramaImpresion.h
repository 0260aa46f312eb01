#pragma once
// The running program with the client screens and the printing linked in, printing on
// the default printer of a print server of the test's own (a fresh queue for each test),
// and the printed PDF read back.

#include "support/LectorPdf.h"
#include "support/ProgramaClientes.h"

#include <QString>

namespace testsupport {

// The printer's own measures, to place what a card should print: the page width and
// the height of a line of "Times New Roman" bold italic at each size.
struct MedidasPagina {
    double ancho = 0;
    double alto = 0;
    double Alto(double puntos) const;
    double Ancho(const QString& texto, double puntos) const;
};

class ProgramaImpresion : public ProgramaClientes {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Presses the print button and reads the one document it printed.
    DocumentoPdf Imprimir(forms::Control& boton);
    // The jobs the queue has received.
    int Trabajos() const;
    // The printable area's corner on the paper: the left of the holder's line (printed at
    // X 0) and the top of the company name (printed at Y 0).
    static std::pair<double, double> Origen(const DocumentoPdf& doc);

    MedidasPagina medidas_;
    QString pdf_;
};

}  // namespace testsupport
