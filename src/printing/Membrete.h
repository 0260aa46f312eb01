#pragma once

namespace printing {

// Begins a new document on the default printer with the practice letterhead at the top
// of its first page, from DatosGenerales (never the practice's phones), and leaves it open
// below the red rule for the card that follows. Without a printer it warns and leaves no
// document open, so that the card then prints nothing.
void ImprimirMembrete();

}  // namespace printing
