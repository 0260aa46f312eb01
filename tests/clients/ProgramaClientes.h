#pragma once
// The running program with the client screens linked in, and what a user does to them:
// click, type (Spanish letters included), press keys, use the toolbar. What was stored is
// read back from the data file itself.

#include "Programa.h"

#include <QString>
#include <QVariant>

#include <ostream>
#include <vector>

// Readable values in the tests' failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
inline void PrintTo(const QVariant& valor, std::ostream* os) {
    if (valor.isNull()) {
        *os << "Null";
    } else {
        *os << valor.typeName() << ' ' << '"' << valor.toString().toStdString() << '"';
    }
}

namespace forms {
class Control;
class TextBox;
}  // namespace forms

namespace clients {
class Cliente;
}

namespace testsupport {

class ProgramaClientes : public ProgramaTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the client screen for that client as the picker does.
    clients::Cliente& AbrirCliente(int codigo);

    void Pulsar(forms::Control& control);
    void DobleClic(forms::Control& control);
    void PulsarBarra(const QString& tag);
    // Puts the focus in the control and types the text; "\n" is Enter.
    void Teclear(forms::Control& control, const QString& texto);
    void Tecla(forms::Control& control, int qtKey);
    // Empties a box as a user does: select everything, then Backspace.
    void Vaciar(forms::TextBox& caja);
    // Puts the cursor after the last character of a box (Ctrl+End).
    void AlFinal(forms::TextBox& caja);

    // The first field of the first row of a query on the main data file (invalid when no row).
    QVariant Leer(const QString& sql, const std::vector<QVariant>& params = {});
};

// A text as an SQL literal, for preparing rows ('' inside, NULL for a null QString).
QString Literal(const QString& texto);

}  // namespace testsupport
