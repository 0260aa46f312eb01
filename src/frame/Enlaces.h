#pragma once
// The frame's one registry of links: the screens the toolbar and the client picker open but
// the frame does not own. The libraries that own them fill their links when the program
// starts (EnlazarMarco for the frame's own, clients::EnlazarClientes, and the others' own
// Enlazar...()). An empty link opens nothing, and the calling screen stays as it was.

#include <QString>

#include <functional>
#include <map>

namespace frame {

struct RegistroEnlaces {
    // The toolbar's screens by button tag:
    //   "G" practice data, "D" default values, "L" language (the frame's own, EnlazarMarco);
    //   "B" client search (clients); "E" species and breeds, "V" vaccines (catalogues).
    // Each runs from the main window's toolbar after every loaded screen but the main
    // window has been hidden and the last loaded one kept in FormularioAnterior. It shows its
    // screen (loading it when it is not loaded), which brings FormularioAnterior back when
    // it closes; it must not unload the screens it finds hidden. It reports its own failures:
    // an error that leaves it is reported by the forms layer's dispatch, with the screens
    // still hidden behind the main window.
    std::map<QString, std::function<void()>> PantallasBarra;
    // Shows the client record screen, loading it when it is not loaded. Runs from the
    // picker after ClienteNuevo is set (1: a new client; 0: the client CargarCliente has
    // just read into ClienteActual) and the picker is hidden. It must not show the picker
    // again. It may throw: the picker then shows itself again before the error is reported.
    std::function<void()> MostrarCliente;
};

// The one registry of the frame's links.
RegistroEnlaces& Enlaces();

// Links the frame's own toolbar screens.
void EnlazarMarco();

}  // namespace frame
