#pragma once
// The client search, opened from the toolbar: clients found by their street, phone,
// identity number or registration date and by their animals' name, identification or
// breed, every typed criterion at once. Opening a found client closes the record screens
// left open from earlier work, unsaved typing and all, and shows the client screen.

#include "forms/Forms.h"

#include <functional>

namespace clients {

namespace msg {
// The BuscarCli screen's segment of the main window's caption trail; no other library reads it.
constexpr int SegmentoBuscar = 151;
}  // namespace msg

class BuscarCli : public forms::Form {
  public:
    forms::Label Label1;  // company
    forms::Label Label2;  // holder
    forms::Label Label4;  // registration number
    forms::Line Line1;
    forms::Label Label5;  // "Buscar por..."
    forms::Label Label3;  // client criteria
    forms::Label Label7;  // animal criteria
    forms::Label Label6;  // "Resultado de la búsqueda:"
    forms::ControlArray<forms::Shape> Shape1;
    forms::ControlArray<forms::Label> Label8;
    // (0) street name, (1) phone, (2) identity number, (3) registration date,
    // (4) animal's name, (5) animal's identification, (6) breed.
    forms::ControlArray<forms::TextBox> Text1;
    forms::CommandButton Command1;  // search
    forms::CommandButton Command2;  // close
    forms::ListBox List1;

    BuscarCli();

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void Text1_Change(int Index);
    void Command1_Click();
    void Command2_Click();
    void List1_DblClick();
    void List1_KeyPress(int& KeyAscii);
    void AbrirClienteSeleccionado();
    // The client, notes and animal screens still loaded from earlier work.
    void CerrarPantallasRegistro();

    bool tituloAgregado_ = false;
};

}  // namespace clients
