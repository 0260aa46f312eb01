#include "printing/Membrete.h"

#include "frame/Modulo1.h"
#include "printer/Printer.h"
#include "printing/Colocacion.h"

#include <algorithm>
#include <cmath>

namespace printing {

namespace {

constexpr double kPuntosNombre = 36;
// The smallest size the practice's name goes down to; a name wider than the page at that
// size starts at the page's left edge.
constexpr double kPuntosMinimosNombre = 8;

// The largest size, a point at a time from the letterhead's, at which the name stands whole
// within the page where it is centred (400 twips left of the page's middle).
double PuntosQueCaben(printer::Printer& p, const QString& nombre) {
    const double sitio = std::trunc(p.Width()) - 800;
    double puntos = kPuntosNombre;
    while (puntos > kPuntosMinimosNombre && AnchoMedido(p, nombre, puntos) > sitio) {
        puntos = std::max(kPuntosMinimosNombre, puntos - 1);
    }
    return puntos;
}

}  // namespace

void ImprimirMembrete() {
    // A document left open by a card that never ran is not continued.
    printer::SystemPrinter().KillDoc();
    const frame::RegistroDatosGenerales& g = frame::Modulo1().DatosGenerales;
    ProtegerDocumento([&](printer::Printer& p) {
        const double puntos = PuntosQueCaben(p, g.NombreCompania);
        const double anchoNombre = AnchoMedido(p, g.NombreCompania, puntos);
        AplicarEstilo(p, Estilo::NombreMembrete);
        // The rows below stand where the name's line at the letterhead's size puts them.
        const double bajoNombre = p.CurrentY + p.TextHeight();
        p.FontSize = puntos;
        p.CurrentX = XCentrado(p, anchoNombre);
        p.Print(g.NombreCompania);
        p.CurrentY = bajoNombre;

        AplicarEstilo(p, Estilo::LineaMembrete);
        p.CurrentX = 0;
        p.CurrentY += 300;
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
