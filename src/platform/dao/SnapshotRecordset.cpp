/*
 * Runs a prepared query to its end in the constructor and keeps each row in memory, so reading and
 * moving need no further database calls. Columns are described first, because their declared types
 * decide how each stored value is converted. The moves only change pos_, which is -1 before the
 * first row and the row count after the last; Value reads the row at pos_.
 */
#include "dao/detail/SnapshotRecordset.h"

#include "dao/detail/DatabaseImpl.h"
#include "dao/detail/Values.h"

#include <sqlite3.h>

namespace dao {

SnapshotRecordset::SnapshotRecordset(std::shared_ptr<DatabaseImpl> db, PreparedStatement stmt)
    : RecordsetImpl(std::move(db)) {
    sqlite3_stmt* s = stmt.get();
    const int n = sqlite3_column_count(s);
    columns_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        columns_.push_back(ColumnFromDeclaredType(QString::fromUtf8(sqlite3_column_name(s, i)),
                                                  sqlite3_column_decltype(s, i)));
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) row.push_back(ReadColumn(s, i, columns_[size_t(i)]));
        rows_.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) db_->Fail(rc);
}

void SnapshotRecordset::MoveFirst() { pos_ = rows_.empty() ? -1 : 0; }

// From the last of three rows pos_ goes from 2 to 3, which Eof reports; a further call ends in
// NoCurrentRecord.
void SnapshotRecordset::MoveNext() {
    if (pos_ >= static_cast<long>(rows_.size())) NoCurrentRecord();
    ++pos_;
}

void SnapshotRecordset::MoveLast() { pos_ = static_cast<long>(rows_.size()) - 1; }

void SnapshotRecordset::MovePrevious() {
    if (pos_ < 0) NoCurrentRecord();
    --pos_;
}

// An empty snapshot is at both ends at once.
bool SnapshotRecordset::Eof() const {
    return rows_.empty() || pos_ >= static_cast<long>(rows_.size());
}

bool SnapshotRecordset::Bof() const { return rows_.empty() || pos_ < 0; }

QVariant SnapshotRecordset::Value(int column) {
    if (pos_ < 0 || pos_ >= static_cast<long>(rows_.size())) NoCurrentRecord();
    return rows_[static_cast<size_t>(pos_)][static_cast<size_t>(column)];
}

}  // namespace dao
