#pragma once
// The species and breeds screen (the form Especief): the species list, the breeds of the selected
// species (taken from the breed cache), adding by typing a new name and Enter, renaming through
// ModEspRaz by Enter on a listed name, deleting a species with its breeds or one breed.
// Adds and deletes are written in a transaction and kept only after Yes to the question.

#include "forms/Forms.h"

#include <QString>

#include <utility>
#include <vector>

namespace catalogues {

namespace msg {
// The Especief screen's segment of the main window's caption trail; no other library reads it.
constexpr int SegmentoEspecies = 37;
}  // namespace msg

class Especief : public forms::Form {
  public:
    forms::ControlArray<forms::Label> Label1;  // (2) company, (0) (1) list headings,
                                               // (3) (4) how to add
    forms::Label Label2;                       // holder
    forms::Label Label4;                       // registration number
    forms::Line Line1;
    forms::Label Label3;  // how to rename
    forms::TextBox Text1;
    forms::TextBox Text2;
    forms::ListBox List1;           // the species
    forms::ListBox List2;           // the breeds of the selected species
    forms::CommandButton Command1;  // delete the species
    forms::CommandButton Command2;  // delete the breed
    forms::CommandButton Command3;  // close

    Especief();

    // The screen's title while the catalogue is off.
    static QString TituloIncorporado() { return QStringLiteral("Especies y Razas"); }

    // Reads the species again from the file and empties the breed cache, whose species are
    // read again as they are listed (another workstation has changed them); the species and
    // the breed selected stay selected while they are still listed.
    void ReleerListas();
    // After the rename dialog: the species (the selected species' breed) named `vieja` is
    // listed, in its place, and shown in its box under its new name.
    void EspecieRenombrada(const QString& vieja, const QString& nueva);
    void RazaRenombrada(const QString& vieja, const QString& nueva);

  protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;

  private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void List1_Click();
    void List2_Click();
    void Text1_KeyPress(int& keyAscii);
    void Text2_KeyPress(int& keyAscii);
    void MostrarRazas();
    // Enter on a listed name: the dialog renames that species (raza empty) or breed.
    void AbrirRenombrar(const QString& especie, const QString& raza, const QString& nombre);
    void AltaEspecie(const QString& nombre);
    void AltaRaza(const QString& especie, const QString& raza);
    // Adds the row (field, value) to the table in a transaction and asks the question; true
    // once it is committed after Yes. A value too long for its field, a refusal of the
    // engine or a No keep nothing, and the box's text is selected for typing again.
    bool AgregarFila(const QString& tabla, const std::vector<std::pair<QString, QString>>& campos,
                     forms::TextBox& caja, const QString& pregunta, const QString& titulo,
                     const QString& especie, const QString& raza);
    // After the last species has gone: nothing shows a species or a breed any more.
    void VaciarPantalla();

    bool CargaTerminada = false;
};

}  // namespace catalogues
