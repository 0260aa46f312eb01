#pragma once
// The modal dialog that gives the vaccine selected on the vaccines screen a new name, a
// new description, or both. A new name is a new row of Vacunas (a new IdVacuna) in the
// place of the old one, both in one transaction; vaccinations already recorded keep the
// old name.

#include "forms/Forms.h"

namespace dao {
class Database;
}

namespace catalogues {

class ModVac : public forms::Form {
  public:
    forms::Label Label1;
    forms::Label Label2;  // the old name
    forms::Label Label3;
    forms::TextBox Text1;  // the new name
    forms::Label Label4;
    forms::TextBox Text2;           // the description
    forms::CommandButton Command1;  // Aceptar
    forms::CommandButton Command2;  // Cancel·lar

    ModVac();

  protected:
    void Form_Load() override;

  private:
    void Command1_Click();
    // Each returns false when the dialog should stay open for the user to type again.
    bool Renombrar(const QString& vieja, const QString& nueva, const QString& descripcion);
    bool Describir(const QString& nombre, const QString& descripcion);
    // Asks the question of a change of this vaccine to `nueva`.
    static bool Confirmar(const QString& vieja, const QString& nueva);
    // Whether a vaccine other than this one already has the name.
    bool NombreOcupado(dao::Database& base, const QString& nueva) const;

    // The selected vaccine's row when the dialog opened (0: none).
    int idVacuna_ = 0;
};

}  // namespace catalogues
