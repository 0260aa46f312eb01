/*
 * Keeps a search box and a sorted client list in step, and opens, creates or deletes the client
 * they point at. Loading fills the list from the data file; after that, text in the box moves the
 * highlight and moving the highlight rewrites the box. The code of the chosen row goes into
 * ClienteSeleccionado, which the opening paths read. An existing client is read with CargarCliente
 * before AbrirCliente, while a new one only sets ClienteNuevo. Saved clients come back through
 * AgregarCliente and RenombrarCliente, which touch the list and not the file.
 */
#include "frame/Inicial.h"
#include "frame/Cabecera.h"

#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/BuscarPorCodigo.h"
#include "frame/CargarCliente.h"
#include "frame/CausaError.h"
#include "frame/Enlaces.h"
#include "frame/LectorMensajes.h"
#include "frame/ListaClientes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/PrecargaClientes.h"
#include "frame/RegistrosConfiguracion.h"
#include "frame/RotuloCatalogo.h"
#include "frame/TextosAvisos.h"

#include <algorithm>

namespace frame {

namespace {

const QString kInstrucciones = QStringLiteral(
    "           Teclee e nombre de un Cliente para Seleccionarlo. Una vez seleccionado, pulse "
    "INTRO o de Doble Click con el ratón sobre el Cliente a seleccionar, para ver sus datos.");

// Page steps of the page keys, and the top rows beyond which they step instead of going to
// the end of the list.
constexpr int kPasoArriba = 13;
constexpr int kPasoAbajo = 15;
constexpr int kUmbralPagina = 16;

}  // namespace

Inicial::Inicial() {
    SetBorderStyle(forms::FormBorder::FixedSingle);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 6060, 5820);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25);

    CrearCabecera(*this, Label2, Label3, Label5, Line2,
                  {.compania = {0, 0, 6012, 732},
                   .titular = {0, 720, 3015, 255},
                   .colegiado = {4800, 720, 1212, 252},
                   .arribaLinea = 1080,
                   .anchoLinea = 6050,
                   .puntosDatos = 13.5,
                   .grosorLinea = 2});

    Label1.Create(this, 360, 1320, 5532, 612, kInstrucciones);
    Label1.SetWordWrap(true);
    Label1.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    // The box has no length limit.
    Text1.Create(this, 360, 2040, 3492, 372);
    Text1.SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    // The order matters beyond looks: Text1_Change searches for the first row at or after the
    // typed text.
    List1.Create(this, 360, 2640, 3492, 2595, /*sorted=*/true);
    Command1.Create(this, 4080, 2040, 1692, 492, QStringLiteral("Nuevo Cliente"));
    Command1.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Command2.Create(this, 4080, 2880, 1692, 492, QStringLiteral("Baja de un Cliente"));
    Command2.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    Text1.Change = [this] { Text1_Change(); };
    Text1.GotFocus = [this] { Text1_GotFocus(); };
    Text1.KeyDown = [this](int& keyCode, int shift) { Text1_KeyDown(keyCode, shift); };
    // The key travels by reference, so the handler can swallow it or replace it.
    Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    List1.Click = [this] { List1_Click(); };
    List1.DblClick = [this] { List1_DblClick(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Inicial::Form_Load() {
    MedirPantalla();
    FijarMarcoImagen();
    ColocarCentrado(*this);
    Modulo1().EstadoPrograma.ArchivoDatos = kArchivoDatos;

    {
        // While the catalogue is off the reader gives back the design captions.
        LectorMensajes m;
        PonerRotulos(m, {{Label1, 59}, {Command1, 60}, {Command2, 61}});
    }

    // One opening serves all the reads below. CargarListaClientes closes it, so it has to come
    // last.
    auto base = dao::Workspace::Default().OpenDatabase(Modulo1().EstadoPrograma.ArchivoDatos, true);
    CargarDatosGenerales(*base);
    MostrarCabecera(Label2, Label3, Label5);
    CargarValoresDefecto(*base);
    CargarListaClientes(*base);
}

void Inicial::Form_Activate() { Text1.SetFocus(); }

void Inicial::CargarListaClientes(dao::Database& base) {
    // The rows read ahead at the program's start, when they are still the file's.
    auto filas = TomarPrecargaClientes(base);
    // With no rows read ahead, or when the list does not take them, the table is read here
    // instead.
    if (!filas || !List1.TakeRows(*filas)) LlenarListaClientes(base, List1);
    base.Close();
    if (List1.ListCount() == 0) return;
    Text1.SetText(List1.List(0));
    // The false keeps the click behaviour out, so the code is stored by hand on the next line.
    List1.SetListIndex(0, false);
    Modulo1().Selecciones.ClienteSeleccionado = List1.ItemData(0);
}

// With no row selected the previous code stays as it was.
void Inicial::SeleccionarCliente() {
    const int fila = List1.ListIndex();
    if (fila >= 0) Modulo1().Selecciones.ClienteSeleccionado = List1.ItemData(fila);
}

void Inicial::Text1_Change() {
    const int n = List1.ListCount();
    if (n == 0) return;
    const QString texto = Text1.Text();
    // A row that already shows the text stays selected, so that of two clients of the same
    // name the second can be reached by the arrows or a click.
    int fila = List1.ListIndex();
    if (fila < 0 || List1.List(fila) != texto) {
        // With rows "GARCIA, ANA" and "LOPEZ, LUIS", typing "H" lands on LOPEZ; typing "Z" finds
        // nothing and falls to the last row.
        fila = List1.FindFirstAtOrAfter(texto);
        if (fila < 0) fila = n - 1;
        List1.SetListIndex(fila, false);
    }
    SeleccionarCliente();
}

// With the old text selected, the first letter typed replaces it and starts a new search.
void Inicial::Text1_GotFocus() { Text1.SelectAll(); }

void Inicial::MarcarFila(int fila) {
    // The row goes before the text: a Change raised by the text then finds a row that already
    // shows it and leaves it alone. The other way round, the second of two clients of the same
    // name would give way to the first.
    List1.SetListIndex(fila, false);
    Text1.SetText(List1.List(fila));
    SeleccionarCliente();
}

void Inicial::Text1_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    const int n = List1.ListCount();
    const int fila = List1.ListIndex();
    switch (KeyCode) {
        case forms::vbKeyUp:
            if (fila < 0) {
                Text1.SetText(QString());
            } else if (fila == 0) {
                // The highlight cannot go higher, but a half-typed name is completed to the row's
                // full text.
                Text1.SetText(List1.List(0));
            } else {
                MarcarFila(fila - 1);
            }
            SeleccionarCliente();
            break;
        case forms::vbKeyDown:
            if (n == 0) {
                // Apart from the empty list, having no selection (-1) counts as being before row
                // 0, so the first press of Down goes there.
                Text1.SetText(QString());
            } else if (fila < n - 1) {
                MarcarFila(fila + 1);
            } else {
                Text1.SetText(List1.List(n - 1));
            }
            SeleccionarCliente();
            break;
        case forms::vbKeyPageUp:
            if (n > 0) PaginaArriba();
            break;
        case forms::vbKeyPageDown:
            if (n > 0) PaginaAbajo();
            break;
        default:
            break;
    }
}

void Inicial::PaginaArriba() {
    const int arriba = List1.TopIndex();
    int fila = 0;
    // From top row 20 the list scrolls to 7 and row 6 is chosen; from 16 or less it goes straight
    // to row 0.
    if (arriba > kUmbralPagina) {
        List1.SetTopIndex(arriba - kPasoArriba);
        fila = List1.TopIndex() - 1;
    } else {
        List1.SetTopIndex(0);
    }
    ElegirFilaPagina(fila);
}

void Inicial::PaginaAbajo() {
    const int n = List1.ListCount();
    const int arriba = List1.TopIndex();
    int fila = 0;
    // With 100 rows the limit is 84: from top row 50 the list scrolls to 65 and row 64 is chosen,
    // while from 84 on it scrolls as far as it can.
    if (arriba < n - kUmbralPagina) {
        List1.SetTopIndex(arriba + kPasoAbajo);
        // If the top is still 0 after scrolling, this gives -1, which ElegirFilaPagina raises to
        // 0.
        fila = List1.TopIndex() - 1;
    } else {
        // The list scrolls only as far as its range allows.
        List1.SetTopIndex(n - 1);
        fila = List1.TopIndex();
    }
    ElegirFilaPagina(fila);
}

void Inicial::ElegirFilaPagina(int fila) {
    // A list that could not scroll as far as asked still selects a row of its own.
    fila = std::clamp(fila, 0, List1.ListCount() - 1);
    // Without the false used elsewhere, this runs List1_Click, which stores the client's code.
    List1.SetListIndex(fila);
    Text1.SetText(List1.List(fila));
}

void Inicial::Text1_KeyPress(int& KeyAscii) {
    // Enter on an empty list opens nothing and is treated like any other key.
    if (KeyAscii == 13 && List1.ListCount() > 0) {
        KeyAscii = 0;
        // The client of the highlighted row, whatever the box holds.
        SeleccionarCliente();
        if (CargarCliente(Modulo1().Selecciones.ClienteSeleccionado)) AbrirCliente();
        return;
    }
    KeyAscii = forms::UpperChar(KeyAscii);
}

void Inicial::List1_Click() {
    const int fila = List1.ListIndex();
    if (fila < 0) return;
    Text1.SetText(List1.List(fila));
    SeleccionarCliente();
}

void Inicial::List1_DblClick() {
    // Without this, a double click outside the rows could open the client chosen earlier.
    if (List1.ListIndex() < 0) return;
    SeleccionarCliente();
    if (CargarCliente(Modulo1().Selecciones.ClienteSeleccionado)) AbrirCliente();
}

void Inicial::Command1_Click() {
    // Tested before the flag is set, so ClienteNuevo is not left at 1 with no screen to use it.
    if (!Enlaces().MostrarCliente) return;
    Modulo1().EstadoNavegacion.ClienteNuevo = 1;
    AbrirCliente();
}

void Inicial::AbrirCliente() {
    const auto mostrar = Enlaces().MostrarCliente;
    if (!mostrar) return;  // nothing to open it in: the picker stays
    Hide();
    try {
        mostrar();
    } catch (...) {
        // The client screen could not open: the picker comes back before the error is shown.
        SetVisible(true);
        Show();
        throw;
    }
}

void Inicial::Command2_Click() {
    if (List1.ListCount() == 0) return;
    // With nothing highlighted the first row is offered, and the question names it.
    int fila = std::max(List1.ListIndex(), 0);

    LectorMensajes m;
    const QString titulo =
        m(msg::TituloConfirmacion, QStringLiteral("Quelvar - Confirmación de datos"));
    const QString pregunta = m(64, QStringLiteral("¿Desea borrar el Cliente: ")) +
                             QStringLiteral("'") + Aislado(List1.List(fila)) + QStringLiteral("'?");
    if (!Pregunta(pregunta, titulo, /*noPorDefecto=*/true)) return;

    // Taken while the row still exists, since removing it shifts the rows below.
    const int codigo = List1.ItemData(fila);
    Modulo1().Selecciones.ClienteSeleccionado = codigo;
    try {
        auto base = dao::Workspace::Default().OpenDatabase(NombreArchivoDatos());
        auto tabla = BuscarPorCodigo(*base, QStringLiteral("CLIENTES"), codigo);
        if (!tabla->NoMatch()) {
            // The file goes first: a refusal throws before the list loses its row.
            tabla->Delete();
            List1.RemoveItem(fila);
        }
        tabla->Close();
        base->Close();
    } catch (const dao::DaoError& e) {
        // Nothing was deleted: the row stays as it was.
        Aviso(m(msg::BajaRechazada) + Aislado(List1.List(fila)) + m(msg::BajaRechazadaCausa) +
                  CausaError(e),
              m(msg::TituloErrores));
        return;
    }

    if (List1.ListCount() == 0) {
        Text1.SetText(QString());
        return;
    }
    // Deleting row 5 selects row 4; deleting row 0 selects the new row 0.
    fila = std::max(fila - 1, 0);
    Text1.SetText(List1.List(fila));
    // Set after the text, so the highlight ends on this exact row even when another client has the
    // same name.
    List1.SetListIndex(fila);
}

void Inicial::AgregarCliente(int codigo, const QString& texto) {
    // The sorted list decides the position, so the code is attached to the index AddItem returns.
    const int fila = List1.AddItem(texto);
    List1.SetItemData(fila, codigo);
}

void Inicial::RenombrarCliente(int codigo, const QString& texto) {
    for (int i = 0; i < List1.ListCount(); ++i) {
        // Matched by code, because names can repeat. An unknown code changes nothing.
        if (List1.ItemData(i) == codigo) {
            List1.SetListSorted(i, texto);
            // The renamed row may have moved, so the loop must not go on with the old index.
            return;
        }
    }
}

}  // namespace frame
