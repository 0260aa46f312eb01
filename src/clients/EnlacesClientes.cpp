#include "EnlacesClientes.h"

#include "BuscarCli.h"
#include "Cliente.h"
#include "Enlaces.h"
#include "Forms.h"

namespace clients {

void EnlazarClientes() {
    // The client screen links itself here; the other client screens add their lines.
    frame::Enlaces().MostrarCliente = [] { forms::Get<Cliente>().Show(); };
    frame::Enlaces().PantallasBarra[QStringLiteral("B")] = [] { forms::Get<BuscarCli>().Show(); };
}

}  // namespace clients
