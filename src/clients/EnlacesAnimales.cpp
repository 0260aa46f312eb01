/*
 * Hands out one function-local static registry, built on first use and shared by all callers.
 */
#include "EnlacesAnimales.h"

namespace clients {

RegistroEnlacesAnimales& EnlacesAnimales() {
    static RegistroEnlacesAnimales enlaces;
    return enlaces;
}

}  // namespace clients
