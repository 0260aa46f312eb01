/*
 * Lists the vaccinations of the current animal and lets the user add one dated today or delete the
 * selected one. Form_Load takes the animal from AnimalActual, hides the animal screen and fills
 * the list and the vaccine box from the data file. Each list row carries its IdVacunacion as item
 * data, which is the only tie between a row on the screen and its row in Vacunaciones. Adding and
 * deleting ask first, write to the file, and change the list only after the write has succeeded.
 * Command2_Click unloads the screen and brings the animal screen back.
 */
#include "animals/VacunasA.h"

#include "animals/Animals.h"
#include "animals/MensajesAnimales.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/Cabecera.h"
#include "frame/Colores.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/RotuloCatalogo.h"

#include "forms/ListRows.h"

#include <QLocale>

#include <string>

namespace animals {

namespace {

using frame::kAzulOscuro;
using frame::kBlanco;
using frame::kTextoBoton;
using frame::kTextoVentana;

// The captions hold letters outside ASCII, as in "Código", so they are decoded as UTF-8.
QString U(const char* texto) { return QString::fromUtf8(texto); }

// The day as the list shows it, day first (0) or month first, in `texto`: false for a
// year of other than four digits, which the toolkit's own formatting writes. The toolkit's
// formatting by pattern costs more than the rest of a row, in a list of thousands.
bool DiaEnDiez(char (&texto)[10], const QDate& fecha, int tipoFecha) {
    const int anio = fecha.year();
    // The limit keeps each of the four year places a single digit: the year 10000 would give 10
    // for the first place, which '0' + 10 turns into a colon.
    if (anio < 1 || anio > 9999) return false;
    const int primero = tipoFecha == 0 ? fecha.day() : fecha.month();
    const int segundo = tipoFecha == 0 ? fecha.month() : fecha.day();
    // One entry for each character, with -1 standing for a dash. 5 March 2024 gives 0 5 -1 0 3 -1
    // 2 0 2 4, so "05-03-2024" with tipoFecha 0 and "03-05-2024" with another value. No
    // terminating zero is written, so callers must pass the length 10 along with the buffer.
    const int cifras[] = {primero / 10,   primero % 10, -1,          segundo / 10,
                          segundo % 10,   -1,           anio / 1000, anio / 100 % 10,
                          anio / 10 % 10, anio % 10};
    for (int i = 0; i < 10; ++i) texto[i] = cifras[i] < 0 ? '-' : char('0' + cifras[i]);
    return true;
}

// The slower way, kept for the years DiaEnDiez refuses; its patterns must give the same order and
// dashes.
QString DiaConPatron(const QDate& fecha, int tipoFecha) {
    return fecha.toString(tipoFecha == 0 ? QStringLiteral("dd-MM-yyyy")
                                         : QStringLiteral("MM-dd-yyyy"));
}

void AgregarDia(QString& fila, const QDate& fecha, int tipoFecha) {
    // A row without a valid date gets no day text; its tabs still follow, so the mark and the
    // vaccine keep their columns.
    if (!fecha.isValid()) return;
    char texto[10];
    if (DiaEnDiez(texto, fecha, tipoFecha)) {
        fila.append(QLatin1StringView(texto, 10));
    } else {
        fila += DiaConPatron(fecha, tipoFecha);
    }
}

// The same in UTF-8, for a list's bulk load.
void AgregarDiaUtf8(std::string& fila, const QDate& fecha, int tipoFecha) {
    // Must treat dates exactly as AgregarDia does, since rows loaded in bulk and a row added later
    // stand in the same list.
    if (!fecha.isValid()) return;
    char texto[10];
    if (DiaEnDiez(texto, fecha, tipoFecha)) {
        fila.append(texto, 10);
    } else {
        fila += DiaConPatron(fecha, tipoFecha).toStdString();
    }
}

}  // namespace

VacunasA::VacunasA() {
    SetBorderStyle(forms::FormBorder::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 8025, 5670);
    SetFont(U("MS Sans Serif"), 8.25, true);

    frame::CrearCabecera(*this, Label11, Label12, Label13, Line2,
                         {.compania = {120, 0, 7932, 732},
                          .titular = {120, 840, 3135, 375},
                          .colegiado = {5160, 840, 2772, 372},
                          .arribaLinea = 1320,
                          .anchoLinea = 8040,
                          .puntosCompania = 24});

    Frame1.Create(this, 120, 1560, 7812, 3375, U("Animal "));
    Frame1.SetFont(U("Times New Roman"), 9.75, true, true);
    Frame1.SetFontUnderline(true);
    Frame1.SetForeColor(kAzulOscuro);

    struct Rotulo {
        forms::Label* l;
        int x, y, ancho;
        const char* diseno;
        bool valor;
    };
    // Today's date, with the month's full name, and the vaccines' names want more room than
    // the date's label and the vaccine's box were first given.
    const Rotulo kRotulos[] = {
        {&Label1, 240, 600, 615, "Nombre:", false},   {&Label2, 1080, 550, 2415, "", true},
        {&Label3, 240, 960, 735, "Especie:", false},  {&Label4, 1080, 930, 1575, "", true},
        {&Label5, 240, 1320, 735, "Código:", false},  {&Label6, 1080, 1320, 975, "", true},
        {&Label8, 240, 1680, 735, "Fecha:", false},   {&Label9, 1080, 1680, 1815, "", true},
        {&Label10, 240, 2100, 735, "Vacuna:", false},
    };
    // The labels marked valor start empty and are filled in Form_Load; the others keep their
    // Spanish text unless a language catalogue is loaded.
    for (const Rotulo& r : kRotulos) {
        r.l->Create(&Frame1, r.x, r.y, r.ancho, 255, U(r.diseno));
        r.l->SetFont(U("MS Sans Serif"), 8.25, true);
        r.l->SetForeColor(kTextoVentana);
        if (r.valor) {
            r.l->SetBorderStyle(1);
            r.l->SetBackStyle(forms::BackStyle::Opaque);
            r.l->SetBackColor(kBlanco);
        }
    }
    // A drop-down combo also accepts typed text, so a vaccine that is not in the list can be
    // applied; this is also why Command1_Click has to test for an empty box.
    Combo1.Create(&Frame1, 1080, 2040, 2415, 315, forms::ComboStyle::DropDownCombo, true);
    Combo1.SetFont(U("MS Sans Serif"), 8.25, true);
    Combo1.SetForeColor(kTextoVentana);
    Command1.Create(&Frame1, 240, 2640, 1095, 495, U("Aplicar"));
    Command1.SetFont(U("MS Sans Serif"), 9.75, true);
    Command1.SetForeColor(kTextoBoton);
    Check1.Create(&Frame1, 1800, 2640, 1455, 255, U("¿Notificar?"));
    Check1.SetFont(U("MS Sans Serif"), 8.25, true);
    Check1.SetForeColor(kTextoVentana);
    // Ticked from the start, so a new vaccination is stored with Notificar true unless the user
    // clears the box.
    Check1.SetValue(1);
    // The list's columns stand under the heading's words, which its blanks place. The
    // longest supplied vaccine wants more room than the list was first given, so the heading,
    // its line and the list reach from the vaccine box to the frame's edge; even so, with the
    // scroll bar shown, the vaccines start a little before "Vacuna".
    constexpr int kIzquierdaLista = 3600;
    constexpr int kAnchoLista = 4140;
    // The list ends at 3600 + 4140 = 7740, inside the frame's width of 7812. Heading, line and
    // list share both constants and have to move together.
    Label7.Create(&Frame1, kIzquierdaLista, 480, kAnchoLista, 252,
                  U("Fecha") + QString(20, QLatin1Char(' ')) + U("Not.") +
                      QString(12, QLatin1Char(' ')) + U("Vacuna"));
    Label7.SetFont(U("Times New Roman"), 9.75, true, true);
    Label7.SetForeColor(kAzulOscuro);
    // A line takes its two end points and not a width, hence the sum for the right end.
    Line1.Create(&Frame1, kIzquierdaLista, 792, kIzquierdaLista + kAnchoLista, 792);
    Line1.SetBorderWidth(2);
    Line1.SetBorderColor(kAzulOscuro);
    List1.Create(&Frame1, kIzquierdaLista, 840, kAnchoLista, 2010);
    List1.SetFont(U("MS Sans Serif"), 8.25, true);
    List1.SetForeColor(kTextoVentana);
    // The mark under "Not." in either language's heading, the vaccine as far on as leaves the
    // longest supplied one whole.
    List1.SetTabStops({1350, 2055});
    // Frame1's own font is underlined for its caption; the controls inside it are set plain one by
    // one. The list's type is spelled out because pointers to different control classes do not
    // deduce to one type.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label8, &Label9, &Label10,
             &Combo1, &Command1, &Check1, &Label7, &List1})
        c->SetFontUnderline(false);

    Command2.Create(this, 6240, 5040, 1335, 495, U("Cancelar"));
    Command2.SetFont(U("MS Sans Serif"), 9.75, true);

    // The menu stays hidden and appears only as a popup over the list, through List1_MouseUp.
    Borrar.Create(this, U("Borrar"));
    Borrar.SetVisible(false);
    Eliminar.Create(Borrar, U("¿Eliminar?"));

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Eliminar.Click = [this] { Eliminar_Click(); };
    List1.MouseUp = [this](int button, int, double, double) { List1_MouseUp(button); };
}

QString VacunasA::TextoFila(const QDate& fecha, const QVariant& notificar,
                            const QString& vacuna) const {
    // A Null Notificar counts as not marked; the bulk load in Form_Load applies the same test.
    const bool marcada = !notificar.isNull() && notificar.toBool();
    const QString& marca = marcada ? marcaNotificar_ : marcaNoNotificar_;
    // One string a row: room for the day, the mark and a vaccine's name.
    QString fila;
    fila.reserve(marca.size() + vacuna.size() + 64);
    AgregarDia(fila, fecha, tipoFecha_);
    fila.append(QLatin1Char('\t')).append(marca).append(QLatin1Char('\t'));
    return fila.append(vacuna);
}

void VacunasA::Form_Load() {
    auto& m1 = frame::Modulo1();
    const auto& animal = m1.AnimalActual;
    frame::ColocarCentradoVertical(*this);
    // The date order and both marks must be set before any row text is built, because the bulk
    // load below and TextoFila read them. They stay as loaded for as long as the screen does, so
    // added rows match the first ones.
    tipoFecha_ = m1.ValoresDefecto.TipoFecha;
    {
        frame::LectorMensajes m;
        // Read with the catalogue off too: the marks have no design text of their own.
        marcaNotificar_ = m(169);
        marcaNoNotificar_ = m(170);
        if (frame::IdiomaCargado()) {
            frame::PonerRotulos(m, {{Frame1, 163},
                                    {Label7, 164},
                                    {Label1, 171},
                                    {Label3, 49},
                                    {Label5, 94},
                                    {Label8, 159},
                                    {Label10, 160},
                                    {Check1, 161},
                                    {Command1, 162},
                                    {Command2, 53}});
        }
    }
    frame::MostrarCabecera(Label11, Label12, Label13);
    // The name, species and code are copied from AnimalActual at the load only, so another animal
    // needs a fresh load.
    Label2.SetCaption(animal.NombreAnimal);
    Label4.SetCaption(animal.EspecieAnimal);
    Label6.SetCaption(QString::number(animal.CodigoAnimal));
    // The month's name follows the system's locale and not the language catalogue.
    Label9.SetCaption(
        QLocale::system().toString(QDate::currentDate(), QStringLiteral("dd MMMM yyyy")));
    // Only hidden, not unloaded: its boxes keep their contents until Command2_Click shows it
    // again.
    if (auto* pantalla = forms::IfLoaded<Animals>()) pantalla->Hide();

    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    {
        auto rs = base->OpenRecordset(
            QStringLiteral("SELECT IdVacunacion, FechaVacunacion, Notificar, Vacuna "
                           "FROM Vacunaciones WHERE IdAnimal = ?"),
            {animal.CodigoAnimal}, dao::RecordsetType::ForwardOnly);
        // The four fields are fetched once, before the loop, and give the values of whichever row
        // the recordset stands on after each MoveNext. Their numbers follow the order of the
        // SELECT, so a column added there must not shift them.
        const dao::Field id = rs->Fields(0);
        const dao::Field fecha = rs->Fields(1);
        const dao::Field notificar = rs->Fields(2);
        const dao::Field vacuna = rs->Fields(3);
        // Each row's text written straight into one block in UTF-8, as TextoFila makes it:
        // no string of its own per row, in a list of thousands.
        const std::string marcada = marcaNotificar_.toStdString();
        const std::string noMarcada = marcaNoNotificar_.toStdString();
        forms::ListRows filas;
        std::string& textos = filas.Texts();
        for (; !rs->Eof(); rs->MoveNext()) {
            AgregarDiaUtf8(textos, fecha.DateValue(), tipoFecha_);
            const QVariant marca = notificar.Value();
            textos += '\t';
            textos += !marca.isNull() && marca.toBool() ? marcada : noMarcada;
            textos += '\t';
            vacuna.AppendUtf8(textos);
            // Closes the text gathered since the previous row and gives it the id that
            // Eliminar_Click later seeks. The three parts must be appended before this call.
            filas.EndRow(id.IntValue());
        }
        rs->Close();
        List1.AddItems(filas);
    }
    // Selecting row 0 of an empty list would point at nothing, hence the test.
    if (List1.ListCount() > 0) List1.SetListIndex(0);
    {
        // Only the vaccines of the animal's species are offered, matched by the species' name as
        // AnimalActual holds it.
        auto rs =
            base->OpenRecordset(QStringLiteral("SELECT Vacuna FROM Vacunas WHERE especie = ?"),
                                {animal.EspecieAnimal}, dao::RecordsetType::ForwardOnly);
        std::vector<std::pair<QString, int>> filas;
        // The number paired with each name is 0 because nothing reads the item data of this box.
        for (; !rs->Eof(); rs->MoveNext()) filas.emplace_back(rs->Fields(0).Text(), 0);
        rs->Close();
        Combo1.AddItems(std::move(filas));
    }
    base->Close();
    // Offers the first vaccine of the species ready to apply.
    if (Combo1.ListCount() > 0) Combo1.SetText(Combo1.List(0));
}

void VacunasA::Command1_Click() {
    const auto& animal = frame::Modulo1().AnimalActual;
    // Copied before the question, so that the text confirmed, the text stored and the text listed
    // are the same one.
    const QString vacuna = Combo1.Text();
    if (vacuna.isEmpty()) {
        frame::AvisoError(frame::LeerMensaje(msg::VacunaVacia));
        Combo1.SetFocus();
        return;
    }
    QString titulo, pregunta;
    {
        frame::LectorMensajes m;
        titulo = m(frame::msg::TituloConfirmacion);
        pregunta = m(165) + frame::Aislado(vacuna) + m(166) + frame::Aislado(animal.NombreAnimal) +
                   QStringLiteral("' ?");
    }
    if (!frame::Pregunta(pregunta, titulo)) return;
    // Read once, so that the stored date and the listed one agree even if midnight passes during
    // the write.
    const QDate hoy = QDate::currentDate();
    const bool notificar = Check1.Value() == 1;
    int id = 0;
    try {
        auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
        auto tabla = base->OpenTable(QStringLiteral("Vacunaciones"));
        tabla->AddNew();
        tabla->Fields(QStringLiteral("Vacuna")).SetValue(vacuna);
        tabla->Fields(QStringLiteral("IdAnimal")).SetValue(animal.CodigoAnimal);
        tabla->Fields(QStringLiteral("FechaVacunacion")).SetValue(hoy);
        tabla->Fields(QStringLiteral("Notificar")).SetValue(notificar);
        // Read while the new row is still the one being edited. The list row needs this id, since
        // without it a vaccination added now could not be found for deletion until the screen was
        // loaded again.
        id = tabla->Fields(QStringLiteral("IdVacunacion")).Value().toInt();
        tabla->Update();
        tabla->Close();
        base->Close();
    } catch (const dao::DaoError& e) {
        // The warning carries the engine's reason, and the return keeps the list free of a row
        // that was not stored.
        frame::AvisoError(TextoConMotivo(msg::VacunacionNoGrabada, e));
        return;
    }
    // Listed only once its row is written.
    const int fila = List1.AddItem(TextoFila(hoy, notificar, vacuna));
    // The index returned by AddItem is used for both calls, so the id and the selection go to the
    // new row wherever the list placed it.
    List1.SetItemData(fila, id);
    List1.SetListIndex(fila);
}

void VacunasA::List1_MouseUp(int button) {
    // With no rows there is nothing to delete, so no menu opens.
    if (button == forms::vbRightButton && List1.ListCount() > 0) PopupMenu(Borrar);
}

void VacunasA::Eliminar_Click() {
    const int fila = List1.ListIndex();
    // ListIndex is negative when no row is selected.
    if (fila < 0) return;
    QString titulo, pregunta;
    {
        frame::LectorMensajes m;
        titulo = m(frame::msg::TituloConfirmacion);
        pregunta = m(167) + frame::Aislado(List1.List(fila)) + m(168) +
                   frame::Aislado(frame::Modulo1().AnimalActual.NombreAnimal) +
                   QStringLiteral("' ?");
    }
    if (!frame::Pregunta(pregunta, titulo)) return;
    bool borrada = false;
    try {
        auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
        auto tabla = base->OpenTable(QStringLiteral("Vacunaciones"));
        // Seek works on the table's current index, so the index has to be chosen first; the value
        // sought is the IdVacunacion kept as the row's item data.
        tabla->SetIndex(QStringLiteral("Primarykey"));
        tabla->Seek(QStringLiteral("="), List1.ItemData(fila));
        if (!tabla->NoMatch()) {
            tabla->Delete();
            borrada = true;
        }
        tabla->Close();
        base->Close();
    } catch (const dao::DaoError& e) {
        frame::AvisoError(TextoConMotivo(msg::VacunacionNoEliminada, e));
        return;
    }
    if (!borrada) return;
    List1.RemoveItem(fila);
    // The selection moves to the row above: deleting row 3 selects row 2, and deleting row 0
    // selects the row that has become the new row 0. An emptied list selects nothing.
    if (List1.ListCount() > 0) List1.SetListIndex(fila > 0 ? fila - 1 : 0);
}

void VacunasA::Command2_Click() {
    Unload();
    frame::QuitarTituloVentana(frame::LeerMensaje(msg::SegmentoVacunas));
    // The other forms are hidden before the animal screen is shown; in the opposite order the
    // hiding could take that screen away again.
    frame::OcultarFormularios();
    if (auto* pantalla = forms::IfLoaded<Animals>()) pantalla->ShowInFront();
}

}  // namespace animals
