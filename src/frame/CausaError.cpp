/*
 * Turns the number of an engine error into a catalogue text, with the error's own description for
 * the numbers not listed.
 */
#include "frame/CausaError.h"

#include "dao/DaoError.h"
#include "frame/LectorMensajes.h"

namespace frame {

QString CausaError(const dao::DaoError& e) {
    int mensaje = 0;
    switch (e.Number()) {
        case dao::err::DiskFull:
            mensaje = 1050;
            break;
        case dao::err::ReadOnlyFolder:
            mensaje = 1051;
            break;
        case dao::err::ReadOnly:
            mensaje = 1052;
            break;
        case dao::err::Locked:
            mensaje = 1053;
            break;
        case dao::err::PendingRecovery:
            mensaje = 1054;
            break;
        case dao::err::DiskError:
            mensaje = 1055;
            break;
        default:
            return e.Description();
    }
    // An empty catalogue text would leave the caller's sentence without a cause, so the engine's
    // description takes its place.
    const QString texto = LeerMensaje(mensaje);
    return texto.isEmpty() ? e.Description() : texto;
}

}  // namespace frame
