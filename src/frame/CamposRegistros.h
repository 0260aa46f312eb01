#pragma once
// The field tables of the program-wide records: the client, the animal, the practice data
// and the default values.

#include "frame/Campo.h"
#include "frame/Modulo1.h"

namespace frame {

// The client: boxes Text1 to Text15 of the client screen in the order they are checked and
// written, the registration date last; the notes have no box there.
Campos<RegistroClienteActual> CamposCliente();
// The practice data: boxes 0-10 of its screen, in screen order (the tax code, 10, fourth).
Campos<RegistroDatosGenerales> CamposDatosGenerales();
// The default values: boxes 0-7 of their screen, the birth date (7) last; the date order is
// an option, kept apart.
Campos<RegistroValoresDefecto> CamposValoresDefecto();
// The animal: its boxes numbered by their place in the table, in the order the animal
// screen checks and writes them; the two dates are held as dates; the history has no box
// there. The client screen reads a chosen animal's row into AnimalActual with it.
Campos<RegistroAnimalActual> CamposAnimal();

}  // namespace frame
