#include "frame/TextosAvisos.h"

#include "frame/LectorMensajes.h"

namespace frame {

QString TextoCampoLargo(const QString& etiqueta, int maximo) {
    QString nombre = etiqueta.trimmed();
    if (nombre.startsWith(QStringLiteral("- "))) nombre.remove(0, 2);
    while (nombre.endsWith(QLatin1Char(':'))) nombre.chop(1);
    // One arg() for both, so that a "%2" in the caption stays as typed.
    return LeerMensaje(msg::CampoLargo).arg(nombre.trimmed(), QString::number(maximo));
}

QString TextoArchivoDanado(const QString& archivo, const QString& que) {
    LectorMensajes m;
    return m(msg::ArchivoDanado) + archivo + m(msg::ArchivoDanadoQue) + que + QStringLiteral(".");
}

}  // namespace frame
