#pragma once
// The vaccinations given to the current animal: the list of its rows of Vacunaciones, the
// recording of a vaccination given today ("Aplicar") with a vaccine of the animal's
// species or a typed one, and the pop-up delete of the selected row. Opened by the animal
// screen's "VACUNAS" for a stored animal; "Cancelar" unloads it and shows the animal
// screen again.

#include "forms/Forms.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace animals {

namespace msg {
// The VacunasA screen's segment of the main window's caption trail; no other library reads it.
constexpr int SegmentoVacunas = 41;
}  // namespace msg

class VacunasA : public forms::Form {
  public:
    VacunasA();

    forms::Label Label11;
    forms::Label Label12;
    forms::Label Label13;
    forms::Line Line2;
    forms::Frame Frame1;
    forms::Label Label1;
    forms::Label Label2;  // the animal's name
    forms::Label Label3;
    forms::Label Label4;  // its species
    forms::Label Label5;
    forms::Label Label6;  // its code
    forms::Label Label8;
    forms::Label Label9;  // today's date
    forms::Label Label10;
    forms::ComboBox Combo1;         // the vaccine
    forms::CommandButton Command1;  // Aplicar
    forms::CheckBox Check1;         // ¿Notificar?
    forms::Label Label7;            // the list's heading
    forms::Line Line1;
    forms::ListBox List1;           // date, mark and vaccine; IdVacunacion as data
    forms::CommandButton Command2;  // Cancelar
    forms::Menu Borrar;
    forms::MenuItem Eliminar;

    // A list row: the date in the date order with dashes, a tab, the mark, a tab, the vaccine.
    QString TextoFila(const QDate& fecha, const QVariant& notificar, const QString& vacuna) const;

  protected:
    void Form_Load() override;

  private:
    void Command1_Click();
    void Command2_Click();
    void Eliminar_Click();
    void List1_MouseUp(int button);

    QString marcaNotificar_;
    QString marcaNoNotificar_;
    int tipoFecha_ = 0;
};

}  // namespace animals
