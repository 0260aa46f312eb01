/*
 * Joins a numbered catalogue text and the engine's reason into one warning.
 */
#include "animals/MensajesAnimales.h"

#include "frame/CausaError.h"
#include "frame/LectorMensajes.h"

namespace animals {

QString TextoConMotivo(int n, const dao::DaoError& error) {
    return frame::LeerMensaje(n) + frame::CausaError(error);
}

}  // namespace animals
