/*
 * Shows one client's notes in an editable box and stores them in the Notas field of CLIENTES.
 * Loading takes the text from ClienteActual and keeps apart, in cargadas_, what the file held, so
 * that a save can reconcile the box with the row as it now stands. GuardarRegistro runs the save
 * through a callback that decides whether there is something to write; its outcome is then sorted
 * into client gone, text too long, not finished or done. A finished save and a cancel both leave
 * through VolverACliente.
 */
#include "clients/Notascli.h"

#include "clients/Cliente.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/BuscarPorCodigo.h"
#include "frame/Cabecera.h"
#include "frame/CambiosAjenos.h"
#include "frame/CausaError.h"
#include "frame/Colores.h"
#include "frame/GuardarRegistro.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/RotuloCatalogo.h"
#include "frame/TextosAvisos.h"

namespace clients {

namespace {

// The text with every line end as the box gives it ("\r\n"), whatever the file holds
// (another program may have stored bare line feeds or carriage returns).
QString ConFinesDeLinea(QString texto) {
    // Pairs go first: if lone carriage returns were replaced before them, the one line end in
    // "a\r\nb" would become two. In this order "a\r\nb\rc" turns into "a\nb\nc" and then
    // "a\r\nb\r\nc".
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texto.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return texto;
}

using frame::kBlanco;
}  // namespace

Notascli::Notascli() {
    SetBorderStyle(forms::FormBorder::FixedSingle);
    // With no control box the way out is the two buttons, and both end in VolverACliente, which
    // takes the caption segment off the trail; Form_Unload does not do that.
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 7305, 6900);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25);

    frame::CrearCabecera(*this, Label1.Add(1), Label6, Label4, Line1,
                         {.compania = {0, 60, 7200, 732},
                          .titular = {120, 810, 3480, 255},
                          .colegiado = {3600, 810, 3480, 255},
                          .arribaLinea = 1110,
                          .anchoLinea = 7200,
                          .puntosDatos = 9.75,
                          .datosComoCompania = false,
                          .grosorLinea = 2});

    Label1.Add(0).Create(this, 120, 1230, 6960, 375,
                         QStringLiteral("Anotaciones sobre el cliente"));
    Label1(0).SetAlignment(forms::Alignment::Center);
    Label1(0).SetFont(QStringLiteral("Times New Roman"), 13.5, true, true);
    Label2.Create(this, 120, 1710, 975, 300);
    Label2.SetAlignment(forms::Alignment::Right);
    Label2.SetBorderStyle(1);
    Label2.SetBackStyle(forms::BackStyle::Opaque);
    Label2.SetBackColor(kBlanco);
    Label2.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Label5.Create(this, 1200, 1710, 5880, 300);
    Label5.SetBorderStyle(1);
    Label5.SetBackStyle(forms::BackStyle::Opaque);
    Label5.SetBackColor(kBlanco);
    Label5.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    // No length limit and no key filter: the notes keep every character as typed.
    Text1.Create(this, 120, 2130, 6960, 3480, /*multiLine=*/true, forms::ScrollBars::Vertical);
    Text1.SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    Command3.Create(this, 1200, 5760, 1935, 495, QStringLiteral("Actualizar"));
    Command3.SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    Command2.Create(this, 4080, 5760, 1935, 495, QStringLiteral("Cancelar"));
    Command2.SetFont(QStringLiteral("Times New Roman"), 12, true, true);

    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Notascli::Form_Load() {
    frame::ColocarArriba(*this);
    // Without a loaded language the captions given in the constructor stay.
    if (frame::IdiomaCargado()) {
        frame::LectorMensajes m;
        frame::PonerRotulos(m, {{Label1(0), 133}, {Command3, 132}, {Command2, 53}});
    }
    frame::MostrarCabecera(Label1(1), Label6, Label4);
    const auto& cliente = frame::Modulo1().ClienteActual;
    Text1.SetText(cliente.NotasCliente);
    // The text shown may be typing that was not saved; what the file held is kept apart.
    auto* pantalla = forms::IfLoaded<Cliente>();
    cargadas_ = pantalla ? pantalla->NotasCargadas() : cliente.NotasCliente;
    // Command3_Click reads the code back from this caption, so a save goes to the client shown
    // here even if ClienteActual has changed since. It must stay a bare number.
    Label2.SetCaption(QString::number(cliente.CodigoCliente));
    Label5.SetCaption(cliente.ApellidosCliente + QStringLiteral(", ") + cliente.NombreCliente);
    frame::Modulo1().EstadoNavegacion.NotasAbiertas = 1;
}

void Notascli::Form_Unload(int& cancel) {
    (void)cancel;
    frame::Modulo1().EstadoNavegacion.NotasAbiertas = 0;
}

void Notascli::Command3_Click() {
    const int codigo = Label2.Caption().toInt();
    bool larga = false;
    int cabe = 0;
    const frame::Guardado g = frame::GuardarRegistro(
        {.tabla = QStringLiteral("CLIENTES"),
         .codigo = codigo,
         .noGrabado = frame::LeerMensaje(frame::msg::NotasNoGrabadas)},
        [&](dao::Recordset& fila) {
            dao::Field notas = fila.Fields(QStringLiteral("Notas"));
            // Null reads as the client's loading reads it.
            const QString texto = frame::ConciliarTexto(
                Text1, cargadas_, notas.IsNull() ? QStringLiteral("-") : notas.Text());
            // Null counts as empty here, though it was reconciled as "-" above: an empty result
            // leaves the field Null, while "-" is a difference and gets written.
            const QString guardadas = notas.IsNull() ? QString() : notas.Text();
            // Stored line ends are normalised for the comparison, so notes that differ from the
            // box just by bare line feeds are not rewritten.
            if (ConFinesDeLinea(guardadas) == texto) return false;
            // The callback just records the excess and the field's size; the warning waits until
            // GuardarRegistro has returned.
            if (!notas.Fits(texto)) {
                larga = true;
                cabe = notas.Size();
                return false;
            }
            notas.SetValue(texto);
            return true;
        });
    if (g.confirmado()) cargadas_ = Text1.Text();
    // What the file holds as far as this program knows, on the client screen too.
    Cargadas(cargadas_);

    if (g.fin == frame::Guardado::Fin::NoEncontrado) {
        // The client was deleted while its notes were open: nothing can be stored, and the
        // typing stays on the screen so that it is not lost without the user knowing.
        QString aviso;
        {
            frame::LectorMensajes m;
            aviso = m(frame::msg::NotasSinCliente) + QString::number(codigo) +
                    m(frame::msg::NotasSinClienteFin);
        }
        frame::AvisoError(aviso);
        Text1.SetFocus();
        return;
    }
    if (larga) {
        QString aviso;
        {
            // The inner block ends the reader's life before the warning is shown. The length
            // quoted counts each "\r\n" as two characters.
            frame::LectorMensajes m;
            aviso = m(frame::msg::NotasLargas) + QString::number(Text1.Text().size()) +
                    m(frame::msg::NotasLargasAdmite) + QString::number(cabe) +
                    m(frame::msg::NotasLargasFin);
        }
        frame::AvisoError(aviso);
        Text1.SetFocus();
        return;
    }
    // The screen stays open with the typing in it, and ClienteActual keeps its earlier notes.
    if (!g.terminado()) {
        Text1.SetFocus();
        return;
    }
    frame::Modulo1().ClienteActual.NotasCliente = Text1.Text();
    VolverACliente();
}

void Notascli::Cargadas(const QString& notas) {
    cargadas_ = notas;
    // NotasCargadas returns a reference, so this changes the client screen's own loaded record;
    // otherwise that screen would take the notes just stored for another copy's change.
    if (auto* cliente = forms::IfLoaded<Cliente>()) cliente->NotasCargadas() = notas;
}

void Notascli::Command2_Click() { VolverACliente(); }

void Notascli::VolverACliente() {
    // Unloading runs Form_Unload, which clears NotasAbiertas before the client screen comes
    // forward. The steps after it use no member of this screen.
    Unload();
    frame::QuitarTituloVentana(frame::LeerMensaje(msg::SegmentoNotas));
    if (auto* cliente = forms::IfLoaded<Cliente>()) cliente->ShowInFront();
}

}  // namespace clients
