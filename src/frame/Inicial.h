#pragma once
// The client picker, the home screen: the sorted list of every client, type-ahead on the
// surnames, and the ways to open, create or delete a client.

#include "forms/Forms.h"

namespace dao {
class Database;
}

namespace frame {

class Inicial : public forms::Form {
  public:
    Inicial();

    // Header.
    forms::Label Label2;
    forms::Label Label3;
    forms::Label Label5;
    forms::Line Line2;
    // Instructions.
    forms::Label Label1;
    // Search box and the clients, "Apellidos, Nombre" with the code as the row's data.
    forms::TextBox Text1;
    forms::ListBox List1;
    // "Nuevo Cliente" and "Baja de un Cliente".
    forms::CommandButton Command1;
    forms::CommandButton Command2;

    // For the client screen: a client saved there, new (its row added in sorted place) or
    // renamed (the row of that code moves to its sorted place, keeping its selection).
    void AgregarCliente(int codigo, const QString& texto);
    void RenombrarCliente(int codigo, const QString& texto);

  protected:
    void Form_Load() override;
    // Back in front (a client screen closed, a toolbar screen left): the user goes on
    // typing a surname, so the search box takes the focus.
    void Form_Activate() override;

  private:
    void Text1_Change();
    void Text1_GotFocus();
    void Text1_KeyDown(int& KeyCode, int Shift);
    void Text1_KeyPress(int& KeyAscii);
    void List1_Click();
    void List1_DblClick();
    void Command1_Click();
    void Command2_Click();

    // Fills the list from the open main database and closes it.
    void CargarListaClientes(dao::Database& base);
    // ClienteSeleccionado := the code of the selected row (when one is selected).
    void SeleccionarCliente();
    // A selection made here: the box shows the row, without the click behaviour.
    void MarcarFila(int fila);
    // Page keys: the row at the top of the new page is selected with the click behaviour.
    void PaginaArriba();
    void PaginaAbajo();
    void ElegirFilaPagina(int fila);
    // Opens the client already read into ClienteActual in the client screen.
    void AbrirCliente();
};

}  // namespace frame
