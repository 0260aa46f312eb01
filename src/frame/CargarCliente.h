#pragma once

namespace frame {

// Reads the client with that code into ClienteActual and tells whether it was found.
// A Null text field reads as "-", a Null registration date as "1/1/1997". When the code
// has no row, the built-in not-found warning is shown and ClienteActual is left untouched.
bool CargarCliente(int codigo);

}  // namespace frame
