#include "support/Enlaces.h"

#include "animals/Enlaces.h"
#include "catalogues/Enlaces.h"
#include "clients/Enlaces.h"
#include "frame/Enlaces.h"

namespace testsupport {

void ReiniciarEnlaces() {
    // One line per library's registry, as listed in the README's layout section.
    frame::Enlaces() = {};
    clients::Enlaces() = {};
    animals::Enlaces() = {};
    catalogues::Enlaces() = {};
}

}  // namespace testsupport
