#pragma once
// What the animal screens print but do not own. The record-card printing fills these links
// when the program starts; an empty link prints nothing, and the screen stays as it was.

#include <functional>

namespace animals {

struct RegistroEnlacesImpresion {
    // Begins a printed document on the default printer with the practice letterhead. Called
    // by the animal screen's "Imprimir" while that screen is loaded and in front.
    std::function<void()> ImprimirMembrete;
    // Continues the document begun by ImprimirMembrete with the card of the animal screen as
    // it stands (its captions, boxes, sex word and picture, AnimalActual's history and the
    // animal's rows of Vacunaciones) and ends it. Neither link changes a screen or the data
    // file.
    std::function<void()> ImprimirFichaAnimal;
};

struct RegistroEnlaces {
    RegistroEnlacesImpresion Impresion;
};

// The one registry of the animal records' links.
RegistroEnlaces& Enlaces();

}  // namespace animals
