/*
 * Shows one client with the list of their animals, saves the changes and leads to the notes and
 * animal screens. Boxes are known by number, so that tables of fields can drive the filling,
 * checking and saving through CajasPorNumero. What is shown depends on flags and records shared in
 * Modulo1: ClienteNuevo chooses between ClienteActual and the default values, and must be set
 * before the form loads. Form_Load keeps a copy of the record, the field sizes and the date order,
 * and Command5_Click relies on all three when it saves. Each way out also has to keep the main
 * window's caption trail in step.
 */
#include "clients/Cliente.h"

#include "clients/ConsultaBusqueda.h"
#include "clients/Enlaces.h"
#include "clients/Notascli.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/BuscarPorCodigo.h"
#include "frame/Cabecera.h"
#include "frame/CambiosAjenos.h"
#include "frame/CamposRegistros.h"
#include "frame/Colores.h"
#include "frame/Fechas.h"
#include "frame/GuardarRegistro.h"
#include "frame/Inicial.h"
#include "frame/LectorMensajes.h"
#include "frame/ListaClientes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/RotuloCatalogo.h"
#include "frame/TextosAvisos.h"

#include <algorithm>

namespace clients {

namespace {

using frame::kAzul;
using frame::kBlanco;
using frame::kTextoBoton;
using frame::kTextoVentana;

// What a new client starts with, by box.
struct ValorDefecto {
    int caja;
    // A pointer to the member that holds the default, so one loop can copy any of them without
    // naming each field.
    QString frame::RegistroValoresDefecto::*miembro;
};
using VD = frame::RegistroValoresDefecto;
const ValorDefecto kDefectos[] = {
    {3, &VD::PrefijoDefecto}, {8, &VD::ViaDefecto},        {12, &VD::PoblacionDefecto},
    {13, &VD::CPDefecto},     {14, &VD::ProvinciaDefecto},
};

// Labels of Label1 with their message and design caption; `guion` puts "- " before the
// message while the catalogue is on.
struct Rotulo {
    int indice;
    int mensaje;
    const char* diseno;
    bool guion;
};
// The design captions already carry their dash where they were designed with one, so the flag
// matters only when the text comes from a message. Rows 0 and 6 share message 83: the client's
// name and the street's name have the same wording.
constexpr Rotulo kRotulos[] = {
    {0, 83, "Nombre:", false},
    {1, 84, "Apellidos:", false},
    {2, 85, "Teléfonos:", false},
    {3, 86, "Fax:", false},
    {4, 87, "DNI ó NIF:", false},
    {12, 88, "Fecha de Alta:", false},
    {14, 94, "Código:", true},
    {5, 95, "Domicilio:", false},
    {13, 96, "( C/ Plz. Pº. etc...)", true},
    {6, 83, "- Nombre:", true},
    {7, 97, "- Número:", true},
    {8, 98, "- Piso:", true},
    {9, 17, "- Población:", true},
    {10, 18, "- C.P.", true},
    {11, 19, "- Provincia:", true},
};

// The label of each box (Text1 to Text15): the prefix and the phones share the phones'
// label, the street type the address's.
constexpr int kEtiquetaDeCaja[] = {-1, 0, 1, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

}  // namespace

// Creates the controls, sets their tab order and connects the handlers. No data is read here; that
// is left to Form_Load.
Cliente::Cliente() {
    SetBorderStyle(forms::FormBorder::FixedSingle);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 10770, 7080);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    // Slot 0 is null so that the index equals the box's number: cajas_[7] is Text7. Loops over the
    // boxes therefore start at 1.
    cajas_ = {nullptr, &Text1, &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,
              &Text8,  &Text9, &Text10, &Text11, &Text12, &Text13, &Text14, &Text15};

    // The practice header.
    frame::CrearCabecera(*this, Label1.Add(15), Label7, Label4, Line1,
                         {.compania = {0, 0, 10695, 732},
                          .titular = {0, 720, 5000, 255},
                          .colegiado = {7200, 720, 3495, 252},
                          .arribaLinea = 1080,
                          .anchoLinea = 10770,
                          .puntosDatos = 13.5,
                          .grosorLinea = 2});

    // Labels: the personal data at the left, the code and the address at the right.
    struct Sitio {
        int indice, x, y, ancho;
    };
    constexpr Sitio kSitios[] = {
        {0, 120, 1335, 1380},   {1, 120, 1725, 1380},   {2, 120, 2115, 1380},
        {3, 120, 2895, 1380},   {4, 120, 3285, 1380},   {12, 120, 3675, 1380},
        {14, 5520, 1335, 1380}, {5, 5520, 1725, 1380},  {13, 7980, 1725, 2700},
        {6, 5520, 2115, 1380},  {7, 5520, 2505, 1380},  {8, 5520, 2895, 1380},
        {9, 5520, 3285, 1380},  {10, 5520, 3675, 1380}, {11, 5520, 4065, 1380},
    };
    // Joins the two tables by label index, one giving the place and the other the caption. An
    // index missing from kRotulos would get an empty caption, so a new label needs a row in both.
    for (const Sitio& s : kSitios) {
        const char* diseno = "";
        for (const Rotulo& r : kRotulos)
            if (r.indice == s.indice) diseno = r.diseno;
        forms::Label& l = Label1.Add(s.indice);
        l.Create(this, s.x, s.y, s.ancho, 255, QString::fromUtf8(diseno));
        l.SetFont(QStringLiteral("Times New Roman"), 8.25, true);
    }

    Label2.Create(this, 6960, 1290, 1200, 285);
    Label2.SetBorderStyle(1);
    Label2.SetBackStyle(forms::BackStyle::Opaque);
    Label2.SetBackColor(kBlanco);
    Label2.SetAlignment(forms::Alignment::Right);
    Label2.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    struct SitioCaja {
        forms::TextBox* caja;
        int x, y, ancho;
    };
    const SitioCaja kCajas[] = {
        {&Text1, 1560, 1290, 3660},  {&Text2, 1560, 1680, 3660},  {&Text3, 1560, 2070, 900},
        {&Text4, 2580, 2070, 2640},  {&Text5, 2580, 2460, 2640},  {&Text6, 2580, 2850, 2640},
        {&Text7, 1560, 3240, 3660},  {&Text15, 1560, 3630, 1320}, {&Text8, 6960, 1680, 900},
        {&Text9, 6960, 2070, 3660},  {&Text10, 6960, 2460, 1200}, {&Text11, 6960, 2850, 1800},
        {&Text12, 6960, 3240, 3660}, {&Text13, 6960, 3630, 1200}, {&Text14, 6960, 4020, 3660},
    };
    for (const SitioCaja& c : kCajas) {
        c.caja->Create(this, c.x, c.y, c.ancho, 285);
        c.caja->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    }
    // Needs both the boxes created above and cajas_, since it reaches each box by its number.
    frame::LimitarCajas(frame::CamposCliente(), CajasPorNumero());

    Option1.Add(0).Create(this, 3000, 3540, 2220, 240, QStringLiteral("Fecha Europea"));
    Option1.Add(1).Create(this, 3000, 3810, 2220, 240, QStringLiteral("Fecha Americana"));
    Option1.ForEach([](int, forms::OptionButton& o) {
        o.SetFont(QStringLiteral("Times New Roman"), 8.25, true);
    });

    Frame1.Create(this, 120, 4440, 5100, 2460, QStringLiteral("Animales de su titularidad: "));
    Frame1.SetFont(QStringLiteral("Times New Roman"), 8.25, true);
    Frame1.SetFontUnderline(true);
    Frame1.SetForeColor(kAzul);
    List1.Create(&Frame1, 120, 300, 2520, 2010);
    List1.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Label5.Create(&Frame1, 2760, 300, 2220, 900, QStringLiteral("Label5"));
    Label5.SetWordWrap(true);
    Label5.SetFont(QStringLiteral("Times New Roman"), 8.25, true);
    Command3.Create(&Frame1, 2760, 1320, 2220, 420, QStringLiteral("Nuevo Animal"));
    Command3.SetFont(QStringLiteral("Times New Roman"), 10.5, true, true);
    Command6.Create(&Frame1, 2760, 1860, 2220, 420, QStringLiteral("Borrar Animal"));
    Command6.SetFont(QStringLiteral("Times New Roman"), 10.5, true, true);
    // Only the frame's own caption is blue and underlined.
    List1.SetForeColor(kTextoVentana);
    Label5.SetForeColor(kTextoVentana);
    Command3.SetForeColor(kTextoBoton);
    Command6.SetForeColor(kTextoBoton);
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&List1, &Label5, &Command3, &Command6})
        c->SetFontUnderline(false);

    Command5.Create(this, 5520, 4980, 1620, 495, QStringLiteral("O.K."));
    Command4.Create(this, 7260, 4980, 1620, 495, QStringLiteral("CANCELAR"));
    Command1.Create(this, 9000, 4980, 1620, 495, QStringLiteral("V EN T A S"));
    Command2.Create(this, 5520, 5640, 1620, 495, QStringLiteral("N O T A S"));
    Command7.Create(this, 7260, 5640, 1620, 495, QStringLiteral("Imprimir"));
    for (forms::CommandButton* b : {&Command5, &Command4, &Command1, &Command2, &Command7})
        b->SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    Command1.SetEnabled(false);

    // The registration date comes right after the identity number, before the address.
    forms::Control* const kOrden[] = {
        &Text1,      &Text2,      &Text3,    &Text4,    &Text5,    &Text6,    &Text7,
        &Text15,     &Text8,      &Text9,    &Text10,   &Text11,   &Text12,   &Text13,
        &Text14,     &Command5,   &Command4, &Command2, &Command3, &Command6, &List1,
        &Option1(0), &Option1(1), &Command7, &Command1,
    };
    int orden = 0;
    // The tab order is the order of this array, counted from 0, and does not depend on when each
    // control was created. A control added to the form has to be placed here too.
    for (forms::Control* c : kOrden) c->SetTabIndex(orden++);

    for (int n = 1; n <= 15; ++n) {
        forms::TextBox* caja = cajas_[n];
        // Captures the pointer by value, so each handler keeps its own box; a reference to the
        // loop's variable would be dangling once the loop had moved on. Entering a box selects its
        // text, ready to be typed over.
        caja->GotFocus = [caja] { caja->SelectAll(); };
    }
    Text2.KeyPress = [this](int& k) { Text2_KeyPress(k); };
    // These boxes turn letters into capitals. Text2 is absent because it has a stricter handler of
    // its own; Text1, Text4 to Text6 and Text13 are given no key handler here and take what is
    // typed.
    for (forms::TextBox* caja :
         {&Text3, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12, &Text14, &Text15})
        caja->KeyPress = [this](int& k) { TextoMayusculas_KeyPress(k); };

    List1.DblClick = [this] { List1_DblClick(); };
    List1.KeyPress = [this](int& k) { List1_KeyPress(k); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
}

// at() throws for a number beyond the last box, but number 0 is the null slot and must not be
// asked for.
forms::TextBox& Cliente::Caja(int numero) { return *cajas_.at(numero); }

// Wraps Caja as a callable that the shared record functions use to reach a box by field number. It
// captures this, so it must not outlive the form.
frame::Cajas Cliente::CajasPorNumero() {
    return [this](int numero) -> forms::TextBox& { return Caja(numero); };
}

// Marks the client screen as open, puts up the captions and then loads the data. The flag is what
// BuscarCli looks at to know that this screen has to be closed.
void Cliente::Form_Load() {
    auto& m1 = frame::Modulo1();
    frame::ColocarArriba(*this);
    frame::MostrarCabecera(Label1(15), Label7, Label4);
    m1.EstadoNavegacion.ClienteAbierto = 1;
    // Kept for the life of the screen: the date is shown in this order and must be read back in
    // the same one, or 03/04 would change its meaning on saving.
    tipoFecha_ = m1.ValoresDefecto.TipoFecha;

    {
        frame::LectorMensajes m;
        // The text is remembered so that closing the screen takes out of the trail what was put in
        // here.
        segmento_ = m(msg::SegmentoCliente);
        frame::AgregarTituloVentana(segmento_);
        if (frame::IdiomaCargado()) {
            for (const Rotulo& r : kRotulos) {
                // Label1(6) is copied from Label1(0) after the loop, with a dash in front, so the
                // two captions always agree: "Nombre:" gives "- Nombre:".
                if (r.indice == 6) continue;  // follows Label1(0) below
                Label1(r.indice).SetCaption(r.guion ? QStringLiteral("- ") + m(r.mensaje)
                                                    : m(r.mensaje, QString::fromUtf8(r.diseno)));
            }
            Label1(6).SetCaption(QStringLiteral("- ") + Label1(0).Caption());
            frame::PonerRotulos(m, {{Option1(0), 90},
                                    {Option1(1), 91},
                                    {Frame1, 89},
                                    {Label5, 102, frame::RespaldoRotulo::Incorporado},
                                    {Command3, 92},
                                    {Command6, 93},
                                    {Command5, 3},
                                    {Command4, 53},
                                    {Command2, 100},
                                    {Command1, 101},
                                    {Command7, 174}});
        }
    }

    // The trail and the open flag were set above, before the file is read, so a failed read has to
    // undo both before the error goes on to the caller.
    try {
        CargarDatos();
    } catch (...) {
        // The screen did not open: the trail and the flags say so again.
        frame::QuitarTituloVentana(segmento_);
        m1.EstadoNavegacion.ClienteAbierto = 0;
        throw;
    }
}

// Fills the screen from the record in Modulo1 or, for a new client, from the defaults. The one
// opening of the file serves both the field sizes and the list of animals.
void Cliente::CargarDatos() {
    auto& m1 = frame::Modulo1();
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    {
        // The check refuses a text longer than its field before anything is written.
        auto tabla = base->OpenTable(QStringLiteral("CLIENTES"));
        tamanos_ = frame::LeerTamanos(*tabla, frame::CamposCliente());
        tabla->Close();
    }

    if (m1.EstadoNavegacion.ClienteNuevo == 0) {
        // A copy of the record as it was opened. On saving, it is compared with the row in the
        // file to tell the user's changes from those made by others meanwhile.
        cargado_ = m1.ClienteActual;
        const auto& c = m1.ClienteActual;
        Label2.SetCaption(QString::number(c.CodigoCliente));
        frame::MostrarRegistro(frame::CamposCliente(), c, CajasPorNumero());
        // Any value other than 0 picks the second option, so exactly one of the two indexes is
        // used.
        Option1(tipoFecha_ != 0 ? 1 : 0).SetValue(true);

        auto animales = base->OpenRecordset(ConsultaAnimalesDeCliente(), {c.CodigoCliente},
                                            dao::RecordsetType::Snapshot);
        // The query gives the name first and the code second. The code becomes the row's item
        // data, by which the animal is later opened, renamed or deleted.
        std::vector<std::pair<QString, int>> filas;
        for (; !animales->Eof(); animales->MoveNext())
            filas.emplace_back(animales->Fields(0).Text(), animales->Fields(1).Value().toInt());
        animales->Close();
        List1.AddItems(filas);
    } else {
        // A new client has no code yet, so Label2 stays blank; only the five boxes in the table
        // and the registration date, which is today's, are filled in.
        for (const ValorDefecto& d : kDefectos) Caja(d.caja).SetText(m1.ValoresDefecto.*d.miembro);
        Option1(tipoFecha_ != 0 ? 1 : 0).SetValue(true);
        Text15.SetText(frame::FormatearFecha(QDate::currentDate(), tipoFecha_));
    }
    base->Close();
}

void Cliente::Show() {
    // A repaint after a warning, or after the user chose another animal, must not move the
    // focus: the rule belongs to the showing.
    enfocarPendiente_ = true;
    forms::Form::Show();
}

// Uses up the request left by Show, so the focus is placed once per showing. The flag is cleared
// before the focus moves, so a repaint caused by that move does not place it again.
void Cliente::Form_Paint() {
    if (!enfocarPendiente_) return;
    enfocarPendiente_ = false;
    AplicarFoco();
}

// A new client starts in the first box. An existing one starts on the first animal, ready for
// Enter; with no animals the focus is left where it is.
void Cliente::AplicarFoco() {
    if (frame::Modulo1().EstadoNavegacion.ClienteNuevo != 0) {
        Text1.SetFocus();
    } else if (List1.ListCount() > 0) {
        List1.SetListIndex(0);
        List1.SetFocus();
    }
}

void Cliente::Form_Unload(int& cancel) {
    (void)cancel;
    frame::Modulo1().EstadoNavegacion.ClienteAbierto = 0;
}

void Cliente::TextoMayusculas_KeyPress(int& keyAscii) { keyAscii = forms::UpperChar(keyAscii); }

// Accepts capitals, digits, the space, the signs - . / and backspace (8); anything else becomes 0,
// which drops the key, and beeps. For example, "b" goes in as "B", while "&" is refused.
void Cliente::Text2_KeyPress(int& keyAscii) {
    int k = forms::UpperChar(keyAscii);
    // Ñ lies outside A to Z, so it is let through by its Latin-1 codes: 241 is the small letter
    // and 209 the capital, and both end as 209.
    if (k == 241 || k == 209) {
        k = 209;
    } else {
        const bool letra = k >= 'A' && k <= 'Z';
        const bool cifra = k >= '0' && k <= '9';
        const bool signo = k == '-' || k == '.' || k == '/' || k == ' ' || k == 8;
        if (!letra && !cifra && !signo) {
            k = 0;
            forms::Beep();
        }
    }
    keyAscii = k;
}

// Makes two passes over the boxes, first for values that are not acceptable and then for texts
// longer than their field. It stops at the first one found, with the warning placed at that box,
// so the user corrects one at a time.
bool Cliente::ComprobarDatosCliente() {
    const auto cajas = CajasPorNumero();
    if (const auto* rechazado = frame::PrimeroRechazado(frame::CamposCliente(), cajas, tipoFecha_))
        return frame::AvisoEnCaja(Caja(rechazado->caja), frame::LeerMensaje(rechazado->mensaje));
    // The label comes from kEtiquetaDeCaja because boxes and labels are numbered differently: box
    // 4 gives label 2, "Teléfonos:", which it shares with boxes 3 and 5. The limit quoted is the
    // one read from the table by CargarDatos.
    if (const auto* largo = frame::PrimeroLargo(frame::CamposCliente(), cajas, tamanos_)) {
        // Worded as the settings screens word it, the field named by its label.
        return frame::AvisoEnCaja(
            Caja(largo->caja),
            frame::TextoCampoLargo(Label1(kEtiquetaDeCaja[largo->caja]).Caption(),
                                   tamanos_.at(largo->caja)));
    }
    return true;
}

// Writes the boxes into the row that GuardarRegistro hands over, and only where they differ from
// it, then copies them to ClienteActual. The result tells whether anything differed. For a new
// client, this is the moment when the code first appears in Label2.
bool Cliente::GrabarDatosCliente(dao::Recordset& fila) {
    Label2.SetCaption(QString::number(fila.Fields(QStringLiteral("Codigo")).Value().toInt()));
    const auto cajas = CajasPorNumero();
    // The registration date is read in the order it was shown in.
    const bool cambiados =
        frame::EscribirDistintosDeLaFila(frame::CamposCliente(), cajas, fila, tipoFecha_);
    frame::CopiarCajas(frame::CamposCliente(), cajas, frame::Modulo1().ClienteActual);
    return cambiados;
}

// Checks, saves, updates the main list and closes, in that order; a refusal at any step leaves the
// screen open with what was typed.
void Cliente::Command5_Click() {
    if (!ComprobarDatosCliente()) return;
    auto& m1 = frame::Modulo1();
    const bool nuevo = m1.EstadoNavegacion.ClienteNuevo != 0;
    // For a new client the label is blank, and toInt gives 0 for an empty text; the row is then
    // asked for as Nueva.
    const int codigo = Label2.Caption().trimmed().toInt();
    // Restored when the engine refuses the save, so that the screen stays as it was.
    const frame::RegistroClienteActual clienteAntes = m1.ClienteActual;
    const QString codigoAntes = Label2.Caption();

    const frame::Guardado guardado = frame::GuardarRegistro(
        {.tabla = QStringLiteral("CLIENTES"),
         .fila = nuevo ? frame::FilaGuardada::Nueva : frame::FilaGuardada::DeCodigo,
         .codigo = codigo,
         .noGrabado = frame::LeerMensaje(frame::msg::ClienteNoGrabado),
         .deshacer =
             [&] {
                 m1.ClienteActual = clienteAntes;
                 Label2.SetCaption(codigoAntes);
             }},
        [&](dao::Recordset& fila) {
            // Comes before any writing: the row is compared with the copy taken on opening, and a
            // conflict leaves through the exception with the row's fields still untouched. A new
            // row has no earlier state to compare.
            if (!nuevo) {
                const QStringList ajenos = frame::ConciliarConLaFila(
                    frame::CamposCliente(), CajasPorNumero(), cargado_, fila, tipoFecha_);
                if (!ajenos.isEmpty()) throw frame::CambioAjeno(ajenos);
            }
            const bool cambiados = GrabarDatosCliente(fila);
            // An existing client keeps its code; a new one takes it from the row, so that
            // ClienteActual names the client just created.
            if (nuevo)
                m1.ClienteActual.CodigoCliente =
                    fila.Fields(QStringLiteral("Codigo")).Value().toInt();
            return cambiados;
        });
    if (guardado.fin == frame::Guardado::Fin::NoEncontrado) {
        // Deleted since it was opened: nothing was saved, and the typing stays.
        frame::AvisoError(frame::LeerMensaje(frame::msg::ClienteNoEncontrado));
        return;
    }
    // Finishing and confirming are asked separately: a save that has finished closes the screen,
    // but the main list changes only when the save is confirmed too.
    if (!guardado.terminado()) return;
    if (guardado.confirmado()) ActualizarListaClientes(nuevo, guardado.codigo);
    CerrarPantalla();
}

// Builds the row's text from ClienteActual, which by now holds the saved names, with the same
// function the search uses for its results. When the main form is not loaded there is no list to
// update.
void Cliente::ActualizarListaClientes(bool nuevo, int codigo) {
    auto* inicial = forms::IfLoaded<frame::Inicial>();
    if (!inicial) return;
    const auto& c = frame::Modulo1().ClienteActual;
    const QString texto = frame::TextoFilaCliente(c.ApellidosCliente, c.NombreCliente);
    if (nuevo)
        inicial->AgregarCliente(codigo, texto);
    else
        inicial->RenombrarCliente(codigo, texto);
}

// The row number comes from AddItem, so the code lands on the right row wherever the list places
// it. Without the code, the animal could not be opened or deleted from here.
void Cliente::AgregarAnimal(int codigo, const QString& nombre) {
    const int fila = List1.AddItem(nombre);
    List1.SetItemData(fila, codigo);
}

void Cliente::RenombrarAnimal(int codigo, const QString& nombre) {
    // The row of that animal, whichever row the list has selected now.
    for (int i = 0; i < List1.ListCount(); ++i)
        if (List1.ItemData(i) == codigo) List1.SetList(i, nombre);
}

// The common way out for saving and cancelling. ClienteNuevo goes back to 0 so that the next
// opening shows an existing client and not a blank form.
void Cliente::CerrarPantalla() {
    frame::Modulo1().EstadoNavegacion.ClienteNuevo = 0;
    Unload();
    frame::QuitarTituloVentana(segmento_);
    if (auto* inicial = forms::IfLoaded<frame::Inicial>()) inicial->ShowInFront();
}

void Cliente::Command4_Click() { CerrarPantalla(); }

// The counterpart of MostrarPantallaAnimal, which took this screen's segment out of the trail and
// hid the form: both are brought back, the form only if it is still loaded.
void Cliente::VolverDelAnimal() {
    frame::AgregarTituloVentana(frame::LeerMensaje(msg::SegmentoCliente));
    if (auto* cliente = forms::IfLoaded<Cliente>()) cliente->ShowInFront();
}

void Cliente::Command2_Click() {
    if (frame::Modulo1().EstadoNavegacion.ClienteNuevo > 0) {
        // The new client has no row yet, so it cannot have notes.
        frame::AvisoError(frame::LeerMensaje(103));
        return;
    }
    frame::AgregarTituloVentana(frame::LeerMensaje(msg::SegmentoNotas));
    // Hidden and not unloaded, so what has been typed and not yet saved is still there on coming
    // back from the notes.
    Hide();
    forms::Get<Notascli>().Show();
}

void Cliente::List1_DblClick() { AbrirAnimal(); }

void Cliente::List1_KeyPress(int& keyAscii) {
    if (keyAscii == 13 && List1.ListCount() > 0) AbrirAnimal();
}

// Looks for the link before reading the animal, so AnimalActual is not replaced when there is no
// screen to show it in.
void Cliente::AbrirAnimal() {
    if (List1.ListIndex() < 0) return;
    const auto& mostrar = Enlaces().Animales.MostrarAnimal;
    if (!mostrar) return;  // nothing to open it in: the screen stays
    if (!CargarAnimalSeleccionado()) return;
    // Set before the screen opens, which has to know that AnimalActual holds an existing animal.
    frame::Modulo1().EstadoNavegacion.AnimalNuevo = 0;
    MostrarPantallaAnimal(mostrar);
}

// Swaps this screen for the animal's. Hiding waits until mostrar has returned, so that if it
// throws, the client is still on view and only the trail has to be put back.
void Cliente::MostrarPantallaAnimal(const std::function<void()>& mostrar) {
    // The animal screen's title, which the link puts in, takes the place of this screen's.
    frame::QuitarTituloVentana(segmento_);
    try {
        mostrar();
    } catch (...) {
        // It did not open: this screen stays in front, and the trail says so again.
        frame::AgregarTituloVentana(segmento_);
        throw;
    }
    Hide();
    if (auto* inicial = forms::IfLoaded<frame::Inicial>()) inicial->Hide();
}

// Needs a selected row. It reads that animal from the file into AnimalActual and returns true; if
// the animal is no longer there, it tells the user and returns false with AnimalActual unchanged.
bool Cliente::CargarAnimalSeleccionado() {
    const int codigo = List1.ItemData(List1.ListIndex());
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    auto tabla = frame::BuscarPorCodigo(*base, QStringLiteral("ANIMALES"), codigo);
    if (tabla->NoMatch()) {
        tabla->Close();
        base->Close();
        frame::AvisoError(frame::LeerMensaje(frame::msg::AnimalNoEncontrado));
        return false;
    }
    auto& a = frame::Modulo1().AnimalActual;
    const QVariant cod = tabla->Fields(QStringLiteral("Codigo")).Value();
    // A null code is taken as 0.
    a.CodigoAnimal = cod.isNull() ? 0 : cod.toInt();
    frame::LeerFila(*tabla, frame::CamposAnimal(), a, frame::Modulo1().ValoresDefecto.TipoFecha);
    tabla->Close();
    base->Close();
    return true;
}

// Opens the animal screen for a new animal of the current client; AnimalNuevo set to 1 is what
// marks it as new, and it has to be set before the screen is shown.
void Cliente::Command3_Click() {
    auto& nav = frame::Modulo1().EstadoNavegacion;
    if (nav.ClienteNuevo != 0) {
        // A new animal takes CodigoCliente as its owner, which still names the client
        // loaded before this unsaved one.
        frame::AvisoError(frame::LeerMensaje(103));
        return;
    }
    const auto& mostrar = Enlaces().Animales.MostrarAnimal;
    if (!mostrar) return;
    nav.AnimalNuevo = 1;
    MostrarPantallaAnimal(mostrar);
}

// Asks first, then deletes by code and takes the row out of the list. Nothing is opened for
// writing until the user has agreed.
void Cliente::Command6_Click() {
    const int fila = List1.ListIndex();
    if (fila < 0) return;
    frame::LectorMensajes m;
    const QString titulo = m(frame::msg::TituloConfirmacion);
    const QString pregunta = m(105);
    if (!frame::Pregunta(pregunta, titulo)) return;
    const int codigo = List1.ItemData(fila);
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
    auto tabla = frame::BuscarPorCodigo(*base, QStringLiteral("ANIMALES"), codigo);
    // Its vaccinations and its picture stay; its history goes with the row.
    const bool encontrado = !tabla->NoMatch();
    if (encontrado) tabla->Delete();
    tabla->Close();
    base->Close();
    if (!encontrado) return;
    List1.RemoveItem(fila);
    // A row stays selected, the one before the deleted one, and the list keeps the focus,
    // so that the next press goes on from there.
    if (List1.ListCount() == 0) return;
    // Deleting row 4 selects row 3; deleting row 0 gives -1, which max raises to 0, the new first
    // row.
    List1.SetListIndex(std::max(fila - 1, 0));
    List1.SetFocus();
}

// Prints the letterhead and then the client's record. Both links are checked before either is
// called, so a letterhead does not come out with nothing under it.
void Cliente::Command7_Click() {
    const auto& enlaces = Enlaces().Impresion;
    if (!enlaces.ImprimirMembrete || !enlaces.ImprimirFichaCliente) return;
    enlaces.ImprimirMembrete();
    enlaces.ImprimirFichaCliente();
}

}  // namespace clients
