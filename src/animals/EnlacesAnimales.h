#pragma once

namespace animals {

// Links the animal screens into the client records: the client screen's animal screen and
// the search's closing of the animal screens.
void EnlazarAnimales();

// Unloads whichever animal screens are loaded (animal record, history, vaccinations) and
// takes their segments out of the main window's caption. Shows no screen.
void CerrarPantallasAnimales();

}  // namespace animals
