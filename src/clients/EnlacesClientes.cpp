#include "clients/EnlacesClientes.h"

#include "clients/BuscarCli.h"
#include "clients/Cliente.h"
#include "forms/Forms.h"
#include "frame/Enlaces.h"

namespace clients {

void EnlazarClientes() {
    // The client screen links itself here; the other client screens add their lines.
    frame::Enlaces().MostrarCliente = [] { forms::Get<Cliente>().Show(); };
    frame::Enlaces().PantallasBarra[QStringLiteral("B")] = [] { forms::Get<BuscarCli>().Show(); };
}

}  // namespace clients
