/*
 * Searches clients by up to seven typed criteria and opens the one chosen from the results. Typing
 * in any box enables the search button; the search gathers the texts into CriteriosBusqueda, has
 * the SQL built from them and lists the rows, each carrying its client code as item data. A double
 * click or Enter on a row loads that client into Modulo1, closes this screen and the record
 * screens left open, and shows Cliente, which reads its data from there. The order matters: the
 * client must be loaded before anything is closed.
 */
#include "clients/BuscarCli.h"

#include "clients/Cliente.h"
#include "clients/ConsultaBusqueda.h"
#include "clients/Enlaces.h"
#include "clients/Notascli.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/Cabecera.h"
#include "frame/CargarCliente.h"
#include "frame/Colores.h"
#include "frame/Fechas.h"
#include "frame/Inicial.h"
#include "frame/LectorMensajes.h"
#include "frame/ListaClientes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/RotuloCatalogo.h"

#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace clients {

namespace {

using frame::kRojo;

// The number of criteria, and so of circles, labels and boxes; the same index runs through the
// three control arrays and criterios.textos.
constexpr int kCriterios = 7;

struct Criterio {
    const char* etiqueta;  // design caption of Label8(i)
    int mensaje;
    int arriba;  // twips
};

// A row's position in this table is its criterion's index everywhere else, so the rows cannot be
// reordered on their own: FechaAlta, for one, is used as an index into both the texts and the
// boxes.
constexpr Criterio kCriteriosDiseno[kCriterios] = {
    {"Nombre Calle", 177, 1800}, {"Teléfono", 85, 2160}, {"DNI", 87, 2520},
    {"Fecha de Alta", 88, 2880}, {"Nombre", 83, 3600},   {"Identificación", 128, 3960},
    {"Raza", 50, 4320},
};

}  // namespace

// Lays out the seven criteria from the table, each as a circle, a label and a box. The captions
// set here are the design ones, which stay when no language is loaded.
BuscarCli::BuscarCli() {
    SetBorderStyle(forms::FormBorder::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 7650, 5895);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25);

    frame::CrearCabecera(*this, Label1, Label2, Label4, Line1,
                         {.compania = {0, 0, 7560, 732},
                          .titular = {120, 780, 3600, 255},
                          .colegiado = {3840, 780, 3600, 255},
                          .arribaLinea = 1080,
                          .anchoLinea = 7560,
                          .puntosDatos = 9.75,
                          .datosComoCompania = false,
                          .grosorLinea = 2});

    Label5.Create(this, 120, 1200, 3600, 255,
                  QStringLiteral("Buscar por...") + QString(20, QLatin1Char(' ')));
    Label5.SetFont(QStringLiteral("Times New Roman"), 9.75, true);
    Label5.SetFontUnderline(true);
    Label3.Create(this, 240, 1500, 3000, 255, QStringLiteral("Datos Cliente"));
    Label3.SetFont(QStringLiteral("Times New Roman"), 8.25, true);
    Label7.Create(this, 240, 3300, 3000, 255, QStringLiteral("Datos Animal"));
    Label7.SetFont(QStringLiteral("Times New Roman"), 8.25, true);
    Label6.Create(this, 3960, 1200, 3480, 255, QStringLiteral("Resultado de la búsqueda:"));
    Label6.SetFont(QStringLiteral("Times New Roman"), 9.75, true);
    Label6.SetFontUnderline(true);

    for (int i = 0; i < kCriterios; ++i) {
        const Criterio& c = kCriteriosDiseno[i];
        // The circle and the label are placed relative to the top of the box, to line up with its
        // text: for the first criterion, with the box at 1800, the circle is at 1890 and the label
        // at 1830.
        Shape1.Add(i).Create(this, 120, c.arriba + 90, 120, 120, forms::ShapeKind::Circle);
        Shape1(i).SetBackStyle(forms::BackStyle::Opaque);
        Shape1(i).SetBackColor(kRojo);
        Shape1(i).SetBorderColor(kRojo);
        Label8.Add(i).Create(this, 300, c.arriba + 30, 1260, 255, QString::fromUtf8(c.etiqueta));
        Label8(i).SetFont(QStringLiteral("Times New Roman"), 8.25, true);
    }
    // Created after the labels, so that the boxes come first in the focus order.
    for (int i = 0; i < kCriterios; ++i) {
        const int ancho = i == 0 ? 2220 : 1800;
        Text1.Add(i).Create(this, 1620, kCriteriosDiseno[i].arriba, ancho, 300);
        Text1(i).SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    }
    Command1.Create(this, 3960, 4800, 1680, 495, frame::TextoIncorporado(148));
    Command1.SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    // The boxes start empty, so there is nothing to search by; Text1_Change turns the button on.
    Command1.SetEnabled(false);
    Command2.Create(this, 5760, 4800, 1680, 495, frame::TextoIncorporado(53));
    Command2.SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    List1.Create(this, 3960, 1500, 3480, 3195);
    List1.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    // One handler serves the whole array and receives the index of the box that changed.
    Text1.Wire(&forms::TextBox::Change, [this](int index) { Text1_Change(index); });
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    List1.DblClick = [this] { List1_DblClick(); };
    List1.KeyPress = [this](int& keyAscii) { List1_KeyPress(keyAscii); };
}

void BuscarCli::Form_Load() {
    frame::ColocarCentrado(*this);
    List1.Clear();
    frame::MostrarCabecera(Label1, Label2, Label4);
    frame::LectorMensajes m;
    // The segment is added once per opening: Form_Unload clears the flag, and the two ways of
    // leaving the screen take the segment out of the trail themselves.
    if (!tituloAgregado_) {
        frame::AgregarTituloVentana(m(msg::SegmentoBuscar));
        tituloAgregado_ = true;
    }
    if (frame::IdiomaCargado()) {
        frame::PonerRotulos(m, {{Label5, 149},
                                {Label6, 150},
                                {Command1, 148},
                                {Command2, 53},
                                {Label3, 45},
                                {Label7, 46}});
        for (int i = 0; i < kCriterios; ++i)
            Label8(i).SetCaption(m(kCriteriosDiseno[i].mensaje, Label8(i).Caption()));
    }
}

void BuscarCli::Form_Unload(int& cancel) {
    (void)cancel;
    tituloAgregado_ = false;
}

// Which box changed does not matter, since the button depends on all of them: it is enabled while
// at least one holds text, and the loop stops at the first that does. Clearing the last filled box
// disables it again.
void BuscarCli::Text1_Change(int Index) {
    (void)Index;
    bool alguno = false;
    for (int i = 0; i < kCriterios && !alguno; ++i) alguno = !Text1(i).Text().isEmpty();
    Command1.SetEnabled(alguno);
}

// Runs the search and leaves the first result selected with the focus on the list, so that Enter
// opens it at once.
void BuscarCli::Command1_Click() {
    // Emptied before anything can stop the search, so a rejected date or a search without matches
    // does not leave older results looking like the answer.
    List1.Clear();

    CriteriosBusqueda criterios;
    for (int i = 0; i < kCriterios; ++i) criterios.textos[i] = Text1(i).Text();
    // The date is the one criterion that has to be parsed here. Left empty, it leaves fechaAlta
    // unset and does not restrict the search; if it cannot be read, the search stops with a
    // warning and the focus goes to its box.
    const QString fecha = criterios.textos[CriteriosBusqueda::FechaAlta];
    if (!fecha.isEmpty()) {
        // Read in the order the screens show dates, never the system's.
        criterios.fechaAlta = frame::LeerFecha(fecha, frame::Modulo1().ValoresDefecto.TipoFecha);
        if (!criterios.fechaAlta) {
            frame::LectorMensajes m;
            frame::Aviso(m(111), m(frame::msg::TituloErrores));
            Text1(CriteriosBusqueda::FechaAlta).SetFocus();
            return;
        }
    }
    const ConsultaBusqueda consulta = ConstruirConsultaBusqueda(criterios);
    // No statement was built from the texts, so there is nothing to run and the list stays empty.
    if (consulta.sql.isEmpty()) return;

    // Column 0 is the client's code, kept as item data; columns 1 and 2 make up the visible text.
    // The file is closed before the list is filled.
    std::vector<std::pair<QString, int>> filas;
    {
        auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
        auto rs =
            base->OpenRecordset(consulta.sql, consulta.parametros, dao::RecordsetType::ForwardOnly);
        while (!rs->Eof()) {
            filas.emplace_back(frame::TextoFilaCliente(rs->Fields(1).Text(), rs->Fields(2).Text()),
                               rs->Fields(0).Value().toInt());
            rs->MoveNext();
        }
        rs->Close();
        base->Close();
    }
    // Without matches the focus stays where it was, and no row is selected, since row 0 does not
    // exist.
    if (filas.empty()) return;
    List1.AddItems(filas);
    List1.SetFocus();
    List1.SetListIndex(0);
}

void BuscarCli::Command2_Click() {
    Unload();
    frame::QuitarTituloVentana(frame::LeerMensaje(msg::SegmentoBuscar));
    frame::VolverAFormularioAnterior();
}

void BuscarCli::List1_DblClick() { AbrirClienteSeleccionado(); }

void BuscarCli::List1_KeyPress(int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) AbrirClienteSeleccionado();
}

// Takes the user from the results to the client screen. Everything that can refuse comes first, so
// that a failure leaves the search and the other screens as they were.
void BuscarCli::AbrirClienteSeleccionado() {
    if (List1.ListCount() == 0 || List1.ListIndex() < 0) return;
    auto& modulo = frame::Modulo1();
    modulo.Selecciones.ClienteSeleccionado = List1.ItemData(List1.ListIndex());
    // A client deleted since the search has been reported; the search stays, rather than
    // showing whichever client was loaded before as if it were the one chosen.
    if (!frame::CargarCliente(modulo.Selecciones.ClienteSeleccionado)) return;

    // From here on there is no way back to the search: the found client is already the current one
    // in Modulo1.
    Unload();
    frame::QuitarTituloVentana(frame::LeerMensaje(msg::SegmentoBuscar));
    if (auto* inicial = forms::IfLoaded<frame::Inicial>()) inicial->Hide();
    // Must come before Get<Cliente> below: a client screen still loaded from earlier would go on
    // showing the client it read when it was opened.
    CerrarPantallasRegistro();
    // Cliente reads this flag while loading: 0 makes it show the client just loaded, any other
    // value a blank form with the default values.
    modulo.EstadoNavegacion.ClienteNuevo = 0;
    Cliente& cliente = forms::Get<Cliente>();
    cliente.SetVisible(true);
    cliente.Show();
}

void BuscarCli::CerrarPantallasRegistro() {
    // What these screens hold unsaved is dropped, as their own cancelling buttons drop it.
    auto& nav = frame::Modulo1().EstadoNavegacion;
    frame::LectorMensajes m;
    // Each open screen needs two steps, because unloading Cliente resets its open flag but does
    // not touch the caption trail. IfLoaded is used so that a screen is not created just to be
    // closed.
    if (nav.ClienteAbierto == 1) {
        frame::QuitarTituloVentana(m(msg::SegmentoCliente));
        if (auto* cliente = forms::IfLoaded<Cliente>()) cliente->Unload();
    }
    if (nav.NotasAbiertas == 1) {
        frame::QuitarTituloVentana(m(msg::SegmentoNotas));
        if (auto* notas = forms::IfLoaded<Notascli>()) notas->Unload();
    }
    // The animal screens are reached through a link that may be unset; in that case there is
    // nothing to call.
    if (const auto& cerrar = Enlaces().Animales.CerrarPantallasAnimales) cerrar();
    // An animal being entered for another client is dropped with its screen.
    nav.AnimalNuevo = 0;
}

}  // namespace clients
