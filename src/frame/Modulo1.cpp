/*
 * Holds the shared state in one function-local object, built at the first call, and fills in its
 * screen and picture-frame measurements.
 */
#include "frame/Modulo1.h"

#include "forms/Screen.h"

namespace frame {

EstadoModulo1& Modulo1() {
    static EstadoModulo1 estado;
    return estado;
}

// Assigns into the same object, so references to it remain valid.
void ReiniciarModulo1() { Modulo1() = EstadoModulo1{}; }

void MedirPantalla() {
    Modulo1().MedidasPantalla.AnchoPantalla = forms::Screen::Width();
    Modulo1().MedidasPantalla.AltoPantalla = forms::Screen::Height();
}

void FijarMarcoImagen() {
    auto& m = Modulo1().MarcoImagen;
    m.AnchoMarcoImagen = 4215;
    m.AltoMarcoImagen = 2775;
    m.ArribaMarcoImagen = 1680;
    m.IzquierdaMarcoImagen = 3960;
}

}  // namespace frame
