/*
 * Holds the table of screen links behind one accessor and fills in three toolbar entries, each
 * loading its form on demand and showing it.
 */
#include "frame/Enlaces.h"

#include "forms/Forms.h"
#include "frame/Defectos.h"
#include "frame/General.h"
#include "frame/IdiomaF.h"

namespace frame {

RegistroEnlaces& Enlaces() {
    // Built on the first call, so code that adds links during startup finds it ready.
    static RegistroEnlaces enlaces;
    return enlaces;
}

void EnlazarMarco() {
    auto& barra = Enlaces().PantallasBarra;
    barra[QStringLiteral("G")] = [] { forms::Get<General>().Show(); };
    barra[QStringLiteral("D")] = [] { forms::Get<Defectos>().Show(); };
    barra[QStringLiteral("L")] = [] { forms::Get<IdiomaF>().Show(); };
}

}  // namespace frame
