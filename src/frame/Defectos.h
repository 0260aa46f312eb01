#pragma once
// The values a new client or animal starts with, a default birth date and the date order,
// kept in the one row of Defectos and in ValoresDefecto.

#include "forms/Forms.h"
#include "frame/GuardarFilaUnica.h"

#include <QDate>

namespace frame {

namespace msg {
// The Defectos screen's segment of the main window's caption trail; no other library reads it.
constexpr int SegmentoDefectos = 38;
}  // namespace msg

class Defectos : public forms::Form {
  public:
    Defectos();

    // Header.
    forms::Label Label1;
    forms::Label Label2;
    forms::Label Label4;
    forms::Line Line1;
    // Frame1 holds the client's defaults (boxes 0-4), Frame2 the animal's (boxes 5-7) and
    // the date order.
    forms::Frame Frame1;
    forms::Frame Frame2;
    forms::ControlArray<forms::TextBox> Text1;
    forms::ControlArray<forms::Label> Label9;  // prefix, species, breed, birth date
    forms::Label Label8;                       // street type
    forms::Label Label7;                       // town
    forms::Label Label5;                       // province
    forms::Label Label6;                       // postal code
    // 0 day first, 1 month first.
    forms::ControlArray<forms::OptionButton> Option1;
    forms::CommandButton Command1;
    forms::CommandButton Command2;

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void Text1_GotFocus(int Index);
    void Option1_Click(int Index);
    void Command1_Click();
    void Command2_Click();

    // True when every box may be saved; otherwise the warning has been shown and the focus
    // is on the box at fault.
    bool ComprobarValoresDefecto();
    // Writes the changed fields and asks whether to keep them; ValoresDefecto takes the
    // boxes after Yes. False when the save did not happen (warned, nothing kept).
    bool GrabarValoresDefecto();
    void AsignarValoresDefecto();
    void MostrarValoresDefecto();

    // The date order selected now (0 or 1).
    int OrdenElegido() const;
    // The label of box Index (0-6).
    forms::Label& EtiquetaDe(int Index);

    // The one row of Defectos.
    GuardarFilaUnica Fila;
    // Whether the load has put this screen's segment in the main window's caption.
    bool TituloAgregado = false;
    // Selecting the button at loading is not the user's choice of an order.
    bool Mostrando = false;
    // The order in which the birth date box shows its date.
    int OrdenMostrado = 0;
    // The birth date the screen opened with.
    QDate NacimientoMostrado;
};

}  // namespace frame
