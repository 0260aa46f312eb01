#pragma once
// The wait of a write for the verdict of the check of its file (dao/FileCheck.h).

#include <QString>

struct sqlite3;

namespace dao {

// Returns at once when no check of the file at path is running or it found the file
// sound; waits for a running one; throws the DaoError that says the change was not made
// when the file was found damaged or the wait ran out. name: the file's name for the
// message.
void AwaitFileCheck(const QString& path, const QString& name);

// The check itself on an open connection (both the background one and
// Database::CheckIntegrity's): quick_check of the whole file (tables null) or of the named
// tables, then the file's length against its pages. BadFormat when damaged.
void CheckPages(sqlite3* handle, const QString& path, const QString& name,
                const QStringList* tables);

}  // namespace dao
