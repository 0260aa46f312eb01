#pragma once
// What the client screens open or print but do not own. The libraries that own those
// screens and routines fill these links when the program starts (the animal records fill
// Animales, the record-card printing fills Impresion); an empty link opens or prints
// nothing, and the calling screen then stays as it was.

#include <functional>

namespace clients {

struct RegistroEnlacesAnimales {
    // Shows the animal screen, loading it when it is not loaded. Called by the client
    // screen's "Nuevo Animal" and by a double click or Enter on its animal list, after
    // AnimalNuevo (and, for a stored animal, AnimalActual) is set and the client screen's
    // caption segment taken off; it puts the animal screen's own segment on. It may throw,
    // with that segment taken off again: the client screen then puts its caption segment
    // back and shows itself again.
    std::function<void()> MostrarAnimal;
    // Unloads the animal screens (animal record and history, and the vaccinations given)
    // with their caption segments, for the client search before it opens a found client.
    // Runs after the client screen has been unloaded: it must not load it again, nor show
    // any screen.
    std::function<void()> CerrarPantallasAnimales;
};

struct RegistroEnlacesImpresion {
    // Begins a printed document on the default printer with the practice letterhead.
    std::function<void()> ImprimirMembrete;
    // Continues the document begun by ImprimirMembrete with the card of the client screen
    // as it stands (it reads that screen's labels, boxes and list) and ends it. Neither
    // link changes a screen or the data file.
    std::function<void()> ImprimirFichaCliente;
};

struct RegistroEnlaces {
    RegistroEnlacesAnimales Animales;
    RegistroEnlacesImpresion Impresion;
};

// The one registry of the client records' links.
RegistroEnlaces& Enlaces();

}  // namespace clients
