#pragma once

namespace printing {

// Links the print buttons of the record screens to the letterhead and the cards.
void EnlazarImpresion();

}  // namespace printing
