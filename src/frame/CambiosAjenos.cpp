/*
 * Names the fields in which a save clashes with what another copy stored, carrying them in an
 * exception and wording the warning that lists them.
 */
#include "frame/CambiosAjenos.h"

#include "frame/LectorMensajes.h"

namespace frame {

CambioAjeno::CambioAjeno(QStringList campos)
    : std::runtime_error("changed by another copy"), campos_(std::move(campos)) {}

QString AvisoCambioAjeno(const QStringList& campos) {
    LectorMensajes m;
    return m(1057) + campos.join(QStringLiteral(", ")) + m(1058);
}

QString NombreColumna(const char* columna) {
    QString nombre = QString::fromUtf8(columna);
    nombre.replace(QLatin1Char('_'), QLatin1Char(' '));
    nombre.replace(QLatin1Char('-'), QLatin1Char(' '));
    return nombre;
}

}  // namespace frame
