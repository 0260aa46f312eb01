#pragma once
// The vaccines of each species: the species list, the selected species' vaccines with the
// description of the selected one, adding a vaccine with "O. K.", deleting the selected
// one from the list's pop-up menu, and ModVac for a new name or description (Enter in
// the name box while it holds the selected vaccine's name). Each row of the vaccine list
// keeps the vaccine's IdVacuna.

#include "forms/Forms.h"

#include <functional>

namespace dao {
class Database;
}

namespace catalogues {

namespace msg {
// The VacunasG screen's segment of the main window's caption trail; no other library reads it.
constexpr int SegmentoVacunas = 41;
}  // namespace msg

class VacunasG : public forms::Form {
  public:
    forms::Label Label3;  // company
    forms::Label Label4;  // holder
    forms::Label Label5;  // registration number
    forms::Line Line1;
    forms::Label Label6;  // how to see a vaccine
    forms::Label Label7;  // how to add one
    forms::Label Label8;  // how to change or delete one
    forms::Label Label1;
    forms::Label Label2;
    forms::Label Label9;
    forms::TextBox Text1;           // the vaccine's name
    forms::TextBox Text2;           // its description
    forms::CommandButton Command1;  // O. K.: add
    forms::CommandButton Command2;  // Cancelar: close
    forms::ListBox List1;           // the species
    forms::ListBox List2;           // the species' vaccines
    forms::Menu Borrar;
    forms::MenuItem Eliminar;

    VacunasG();

    // Reads the species and the selected species' vaccines again from the file (another
    // workstation has changed them); the species and the vaccine selected stay selected
    // while they are still there.
    void ReleerListas();
    // The IdVacuna of the selected vaccine, or 0 with none selected.
    int IdVacunaElegida() const;
    // A species renamed on the species screen: listed in its sorted place under its new
    // name, and still the chosen species when it was, so that its vaccines are found there
    // and none is added under the old name.
    void EspecieRenombrada(const QString& vieja, const QString& nueva);
    // After the vaccine dialog: the selected vaccine, written again as the row `id`, listed
    // under its new name (no row selected) and shown with its description.
    void VacunaRenombrada(const QString& nueva, const QString& descripcion, int id);
    // After the vaccine dialog: the vaccine's description changed.
    void MostrarDescripcion(const QString& descripcion);

  protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;

  private:
    void List1_Click();
    void List2_Click();
    void Text1_KeyPress(int& keyAscii);
    void Command1_Click();
    void AltaVacuna();
    void List2_MouseUp(int button);
    void Eliminar_Click();
    void Command2_Click();
    // Runs leer on the file the load holds open, or on an opening of its own.
    void Leer(const std::function<void(dao::Database&)>& leer);

    bool TituloAgregado = false;
    bool PantallaPintada = false;
    dao::Database* baseCarga_ = nullptr;
};

}  // namespace catalogues
