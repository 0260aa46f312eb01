/*
 * Assigns the printing functions to the hooks of the client and animal modules, so their screens
 * can print through those hooks; both modules share the same letterhead function.
 */
#include "printing/EnlacesImpresion.h"

#include "animals/Enlaces.h"
#include "clients/Enlaces.h"
#include "printing/FichaAnimal.h"
#include "printing/FichaCliente.h"
#include "printing/Membrete.h"

namespace printing {

void EnlazarImpresion() {
    clients::Enlaces().Impresion.ImprimirMembrete = ImprimirMembrete;
    clients::Enlaces().Impresion.ImprimirFichaCliente = ImprimirFichaCliente;
    animals::Enlaces().Impresion.ImprimirMembrete = ImprimirMembrete;
    animals::Enlaces().Impresion.ImprimirFichaAnimal = ImprimirFichaAnimal;
}

}  // namespace printing
