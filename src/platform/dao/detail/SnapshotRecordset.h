#pragma once
// A read-only copy of a query's rows, taken when it opens.

#include "dao/detail/RecordsetImpl.h"

#include "dao/detail/PreparedStatement.h"

#include <vector>

namespace dao {

class SnapshotRecordset : public RecordsetImpl {
  public:
    SnapshotRecordset(std::shared_ptr<DatabaseImpl> db, PreparedStatement stmt);

    RecordsetType Type() const override { return RecordsetType::Snapshot; }
    void MoveFirst() override;
    void MoveNext() override;
    void MoveLast() override;
    void MovePrevious() override;
    bool Eof() const override;
    bool Bof() const override;
    long RecordCount() override { return static_cast<long>(rows_.size()); }
    QVariant Value(int column) override;

  protected:
    void ReleaseStatements() override {}

  private:
    std::vector<std::vector<QVariant>> rows_;
    // -1 before the first row, size() after the last.
    long pos_ = 0;
};

}  // namespace dao
