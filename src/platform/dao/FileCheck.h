#pragma once
// The engine's check of a data file's pages (Database::CheckIntegrity) run on a thread of
// its own, over a read-only connection of its own, while the program goes on reading the
// file. Until the check has given its verdict every write to that file waits for it (a
// statement that changes the file, BeginTrans), up to Workspace::CheckWait() milliseconds
// with the busy pointer (the workspace's wait indicator); a write after a verdict of
// damage, or when the wait runs out, is refused with a DaoError and the file stays as it
// was. One file is checked at a time.

#include "dao/DaoError.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace dao {

class Database;

enum class CheckVerdict {
    None,     // no check started (or it was stopped)
    Pending,  // running
    Sound,
    Damaged
};

// Starts checking the file of the open database: whole when tables is empty, else those
// tables and their indexes with the file's length against its pages. onDamage runs once,
// on the thread of the application's event loop, from that loop, when the check finds
// damage or cannot be made; it gets the error that says what. A check already running is
// stopped first.
void StartFileCheck(const Database& base, const std::optional<QStringList>& tables,
                    std::function<void(const DaoError&)> onDamage);

CheckVerdict FileCheckVerdict();
// Waits up to ms milliseconds for the verdict of a running check; returns it.
CheckVerdict WaitFileCheck(int ms);
// What the check found (meaningful when the verdict is Damaged).
DaoError FileCheckError();
// Stops a running check and forgets its verdict; its onDamage does not run. Never throws.
void StopFileCheck() noexcept;

}  // namespace dao
