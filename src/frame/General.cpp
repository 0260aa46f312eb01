#include "frame/General.h"

#include "dao/Dao.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"

#include <vector>

namespace frame {

namespace {

constexpr forms::Color kAzulOscuro = 0x00C00000;

struct FilaGeneral {
    int indice;  // of Text1 and Label1
    int mensajeEtiqueta;
    const char* etiqueta;  // design caption
    const char* campo;     // of GENERAL
    QString RegistroDatosGenerales::*miembro;
    int ancho;          // of the box, in twips
    int mensajeAviso;   // 0: may stay empty
    const char* aviso;  // built-in warning
};

// In screen order, top to bottom.
const FilaGeneral kFilas[] = {
    {0, 9, "Nombre de la compañía:", "Nombre-compañia", &RegistroDatosGenerales::NombreCompania,
     4575, 22, "El nombre de la compañia no puede estar en blanco."},
    {1, 10, "Nombre del Titular:", "Nombre-titular", &RegistroDatosGenerales::NombreTitular, 4575,
     23, "El nombre del Propietario no puede estar en blanco."},
    {2, 11, "Número de colegiado:", "Numero-colegiado", &RegistroDatosGenerales::NumeroColegiado,
     1215, 24, "El número de colegiado no puede estar en blanco."},
    {10, 12, "C.I.F.", "cif", &RegistroDatosGenerales::CifEntidad, 1815, 25,
     "El código de C.I.F. no puede estar en blanco."},
    {3, 13, "Dirección: (C/, Av. Pl...)", "direccion", &RegistroDatosGenerales::DireccionEntidad,
     4575, 26, "La dirección no puede estar en blanco."},
    {4, 14, "Teléfono A", "Telefono-A", &RegistroDatosGenerales::TelefonoA, 1815, 27,
     "El número de teléfono no puede estar en blanco."},
    {5, 15, "Teléfono B", "telefono-B", &RegistroDatosGenerales::TelefonoB, 1815, 0, ""},
    {6, 16, "Teléfono C", "telefono-C", &RegistroDatosGenerales::TelefonoC, 1815, 0, ""},
    {7, 17, "Población:", "poblacion", &RegistroDatosGenerales::PoblacionEntidad, 4575, 28,
     "La población no puede estar en blanco."},
    {8, 18, "Distrito Postal", "Distrito-Postal", &RegistroDatosGenerales::DistritoPostal, 1215, 29,
     "El distrito postal no puede estar en blanco."},
    {9, 19, "Provincia:", "provincia", &RegistroDatosGenerales::ProvinciaEntidad, 3015, 30,
     "La provincia no puede estar en blanco."},
};

QString U(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

General::General()
    : Fila(*this, QStringLiteral("General"), 31, QStringLiteral("Datos Generales"),
           QStringLiteral("los datos generales")) {
    SetBorderStyle(forms::FormBorder::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 7305, 6210);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25);

    auto& titulo = Label1.Add(11);
    titulo.Create(this, 0, 0, 7245, 600, QStringLiteral("Label1"));
    titulo.SetAlignment(forms::Alignment::Center);
    titulo.SetFont(QStringLiteral("Times New Roman"), 28.5, true, true);
    titulo.SetForeColor(kAzulOscuro);
    Label2.Create(this, 0, 720, 3600, 345, QStringLiteral("Label2"));
    Label2.SetFont(QStringLiteral("Times New Roman"), 14.25, true, true);
    Label2.SetForeColor(kAzulOscuro);
    Label4.Create(this, 6000, 720, 1245, 345, QStringLiteral("Label4"));
    Label4.SetAlignment(forms::Alignment::Right);
    Label4.SetFont(QStringLiteral("Times New Roman"), 14.25, true, true);
    Label4.SetForeColor(kAzulOscuro);
    Line1.Create(this, 0, 1080, 7320, 1080);
    Line1.SetBorderWidth(3);
    Line1.SetBorderColor(kAzulOscuro);

    // Created in screen order, which is the tab order.
    int arriba = 1320;
    for (const auto& f : kFilas) {
        auto& etiqueta = Label1.Add(f.indice);
        etiqueta.Create(this, 0, arriba, 2535, 285, U(f.etiqueta));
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
    for (const auto& f : kFilas) {
        Label1(f.indice).SetCaption(m(f.mensajeEtiqueta, Label1(f.indice).Caption()));
    }
    Command1.SetCaption(m(3, Command1.Caption()));
    Command2.SetCaption(m(53, Command2.Caption()));

    if (!TituloAgregado) AgregarTituloVentana(Fila.Segmento(m));
    MostrarDatosGenerales();
    TituloAgregado = true;
    Text1(0).SetFocus();
}

void General::Form_Unload(int& cancel) {
    (void)cancel;
    TituloAgregado = false;
}

void General::Text1_GotFocus(int Index) { Text1(Index).SelectAll(); }

void General::Command1_Click() {
    Fila.Aceptar([this] { return ComprobarDatosGenerales(); }, [this] { GrabarDatosGenerales(); });
}

void General::Command2_Click() { Fila.Cancelar(); }

bool General::ComprobarDatosGenerales() {
    // A box holding only blanks counts as filled.
    {
        LectorMensajes m;
        for (const auto& f : kFilas) {
            if (f.mensajeAviso != 0 && Text1(f.indice).Text().isEmpty())
                return Fila.Fallo(Text1(f.indice), m(f.mensajeAviso, U(f.aviso)));
        }
    }
    std::vector<GuardarFilaUnica::Caja> cajas;
    for (const auto& f : kFilas) cajas.push_back({Text1(f.indice), U(f.campo), Label1(f.indice)});
    return Fila.CabenLosTextos(cajas);
}

void General::GrabarDatosGenerales() {
    // Compared with what the program holds, not with the stored row.
    const auto& datos = Modulo1().DatosGenerales;
    bool datosCambiados = false;
    for (const auto& f : kFilas) {
        if (Text1(f.indice).Text() != datos.*f.miembro) datosCambiados = true;
    }
    Fila.Grabar(
        datosCambiados,
        [&](dao::Recordset& tabla) {
            for (const auto& f : kFilas) {
                const QString texto = Text1(f.indice).Text();
                if (texto != datos.*f.miembro) tabla.Fields(U(f.campo)) = texto;
            }
        },
        [this] { AsignarDatosGenerales(); });
}

void General::AsignarDatosGenerales() {
    auto& datos = Modulo1().DatosGenerales;
    for (const auto& f : kFilas) datos.*f.miembro = Text1(f.indice).Text();
}

void General::MostrarDatosGenerales() {
    const auto& datos = Modulo1().DatosGenerales;
    for (const auto& f : kFilas) Text1(f.indice).SetText(datos.*f.miembro);
}

}  // namespace frame
