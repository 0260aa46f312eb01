#pragma once
// Turns what SQLite reports into the engine error numbers the program handles.

#include "dao/DaoError.h"

#include <QString>

struct sqlite3;

namespace SQLite {
class Exception;
}

namespace dao {

// rc is the (extended) result code; file names the data file in the message.
DaoError EngineError(sqlite3* db, int rc, const QString& file);
[[noreturn]] void ThrowEngineError(sqlite3* db, int rc, const QString& file);
DaoError EngineError(const SQLite::Exception& e, const QString& file);

}  // namespace dao
