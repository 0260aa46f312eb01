/*
 * Lays out the letterhead from top to bottom: the practice name centred, three rows of two texts,
 * and a red rule across the page. Each text that is centred or set to the right is measured before
 * it is printed, as its starting point depends on its width.
 */
#include "printing/Membrete.h"

#include "frame/Modulo1.h"
#include "printer/Printer.h"
#include "printing/Colocacion.h"

#include <cmath>

namespace printing {

void ImprimirMembrete() {
    // A document left open by a card that never ran is not continued.
    printer::SystemPrinter().KillDoc();
    const frame::RegistroDatosGenerales& g = frame::Modulo1().DatosGenerales;
    ProtegerDocumento([&](printer::Printer& p) {
        const double anchoNombre = AnchoMedido(p, g.NombreCompania, 36);
        AplicarEstilo(p, Estilo::NombreMembrete);
        p.CurrentX = XCentrado(p, anchoNombre);
        p.Print(g.NombreCompania);

        AplicarEstilo(p, Estilo::LineaMembrete);
        p.CurrentX = 0;
        p.CurrentY += 300;
        // Each right-hand text gets its own start from its measured width, so rows of different
        // length begin at different places.
        const auto fila = [&](const QString& izquierda, const QString& derecha) {
            FilaDosColumnas(p, izquierda, Estilo::LineaMembrete,
                            XDerecha(p, AnchoMedido(p, derecha, 12)), derecha,
                            Estilo::LineaMembrete);
        };
        fila(g.NombreTitular, g.DireccionEntidad);
        fila(g.NumeroColegiado, g.DistritoPostal + QStringLiteral(" - ") + g.PoblacionEntidad);
        fila(g.CifEntidad, g.ProvinciaEntidad);

        p.DrawWidth = 4;
        p.ForeColor = kRojo;
        p.Line(0, p.CurrentY, std::trunc(p.Width()), p.CurrentY);
        p.CurrentX = 0;
    });
}

}  // namespace printing
