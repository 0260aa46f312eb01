#include "animals/MensajesAnimales.h"

#include "frame/CausaError.h"
#include "frame/LectorMensajes.h"

namespace animals {

QString TextoConMotivo(int n, const dao::DaoError& error) {
    return frame::LeerMensaje(n) + frame::CausaError(error);
}

QString TextoDemasiadoLargo(frame::LectorMensajes& m, const QString& dato, int tamano) {
    return m(msg::DemasiadoLargo).arg(dato).arg(tamano);
}

}  // namespace animals
