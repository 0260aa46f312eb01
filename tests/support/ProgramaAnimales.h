#pragma once
// The running program with the client and animal screens linked in, a few clients and
// animals in its data file, and the ways a user reaches the animal screens.

#include "support/Programa.h"

#include <QString>
#include <QVariant>

#include <map>

namespace animals {
class Animals;
}
namespace clients {
class Cliente;
}
namespace forms {
class ComboBox;
}

namespace testsupport {

class ProgramaAnimales : public ProgramaTest {
  protected:
    void SetUp() override;

    // Puts in the data files what the test needs before the program starts, after the
    // fixture's own clients and animals.
    virtual void Sembrar() {}

    // Types the start of the surnames in the picker and presses Enter.
    clients::Cliente& AbrirCliente(const QString& apellidos);
    // The client's animal of that row of its list, opened by a double click.
    animals::Animals& AbrirAnimal(const QString& apellidos, int fila);
    // "Nuevo Animal" on that client's screen.
    animals::Animals& NuevoAnimal(const QString& apellidos);

    animals::Animals& Animal();
    clients::Cliente& Cliente();
    bool AnimalCargado();

    // Picks a row from the drop-down list of a combo box with the mouse.
    void ElegirEnCombo(forms::ComboBox& combo, int fila);
    // Tab out of the control that has the focus.
    void Tabular(forms::Control& desde);

    // The stored row of an animal, field by field; empty when there is none.
    std::map<QString, QVariant> FilaAnimal(int codigo);
    int Contar(const QString& sql);
};

extern const QString kTituloPregunta;
extern const QString kTituloAviso;

}  // namespace testsupport
