#pragma once
// The screens the frame opens but does not own (the client record, the search, the
// catalogues) are reached through these links, filled by the libraries that own them when
// the program starts. An empty link opens nothing.

#include <QString>

#include <functional>
#include <map>

namespace frame {

struct RegistroEnlaces {
    // Toolbar screens by button tag: "G", "D", "E", "B", "V", "L".
    std::map<QString, std::function<void()>> PantallasBarra;
    // Shows the client screen (loading it when it is not loaded).
    std::function<void()> MostrarCliente;
};

RegistroEnlaces& Enlaces();

// Links the frame's own screens.
void EnlazarMarco();

}  // namespace frame
