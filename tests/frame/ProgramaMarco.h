#pragma once
// The running program as the frame's screens see it, and what a user does to them: type
// (Spanish letters included), press keys, click rows and buttons, use the toolbar. What
// was stored is read back from the data files themselves.

#include "Programa.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace forms {
class Control;
class ListBox;
class TextBox;
}  // namespace forms

namespace frame {
class Inicial;
}

namespace frametest {

struct ClientePrueba {
    QString apellidos;
    QString nombre;
};

class ProgramaMarco : public testsupport::ProgramaTest {
  protected:
    void TearDown() override;

    // Adds clients to the main data file in one transaction; returns their codes in order.
    std::vector<int> AgregarClientes(const std::vector<ClientePrueba>& clientes);
    // n clients "CLIENTE 000", "CLIENTE 001"... whose order is their number's.
    std::vector<int> AgregarClientesNumerados(int n);

    frame::Inicial& Picker() const;

    // Puts the focus in the control and types the text; "\n" is Enter.
    void Teclear(forms::Control& control, const QString& texto);
    void Tecla(forms::Control& control, int qtKey);
    // Empties a box (or an editable combo) as a user does: select everything, then Backspace.
    void Vaciar(forms::Control& caja);
    void Pulsar(forms::Control& control);
    void ClicFila(forms::ListBox& lista, int fila);
    void DobleClicFila(forms::ListBox& lista, int fila);
    void PulsarBarra(const QString& tag);

    // The first field of the first row of a query (invalid when there is no row).
    QVariant Leer(const QString& archivo, const QString& sql,
                  const std::vector<QVariant>& params = {});
    // The table names of a data file.
    QStringList Tablas(const QString& archivo);
};

}  // namespace frametest
