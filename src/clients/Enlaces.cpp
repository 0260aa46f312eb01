/*
 * Keeps the links in a function-local static, built on the first call, so a caller can fill them
 * whatever the order of static initialisation.
 */
#include "clients/Enlaces.h"

namespace clients {

RegistroEnlaces& Enlaces() {
    static RegistroEnlaces enlaces;
    return enlaces;
}

}  // namespace clients
