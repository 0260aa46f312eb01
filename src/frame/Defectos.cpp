/*
 * Edits the default values through a dialog whose boxes mirror the program-wide record
 * ValoresDefecto and one row of the table Defectos. Loading copies the record into the boxes; O.K.
 * hands Fila the check and then the save, which compares the boxes with the record, reconciles
 * them with the stored row and writes what changed. The birth date takes its own path throughout,
 * since the record holds it as text in the order of TipoFecha while the option buttons can switch
 * the order on screen. OrdenMostrado and NacimientoMostrado remember the order the box is in and
 * the date to compare a save with.
 */
#include "frame/Defectos.h"

#include "dao/Dao.h"
#include "frame/Cabecera.h"
#include "frame/CambiosAjenos.h"
#include "frame/CamposRegistros.h"
#include "frame/Colores.h"
#include "frame/Fechas.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/RotuloCatalogo.h"
#include "frame/TextosAvisos.h"

#include <optional>

namespace frame {

namespace {

// The birth date's box. It has to agree with its number in CamposValoresDefecto and with the last
// index of Text1 created below.
constexpr int kCajaFecha = 7;

void FijarFuenteEtiqueta(forms::Label& etiqueta) {
    etiqueta.SetFont(QStringLiteral("Times New Roman"), 9.75, true, true);
}

}  // namespace

Defectos::Defectos()
    : Fila(*this, QStringLiteral("Defectos"), msg::SegmentoDefectos,
           QStringLiteral("Valores por defecto"), msg::QueValoresDefecto) {
    SetBorderStyle(forms::FormBorder::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 7665, 6240);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25);

    CrearCabecera(*this, Label1, Label2, Label4, Line1,
                  {.compania = {0, 0, 7572, 600},
                   .titular = {0, 720, 2892, 288},
                   .colegiado = {6120, 720, 1455, 285},
                   .arribaLinea = 1080,
                   .anchoLinea = 7680});

    Frame1.Create(this, 120, 1320, 6975, 2295, QStringLiteral("Cliente: "));
    Frame2.Create(this, 120, 3840, 4335, 1815, QStringLiteral("Animales: "));
    for (forms::Frame* marco : {&Frame1, &Frame2}) {
        marco->SetFont(QStringLiteral("Times New Roman"), 9.75, true, true);
        marco->SetFontUnderline(true);
        marco->SetForeColor(kAzulOscuro);
    }

    // Created in screen order, which is the tab order.
    Label9.Add(0).Create(&Frame1, 120, 360, 2100, 255, QStringLiteral("Prefijo telefónico:"));
    Label8.Create(&Frame1, 120, 720, 2100, 255, QStringLiteral("Tipo de la Via Pública:"));
    Label7.Create(&Frame1, 120, 1080, 2100, 255, QStringLiteral("Población:"));
    Label5.Create(&Frame1, 120, 1440, 2100, 255, QStringLiteral("Provincia:"));
    Label6.Create(&Frame1, 120, 1800, 2100, 255, QStringLiteral("Código Postal:"));
    const int anchosCliente[] = {1095, 1095, 3975, 3975, 1095};
    // The index in Text1 is the box number the field table uses, so the array runs on across both
    // frames: 0 to 4 here, 5 to 7 in the other.
    for (int i = 0; i <= 4; ++i) {
        Text1.Add(i).Create(&Frame1, 2280, 360 + 360 * i, anchosCliente[i], 285);
    }

    Label9.Add(1).Create(&Frame2, 120, 360, 1215, 255, QStringLiteral("Especie:"));
    Label9.Add(2).Create(&Frame2, 120, 720, 1215, 255, QStringLiteral("Raza:"));
    Label9.Add(3).Create(&Frame2, 120, 1080, 1215, 255, QStringLiteral("Nacimiento"));
    const int anchosAnimal[] = {2295, 2295, 1215};
    // Subtracting 5 restarts the rows in this frame: box 7 lands at 360 + 360 * 2 = 1080, level
    // with its label and the first date-order button.
    for (int i = 5; i <= 7; ++i) {
        Text1.Add(i).Create(&Frame2, 1440, 360 + 360 * (i - 5), anchosAnimal[i - 5], 285);
    }
    // Has to follow both loops, because it reaches the boxes by number and they must all exist.
    LimitarCajas(CamposValoresDefecto(), PorIndice(Text1));
    // A button's index is the value of the date order itself: 0 is day first, 1 is month first, as
    // in TipoFecha.
    Option1.Add(0).Create(&Frame2, 2760, 1080, 1452, 252, QStringLiteral("dd/mm/aaaa"));
    Option1.Add(1).Create(&Frame2, 2760, 1320, 1452, 252, QStringLiteral("mm/dd/aaaa"));

    for (forms::Label* etiqueta :
         {&Label9(0), &Label8, &Label7, &Label5, &Label6, &Label9(1), &Label9(2), &Label9(3)}) {
        FijarFuenteEtiqueta(*etiqueta);
    }
    Text1.ForEach([](int, forms::TextBox& caja) {
        caja.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    });
    Option1.ForEach([](int, forms::OptionButton& boton) {
        boton.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    });

    Command1.Create(this, 4560, 5160, 1440, 550, QStringLiteral("O.K."));
    Command1.SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    Command1.SetDefault(true);
    Command2.Create(this, 6120, 5160, 1440, 550, QStringLiteral("Cancelar"));
    Command2.SetFont(QStringLiteral("Times New Roman"), 12, true, true);

    Text1.Wire(&forms::TextBox::GotFocus, [this](int index) { Text1_GotFocus(index); });
    Option1.Wire(&forms::OptionButton::Click, [this](int index) { Option1_Click(index); });
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

// Gives the label beside a box, for the check to use. The labels do not follow the box numbers:
// the province, box 3, has Label5 and the postal code, box 4, has Label6. An index outside 0 to 6
// gives the birth date's label.
forms::Label& Defectos::EtiquetaDe(int Index) {
    switch (Index) {
        case 0:
            return Label9(0);
        case 1:
            return Label8;
        case 2:
            return Label7;
        case 3:
            return Label5;
        case 4:
            return Label6;
        case 5:
            return Label9(1);
        case 6:
            return Label9(2);
        default:
            return Label9(3);
    }
}

// Looks at the first button only, so anything but day first counts as month first.
int Defectos::OrdenElegido() const { return Option1(0).Value() ? 0 : 1; }

void Defectos::Form_Load() {
    ColocarCentrado(*this);
    MostrarCabecera(Label1, Label2, Label4);

    LectorMensajes m;
    PonerRotulos(m, {{Frame1, 45},
                     {Frame2, 46},
                     {Label9(0), 47},
                     {Label8, 48},
                     {Label7, 17},
                     {Label6, 18},
                     {Label5, 19},
                     {Label9(1), 49},
                     {Label9(2), 50},
                     {Label9(3), 51},
                     {Command1, 3},
                     {Command2, 53}});

    // The title segment is added once per load and unload pair; Form_Unload clears the flag so
    // that the next load adds it again.
    if (!TituloAgregado) AgregarTituloVentana(Fila.Segmento(m));
    MostrarValoresDefecto();
    TituloAgregado = true;
    // Comes after the boxes are filled, since gaining the focus selects the text the box holds.
    Text1(0).SetFocus();
}

void Defectos::Form_Unload(int& cancel) {
    (void)cancel;
    TituloAgregado = false;
}

// Fills the boxes from the record, then writes the birth date's box again in the normalised order.
// It also resets OrdenMostrado and NacimientoMostrado, which the order switch and the save depend
// on.
void Defectos::MostrarValoresDefecto() {
    auto& valores = Modulo1().ValoresDefecto;
    MostrarRegistro(CamposValoresDefecto(), valores, PorIndice(Text1));

    // The held birth date is in the order of TipoFecha (any value but 0 is month first),
    // so it is read before that value is put right.
    const std::optional<QDate> nacimiento = LeerFecha(valores.NacimientoDefecto, valores.TipoFecha);
    // The value is used below as an index into Option1, which has only 0 and 1; a held -1, for
    // example, becomes 1.
    if (valores.TipoFecha != 0) valores.TipoFecha = 1;
    // While this is set Option1_Click returns at once, so selecting the button from code cannot
    // convert the date against an OrdenMostrado that is not yet up to date.
    Mostrando = true;
    Option1(valores.TipoFecha).SetValue(true);
    Mostrando = false;
    OrdenMostrado = valores.TipoFecha;
    // A held text that is not a date leaves a null date here, and the box shows that text as it
    // stands.
    NacimientoMostrado = nacimiento.value_or(QDate());
    Text1(kCajaFecha)
        .SetText(nacimiento ? FormatearFecha(*nacimiento, OrdenMostrado)
                            : valores.NacimientoDefecto);
}

void Defectos::Text1_GotFocus(int Index) { Text1(Index).SelectAll(); }

// Rewrites the date for the newly chosen order without changing the day. With 2 March shown day
// first, clicking button 1 reads the box in order 0 and writes 2 March back month first.
void Defectos::Option1_Click(int Index) {
    if (Mostrando) return;
    // The box shows its date in the order that was selected until now.
    const int anterior = OrdenMostrado;
    // Updated before the date is read, so it matches the selected button even when the text is no
    // valid date. Such a text stays as typed and is read in the new order from then on.
    OrdenMostrado = Index;
    const std::optional<QDate> fecha = LeerFecha(Text1(kCajaFecha).Text(), anterior);
    if (!fecha) return;
    // Held in the order of TipoFecha, as every reader of it expects; TipoFecha itself waits
    // for the save.
    auto& valores = Modulo1().ValoresDefecto;
    valores.NacimientoDefecto = FormatearFecha(*fecha, valores.TipoFecha);
    Text1(kCajaFecha).SetText(FormatearFecha(*fecha, Index));
}

void Defectos::Command1_Click() {
    Fila.Aceptar([this] { return ComprobarValoresDefecto(); },
                 [this] { return GrabarValoresDefecto(); });
}

void Defectos::Command2_Click() { Fila.Cancelar(); }

// The order comes from the buttons because TipoFecha keeps the previous order until the save.
bool Defectos::ComprobarValoresDefecto() {
    // The birth date is read in the order the screen shows it, whatever the system's is.
    return Fila.Comprobar(CamposValoresDefecto(), PorIndice(Text1), OrdenElegido(),
                          [this](int i) -> forms::Label& { return EtiquetaDe(i); });
}

// Works out three kinds of change separately, because TextosCambiados skips dates and the date
// order has no box. The writing step refers to this method's local variables, so it must run
// before Grabar returns.
bool Defectos::GrabarValoresDefecto() {
    // Compared with what the program holds, not with the stored row.
    auto& valores = Modulo1().ValoresDefecto;
    const auto cajas = PorIndice(Text1);
    bool datosCambiados = TextosCambiados(CamposValoresDefecto(), cajas, valores);
    const int orden = OrdenElegido();
    // Any held value other than 0 counts as month first, so a difference in the number alone is
    // not taken for a change of order.
    const bool ordenCambiado = orden != (valores.TipoFecha == 0 ? 0 : 1);
    const QString textoFecha = Text1(kCajaFecha).Text();
    const QDate fecha = LeerFecha(textoFecha, orden).value_or(QDate());
    // A date-order click copies the box into NacimientoDefecto, so a date typed before the
    // click is also told by its being another date than the one the screen opened with.
    bool fechaCambiada = textoFecha != valores.NacimientoDefecto || fecha != NacimientoMostrado;
    datosCambiados = datosCambiados || ordenCambiado || fechaCambiada;

    return Fila.Grabar(
        datosCambiados,
        [&](dao::Recordset& tabla) {
            // Collects the names of the fields in conflict. Dates are left out here and decided
            // below, since their texts may be in different orders.
            QStringList ajenos =
                ConciliarConLaFila(CamposValoresDefecto(), cajas, valores, tabla, valores.TipoFecha,
                                   /*conFechas=*/false);
            // The birth date, compared as a date whatever order each side shows it in.
            const dao::Field nacimiento = tabla.Fields(QStringLiteral("Nacimiento"));
            const QDate guardada = nacimiento.IsNull() ? QDate() : nacimiento.Value().toDate();
            const auto dia = [](const QDate& d) { return d.toString(Qt::ISODate); };
            // Compares the date last taken as the starting point, the stored one and the wanted
            // one, as ISO text; a null date gives an empty string. An untouched box passes the
            // starting date as the wanted one: with 2001-03-02 at the start and 2001-03-05 now in
            // the row, only the stored side differs.
            const DecisionCampo decision =
                DecidirCampo(dia(NacimientoMostrado), dia(guardada),
                             dia(fechaCambiada ? fecha : NacimientoMostrado));
            // The stored date becomes the new starting point even when a conflict is thrown below,
            // so another O.K. is compared with what the row holds now.
            if (decision != DecisionCampo::ComoSiempre) {
                NacimientoMostrado = guardada;
                valores.NacimientoDefecto = FormatearFecha(guardada, valores.TipoFecha);
            }
            if (decision == DecisionCampo::ConservarAjeno) {
                Text1(kCajaFecha).SetText(FormatearFecha(guardada, orden));
                // Keeps the write below from touching Nacimiento, as the box has just taken the
                // row's date.
                fechaCambiada = false;
            }
            if (decision == DecisionCampo::Conflicto) ajenos << NombreColumna("Nacimiento");
            // Thrown before the field writes below, so a conflict in one field holds back the
            // others too.
            if (!ajenos.isEmpty()) throw CambioAjeno(ajenos);
            EscribirTextosCambiados(CamposValoresDefecto(), cajas, valores, tabla);
            if (ordenCambiado) tabla.Fields(QStringLiteral("tipofecha")) = QVariant(orden);
            if (fechaCambiada) tabla.Fields(QStringLiteral("Nacimiento")) = fecha;
        },
        [this] { AsignarValoresDefecto(); });
}

// Brings the record level with the boxes. The birth date is copied as text in the order on screen,
// so TipoFecha has to take that same order with it; otherwise 2 March copied month first would be
// read back as 3 February.
void Defectos::AsignarValoresDefecto() {
    auto& valores = Modulo1().ValoresDefecto;
    CopiarCajas(CamposValoresDefecto(), PorIndice(Text1), valores);
    valores.TipoFecha = static_cast<short>(OrdenElegido());
}

}  // namespace frame
