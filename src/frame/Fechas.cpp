/*
 * Turns dates into text and typed text back into dates, with the same flag choosing day-first or
 * month-first order both ways.
 */
#include "Fechas.h"

#include <QRegularExpression>

namespace frame {

QString FormatearFecha(const QDate& fecha, int tipoFecha) {
    if (!fecha.isValid()) return {};
    return fecha.toString(tipoFecha == 0 ? QStringLiteral("dd/MM/yyyy")
                                         : QStringLiteral("MM/dd/yyyy"));
}

std::optional<QDate> LeerFecha(const QString& texto, int tipoFecha) {
    // The back-reference wants the same separator twice: 1/2/2024 passes, 1/2-2024 does not.
    static const QRegularExpression patron(
        QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})$"));
    const auto m = patron.match(texto.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const int primero = m.captured(1).toInt();
    const int segundo = m.captured(3).toInt();
    int anio = m.captured(4).toInt();
    // 29 becomes 2029 and 30 becomes 1930.
    if (m.captured(4).size() == 2) anio += anio < 30 ? 2000 : 1900;
    const int dia = tipoFecha == 0 ? primero : segundo;
    const int mes = tipoFecha == 0 ? segundo : primero;
    // Catches four-digit years such as 0024, which stay below 100 because only two-digit text gets
    // a century.
    if (anio < 100) return std::nullopt;
    const QDate fecha(anio, mes, dia);
    if (!fecha.isValid()) return std::nullopt;
    return fecha;
}

}  // namespace frame
