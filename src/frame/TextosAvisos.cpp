/*
 * Builds longer notices by joining catalogue fragments around the caller's values, with one reader
 * for each notice.
 */
#include "frame/TextosAvisos.h"

#include "frame/LectorMensajes.h"

namespace frame {

QString TextoCampoLargo(const QString& etiqueta, int maximo) {
    // Reduces a screen label to its bare name: " - Nombre: " is trimmed to "- Nombre:" and ends as
    // "Nombre".
    QString nombre = etiqueta.trimmed();
    if (nombre.startsWith(QStringLiteral("- "))) nombre.remove(0, 2);
    while (nombre.endsWith(QLatin1Char(':'))) nombre.chop(1);
    LectorMensajes m;
    return m(msg::CampoLargo) + nombre.trimmed() + m(msg::CampoLargoAdmite) +
           QString::number(maximo) + m(msg::CampoLargoCaracteres);
}

QString TextoArchivoDanado(const QString& archivo, const QString& que) {
    LectorMensajes m;
    return m(msg::ArchivoDanado) + archivo + m(msg::ArchivoDanadoQue) + que + QStringLiteral(".");
}

}  // namespace frame
