/*
 * Shows the vaccines of one species at a time and adds or deletes them in the Vacunas table.
 * Choosing a row in List1 fills List2 and selects its first row, which in turn fills Text1 and
 * Text2, so one selection sets off the whole chain of reads. The reads go through Leer, which uses
 * the opening held by Form_Load while that runs and a fresh one afterwards. Writes run inside
 * EscrituraProtegida and touch the lists after the table has been changed. The chosen species,
 * name and description are also copied to the Selecciones shared through Modulo1.
 */
#include "catalogues/VacunasG.h"

#include "catalogues/AvisosCatalogos.h"
#include "catalogues/Listas.h"
#include "catalogues/ModVac.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/Cabecera.h"
#include "frame/Colores.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/RotuloCatalogo.h"

#include <utility>
#include <vector>

namespace catalogues {

namespace {

constexpr int kEnter = 13;
constexpr double kPuntosCompania = 18;

// The selections live in Modulo1 and not in this form, so what is written here outlasts the screen
// and other code can read it.
frame::RegistroSelecciones& Selecciones() { return frame::Modulo1().Selecciones; }

void FuenteTitulo(forms::Control& control) {
    control.SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    control.SetForeColor(frame::kAzulOscuro);
}

}  // namespace

// Builds the controls with design captions such as "Label3"; Form_Load replaces these with the
// practice's data and the message texts. The handlers are connected last, so nothing done to the
// controls while they are being built can run one.
VacunasG::VacunasG() {
    SetBorderStyle(forms::FormBorder::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 6600, 6450);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25);

    Label3.Create(this, 0, 0, 6615, 615, QStringLiteral("Label3"));
    Label3.SetAlignment(forms::Alignment::Center);
    Label3.SetFont(QStringLiteral("Times New Roman"), kPuntosCompania, true, true);
    Label3.SetForeColor(frame::kAzulOscuro);
    // The holder's label reaches to the number's, so a whole name fits in the heading font.
    Label4.Create(this, 0, 600, 5040, 252, QStringLiteral("Label4"));
    FuenteTitulo(Label4);
    Label5.Create(this, 5040, 600, 1335, 375, QStringLiteral("Label5"));
    Label5.SetAlignment(forms::Alignment::Right);
    FuenteTitulo(Label5);
    Line1.Create(this, 0, 960, 6600, 960);
    Line1.SetBorderColor(frame::kAzulOscuro);
    Line1.SetBorderWidth(2);
    Label6.Create(this, 0, 1200, 6615, 615, QStringLiteral("Label6"));
    Label6.SetWordWrap(true);
    Label7.Create(this, 0, 1800, 6615, 735, QStringLiteral("Label7"));
    Label7.SetWordWrap(true);
    Label8.Create(this, 0, 2640, 6615, 735, QStringLiteral("Label8"));
    Label8.SetWordWrap(true);
    Label1.Create(this, 120, 3360, 1695, 375, QStringLiteral("Especies"));
    Label2.Create(this, 2280, 3360, 1815, 375, QStringLiteral("Vacunas"));
    Label9.Create(this, 4560, 3360, 1935, 375, QStringLiteral("Descripción"));
    for (forms::Label* titulo : {&Label1, &Label2, &Label9}) {
        titulo->SetAlignment(forms::Alignment::Center);
        FuenteTitulo(*titulo);
    }
    // Created in the tab order: the name, the description, the buttons, the lists.
    Text1.Create(this, 2280, 3840, 1815, 285);
    Text2.Create(this, 4440, 3840, 2055, 1575, /*multiLine=*/true, forms::ScrollBars::Vertical);
    Command1.Create(this, 240, 5760, 1332, 495, QStringLiteral("O. K."));
    Command1.SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    Command2.Create(this, 4920, 5760, 1452, 495, QStringLiteral("Cancelar"));
    Command2.SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    List1.Create(this, 120, 3840, 1695, 1620, /*sorted=*/true);
    List2.Create(this, 2280, 4200, 1815, 1230, /*sorted=*/true);
    // The menu is created invisible because it has no place on a menu bar: List2_MouseUp opens it
    // as a pop-up, and Eliminar is its one item.
    Borrar.Create(this, QStringLiteral("Borrar"));
    Borrar.SetVisible(false);
    Eliminar.Create(Borrar, QStringLiteral("¿Eliminar?"));

    List1.Click = [this] { List1_Click(); };
    List2.Click = [this] { List2_Click(); };
    List2.MouseUp = [this](int button, int, double, double) { List2_MouseUp(button); };
    Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Eliminar.Click = [this] { Eliminar_Click(); };
}

// Puts in the texts first and the data second, since choosing the default species at the end runs
// the list handlers, which fill the boxes.
void VacunasG::Form_Load() {
    frame::ColocarCentrado(*this);
    frame::MostrarCabecera(Label3, Label4, Label5);
    {
        frame::LectorMensajes m;
        // The flag keeps a second load from adding the same segment to the caption trail again;
        // Command2_Click clears it when it takes the segment out.
        if (!TituloAgregado) frame::AgregarTituloVentana(m(msg::SegmentoVacunas));
        // The instruction labels have no text of their own: while the catalogue is off
        // they take the built-in texts of their messages.
        frame::PonerRotulos(m, {{Label6, 135, frame::RespaldoRotulo::Incorporado},
                                {Label7, 136, frame::RespaldoRotulo::Incorporado},
                                {Label8, 137, frame::RespaldoRotulo::Incorporado}});
        // These four labels and buttons already have usable design captions, so they change only
        // when a language is loaded.
        if (frame::IdiomaCargado()) {
            frame::PonerRotulos(m, {{Label1, 49}, {Label2, 41}, {Command1, 3}, {Command2, 53}});
        }
    }
    TituloAgregado = true;

    // One opening of the file for the whole load: the default species' choice below reads
    // its vaccines and the first one's description through it.
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    // The pointer is borrowed: base owns the database and ends with this method. It has to be null
    // again before the close, or a later click would read through a database that no longer
    // exists.
    baseCarga_ = base.get();
    LlenarEspecies(*base, List1);
    // FilaExacta gives a negative row when the default species is not in the list; the screen then
    // opens with no species chosen and an empty vaccine list.
    const int defecto = FilaExacta(List1, frame::Modulo1().ValoresDefecto.EspecieDefecto);
    if (defecto >= 0) List1.SetListIndex(defecto);
    baseCarga_ = nullptr;
    base->Close();
}

// Lets the click handlers work the same during the load and after it. While baseCarga_ is set, the
// callback gets that opening and leaves it open for the next read; otherwise the file is opened
// for this one callback and closed after it. The callback must not keep the reference.
void VacunasG::Leer(const std::function<void(dao::Database&)>& leer) {
    if (baseCarga_) {
        leer(*baseCarga_);
        return;
    }
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    leer(*base);
    base->Close();
}

// PantallaPintada tells List2_Click that the window is on screen. Until the first paint, the
// selection made by Form_Load fills the boxes without moving the focus.
void VacunasG::Form_Paint() {
    Text1.SetFocus();
    PantallaPintada = true;
}

void VacunasG::Form_Unload(int& cancel) {
    (void)cancel;
    PantallaPintada = false;
}

// Empties the vaccine list and both boxes before reading, so a species without vaccines leaves
// nothing of the previous one on view. The species goes to the shared selections first because the
// query takes its parameter from there.
void VacunasG::List1_Click() {
    List2.Clear();
    Text1.SetText(QString());
    Text2.SetText(QString());
    Selecciones().EspecieVacunaElegida = List1.Text();

    // The rows are gathered here and put in the list after the file has been dealt with. Each pair
    // is name then id, the reverse of the query's columns, because AddItems takes the text first
    // and the item data second.
    std::vector<std::pair<QString, int>> filas;
    Leer([&](dao::Database& base) {
        auto vacunas = base.OpenRecordset(
            QStringLiteral("SELECT IdVacuna, Vacuna FROM Vacunas WHERE especie = ?"),
            {Selecciones().EspecieVacunaElegida}, dao::RecordsetType::ForwardOnly);
        const dao::Field id = vacunas->Fields(0);
        const dao::Field nombre = vacunas->Fields(1);
        while (!vacunas->Eof()) {
            filas.emplace_back(nombre.Text(), id.Value().toInt());
            vacunas->MoveNext();
        }
        vacunas->Close();
    });
    List2.AddItems(std::move(filas));
    // List2 is sorted, so row 0 is the first name in its order and not the first row the query
    // returned. Selecting it runs List2_Click, which loads the description.
    if (List2.ListCount() > 0) List2.SetListIndex(0);
}

// Takes the name from the list but the description from the file, looked up by the row's IdVacuna,
// so an edited description is seen at the next click. It needs a selected row, since ItemData is
// asked for the current one.
void VacunasG::List2_Click() {
    Text1.SetText(List2.Text());
    QString descripcion;
    Leer([&](dao::Database& base) {
        auto vacuna = base.OpenRecordset(
            QStringLiteral("SELECT descripcion FROM Vacunas WHERE IdVacuna = ?"),
            {List2.ItemData(List2.ListIndex())}, dao::RecordsetType::ForwardOnly);
        // A vaccine deleted elsewhere shows no description; a Null one shows none either.
        if (!vacuna->Eof()) descripcion = vacuna->Fields(0).Text();
        vacuna->Close();
    });
    Text2.SetText(descripcion);
    // Copied from the boxes after both are filled, so the shared selections match what is on
    // screen.
    Selecciones().DescripcionVacunaElegida = Text2.Text();
    Selecciones().NombreVacunaElegida = Text1.Text();
    if (PantallaPintada) Text1.SetFocus();
}

// Changing keyAscii through the reference changes the character the box receives. Letters become
// capitals, and Enter is turned into 0 so that it is not passed on as a character. Enter opens
// ModVac only while the box still holds the selected row's name: with "RABIA" selected, typing
// "RABIA 2" and pressing Enter does nothing.
void VacunasG::Text1_KeyPress(int& keyAscii) {
    keyAscii = forms::UpperChar(keyAscii);
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    const int fila = List2.ListIndex();
    if (fila >= 0 && Text1.Text() == List2.List(fila)) forms::Get<ModVac>().ShowModal();
}

// An empty name, or one already in List2, is ignored without a message. List2 holds one species'
// vaccines, so the same name can still be added under another species.
void VacunasG::Command1_Click() {
    const QString nombre = Text1.Text();
    if (nombre.isEmpty() || FilaExacta(List2, nombre) >= 0) return;
    AltaVacuna();
}

// Adds the typed vaccine to the selected species. The checks run from cheap to costly: a species
// is selected, the name fits its field, the user agrees, and the species still exists in the file.
// The lambda only records how it ended in fin; the screen is updated after it has returned.
void VacunasG::AltaVacuna() {
    const QString nombre = Text1.Text();
    if (List1.ListIndex() < 0) {
        // A vaccine of no species would be listed nowhere.
        frame::AvisoError(frame::LeerMensaje(msg::SinEspecie));
        return;
    }
    const QString especie = List1.Text();
    QString pregunta, titulo;
    {
        frame::LectorMensajes m;
        pregunta = m(134) + frame::Aislado(nombre) + m(115) + frame::Aislado(especie) +
                   QStringLiteral("' ?");
        titulo = m(frame::msg::TituloConfirmacion);
    }
    // Starts as NoGrabada, so a "no" to the question, or an error that stops the write, ends
    // without a new row in the list.
    enum class Fin { Grabada, NoGrabada, Larga, SinEspecie } fin = Fin::NoGrabada;
    // An empty description is stored as "-", so the field gets some text; the box itself stays
    // empty.
    const QString descripcion = Text2.Text().isEmpty() ? QStringLiteral("-") : Text2.Text();
    int id = 0;
    EscrituraProtegida([&] {
        auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
        auto vacunas = base->OpenTable(QStringLiteral("Vacunas"));
        // Checked before the question, so the user is not asked to confirm a name that the field
        // cannot hold.
        if (!Cabe(vacunas->Fields(QStringLiteral("Vacuna")), nombre)) {
            fin = Fin::Larga;
            return;
        }
        if (!frame::Pregunta(pregunta, titulo)) return;
        auto& ws = dao::Workspace::Default();
        // Begun after the question, so no transaction stays open while the user decides. The
        // species check and the insertion share it, and each way out of the block from here on
        // must commit or roll back.
        ws.BeginTrans();
        // Under a species still there, not one another workstation has renamed or deleted
        // since this screen listed it.
        if (!HayEspecie(*base, especie)) {
            ws.Rollback();
            fin = Fin::SinEspecie;
            return;
        }
        vacunas->AddNew();
        vacunas->Fields(QStringLiteral("especie")).SetValue(especie);
        vacunas->Fields(QStringLiteral("Vacuna")).SetValue(nombre);
        vacunas->Fields(QStringLiteral("descripcion")).SetValue(descripcion);
        // Read between AddNew and Update, while the fields still belong to the new row. List2
        // needs this id to find the vaccine again for its description or its deletion.
        id = vacunas->Fields(QStringLiteral("IdVacuna")).Value().toInt();
        vacunas->Update();
        ws.CommitTrans();
        vacunas->Close();
        base->Close();
        fin = Fin::Grabada;
    });
    switch (fin) {
        case Fin::Larga:
            Text1.SetFocus();
            return;
        case Fin::SinEspecie:
            // The species list on screen is out of date at this point, so it is read again once
            // the user has been told.
            frame::AvisoError(TextoEspecieDesaparecida(especie));
            ReleerListas();
            return;
        case Fin::NoGrabada:
            return;
        case Fin::Grabada:
            break;
    }
    // Listed once it is stored, and not selected: the boxes keep what was typed.
    List2.SetItemData(List2.AddItem(nombre), id);
}

// Remembers the species by name and the vaccine by IdVacuna, because row numbers may differ after
// the lists are filled again. Both must be read before the lists are cleared.
void VacunasG::ReleerListas() {
    const QString especie = List1.Text();
    const int vacuna = List2.ListIndex() >= 0 ? List2.ItemData(List2.ListIndex()) : -1;
    List1.Clear();
    List2.Clear();
    Text1.SetText(QString());
    Text2.SetText(QString());
    {
        auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
        LlenarEspecies(*base, List1);
        base->Close();
    }
    const int fila = FilaExacta(List1, especie);
    // The species is gone: the fresh species list stays with no row selected, and the vaccine list
    // and boxes stay empty.
    if (fila < 0) return;
    // This runs List1_Click, which fills List2 and selects its first row. The loop below then
    // moves to the earlier vaccine; if that one is gone, the first row stays selected.
    List1.SetListIndex(fila);
    for (int i = 0; i < List2.ListCount(); ++i) {
        if (List2.ItemData(i) == vacuna) {
            List2.SetListIndex(i);
            break;
        }
    }
}

void VacunasG::List2_MouseUp(int button) {
    if (button == forms::vbRightButton && List2.ListCount() > 0) PopupMenu(Borrar);
}

// Deletes the selected vaccine by its id, after a confirmation that names the vaccine and its
// species.
void VacunasG::Eliminar_Click() {
    const int fila = List2.ListIndex();
    if (fila < 0) return;
    const QString nombre = List2.List(fila);
    QString pregunta, titulo;
    {
        frame::LectorMensajes m;
        pregunta = m(138) + frame::Aislado(nombre) + m(115) + frame::Aislado(List1.Text()) +
                   QStringLiteral("' ?");
        titulo = m(frame::msg::TituloConfirmacion);
    }
    if (!frame::Pregunta(pregunta, titulo)) return;
    bool hallada = false;
    // Two results are kept apart: sinError says whether the write went through, hallada whether it
    // removed a row. A deletion that runs but matches nothing means the vaccine had already gone,
    // and the lists are then read again.
    const bool sinError = EscrituraProtegida([&] {
        auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
        hallada = base->Execute(QStringLiteral("DELETE FROM Vacunas WHERE IdVacuna = ?"),
                                {List2.ItemData(fila)}) > 0;
        base->Close();
    });
    if (!sinError) return;
    if (!hallada) {
        frame::AvisoError(TextoNoEncontrado(msg::VacunaNoEncontrada, nombre));
        ReleerListas();
        return;
    }
    List2.RemoveItem(fila);
    if (List2.ListCount() == 0) {
        Text1.SetText(QString());
        Text2.SetText(QString());
        return;
    }
    // The row before the deleted one is selected, or the new first row when the first was deleted:
    // deleting row 3 selects row 2, deleting row 0 selects row 0. Selecting it runs List2_Click,
    // which refreshes the boxes.
    List2.SetListIndex(fila > 0 ? fila - 1 : 0);
}

void VacunasG::Command2_Click() {
    TituloAgregado = false;
    Unload();
    frame::QuitarTituloVentana(frame::LeerMensaje(msg::SegmentoVacunas));
    frame::VolverAFormularioAnterior();
}

// Item data is asked for only when a row is selected, and 0 stands for none.
int VacunasG::IdVacunaElegida() const {
    const int fila = List2.ListIndex();
    return fila >= 0 ? List2.ItemData(fila) : 0;
}

// The shared selection is compared on its own, not through the list row, so it is corrected even
// if the old name is not listed. List1_Click queries by that text, and a stale name would find no
// vaccines.
void VacunasG::EspecieRenombrada(const QString& vieja, const QString& nueva) {
    const int fila = FilaExacta(List1, vieja);
    if (fila >= 0) List1.SetListSorted(fila, nueva);
    auto& selecciones = frame::Modulo1().Selecciones;
    if (selecciones.EspecieVacunaElegida == vieja) selecciones.EspecieVacunaElegida = nueva;
}

void VacunasG::VacunaRenombrada(const QString& nueva, const QString& descripcion, int id) {
    Text1.SetText(nueva);
    Text2.SetText(descripcion);
    // The old row goes before the new name is added. List2 is sorted, so adding first could shift
    // it: with row 2 selected, a new name landing in row 0 would push the old one to row 3, and
    // the wrong row would be removed.
    const int fila = List2.ListIndex();
    if (fila >= 0) List2.RemoveItem(fila);
    List2.SetItemData(List2.AddItem(nueva), id);
    // Clears the selection, with false so that List2_Click does not run and the boxes keep the
    // values set above. With no row selected, Enter in Text1 does not open ModVac until a vaccine
    // is chosen again.
    List2.SetListIndex(-1, false);
}

void VacunasG::MostrarDescripcion(const QString& descripcion) { Text2.SetText(descripcion); }

}  // namespace catalogues
