/*
 * Adds two functions to the frame's toolbar map; each looks its screen up when it runs, not when
 * it is linked.
 */
#include "catalogues/EnlacesCatalogos.h"

#include "catalogues/PantallaRazas.h"
#include "catalogues/VacunasG.h"
#include "forms/Forms.h"
#include "frame/Enlaces.h"

namespace catalogues {

void EnlazarCatalogos() {
    auto& barra = frame::Enlaces().PantallasBarra;
    barra[QStringLiteral("E")] = [] { forms::Get<Especief>().Show(); };
    barra[QStringLiteral("V")] = [] { forms::Get<VacunasG>().Show(); };
}

}  // namespace catalogues
