#pragma once
// The running program with the client and animal screens linked in, a few clients and
// animals in its data file, and the ways a user reaches the animal screens: from the client
// screen, opened from the picker.

#include "support/ProgramaClientes.h"

#include <QString>
#include <QVariant>

#include <map>

namespace animals {
class Animals;
}
namespace forms {
class ComboBox;
}

namespace testsupport {

class ProgramaAnimales : public ProgramaClientes {
  protected:
    // The program started as for the client screens, then the animal screens linked into the
    // client screen.
    void SetUp() override;

    // ALONSO (kAlonso) owns TOBY, an animal with every field filled, and MISI, a cat with
    // Null fields; BLANCO (kBlanco) owns an animal whose every field but its owner is Null.
    // A test's own Sembrar() calls this one first.
    void Sembrar() override;
    static constexpr int kAlonso = 1;
    static constexpr int kBlanco = 2;

    // The client's animal of that row of its list, opened by a double click.
    animals::Animals& AbrirAnimal(int codigo, int fila);
    // "Nuevo Animal" on that client's screen.
    animals::Animals& NuevoAnimal(int codigo);

    animals::Animals& Animal();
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
