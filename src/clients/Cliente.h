#pragma once
// The client record screen: one client's data in fifteen boxes, its code, the list of its
// animals, and the buttons that save, cancel, open the notes, add, open or delete an
// animal and print the client card. Opened by the picker and the client search, for a new
// client (ClienteNuevo set) or for the one held in ClienteActual.

#include "forms/Forms.h"
#include "frame/Campo.h"
#include "frame/Modulo1.h"

#include <QString>

#include <array>
#include <functional>

namespace dao {
class Recordset;
}

namespace clients {

namespace msg {
// The Cliente screen's segment of the main window's caption trail; no other library reads it.
constexpr int SegmentoCliente = 45;
}  // namespace msg

class Cliente : public forms::Form {
  public:
    Cliente();

    // The header and the labels; Label2 is the client's code.
    forms::ControlArray<forms::Label> Label1;
    forms::Label Label2;
    forms::Label Label4;
    forms::Label Label7;
    forms::Line Line1;

    forms::TextBox Text1;   // Nombre
    forms::TextBox Text2;   // Apellidos
    forms::TextBox Text3;   // Prefijo
    forms::TextBox Text4;   // Telefono_A
    forms::TextBox Text5;   // Telefono_B
    forms::TextBox Text6;   // FAX
    forms::TextBox Text7;   // NIF
    forms::TextBox Text8;   // Via
    forms::TextBox Text9;   // NombreVia
    forms::TextBox Text10;  // NumeroVia
    forms::TextBox Text11;  // PisoVia
    forms::TextBox Text12;  // poblacion
    forms::TextBox Text13;  // CP
    forms::TextBox Text14;  // provincia
    forms::TextBox Text15;  // FechaAlta

    // Only shows the date order in force: nothing reads it.
    forms::ControlArray<forms::OptionButton> Option1;

    // The animals: declared before what it holds, so that those go first.
    forms::Frame Frame1;
    forms::ListBox List1;
    forms::Label Label5;
    forms::CommandButton Command3;  // Nuevo Animal
    forms::CommandButton Command6;  // Borrar Animal

    forms::CommandButton Command5;  // O.K.
    forms::CommandButton Command4;  // CANCELAR
    forms::CommandButton Command1;  // always disabled
    forms::CommandButton Command2;  // N O T A S
    forms::CommandButton Command7;  // Imprimir

    // The box of a field by its number (1 to 15: Text1 to Text15).
    forms::TextBox& Caja(int numero);
    frame::Cajas CajasPorNumero();

    // The focus rule runs once after each showing, at the first painting that follows.
    void Show() override;

    // Checks the boxes in screen order, fills the optional ones; on failure one warning
    // has been shown and the focus is on the failing box.
    bool ComprobarDatosCliente();
    // Writes the boxes that differ from the row just added or put into edit; true when
    // a field was written. Shows the row's code and copies the boxes into ClienteActual.
    bool GrabarDatosCliente(dao::Recordset& fila);
    // The notes as the file held them when this screen loaded the client, or as the notes
    // screen last stored them: what the notes screen tells another copy's change by.
    QString& NotasCargadas() { return cargado_.NotasCliente; }
    // Reads the animal of the selected row into AnimalActual; false (after a warning)
    // when its row is not in the table.
    bool CargarAnimalSeleccionado();

    // For the animal screen: an animal saved there, new (a row added) or renamed (the rows
    // of that code).
    void AgregarAnimal(int codigo, const QString& nombre);
    void RenombrarAnimal(int codigo, const QString& nombre);
    // The animal screen has closed: the client's segment comes back to the caption trail
    // and the client screen, when loaded, to the front.
    static void VolverDelAnimal();

  protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;

  private:
    // The boxes, the sizes of their fields and the client's animals, read from the file.
    void CargarDatos();
    void AplicarFoco();
    void CerrarPantalla();
    void AbrirAnimal();
    void MostrarPantallaAnimal(const std::function<void()>& mostrar);
    void ActualizarListaClientes(bool nuevo, int codigo);

    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void List1_DblClick();
    void List1_KeyPress(int& keyAscii);
    void Text2_KeyPress(int& keyAscii);
    void TextoMayusculas_KeyPress(int& keyAscii);

    std::array<forms::TextBox*, 16> cajas_{};
    // Characters each box's field holds (0: no limit), read from the table at the load.
    frame::Tamanos tamanos_;
    // The trail segment that the load appended, removed again when the screen closes.
    QString segmento_;
    // The date order the registration date was shown in: it is read back in that order
    // even when the setting changes while the screen is open.
    int tipoFecha_ = 0;
    // The client as this screen loaded it: a field another copy changed since is told by
    // the file no longer holding this.
    frame::RegistroClienteActual cargado_;
    bool enfocarPendiente_ = false;
};

}  // namespace clients
