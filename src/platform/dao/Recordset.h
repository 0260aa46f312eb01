#pragma once
// A table or the result of a query, with a current row. Positions follow the current
// index of a table (rowid order when none is set), or the order of the query.

#include "dao/Field.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace dao {

enum class RecordsetType {
    Table,        // a whole table, with Index/Seek; updatable unless the database is read-only
    Snapshot,     // read-only result of a query, all rows, MoveFirst/MoveLast/RecordCount
    ForwardOnly,  // read-only result of a query, streamed row by row (MoveNext only)
};

enum class EditMode { None, Edit, AddNew };

class RecordsetImpl;
class DatabaseImpl;

class Recordset {
  public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    RecordsetType Type() const;

    // Table recordsets: the current index by name (any case), and Seek on it.
    // ItemNotFound when the table has no index of that name.
    void SetIndex(const QString& indexName);
    QString Index() const;
    // Comparison "=", ">=", ">", "<=", "<" on one or two key values (the index's columns).
    // "=", ">=" and ">" find the first such row in index order, "<=" and "<" the last.
    // When nothing matches, NoMatch() is true and there is no current record.
    void Seek(const QString& comparison, const QVariant& key1, const QVariant& key2 = {});
    bool NoMatch() const;

    // MoveFirst and MoveLast on an empty recordset leave Bof() and Eof() both true.
    void MoveFirst();
    void MoveNext();      // NoCurrentRecord when already at Eof()
    void MoveLast();      // not on ForwardOnly
    void MovePrevious();  // not on ForwardOnly; NoCurrentRecord when already at Bof()
    bool Eof() const;
    bool Bof() const;
    long RecordCount() const;  // all rows for Snapshot/Table; the rows read so far for ForwardOnly

    int FieldCount() const;
    Field Fields(int index) const;
    Field Fields(const QString& name) const;  // any case; ItemNotFound when there is none
    Field operator[](const QString& name) const { return Fields(name); }
    Field operator[](int index) const { return Fields(index); }

    // A Counter field is readable at once, before Update, and is the value the row gets.
    // After Update the current record is the one that was current before AddNew.
    void AddNew();
    void Edit();
    // UpdateWithoutEdit without AddNew/Edit; Duplicate when a unique index refuses the row,
    // which is then not written and stays in the edit buffer.
    void Update();
    void CancelUpdate();
    // Deletes the current row; there is no current record until the next move, and
    // MoveNext goes to the row that followed the deleted one.
    void Delete();
    EditMode GetEditMode() const;

    void Close();

  private:
    friend class DatabaseImpl;
    explicit Recordset(std::unique_ptr<RecordsetImpl> impl);
    std::unique_ptr<RecordsetImpl> impl_;
};

}  // namespace dao
