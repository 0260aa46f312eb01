#pragma once
// The default workspace: opens the files and holds the transaction that covers every
// database open in it, also those opened after BeginTrans. A transaction may stay open
// across a modal question.
//
// A lock that another program (another workstation) holds on a file is waited for, up to
// LockWait() milliseconds, before the statement fails with Locked. A transaction takes the
// write lock of each file it may write (opened for writing) when it begins, so that it
// waits there for a writer that is finishing rather than failing at its first change.

#include "dao/Database.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace dao {

class DatabaseImpl;

class Workspace {
  public:
    static Workspace& Default();

    // FileNotFound when no file of that name (any case) is in the working directory;
    // BadFormat when it is not a readable database (the file is left as it was).
    // A name with a folder is looked up in that folder. The file is never created here.
    std::unique_ptr<Database> OpenDatabase(const QString& name, bool readOnly = false);
    // The file opened for reading on a connection of its own that this workspace does not
    // hold, for a read made on another thread while the program's own thread does other
    // work: it joins no transaction, waits for no lock (a file another program is writing
    // fails at once) and shows no busy pointer. Found and refused as OpenDatabase finds
    // and refuses it. One thread at a time uses it and what it opened.
    static std::unique_ptr<Database> OpenDetached(const QString& name);
    // A new empty database file; the locale string is accepted for compatibility.
    // DatabaseExists when a file of that name (any case) is already there.
    std::unique_ptr<Database> CreateDatabase(const QString& name, const QString& locale = {});
    // The file on disk whose name matches without regard to case, or "" when none.
    static QString FindFile(const QString& name);

    void BeginTrans();
    // NoTransaction when no transaction is open.
    void CommitTrans();
    void Rollback();
    bool InTransaction() const;
    // Rolls back whatever is open; used by the event dispatch after an unexpected error.
    // Never throws.
    void RollbackAll();

    static constexpr int kDefaultLockWait = 5000;
    int LockWait() const { return lockWait_; }
    void SetLockWait(int milliseconds) { lockWait_ = milliseconds; }
    // How long a write waits for the verdict of the check of its file (dao/FileCheck.h).
    static constexpr int kDefaultCheckWait = 30000;
    int CheckWait() const { return checkWait_; }
    void SetCheckWait(int milliseconds) { checkWait_ = milliseconds; }
    // Called (on the program's one thread, inside the engine call) when a statement starts
    // waiting for a lock or for the verdict of its file's check: the screens show the busy
    // pointer. It must not throw or reenter
    // the engine.
    void SetWaitIndicator(std::function<void()> indicator) {
        waitIndicator_ = std::move(indicator);
    }
    const std::function<void()>& WaitIndicator() const { return waitIndicator_; }

  private:
    friend class DatabaseImpl;
    // Whether another connection of this workspace to the same file holds its write lock:
    // waiting for it would only wait for ourselves.
    bool WriteLockHeldBesides(const DatabaseImpl* db) const;
    Workspace() = default;
    void Attach(DatabaseImpl* db);
    void Detach(DatabaseImpl* db);
    int Level() const { return level_; }

    int level_ = 0;
    int lockWait_ = kDefaultLockWait;
    int checkWait_ = kDefaultCheckWait;
    std::function<void()> waitIndicator_;
    std::vector<DatabaseImpl*> open_;
};

}  // namespace dao
