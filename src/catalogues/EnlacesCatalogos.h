#pragma once

namespace catalogues {

// Links the catalogue screens into the frame: the toolbar's "E" (species and breeds) and
// "V" (vaccines). Each link runs after the toolbar has hidden every other screen, and
// shows its screen, loading it when it is not loaded.
void EnlazarCatalogos();

}  // namespace catalogues
