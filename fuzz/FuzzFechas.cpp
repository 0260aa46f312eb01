// Typed dates in both orders. The reader never crashes on any text, accepts only real
// calendar dates, reads a date it accepted back the same once shown in that order, and
// where both orders accept one text they agree on the year and swap day and month.

#include "Exigir.h"
#include "frame/Fechas.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString texto =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<QDate> leidas[2];
    for (int tipo : {0, 1}) {
        const std::optional<QDate> fecha = frame::LeerFecha(texto, tipo);
        leidas[tipo] = fecha;
        if (!fecha) continue;
        fuzz::Exigir(fecha->isValid(), QStringLiteral("fecha inválida de «%1»").arg(texto));
        fuzz::Exigir(fecha->year() >= 100 && fecha->year() <= 9999,
                     QStringLiteral("año %1 de «%2»").arg(fecha->year()).arg(texto));
        const QString mostrada = frame::FormatearFecha(*fecha, tipo);
        fuzz::Exigir(frame::LeerFecha(mostrada, tipo) == fecha,
                     QStringLiteral("«%1» mostrada «%2» no se relee igual (orden %3)")
                         .arg(texto, mostrada)
                         .arg(tipo));
    }
    if (leidas[0] && leidas[1]) {
        fuzz::Exigir(leidas[0]->year() == leidas[1]->year() &&
                         leidas[0]->day() == leidas[1]->month() &&
                         leidas[0]->month() == leidas[1]->day(),
                     QStringLiteral("los dos órdenes no casan en «%1»").arg(texto));
    }
    return 0;
}
