#include "frame/Cabecera.h"

#include "forms/Forms.h"
#include "frame/Colores.h"
#include "frame/Modulo1.h"

#include <algorithm>

namespace frame {

namespace {

// Their captions come from DatosGenerales at the load.
void Colocar(forms::Form& pantalla, forms::Label& etiqueta, const Sitio& s) {
    etiqueta.Create(&pantalla, s.izquierda, s.arriba, s.ancho, s.alto);
}

// The twips of the label its caption may take: of a label that runs past its screen's right
// edge only the part inside shows, and a centred caption stands in the middle of the whole
// label. The header's italic letters lean past their width by up to a few pixels.
int SitioVisible(const forms::Label& etiqueta) {
    constexpr int kInclinacion = 45;
    const int ancho = etiqueta.Width();
    const forms::Window* pantalla = etiqueta.Parent();
    const int fuera = pantalla && pantalla->ScaleWidth() > 0
                          ? std::max(0, etiqueta.Left() + ancho - pantalla->ScaleWidth())
                          : 0;
    switch (etiqueta.GetAlignment()) {
        case forms::Alignment::Center:
            return ancho - 2 * fuera - kInclinacion;
        case forms::Alignment::Left:
            return ancho - fuera - kInclinacion;
        case forms::Alignment::Right:
            break;
    }
    return ancho - kInclinacion;
}

void ReducirHastaCaber(forms::Label& etiqueta) {
    const int izquierda = etiqueta.Left();
    const int arriba = etiqueta.Top();
    const int ancho = etiqueta.Width();
    const int alto = etiqueta.Height();
    const int sitio = SitioVisible(etiqueta);
    // A label that sizes itself to its caption measures it in its font.
    etiqueta.SetAutoSize(true);
    while (etiqueta.Width() > sitio && etiqueta.FontSize() > kPuntosMinimosCabecera) {
        etiqueta.SetFontSize(std::max(kPuntosMinimosCabecera, etiqueta.FontSize() - 1));
    }
    etiqueta.SetAutoSize(false);
    etiqueta.Move(izquierda, arriba, ancho, alto);
}

}  // namespace

void CrearCabecera(forms::Form& pantalla, forms::Label& compania, forms::Label& titular,
                   forms::Label& colegiado, forms::Line& linea, const DisenoCabecera& d) {
    const QString fuente = QStringLiteral("Times New Roman");
    Colocar(pantalla, compania, d.compania);
    compania.SetAlignment(forms::Alignment::Center);
    compania.SetFont(fuente, d.puntosCompania, true, true);
    compania.SetForeColor(kAzulOscuro);
    Colocar(pantalla, titular, d.titular);
    Colocar(pantalla, colegiado, d.colegiado);
    colegiado.SetAlignment(forms::Alignment::Right);
    // One flag decides both the last font argument and the colour, so the two data labels either
    // match the company label in both or keep their default colour.
    for (forms::Label* dato : {&titular, &colegiado}) {
        dato->SetFont(fuente, d.puntosDatos, true, d.datosComoCompania);
        if (d.datosComoCompania) dato->SetForeColor(kAzulOscuro);
    }
    // Both ends use the same height, which keeps the line level: arribaLinea 1110 and anchoLinea
    // 7200 draw it from (0, 1110) to (7200, 1110).
    linea.Create(&pantalla, 0, d.arribaLinea, d.anchoLinea, d.arribaLinea);
    linea.SetBorderWidth(d.grosorLinea);
    linea.SetBorderColor(kAzulOscuro);
}

void MostrarCabecera(forms::Label& compania, forms::Label& titular, forms::Label& colegiado) {
    const auto& g = Modulo1().DatosGenerales;
    compania.SetCaption(g.NombreCompania);
    titular.SetCaption(g.NombreTitular);
    colegiado.SetCaption(g.NumeroColegiado);
    for (forms::Label* etiqueta : {&compania, &titular, &colegiado}) ReducirHastaCaber(*etiqueta);
}

}  // namespace frame
