#pragma once

namespace printing {

// Continues the document begun by ImprimirMembrete with the card of the client screen as
// it stands (saved or not): its data rows, its animals and the client's notes, and ends
// the document, which sends it to the printer. Prints nothing when no document is open
// (the letterhead found no printer) or the client screen is not loaded. A new client not
// yet saved has no notes of its own: none are printed for it.
void ImprimirFichaCliente();

}  // namespace printing
