#pragma once
// How screens hide each other and come back, the caption trail of the main window and where
// screens place themselves.

#include <QString>

namespace forms {
class Form;
class Window;
}  // namespace forms

namespace frame {

// The main window's caption := the main title alone (message 8 or the built-in title).
void FijarTituloPrincipal(const QString& titulo);
// The main window's caption := caption, " - ", title.
void AgregarTituloVentana(const QString& titulo);
// Removes the first whole segment " - " + title from the main window's caption. An empty
// title, or one not preceded by " - ", changes nothing, so the main title is never cut.
void QuitarTituloVentana(const QString& titulo);
// Hides every loaded screen but the main window; FormularioAnterior := the last loaded one.
void OcultarFormularios();
// Makes FormularioAnterior visible and shows it (when it is still loaded).
void MostrarFormularioAnterior();
// What a toolbar screen does once it has unloaded itself and removed its segment.
inline void VolverAFormularioAnterior() {
    OcultarFormularios();
    MostrarFormularioAnterior();
}

// Placement in twips, done first in a screen's loading.
void ColocarCentrado(forms::Window& pantalla);          // centred, 750 twips above the middle
void ColocarArriba(forms::Window& pantalla);            // centred across, at the top
void ColocarCentradoVertical(forms::Window& pantalla);  // centred both ways, no lift

}  // namespace frame
