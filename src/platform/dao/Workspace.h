#pragma once
// The default workspace: opens the files and holds the transaction that covers every
// database open in it, also those opened after BeginTrans. A transaction may stay open
// across a modal question: nothing here waits for anything.

#include "dao/Database.h"

#include <QString>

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

  private:
    friend class DatabaseImpl;
    Workspace() = default;
    void Attach(DatabaseImpl* db);
    void Detach(DatabaseImpl* db);
    int Level() const { return level_; }

    int level_ = 0;
    std::vector<DatabaseImpl*> open_;
};

}  // namespace dao
