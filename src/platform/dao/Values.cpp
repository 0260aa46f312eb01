/*
 * Translates between SQLite's storage classes and the QVariants that recordsets hand out.
 * ColumnFromDeclaredType turns a column's declared type into a ColumnInfo, and ReadColumn,
 * ReadDate and ValueForField follow it. Reading is lenient, so a stored value that does not match
 * its column still comes out in some form, while ValueForField is strict and throws a DaoError for
 * what the field cannot hold. BindValue looks only at the variant's own type, so a field's rules
 * are applied by ValueForField alone.
 */
#include "dao/detail/Values.h"

#include "dao/DaoError.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMetaType>

#include <sqlite3.h>

#include <limits>

namespace dao {

namespace {

// The text call comes first because it may convert the value, and the byte count is then that of
// the UTF-8 form.
QString TextOf(sqlite3_stmt* stmt, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt, col));
}

// Gives an int where the value fits and a qlonglong beyond that: 2147483647 stays an int,
// 2147483648 does not.
QVariant IntegerOf(sqlite3_int64 v) {
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return QVariant(static_cast<int>(v));
    return QVariant(static_cast<qlonglong>(v));
}

// Gives -1 for anything but digits, signs and spaces included, so a caller can tell failure from a
// number, which is never negative here.
int Digits(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// 'YYYY-MM-DD', optionally followed by a time of day, which a date field ignores.
QDate ParseIsoDate(const char* p, int len) {
    // The length is tested first, since the positions up to 9 are read next. '2024-3-5' has 8
    // characters and is refused.
    if (len < 10 || p[4] != '-' || p[7] != '-') return {};
    if (len > 10 && p[10] != ' ' && p[10] != 'T') return {};
    const int y = Digits(p, 4), m = Digits(p + 5, 2), d = Digits(p + 8, 2);
    if (y < 0 || m < 0 || d < 0) return {};
    // QDate itself rejects impossible days: 2024-02-30 gives an invalid date.
    return QDate(y, m, d);
}

QString IsoDate(const QDate& d) { return d.toString(Qt::ISODate); }

[[noreturn]] void Conversion(const ColumnInfo& info, const QVariant& value) {
    throw DaoError(err::TypeConversion,
                   QStringLiteral("El valor «%1» no es válido para el campo «%2».")
                       .arg(value.toString(), info.name));
}

[[noreturn]] void Overflow(const ColumnInfo& info, const QVariant& value) {
    throw DaoError(err::NumericOverflow,
                   QStringLiteral("El número %1 es demasiado grande para el campo «%2».")
                       .arg(value.toString(), info.name));
}

// With Qt 6 a variant holding an empty QString is not null, so "" stays a text distinct from Null.
bool IsNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Returns the value as an int, which requires lo and hi to lie within int. For the range -32768 to
// 32767, 12.0 and " 12 " give 12, 2.5 is a conversion error and 40000 an overflow.
QVariant WholeNumber(const ColumnInfo& info, const QVariant& value, qlonglong lo, qlonglong hi) {
    bool ok = false;
    qlonglong n = 0;
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = value.toDouble();
            if (d != static_cast<double>(static_cast<qlonglong>(d))) Conversion(info, value);
            n = static_cast<qlonglong>(d);
            ok = true;
            break;
        }
        case QMetaType::QString:
            n = value.toString().trimmed().toLongLong(&ok);
            break;
        default:
            if (value.canConvert<qlonglong>()) n = value.toLongLong(&ok);
    }
    if (!ok) Conversion(info, value);
    if (n < lo || n > hi) Overflow(info, value);
    return QVariant(static_cast<int>(n));
}

}  // namespace

// An untyped result makes ReadColumn go by the stored value and ValueForField pass values through
// unconverted.
ColumnInfo ColumnFromDeclaredType(const QString& name, const char* declaredType) {
    ColumnInfo c;
    c.name = name;
    if (!declaredType || !*declaredType) return c;  // an expression: no declared type
    c.typed = true;
    const QString t = QString::fromUtf8(declaredType).trimmed().toUpper();
    const qsizetype paren = t.indexOf(u'(');
    // Any length is cut off before the lookup: "varchar(80)" is compared as VARCHAR,
    // "DECIMAL(10,2)" as DECIMAL.
    const QString base = (paren < 0 ? t : t.left(paren)).trimmed();
    // TEXT with a length is a limited Text field; bare TEXT falls to the next branch as Memo.
    if (base == u"VARCHAR" || base == u"CHAR" || base == u"NVARCHAR" || base == u"NCHAR" ||
        base == u"CHARACTER" || (base == u"TEXT" && paren >= 0)) {
        c.type = FieldType::Text;
        c.size = 255;
        if (paren >= 0) {
            bool ok = false;
            // For VARCHAR(80) paren is 7 and the closing one is at 10, so two characters, "80",
            // are read. Anything but a positive whole number leaves 255.
            const int n = t.mid(paren + 1, t.indexOf(u')', paren) - paren - 1).trimmed().toInt(&ok);
            if (ok && n > 0) c.size = n;
        }
    } else if (base == u"TEXT" || base == u"MEMO" || base == u"CLOB" || base == u"LONGTEXT") {
        c.type = FieldType::Memo;
    } else if (base == u"SMALLINT" || base == u"SHORT" || base == u"INT2" || base == u"TINYINT" ||
               base == u"BYTE") {
        c.type = FieldType::Integer;
    } else if (base == u"INTEGER" || base == u"INT" || base == u"LONG" || base == u"BIGINT" ||
               base == u"INT4") {
        // BIGINT counts as Long too: larger stored numbers are read as qlonglong, but
        // ValueForField accepts only the int range.
        c.type = FieldType::Long;
    } else if (base == u"DATETIME" || base == u"DATE" || base == u"TIMESTAMP") {
        c.type = FieldType::Date;
    } else if (base == u"DOUBLE" || base == u"REAL" || base == u"FLOAT" || base == u"NUMERIC" ||
               base == u"DECIMAL" || base == u"CURRENCY" || base == u"SINGLE" ||
               base == u"DOUBLE PRECISION") {
        c.type = FieldType::Double;
    } else if (base == u"BIT" || base == u"BOOLEAN" || base == u"BOOL" || base == u"YESNO") {
        c.type = FieldType::Boolean;
    } else {
        c.typed = false;
    }
    return c;
}

QVariant ReadColumn(sqlite3_stmt* stmt, int col, const ColumnInfo& info) {
    // Taken before any other column call, because SQLite leaves the type undefined once a value
    // has been converted.
    const int storage = sqlite3_column_type(stmt, col);
    if (storage == SQLITE_NULL) return {};
    if (!info.typed) {
        switch (storage) {
            case SQLITE_INTEGER:
                return IntegerOf(sqlite3_column_int64(stmt, col));
            case SQLITE_FLOAT:
                return sqlite3_column_double(stmt, col);
            case SQLITE_BLOB:
                return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, col)),
                                  sqlite3_column_bytes(stmt, col));
            default:
                return TextOf(stmt, col);
        }
    }
    switch (info.type) {
        case FieldType::Text:
        case FieldType::Memo:
            return TextOf(stmt, col);
        case FieldType::Integer:
        case FieldType::Long:
        case FieldType::Counter:
            if (storage == SQLITE_INTEGER) return IntegerOf(sqlite3_column_int64(stmt, col));
            // A declared type does not bind what SQLite stores, so a whole-number column may hold
            // 2.5 and gives it as a double.
            if (storage == SQLITE_FLOAT) return sqlite3_column_double(stmt, col);
            return TextOf(stmt, col);
        case FieldType::Double:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
                return sqlite3_column_double(stmt, col);
            return TextOf(stmt, col);
        case FieldType::Boolean:
            // Any number but 0 is true, so -1 and 1 read alike.
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
                return sqlite3_column_double(stmt, col) != 0.0;
            return TextOf(stmt, col);
        case FieldType::Date:
            if (storage == SQLITE_TEXT) {
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
                const QDate d = ParseIsoDate(p, sqlite3_column_bytes(stmt, col));
                if (d.isValid()) return d;
                // A value that is no date is shown as it is stored rather than lost.
                return TextOf(stmt, col);
            }
            // A number in a date column is returned as that number, not read as a date.
            if (storage == SQLITE_INTEGER) return IntegerOf(sqlite3_column_int64(stmt, col));
            return sqlite3_column_double(stmt, col);
    }
    return TextOf(stmt, col);
}

// Gives what ReadColumn followed by toDate would, without building a variant for the usual stored
// date; Null gives an invalid QDate.
QDate ReadDate(sqlite3_stmt* stmt, int col, const ColumnInfo& info) {
    if (info.typed && info.type == FieldType::Date &&
        sqlite3_column_type(stmt, col) == SQLITE_TEXT) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        const QDate d = ParseIsoDate(p, sqlite3_column_bytes(stmt, col));
        if (d.isValid()) return d;
    }
    return ReadColumn(stmt, col, info).toDate();
}

// Parameter indexes start at 1 in SQLite. The variant's own type picks the storage class: a bool
// goes in as 1 or 0, a date as 'yyyy-MM-dd' text, the form ParseIsoDate reads.
void BindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
    if (IsNull(value)) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (value.typeId()) {
        case QMetaType::Bool:
            sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            sqlite3_bind_int64(stmt, index, value.toLongLong());
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(stmt, index, value.toDouble());
            return;
        case QMetaType::QDate: {
            const QByteArray s = IsoDate(value.toDate()).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once; s is gone when this block
            // ends.
            sqlite3_bind_text(stmt, index, s.constData(), static_cast<int>(s.size()),
                              SQLITE_TRANSIENT);
            return;
        }
        case QMetaType::QDateTime: {
            const QByteArray s = IsoDate(value.toDateTime().date()).toUtf8();
            sqlite3_bind_text(stmt, index, s.constData(), static_cast<int>(s.size()),
                              SQLITE_TRANSIENT);
            return;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = value.toByteArray();
            sqlite3_bind_blob(stmt, index, b.constData(), static_cast<int>(b.size()),
                              SQLITE_TRANSIENT);
            return;
        }
        default:
            break;
    }
    if (!value.canConvert<QString>())
        throw DaoError(err::TypeConversion,
                       QStringLiteral("Un parámetro de la consulta no tiene un tipo admitido (%1).")
                           .arg(QString::fromUtf8(value.typeName())));
    const QByteArray s = value.toString().toUtf8();
    sqlite3_bind_text(stmt, index, s.constData(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

QVariant ValueForField(const ColumnInfo& info, const QVariant& value) {
    // Tested before Null, so that not even a Null can be assigned to a Counter.
    if (info.type == FieldType::Counter)
        throw DaoError(err::FieldNotUpdatable,
                       QStringLiteral("El campo «%1» lo numera la base de datos y no se puede "
                                      "cambiar.")
                           .arg(info.name));
    if (IsNull(value)) return {};
    if (!info.typed) return value;
    switch (info.type) {
        case FieldType::Text:
        case FieldType::Memo: {
            QString s;
            if (value.typeId() == QMetaType::QDate)
                s = IsoDate(value.toDate());
            else if (value.canConvert<QString>())
                s = value.toString();
            else
                Conversion(info, value);
            // The limit counts QString units, so a character outside the basic plane uses two.
            // Memo has no limit.
            if (info.type == FieldType::Text && s.size() > info.size)
                throw DaoError(err::FieldTooSmall,
                               QStringLiteral("El texto es demasiado largo para el campo «%1», "
                                              "que admite %2 caracteres como máximo.")
                                   .arg(info.name)
                                   .arg(info.size));
            return s;
        }
        case FieldType::Integer:
            return WholeNumber(info, value, -32768, 32767);
        case FieldType::Long:
            return WholeNumber(info, value, std::numeric_limits<int>::min(),
                               std::numeric_limits<int>::max());
        case FieldType::Double: {
            bool ok = false;
            const double d = value.typeId() == QMetaType::QString
                                 ? value.toString().trimmed().toDouble(&ok)
                                 : value.toDouble(&ok);
            if (!ok) Conversion(info, value);
            return d;
        }
        case FieldType::Boolean:
            if (value.typeId() == QMetaType::QString) {
                const QString s = value.toString().trimmed().toLower();
                // Only the listed words are taken, because QVariant's own conversion would make
                // true of nearly any text, such as "no".
                if (s == u"true" || s == u"-1" || s == u"1") return true;
                if (s == u"false" || s == u"0") return false;
                Conversion(info, value);
            }
            if (!value.canConvert<bool>()) Conversion(info, value);
            return value.toBool();
        case FieldType::Date: {
            // Stays invalid for types not handled below, so a number is refused by the check that
            // follows.
            QDate d;
            if (value.typeId() == QMetaType::QDate)
                d = value.toDate();
            else if (value.typeId() == QMetaType::QDateTime)
                d = value.toDateTime().date();
            else if (value.typeId() == QMetaType::QString) {
                const QByteArray s = value.toString().trimmed().toUtf8();
                // Only the ISO form is read: "01/05/2024" has '5' where the first hyphen must be
                // and is refused.
                d = ParseIsoDate(s.constData(), static_cast<int>(s.size()));
            }
            // An invalid date would be stored as nothing at all; refuse it instead.
            if (!d.isValid()) Conversion(info, value);
            return d;
        }
        case FieldType::Counter:
            break;
    }
    return value;
}

// Quotes one identifier for SQL, doubling quotes inside it: a"b becomes "a""b". A dotted name
// would be quoted as a single name, so table and column need separate calls.
QString QuoteName(const QString& name) {
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

}  // namespace dao
