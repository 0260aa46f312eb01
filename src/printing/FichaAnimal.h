#pragma once

namespace printing {

// Continues the document begun by ImprimirMembrete with the card of the animal screen as
// it stands (saved or not): its picture, its data rows, the animal's vaccinations read from
// the data file and its clinical history, and ends the document, which sends it to the
// printer. Prints nothing when no document is open (the letterhead found no printer) or
// the animal screen is not loaded. A new animal not yet saved has no vaccinations and no
// history of its own: none are printed for it.
void ImprimirFichaAnimal();

}  // namespace printing
