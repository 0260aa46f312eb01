#pragma once
// What the client screen opens but does not own: the animal screen and the printing of
// the client card. The libraries that own them fill these links when the program starts;
// an empty link opens or prints nothing, and the client screen then stays as it was.

#include <functional>

namespace clients {

struct RegistroEnlacesAnimales {
    // Shows the animal screen (loading it when it is not loaded). AnimalNuevo, and for an
    // existing animal AnimalActual, are set before it is called.
    std::function<void()> MostrarAnimal;
    // Begins the printed document with the practice letterhead.
    std::function<void()> ImprimirMembrete;
    // Continues it with the card of the client screen as it stands and ends it.
    std::function<void()> ImprimirFichaCliente;
};

RegistroEnlacesAnimales& EnlacesAnimales();

}  // namespace clients
