#pragma once
// A whole table, in the order of its current index, with Seek and changes.
//
// The current row is held by its rowid. The table's row order under the current index is
// read only when a move needs it, and kept until anything in the file changes.

#include "dao/detail/DatabaseImpl.h"
#include "dao/detail/PreparedStatement.h"
#include "dao/detail/RecordsetImpl.h"
#include "dao/detail/TableSchema.h"

#include <sqlite3.h>

#include <map>
#include <optional>
#include <vector>

namespace dao {

class TableRecordset : public RecordsetImpl {
  public:
    TableRecordset(std::shared_ptr<DatabaseImpl> db, TableSchema schema);

    RecordsetType Type() const override { return RecordsetType::Table; }
    void SetIndex(const QString& indexName) override;
    QString Index() const override;
    void Seek(const QString& comparison, const QVariant& key1, const QVariant& key2) override;
    bool NoMatch() const override { return noMatch_; }

    void MoveFirst() override;
    void MoveNext() override;
    void MoveLast() override;
    void MovePrevious() override;
    bool Eof() const override;
    bool Bof() const override;
    long RecordCount() override;

    QVariant Value(int column) override;
    void SetValue(int column, const QVariant& value) override;
    void AddNew() override;
    void Edit() override;
    void Update() override;
    void CancelUpdate() override;
    void Delete() override;
    EditMode GetEditMode() const override { return mode_; }

  protected:
    void ReleaseStatements() override;

  private:
    // Deleted: the current row was deleted; pos_ is where the next row now stands.
    // None: a Seek found nothing.
    enum class At { Row, Bof, Eof, Empty, Deleted, None };

    QString OrderBy(bool reverse) const;
    std::optional<sqlite3_int64> FirstRowid(PreparedStatement& stmt) const;
    bool OrderFresh() const;
    void EnsureOrder();
    void GoTo(sqlite3_int64 rowid, qsizetype pos);
    void LoadRow();
    void LeaveEdit();
    void CheckWritable() const;
    QVariant NextCounter() const;
    PreparedStatement& SeekStatement(int op, int keys, bool nullPhase);

    TableSchema schema_;
    QString table_;  // quoted name
    int index_ = -1;

    std::vector<sqlite3_int64> order_;
    bool orderValid_ = false;
    DatabaseImpl::Generation orderGen_;

    At at_ = At::Empty;
    sqlite3_int64 rowid_ = 0;
    qsizetype pos_ = -1;
    bool posKnown_ = false;
    bool noMatch_ = false;

    std::vector<QVariant> row_;
    bool rowLoaded_ = false;
    DatabaseImpl::Generation rowGen_;

    EditMode mode_ = EditMode::None;
    std::vector<QVariant> buffer_;
    std::vector<char> dirty_;

    PreparedStatement selectRow_, first_, last_;
    std::map<int, PreparedStatement> seeks_;
};

}  // namespace dao
