#pragma once
// The clinical history of the current animal: one free text, shown from HistoriaAnimal
// and stored in ANIMALES.Historia once the user confirms. Opened by the animal screen's
// "HISTORIA" for a stored animal; both buttons unload it and show the animal screen again.

#include "forms/Forms.h"

namespace animals {

namespace msg {
// The Historia screen's segment of the main window's caption trail; no other library reads it.
constexpr int SegmentoHistoria = 116;
}  // namespace msg

class Historia : public forms::Form {
  public:
    Historia();

    forms::ControlArray<forms::Label> Label1;  // (15) company, (0) heading
    forms::Label Label7;
    forms::Label Label4;
    forms::Line Line1;
    forms::ControlArray<forms::Label> Label3;  // (0) "Cliente", (1) "Animal"
    forms::Label Label5;                       // the client: surnames, ", ", name
    forms::Label Label2;                       // the client's code
    forms::Label Label6;                       // the animal's name
    forms::Label Label8;                       // the animal's code
    forms::TextBox Text1;
    forms::CommandButton Command3;  // Actualizar
    forms::CommandButton Command2;  // Cancelar

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void Command3_Click();
    void Command2_Click();
    void Volver();

    // The history the file held when the screen loaded.
    QString cargado_;
};

}  // namespace animals
