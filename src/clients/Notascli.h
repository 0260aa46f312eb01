#pragma once
// The client's free-text notes, opened from the client screen over the current client.
// "Actualizar" stores them after the save question and "Cancelar" leaves them as they
// were; both go back to the client screen, which kept its own typing while hidden.

#include "forms/Forms.h"

namespace clients {

namespace msg {
// The Notascli screen's segment of the main window's caption trail; no other library reads it.
constexpr int SegmentoNotas = 100;
}  // namespace msg

class Notascli : public forms::Form {
  public:
    forms::ControlArray<forms::Label> Label1;  // (1) company, (0) the screen's title
    forms::Label Label6;                       // holder
    forms::Label Label4;                       // registration number
    forms::Line Line1;
    forms::Label Label2;  // the client's code
    forms::Label Label5;  // the client's surnames and name
    forms::TextBox Text1;
    forms::CommandButton Command3;  // Actualizar
    forms::CommandButton Command2;  // Cancelar

    Notascli();

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void Command3_Click();
    void Command2_Click();
    // Unloads the screen, takes its segment off the caption and shows the client screen.
    void VolverACliente();

    // What the file holds as far as this program knows, here and on the client screen.
    void Cargadas(const QString& notas);

    // The notes as the file held them when the client was loaded (or as last stored here):
    // notes another copy changed since are told by the file no longer holding these.
    QString cargadas_;
};

}  // namespace clients
