#pragma once
// One connection to a data file, shared by the Database handle and its recordsets.

#include "dao/Recordset.h"
#include "dao/detail/TableSchema.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <SQLiteCpp/Database.h>
#include "dao/detail/PreparedStatement.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace dao {

struct TableInfo;
struct FieldDef;
class RecordsetImpl;

class DatabaseImpl : public std::enable_shared_from_this<DatabaseImpl> {
  public:
    // path: the file's full path; name: its file name as found on disk.
    static std::shared_ptr<DatabaseImpl> Open(const QString& path, const QString& name,
                                              bool readOnly);
    // Read-only, outside the workspace and without waiting for locks: Workspace::OpenDetached.
    static std::shared_ptr<DatabaseImpl> OpenDetached(const QString& path, const QString& name);
    static std::shared_ptr<DatabaseImpl> Create(const QString& path, const QString& name);
    ~DatabaseImpl();
    DatabaseImpl(const DatabaseImpl&) = delete;
    DatabaseImpl& operator=(const DatabaseImpl&) = delete;

    QString Name() const { return name_; }
    QString Path() const { return path_; }
    bool ReadOnly() const;
    bool IsOpen() const { return db_.has_value(); }
    void CheckOpen() const;
    sqlite3* Handle() const;
    [[noreturn]] void Fail(int rc) const;  // throws the engine error for this file

    // A changes counter for cached row orders: moves with every write through this
    // connection, every rollback and every commit by another connection.
    struct Generation {
        std::int64_t changes = -1;
        std::uint32_t fileVersion = 0;
        std::uint64_t resets = 0;
        bool operator==(const Generation&) const = default;
    };
    Generation CurrentGeneration() const;
    // The engine's data version of the file as this connection sees it now.
    std::int64_t DataVersion() const;

    // One statement, prepared and bound; more than one statement is refused.
    PreparedStatement Prepare(const QString& sql, const std::vector<QVariant>& params = {}) const;
    // Steps a statement to its end; throws the engine error on failure.
    void Run(PreparedStatement& stmt) const;
    // One of the layer's own statements, without parameters.
    void RunInternal(const char* sql) const;

    std::unique_ptr<Recordset> OpenTable(const QString& table);
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql,
                                             const std::vector<QVariant>& params,
                                             RecordsetType type);
    int Execute(const QString& sql, const std::vector<QVariant>& params);
    void ExecuteScript(const QByteArray& sqlUtf8);

    std::vector<TableInfo> TableDefs() const;
    QString FindTable(const QString& name) const;  // the stored name, or "" when none
    void CreateTable(const QString& name, const std::vector<FieldDef>& fields);
    TableSchema LoadSchema(const QString& storedName) const;

    // The engine's check of the file's structure (pages, indexes, records); BadFormat
    // when it finds damage. Reads only.
    // The whole file when tables is null, else those tables and their indexes.
    void CheckIntegrity(const QStringList* tables) const;

    void Close();

    // The workspace's transaction: this connection holds savepoints dao_1..dao_Joined().
    int Joined() const { return joined_; }
    void JoinTo(int level);
    void Release(int level);     // commit of that level
    void RollbackTo(int level);  // undo and end that level
    void RollbackEverything() noexcept;
    bool HasWrites() const;
    // The transaction began by taking the file's write lock.
    bool HoldsWriteLock() const { return began_; }

    void Attach(RecordsetImpl* rs);
    void Detach(RecordsetImpl* rs);

  private:
    // The file opened at the engine with `flags` and set up; not yet in the workspace.
    static std::shared_ptr<DatabaseImpl> OpenAtEngine(const QString& path, const QString& name,
                                                      bool readOnly, bool detached, int flags);
    DatabaseImpl(const QString& path, const QString& name, bool readOnly);
    static int BusyWait(void* self, int count);
    // Takes the write lock for the outermost level of a transaction, waiting for it; when
    // it cannot be had the transaction goes on without it and its first write says so.
    void BeginWithWriteLock();
    void SetUp();  // engine functions, pragmas, schema check; throws for a bad file
    std::unique_ptr<Recordset> Wrap(std::unique_ptr<RecordsetImpl> impl);

    QString path_;
    QString name_;
    bool readOnly_ = false;  // opened for reading only
    bool detached_ = false;  // not the workspace's: OpenDetached
    std::optional<SQLite::Database> db_;
    int joined_ = 0;
    bool began_ = false;  // level 1 is a BEGIN IMMEDIATE around the savepoints
    std::chrono::steady_clock::time_point waitStart_;
    std::uint64_t resets_ = 0;
    std::vector<RecordsetImpl*> recordsets_;
};

}  // namespace dao
