#include "animals/MensajesAnimales.h"

#include "frame/LectorMensajes.h"

namespace animals {

QString TextoConMotivo(int n, const QString& motivo) { return frame::LeerMensaje(n) + motivo; }

QString TextoDemasiadoLargo(frame::LectorMensajes& m, const QString& dato, int tamano) {
    return m(kMensajeDemasiadoLargo).arg(dato).arg(tamano);
}

}  // namespace animals
