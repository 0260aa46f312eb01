#pragma once
// One open data file. Closing it (or destroying it) closes its recordsets and rolls back
// whatever part of the workspace's transaction it still holds.

#include "dao/Recordset.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace dao {

struct TableInfo {
    QString name;
    long attributes = 0;  // 0 for a plain table
};

class DatabaseImpl;

class Database {
  public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString Name() const;  // the file name as found on disk
    QString Path() const;  // the file's full path
    bool ReadOnly() const;

    // A table by name (any case): TableNotFound when there is none.
    std::unique_ptr<Recordset> OpenTable(const QString& table);
    // A query with bound parameters (?); typed text is always a parameter. A bare table
    // name is read as every row of that table. Type Table opens the named table.
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql,
                                             const std::vector<QVariant>& params = {},
                                             RecordsetType type = RecordsetType::Snapshot);
    // A statement that changes data; returns the rows affected.
    int Execute(const QString& sql, const std::vector<QVariant>& params = {});
    // A text of many statements, as the data sources in data/ are written; an error names
    // the line of the statement that failed. Runs inside the workspace's transaction, if any.
    void ExecuteScript(const QByteArray& sqlUtf8);

    // The plain tables of the database, in the order they were created.
    std::vector<TableInfo> TableDefs() const;
    bool HasTable(const QString& name) const;
    // A new table holding the given fields; TableExists when one of that name exists.
    void CreateTable(const QString& name, const std::vector<FieldDef>& fields);

    // The engine's check of the file's structure; BadFormat when it is damaged. Reads only.
    void CheckIntegrity() const;
    // The same check of the named tables and their indexes only, with the file's length
    // against its pages: for a file too large to be read whole at every start.
    void CheckIntegrity(const QStringList& tables) const;
    // The size of the file in bytes.
    qint64 FileSize() const;

    // Moves whenever another connection has written to the file since this connection last
    // read it: two equal values from one connection mean that nobody wrote the file between
    // the two calls (nor between the first and any read made after it).
    std::int64_t DataVersion() const;

    void Close();
    bool IsOpen() const;

  private:
    friend class Workspace;
    explicit Database(std::shared_ptr<DatabaseImpl> impl);
    std::shared_ptr<DatabaseImpl> impl_;
};

}  // namespace dao
