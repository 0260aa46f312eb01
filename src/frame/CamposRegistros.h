#pragma once
// The field tables of the records the frame and the client screens keep: the client, the
// practice data and the default values.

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

}  // namespace frame
