#pragma once
// The modal dialog that gives a species or a breed a new name. The species and breeds
// screen fills Label2 and Text1 with the old name and sets EspecieElegida and RazaElegida
// (empty for a species) before showing it. "Aceptar", or Enter anywhere, applies the name
// and closes; the name left as it was closes without a change. A species keeps its
// breeds and vaccines under its new name.

#include "forms/Forms.h"

namespace catalogues {

class ModEspRaz : public forms::Form {
  public:
    forms::Label Label1;
    forms::Label Label2;  // the old name
    forms::Label Label3;
    forms::TextBox Text1;  // the new name
    forms::CommandButton Command1;

    ModEspRaz();

    // How a rename ended: done, the name taken, the old row gone, the name too long.
    enum class Resultado { Hecho, Ocupado, Falta, Largo };

  protected:
    void Form_Load() override;
    void Form_Paint() override;

  private:
    void Command1_Click();
    // Each returns false, its warning shown, when the name was not changed and the user
    // should type again; true when the dialog may close (done, or its warning shown).
    bool RenombrarRaza(const QString& especie, const QString& vieja, const QString& nueva);
    bool RenombrarEspecie(const QString& vieja, const QString& nueva);

    bool pintada_ = false;
};

}  // namespace catalogues
