#include "Enlaces.h"

#include "Defectos.h"
#include "Forms.h"
#include "General.h"
#include "IdiomaF.h"

namespace frame {

RegistroEnlaces& Enlaces() {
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
