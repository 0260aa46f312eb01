/*
 * Lets the user edit the current animal's history as one text and stores it in the animal's row.
 * Form_Load shows the text held in AnimalActual and separately keeps in cargado_ what the file
 * holds at that moment. Command3_Click reconciles box, cargado_ and the row as it stands at the
 * save, and writes only a real difference. A finished save and a cancel both leave through Volver;
 * a save that did not finish keeps the screen open with the typing in it.
 */
#include "animals/Historia.h"

#include "animals/Animals.h"
#include "animals/MensajesAnimales.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/BuscarPorCodigo.h"
#include "frame/Cabecera.h"
#include "frame/CambiosAjenos.h"
#include "frame/Colores.h"
#include "frame/GuardarRegistro.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/RotuloCatalogo.h"

namespace animals {

namespace {

using frame::kAzulOscuro;
using frame::kBlanco;

QString U(const char* texto) { return QString::fromUtf8(texto); }

// The box gives its lines joined by CR LF; a history stored with bare line feeds is the
// same text.
QString SinRetornos(QString texto) {
    // A box text "a", CR LF, "b" and a stored "a", LF, "b" both become "a", LF, "b" and compare
    // equal, so line ends alone do not cause a write.
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A Null history is shown as "-", and so is compared with what the box holds.
QString Mostrada(const dao::Field& historia) {
    return historia.IsNull() ? QStringLiteral("-") : historia.Text();
}

// The look of a box that shows a value: bordered, opaque white, bold; derecha sets the two codes
// to the right.
void Valor(forms::Label& l, bool derecha) {
    l.SetBorderStyle(1);
    l.SetBackStyle(forms::BackStyle::Opaque);
    l.SetBackColor(kBlanco);
    l.SetFont(U("MS Sans Serif"), 8.25, true);
    if (derecha) l.SetAlignment(forms::Alignment::Right);
}

}  // namespace

Historia::Historia() {
    SetBorderStyle(forms::FormBorder::FixedSingle);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, 7305, 7125);

    frame::CrearCabecera(*this, Label1.Add(15), Label7, Label4, Line1,
                         {.compania = {0, 0, 7215, 855},
                          .titular = {120, 960, 3135, 320},
                          .colegiado = {5760, 960, 1455, 320},
                          .arribaLinea = 1350,
                          .anchoLinea = 7225,
                          .puntosCompania = 24});

    Label3.Add(0).Create(this, 120, 1650, 1575, 255, U("Cliente"));
    Label3.Add(1).Create(this, 120, 2000, 1575, 255, U("Animal"));
    Label3(0).SetFont(U("Times New Roman"), 8.25, true);
    Label3(1).SetFont(U("Times New Roman"), 8.25, true);
    Label5.Create(this, 1680, 1560, 4575, 255);
    Valor(Label5, false);
    Label2.Create(this, 6360, 1560, 855, 255);
    Valor(Label2, true);
    Label6.Create(this, 1680, 1920, 2895, 255);
    Valor(Label6, false);
    Label8.Create(this, 4680, 1920, 855, 255);
    Valor(Label8, true);

    Label1.Add(0).Create(this, 600, 2340, 5535, 375, U("Historia"));
    Label1(0).SetAlignment(forms::Alignment::Center);
    Label1(0).SetFont(U("Times New Roman"), 14.25, true, true);
    Label1(0).SetFontUnderline(true);
    Label1(0).SetForeColor(kAzulOscuro);

    Text1.Create(this, 600, 2760, 6135, 3495, true, forms::ScrollBars::Vertical);
    Text1.SetFont(U("Times New Roman"), 9, false, true);

    Command3.Create(this, 600, 6360, 1335, 615, U("Actualizar"));
    Command2.Create(this, 5400, 6360, 1335, 615, U("Cancelar"));
    for (forms::CommandButton* b : {&Command3, &Command2})
        b->SetFont(U("MS Sans Serif"), 9.75, true, true);

    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Historia::Form_Load() {
    auto& m1 = frame::Modulo1();
    frame::ColocarArriba(*this);
    // With no language catalogue loaded, the Spanish captions given in the constructor stay.
    if (frame::IdiomaCargado()) {
        frame::LectorMensajes m;
        frame::PonerRotulos(m, {{Label1(0), 116},
                                {Command3, 132},
                                {Command2, 53},
                                {Label3(1), 171},
                                {Label3(0), 172}});
    }
    frame::MostrarCabecera(Label1(15), Label7, Label4);
    const auto& a = m1.AnimalActual;
    const auto& c = m1.ClienteActual;
    // ClienteActual and AnimalActual must already hold the pair to show; the screen takes no other
    // argument.
    Text1.SetText(a.HistoriaAnimal);
    Label2.SetCaption(QString::number(c.CodigoCliente));
    Label5.SetCaption(c.ApellidosCliente + QStringLiteral(", ") + c.NombreCliente);
    Label6.SetCaption(a.NombreAnimal);
    Label8.SetCaption(QString::number(a.CodigoAnimal));
    // CerrarPantallasAnimales reads this flag to decide whether there is a history screen to
    // close.
    m1.EstadoNavegacion.HistoriaAbierta = 1;

    // What the file holds now, so that a save does not undo another copy's change.
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    auto fila = frame::BuscarPorCodigo(*base, QStringLiteral("ANIMALES"), a.CodigoAnimal);
    // No row for the code leaves an empty text, while a row with a Null history gives "-", the
    // same form Command3_Click builds for its comparison.
    cargado_ = fila->NoMatch() ? QString() : Mostrada(fila->Fields(QStringLiteral("Historia")));
    fila->Close();
    base->Close();
}

void Historia::Form_Unload(int& cancel) {
    (void)cancel;
    // Cleared here and not in Volver, so that an unload from CerrarPantallasAnimales clears it
    // too.
    frame::Modulo1().EstadoNavegacion.HistoriaAbierta = 0;
}

void Historia::Command3_Click() {
    // The code comes back from the caption that Form_Load filled, so the save goes to the animal
    // shown on this screen.
    const int codigo = Label8.Caption().trimmed().toInt();
    // Declared outside the lambda because the reconciled text is needed again after the save, for
    // AnimalActual. The lambda sets it even when it returns false for an unchanged history.
    QString texto;
    const frame::Guardado g = frame::GuardarRegistro(
        {.tabla = QStringLiteral("ANIMALES"),
         .codigo = codigo,
         .noGrabado = frame::LeerMensaje(msg::HistoriaNoGrabada)},
        [&](dao::Recordset& fila) {
            dao::Field historia = fila.Fields(QStringLiteral("Historia"));
            texto = frame::ConciliarTexto(Text1, cargado_, Mostrada(historia));
            // A Null history counts as empty, so the "-" shown for it is written at once.
            if (SinRetornos(texto) == SinRetornos(historia.Text())) return false;
            historia.SetValue(texto);
            return true;
        });
    if (g.fin == frame::Guardado::Fin::NoEncontrado) {
        // Deleted meanwhile: nothing can be stored, and the typing stays on the screen.
        frame::AvisoError(frame::LeerMensaje(msg::AnimalNoEncontrado));
    }
    // An unfinished save returns before AnimalActual is touched, so the copy in memory does not
    // take a text that was not stored.
    if (!g.terminado()) {
        Text1.SetFocus();
        return;
    }
    // Form_Load fills the box from this copy and not from the file; without this line, reopening
    // the history would show the text from before the save.
    frame::Modulo1().AnimalActual.HistoriaAnimal = texto;
    Volver();
}

void Historia::Command2_Click() { Volver(); }

void Historia::Volver() {
    Unload();
    frame::QuitarTituloVentana(frame::LeerMensaje(msg::SegmentoHistoria));
    forms::Get<Animals>().ShowInFront();
}

}  // namespace animals
