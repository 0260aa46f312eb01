#pragma once
// Dates as the screens show and read them: always in the order of the date setting
// (0 day first, anything else month first), never in the system's order, so that a date
// shown in one order is never read back in the other.

#include <QDate>
#include <QString>

#include <optional>

namespace frame {

// "dd/mm/yyyy" when tipoFecha is 0, "mm/dd/yyyy" otherwise.
QString FormatearFecha(const QDate& fecha, int tipoFecha);

// Reads a typed date in the given order: day and month of one or two digits, a year of
// four digits (or two, taken as 1930-2029), "/", "-" or "." between them, a real calendar
// date and nothing else (no time part). Surrounding blanks are ignored.
std::optional<QDate> LeerFecha(const QString& texto, int tipoFecha);

inline bool EsFecha(const QString& texto, int tipoFecha) {
    return LeerFecha(texto, tipoFecha).has_value();
}

}  // namespace frame
