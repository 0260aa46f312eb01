#include "printing/EnlacesImpresion.h"

#include "clients/Enlaces.h"
#include "printing/FichaCliente.h"
#include "printing/Membrete.h"

namespace printing {

void EnlazarImpresion() {
    clients::Enlaces().Impresion.ImprimirMembrete = ImprimirMembrete;
    clients::Enlaces().Impresion.ImprimirFichaCliente = ImprimirFichaCliente;
}

}  // namespace printing
