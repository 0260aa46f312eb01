#pragma once
// The practice's own data: company, holder, registration number, tax code, address, three
// phones, town, postal district and province, kept in the one row of GENERAL and in
// DatosGenerales.

#include "forms/Forms.h"
#include "frame/GuardarFilaUnica.h"

namespace frame {

namespace msg {
// The General screen's segment of the main window's caption trail; no other library reads it.
constexpr int SegmentoGeneral = 31;
}  // namespace msg

class General : public forms::Form {
  public:
    General();

    // Boxes 0-10 (index order is not screen order: the tax code, 10, stands fourth) and
    // their labels; Label1(11) is the header's title.
    forms::ControlArray<forms::TextBox> Text1;
    forms::ControlArray<forms::Label> Label1;
    forms::Label Label2;
    forms::Label Label4;
    forms::Line Line1;
    forms::CommandButton Command1;
    forms::CommandButton Command2;

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void Text1_GotFocus(int Index);
    void Command1_Click();
    void Command2_Click();

    // True when every box may be saved; otherwise the warning has been shown and the focus
    // is on the box at fault.
    bool ComprobarDatosGenerales();
    // Writes the changed fields and asks whether to keep them; DatosGenerales takes the
    // boxes after Yes. False when the save did not happen (warned, nothing kept).
    bool GrabarDatosGenerales();
    void AsignarDatosGenerales();
    void MostrarDatosGenerales();

    // The one row of GENERAL.
    GuardarFilaUnica Fila;
    // Whether the load has put this screen's segment in the main window's caption.
    bool TituloAgregado = false;
};

}  // namespace frame
