/*
 * Lays out the client card on the document that is already open, moving down the page through the
 * printer's CurrentX and CurrentY. Rows, address and phones are built from the numbered boxes of
 * the loaded screen, the animals from its list, and the notes from the record held in Modulo1. Two
 * local helpers share the work: one prints a label with its value, the other prints a further
 * value under it without a label. EndDoc closes the document after the notes.
 */
#include "printing/FichaCliente.h"

#include "clients/Cliente.h"
#include "forms/Forms.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "printer/Printer.h"
#include "printing/Colocacion.h"

namespace printing {

namespace {

namespace msg {
constexpr int Titulo = 175;
constexpr int TituloNotas = 133;
}  // namespace msg

}  // namespace

void ImprimirFichaCliente() {
    auto* c = forms::IfLoaded<clients::Cliente>();
    if (!c || !printer::SystemPrinter().DocumentOpen()) return;
    const auto& m1 = frame::Modulo1();
    ProtegerDocumento([&](printer::Printer& p) {
        frame::LectorMensajes m;
        const QString titulo = m(msg::Titulo);
        const QString tituloNotas = m(msg::TituloNotas);

        p.CurrentY = 3000;
        ImprimirTituloCentrado(p, titulo);
        p.FontUnderline = false;
        p.FontSize = 12;
        p.CurrentY += 500;

        const auto fila = [&](const QString& etiqueta, const QString& valor) {
            FilaDosColumnas(p, etiqueta, Estilo::Etiqueta, AnchoMedido(p, etiqueta, 12) + 200,
                            valor, Estilo::Valor);
        };
        const auto continuacion = [&](const QString& valor, double x) {
            AplicarEstilo(p, Estilo::Valor);
            p.CurrentX = x;
            p.Print(valor);
        };
        const auto texto = [&](int n) { return c->Caja(n).Text(); };
        const QString nombre = c->Label1(0).Caption();
        const QString apellidos = c->Label1(1).Caption();
        const QString domicilio = c->Label1(5).Caption();
        const QString telefonos = c->Label1(2).Caption();

        fila(nombre, texto(1));
        fila(apellidos, texto(2));
        fila(domicilio, texto(8) + QStringLiteral("    ") + texto(9) + QStringLiteral(",   ") +
                            texto(10) + QStringLiteral("    ") + texto(11));
        // Repeats the sum fila uses for its value column, so the next two address lines begin
        // under the first.
        const double xDomicilio = AnchoMedido(p, domicilio, 12) + 200;
        continuacion(texto(13) + QStringLiteral(" - ") + texto(12), xDomicilio);
        continuacion(texto(14), xDomicilio);
        fila(telefonos, QStringLiteral("(") + texto(3) + QStringLiteral(") ") + texto(4));
        // The first phone is printed as "(code) number". Adding the width of the code and of "() "
        // to the label's moves the second phone past the code, under the first number.
        continuacion(texto(5),
                     AnchoMedido(p, telefonos + texto(3) + QStringLiteral("() "), 12) + 200);
        continuacion(texto(6),
                     AnchoMedido(p, telefonos + texto(3) + QStringLiteral(" - "), 12) + 200);
        fila(c->Label1(4).Caption(), texto(7));
        fila(c->Label1(12).Caption(), texto(15));

        p.CurrentY += 500;
        ImprimirTituloCentrado(p, c->Frame1.Caption());
        AplicarEstilo(p, Estilo::Valor);
        p.CurrentY += 500;
        // A client without animals gets the heading and no lines under it.
        for (int i = 0; i < c->List1.ListCount(); ++i) {
            p.CurrentX = 1500;
            p.Print(QStringLiteral("- ") + c->List1.List(i));
        }

        p.CurrentY += 500;
        ImprimirTituloCentrado(p, tituloNotas);
        AplicarEstilo(p, Estilo::TextoLibre);
        p.CurrentY += 500;
        // The notes come from the record in memory and not from the screen, so a new client is
        // given an empty text.
        const bool nuevo = m1.EstadoNavegacion.ClienteNuevo != 0;
        ImprimirTextoLibre(p, nuevo ? QString() : m1.ClienteActual.NotasCliente, 100);

        p.EndDoc();
    });
}

}  // namespace printing
