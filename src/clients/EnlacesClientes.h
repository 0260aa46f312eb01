#pragma once

namespace clients {

// Links the client screens into the frame: the picker's client screen, the toolbar's search.
void EnlazarClientes();

}  // namespace clients
