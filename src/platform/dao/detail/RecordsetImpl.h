/*
 * Gives callers one way to walk, read and edit rows, whether they are streamed, copied or read
 * from a table. A subclass has to supply movement, Value and ReleaseStatements; the int and date
 * readers here are built on Value, and a subclass overrides them when it has a more direct route.
 */
#pragma once
// The common part of the three kinds of recordset: columns, field lookup, open/closed.

#include "dao/Field.h"
#include "dao/Recordset.h"
#include "dao/detail/ColumnInfo.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

namespace dao {

class DatabaseImpl;

class RecordsetImpl {
  public:
    explicit RecordsetImpl(std::shared_ptr<DatabaseImpl> db);
    virtual ~RecordsetImpl();
    // DatabaseImpl lists its recordsets by raw pointer, so each must keep its identity.
    RecordsetImpl(const RecordsetImpl&) = delete;
    RecordsetImpl& operator=(const RecordsetImpl&) = delete;

    virtual RecordsetType Type() const = 0;

    virtual void SetIndex(const QString& indexName);
    virtual QString Index() const { return {}; }
    virtual void Seek(const QString& comparison, const QVariant& key1, const QVariant& key2);
    virtual bool NoMatch() const { return false; }

    virtual void MoveFirst() = 0;
    virtual void MoveNext() = 0;
    virtual void MoveLast() = 0;
    virtual void MovePrevious() = 0;
    virtual bool Eof() const = 0;
    virtual bool Bof() const = 0;
    // The meaning depends on the kind: a snapshot gives its full number of rows, a forward-only
    // recordset its running read_ count.
    virtual long RecordCount() = 0;

    int FieldCount() const { return static_cast<int>(columns_.size()); }
    Field FieldAt(int index);
    Field FieldNamed(const QString& name);
    // The index is not checked: it must be from 0 to FieldCount() - 1.
    const ColumnInfo& Column(int index) const { return columns_[static_cast<size_t>(index)]; }

    virtual QVariant Value(int column) = 0;
    // Value(column) as text, Null as "".
    virtual QString Text(int column);
    virtual void AppendText(int column, QString& out) { out.append(Text(column)); }
    virtual void AppendUtf8(int column, std::string& out);
    // Null, or text that is not a number, reads as 0.
    virtual int IntValue(int column) { return Value(column).toInt(); }
    // Null gives an invalid QDate.
    virtual QDate DateValue(int column) { return Value(column).toDate(); }
    virtual void SetValue(int column, const QVariant& value);

    virtual void AddNew();
    virtual void Edit();
    virtual void Update();
    virtual void CancelUpdate();
    virtual void Delete();
    virtual EditMode GetEditMode() const { return EditMode::None; }

    void Close();
    // The database is closing: give back every statement, so the connection can close.
    void DatabaseClosed();
    void CheckOpen() const;
    bool IsClosed() const { return closed_; }

  protected:
    // Cannot reach the subclass from ~RecordsetImpl, since that part of the object is already gone
    // by then.
    virtual void ReleaseStatements() = 0;
    [[noreturn]] void NotSupported(const char* operation) const;
    [[noreturn]] void ReadOnlyError() const;
    [[noreturn]] static void NoCurrentRecord();

    // Shared ownership keeps the connection object alive for as long as a recordset uses it.
    std::shared_ptr<DatabaseImpl> db_;
    std::vector<ColumnInfo> columns_;

  private:
    bool closed_ = false;
};

}  // namespace dao
