#pragma once
// The language choice: every language table of the catalogue, and the one to use from now
// on, kept in REGISTRO.

#include "forms/Forms.h"

#include <QString>

namespace frame {

class IdiomaF : public forms::Form {
  public:
    IdiomaF();

    // The language names; its text is the language to apply.
    forms::ComboBox Combo1;
    // "Aceptar" applies; "Salir" shows only when a data file was missing at load.
    forms::CommandButton Command1;
    forms::CommandButton Command2;

  protected:
    void Form_Load() override;

  private:
    void Command1_Click();
    void Command2_Click();

    // Stores the language in REGISTRO; false (after a warning) when the file refused it.
    bool GuardarIdioma(const QString& idioma);
};

}  // namespace frame
