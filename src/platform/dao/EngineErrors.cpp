/*
 * Turns a failure reported by SQLite into a DaoError with a Spanish message. Both EngineError
 * overloads, one fed by a connection handle and the other by a SQLiteCpp exception, first settle
 * on the most detailed result code they can get and on the engine's text, then pass them to Make,
 * which picks the error kind. The detailed code matters because duplicates, related records and
 * two of the read-only cases can't be told apart without it.
 */
#include "dao/detail/EngineErrors.h"

#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

namespace dao {

namespace {

DaoError Make(int rc, const QString& engineText, const QString& file) {
    // The low byte of an extended code is its primary code, so the switch picks the family and the
    // inner tests use the whole rc. For example, SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xFF
    // is 19, SQLITE_CONSTRAINT.
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DaoError(err::Locked,
                            QStringLiteral("El archivo «%1» está bloqueado por otro usuario o por "
                                           "otra operación en curso.")
                                .arg(file));
        case SQLITE_CONSTRAINT:
            if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY ||
                rc == SQLITE_CONSTRAINT_ROWID)
                return DaoError(err::Duplicate,
                                QStringLiteral("No se han hecho los cambios porque crearían "
                                               "valores duplicados en un índice que no los "
                                               "admite (%1).")
                                    .arg(engineText));
            if (rc == SQLITE_CONSTRAINT_FOREIGNKEY)
                return DaoError(err::RelatedRecords,
                                QStringLiteral("No se puede eliminar ni cambiar el registro "
                                               "porque hay registros relacionados con él."));
            // Other constraints, such as NOT NULL or CHECK, end as General with the engine's own
            // text.
            break;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return DaoError(err::BadFormat,
                            QStringLiteral("El archivo «%1» no es una base de datos o está "
                                           "dañado.")
                                .arg(file));
        case SQLITE_FULL:
            return DaoError(
                err::DiskFull,
                QStringLiteral("No queda espacio en el disco del archivo «%1».").arg(file));
        case SQLITE_IOERR:
            return DaoError(
                err::DiskError,
                QStringLiteral("Error del disco o de la red al leer o escribir «%1».").arg(file));
        // A plain SQLITE_READONLY matches neither extended code below and gets the general
        // read-only message.
        case SQLITE_READONLY:
            if (rc == SQLITE_READONLY_DIRECTORY)
                return DaoError(err::ReadOnlyFolder,
                                QStringLiteral("La carpeta de «%1» es de sólo lectura: no se "
                                               "puede crear en ella el diario que protege "
                                               "los cambios.")
                                    .arg(file));
            if (rc == SQLITE_READONLY_ROLLBACK)
                return DaoError(err::PendingRecovery,
                                QStringLiteral("Otro equipo dejó a medias un guardado en «%1» "
                                               "y no se puede deshacer porque el archivo es de "
                                               "sólo lectura.")
                                    .arg(file));
            return DaoError(err::ReadOnly,
                            QStringLiteral("No se puede modificar «%1»: la base de datos está "
                                           "abierta sólo para lectura.")
                                .arg(file));
        default:
            break;
    }
    // The two-argument arg() replaces both marks in one pass, so a "%2" inside a file name is left
    // as it is.
    return DaoError(err::General,
                    QStringLiteral("Error del motor de datos en «%1»: %2").arg(file, engineText));
}

}  // namespace

// Call it before anything else uses the connection, because the handle keeps only its latest
// error. The handle's extended code replaces rc only when both share the primary code: rc 19 with
// 2067 in the handle becomes 2067 and gives Duplicate. Without a handle, rc and its standard text
// are used.
DaoError EngineError(sqlite3* db, int rc, const QString& file) {
    QString text;
    if (db && sqlite3_errcode(db) != SQLITE_OK)
        text = QString::fromUtf8(sqlite3_errmsg(db));
    else
        text = QString::fromUtf8(sqlite3_errstr(rc));
    // The extended code tells a unique key from a related-records rule.
    if (db && (rc & 0xFF) == (sqlite3_extended_errcode(db) & 0xFF))
        rc = sqlite3_extended_errcode(db);
    return Make(rc, text, file);
}

void ThrowEngineError(sqlite3* db, int rc, const QString& file) { throw EngineError(db, rc, file); }

DaoError EngineError(const SQLite::Exception& e, const QString& file) {
    int rc = e.getExtendedErrorCode();
    // A negative code means the exception carries no engine result. SQLITE_ERROR then leads Make
    // to General, which still shows what().
    if (rc < 0) rc = e.getErrorCode();
    if (rc < 0) rc = SQLITE_ERROR;
    return Make(rc, QString::fromUtf8(e.what()), file);
}

}  // namespace dao
