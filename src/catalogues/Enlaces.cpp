/*
 * Holds the one link registry, built on the first call.
 */
#include "catalogues/Enlaces.h"

namespace catalogues {

RegistroEnlaces& Enlaces() {
    static RegistroEnlaces enlaces;
    return enlaces;
}

}  // namespace catalogues
