#pragma once
// The animal record screen: one animal of the current client (or an empty record for a
// new one) with its species and breed choice, its sex and neutering, its dates, its three
// identifications and its picture; the buttons that save, cancel, open the history or the
// vaccinations and print the animal card. Opened by the client screen, after AnimalNuevo
// (and, for a stored animal, AnimalActual) is set; O.K. and Cancelar go back to it.

#include "forms/Forms.h"

#include <QString>

#include <map>

namespace dao {
class Recordset;
}

namespace animals {

// Where a picture of that natural size (twips) goes inside the picture frame: as large as
// fits, its shape kept, centred along the side that has room to spare.
struct RectanguloImagen {
    int izquierda = 0;
    int arriba = 0;
    int ancho = 0;
    int alto = 0;
};
RectanguloImagen AjustarAlMarco(double anchoImagen, double altoImagen);

namespace msg {
// The Animals screen's segment of the main window's caption trail; no other library reads it.
constexpr int SegmentoAnimal = 104;
}  // namespace msg

class Animals : public forms::Form {
  public:
    Animals();

    // The header (Label1(12), Label6, Label4) and the captions Label1(0) to Label1(11).
    forms::ControlArray<forms::Label> Label1;
    forms::Label Label6;
    forms::Label Label4;
    forms::Line Line1;
    forms::Label Label9;   // "Cliente:"
    forms::Label Label10;  // the owner's name and surnames
    forms::Label Label11;  // the owner's code

    forms::TextBox Text1;    // Nombre
    forms::Label Label7;     // the animal's code
    forms::ComboBox Combo1;  // especie
    forms::TextBox Text2;    // Raza
    forms::ListBox List1;    // the breeds of EspecieAnimal
    forms::TextBox Text4;    // Sexo
    forms::Label Label2;     // the sex word
    forms::TextBox Text5;    // Piel
    forms::TextBox Text6;    // Pelo
    forms::TextBox Text3;    // Nacido
    forms::TextBox Text8;    // Castrado
    forms::TextBox Text7;    // ProxVisita
    forms::TextBox Text10;   // Chip
    forms::TextBox Text11;   // Identificacion
    forms::TextBox Text12;   // Chapa

    forms::Image Image1;  // the picture as shown, fitted into the frame
    forms::Label Label8;
    forms::TextBox Text13;       // imagen
    forms::PictureBox Picture1;  // hidden: the picture at its natural size
    forms::PictureBox Picture2;  // hidden: the picture in a box of the shown size

    forms::CommandButton Command1;  // O.K.
    forms::CommandButton Command2;  // Cancelar
    forms::CommandButton Command3;  // HISTORIA
    forms::CommandButton Command4;  // VACUNAS, the Default button
    forms::CommandButton Command5;  // Imprimir

    // The species of Especies into Combo1's list.
    void LlenarEspecies();
    // A species or a breed of `especie` renamed in the catalogues (every row of the file
    // holds the new name): the lists and boxes that show the old name take the new one, and
    // so does what the screen counts as loaded, so that the save sees no change of its own.
    void EspecieRenombrada(const QString& vieja, const QString& nueva);
    void RazaRenombrada(const QString& especie, const QString& vieja, const QString& nueva);
    // The breeds of EspecieAnimal into List1, read from Razas into the breed cache.
    void LlenarRazas();
    // Checks the boxes in screen order and fills the optional ones with "-"; on failure one
    // warning has been shown, the focus is on the failing box and the result is false.
    bool ComprobarDatosAnimal();
    // Writes into the row just added or put into edit every field whose box differs from
    // it; true when one was written. Copies the boxes into AnimalActual.
    bool AsignarDatosAnimal(dao::Recordset& fila);

  protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(int& cancel) override;

  private:
    void MostrarImagen();
    void MostrarSexo();
    void Salir();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Combo1_Click();
    void Combo1_LostFocus();
    void List1_Click();
    void Text2_LostFocus();
    void Text4_KeyPress(int& keyAscii);
    void Text8_KeyPress(int& keyAscii);

    // Walks the boxes against the stored row before a stored animal is written: a field that
    // another copy changed since the load keeps that value when the box was left as loaded;
    // when the box was changed too, the save is refused (frame::CambioAjeno) naming it.
    void ConciliarConLaFila(const dao::Recordset& fila);
    // The text a stored field shows in its box (a Null as its "none" value).
    QString TextoGuardado(int campo, const dao::Recordset& fila) const;
    // The box's text as it would be shown again (a date in the shown order).
    QString TextoCaja(int campo);

    // Adds a catalogue row (Especies or Razas) after the user's Yes; false, after a warning,
    // when the engine refuses it.
    bool AgregarAlCatalogo(const QString& tabla, const QString& especie, const QString& raza);

    // Characters each field holds (0: no limit), read from ANIMALES at the load, by the
    // number of its box in the record's table.
    std::map<int, int> tamanos_;
    // What each box showed when the screen loaded a stored animal, by the number of its box
    // in the record's table.
    std::map<int, QString> cargado_;
    // The date order the dates were shown in: they are read back in that order.
    int tipoFecha_ = 0;
    bool nombreEnfocado_ = false;
};

}  // namespace animals
