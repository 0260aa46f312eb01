/*
 * Keeps the animal records' links in one registry, built on first call.
 */
#include "animals/Enlaces.h"

namespace animals {

RegistroEnlaces& Enlaces() {
    static RegistroEnlaces enlaces;
    return enlaces;
}

}  // namespace animals
