#include "catalogues/ReducirHastaCaber.h"

#include "forms/Forms.h"

#include <algorithm>

namespace catalogues {

void ReducirHastaCaber(forms::Label& etiqueta, double puntosDiseno) {
    const int izquierda = etiqueta.Left();
    const int arriba = etiqueta.Top();
    const int ancho = etiqueta.Width();
    const int alto = etiqueta.Height();
    etiqueta.SetFontSize(puntosDiseno);
    // A label that sizes itself to its caption measures it in its font.
    etiqueta.SetAutoSize(true);
    while (etiqueta.Width() > ancho && etiqueta.FontSize() > kPuntosMinimos) {
        etiqueta.SetFontSize(std::max(kPuntosMinimos, etiqueta.FontSize() - 1));
    }
    etiqueta.SetAutoSize(false);
    etiqueta.Move(izquierda, arriba, ancho, alto);
}

}  // namespace catalogues
