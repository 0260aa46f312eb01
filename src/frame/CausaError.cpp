/*
 * Picks a catalogue message by the error's number and looks it up once after the switch; a number
 * with no case of its own returns the engine's description straight away.
 */
#include "frame/CausaError.h"

#include "dao/DaoError.h"
#include "frame/LectorMensajes.h"
#include "frame/TextosAvisos.h"

namespace frame {

QString CausaError(const dao::DaoError& e) {
    int mensaje = 0;
    switch (e.Number()) {
        case dao::err::DiskFull:
            mensaje = msg::CausaDiscoLleno;
            break;
        case dao::err::ReadOnlyFolder:
            mensaje = msg::CausaCarpetaSoloLectura;
            break;
        case dao::err::ReadOnly:
            mensaje = msg::CausaSoloLectura;
            break;
        case dao::err::Locked:
            mensaje = msg::CausaBloqueado;
            break;
        case dao::err::PendingRecovery:
            mensaje = msg::CausaGuardadoPendiente;
            break;
        case dao::err::DiskError:
            mensaje = msg::CausaFalloDisco;
            break;
        default:
            return e.Description();
    }
    const QString texto = LeerMensaje(mensaje);
    // An empty catalogue text falls back to the engine's description, so an untranslated cause
    // still shows the engine's words.
    return texto.isEmpty() ? e.Description() : texto;
}

}  // namespace frame
