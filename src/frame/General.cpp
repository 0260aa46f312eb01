/*
 * Lays out eleven labelled text boxes from one layout table, fills them from the values the
 * program holds in memory and, on O.K., checks them and writes the changed ones to the table. The
 * check, the write and the copy back into memory are passed as functions to Fila, which decides
 * their order, runs the transaction and returns to the screen before. Boxes are found by index
 * throughout, so the layout table, Text1, Label1 and the field table must agree on it.
 */
#include "frame/General.h"

#include "dao/Dao.h"
#include "frame/Cabecera.h"
#include "frame/CambiosAjenos.h"
#include "frame/CamposRegistros.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/RotuloCatalogo.h"
#include "frame/TextosAvisos.h"

namespace frame {

namespace {

// The layout of the boxes of the field table and of their labels, in screen order.
struct RotuloGeneral {
    int indice;  // of Text1 and Label1
    int mensajeEtiqueta;
    const char* etiqueta;  // design caption
    int ancho;             // of the box, in twips
};
// Row order sets the position on screen and the tab order, while the index ties a box to its
// field, so a row can move without changing what is saved. Index 11 must stay out of this table,
// because the header's title already takes it in Label1.
const RotuloGeneral kRotulos[] = {
    {0, 9, "Nombre de la compañía:", 4575},
    {1, 10, "Nombre del Titular:", 4575},
    {2, 11, "Número de colegiado:", 1215},
    {10, 12, "C.I.F.", 1815},
    {3, 13, "Dirección: (C/, Av. Pl...)", 4575},
    {4, 14, "Teléfono A", 1815},
    {5, 15, "Teléfono B", 1815},
    {6, 16, "Teléfono C", 1815},
    {7, 17, "Población:", 4575},
    {8, 18, "Distrito Postal", 1215},
    {9, 19, "Provincia:", 3015},
};

}  // namespace

General::General()
    : Fila(*this, QStringLiteral("General"), msg::SegmentoGeneral,
           QStringLiteral("Datos Generales"), msg::QueDatosGenerales) {
    SetBorderStyle(forms::FormBorder::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 7305, 6210);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25);

    CrearCabecera(*this, Label1.Add(11), Label2, Label4, Line1,
                  {.compania = {0, 0, 7245, 600},
                   .titular = {0, 720, 3600, 345},
                   .colegiado = {6000, 720, 1245, 345},
                   .arribaLinea = 1080,
                   .anchoLinea = 7320});

    // Created in screen order, which is the tab order.
    int arriba = 1320;
    // Rows stand 360 twips apart: box 10, fourth in the table, lands at 1320 + 3 * 360 = 2400, and
    // the last at 4920, ending at 5205, above the buttons at 5520. A twelfth row would run into
    // them.
    for (const auto& f : kRotulos) {
        auto& etiqueta = Label1.Add(f.indice);
        etiqueta.Create(this, 0, arriba, 2535, 285, QString::fromUtf8(f.etiqueta));
        etiqueta.SetFont(QStringLiteral("Times New Roman"), 9.75, true, true);
        auto& caja = Text1.Add(f.indice);
        caja.Create(this, 2640, arriba, f.ancho, 285);
        caja.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
        arriba += 360;
    }

    Command1.Create(this, 2640, 5520, 1440, 372, QStringLiteral("O.K."));
    Command1.SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    Command1.SetDefault(true);
    Command2.Create(this, 5760, 5520, 1440, 372, QStringLiteral("Cancelar"));
    Command2.SetFont(QStringLiteral("Times New Roman"), 12, true, true);

    Text1.Wire(&forms::TextBox::GotFocus, [this](int index) { Text1_GotFocus(index); });
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void General::Form_Load() {
    ColocarCentrado(*this);
    MostrarCabecera(Label1(11), Label2, Label4);

    LectorMensajes m;
    for (const auto& f : kRotulos) {
        Label1(f.indice).SetCaption(m(f.mensajeEtiqueta, Label1(f.indice).Caption()));
    }
    PonerRotulos(m, {{Command1, 3}, {Command2, 53}});

    // The flag keeps a repeated load from adding the segment to the caption twice.
    if (!TituloAgregado) AgregarTituloVentana(Fila.Segmento(m));
    MostrarDatosGenerales();
    TituloAgregado = true;
    Text1(0).SetFocus();
}

void General::Form_Unload(int& cancel) {
    (void)cancel;
    // Only the flag is reset here; the segment itself is taken off by Fila, in Aceptar or
    // Cancelar.
    TituloAgregado = false;
}

void General::Text1_GotFocus(int Index) { Text1(Index).SelectAll(); }

void General::Command1_Click() {
    Fila.Aceptar([this] { return ComprobarDatosGenerales(); },
                 [this] { return GrabarDatosGenerales(); });
}

void General::Command2_Click() { Fila.Cancelar(); }

bool General::ComprobarDatosGenerales() {
    return Fila.Comprobar(CamposDatosGenerales(), PorIndice(Text1), 0, PorIndice(Label1));
}

bool General::GrabarDatosGenerales() {
    // Compared with what the program holds, not with the stored row.
    auto& datos = Modulo1().DatosGenerales;
    const auto cajas = PorIndice(Text1);
    // With no box changed, Fila.Grabar returns true at once: no table is opened, no question is
    // asked and the screen closes.
    return Fila.Grabar(
        TextosCambiados(CamposDatosGenerales(), cajas, datos),
        [&](dao::Recordset& tabla) {
            const QStringList ajenos =
                ConciliarConLaFila(CamposDatosGenerales(), cajas, datos, tabla, 0);
            // Thrown before any field is set, so GuardarRegistro rolls back, restores the caption
            // and warns with these fields.
            if (!ajenos.isEmpty()) throw CambioAjeno(ajenos);
            EscribirTextosCambiados(CamposDatosGenerales(), cajas, datos, tabla);
        },
        [this] { AsignarDatosGenerales(); });
}

// Runs only after the commit. Copying earlier would make a rolled back edit look already saved,
// and the next O.K. would find nothing changed.
void General::AsignarDatosGenerales() {
    CopiarCajas(CamposDatosGenerales(), PorIndice(Text1), Modulo1().DatosGenerales);
}

void General::MostrarDatosGenerales() {
    MostrarRegistro(CamposDatosGenerales(), Modulo1().DatosGenerales, PorIndice(Text1));
}

}  // namespace frame
