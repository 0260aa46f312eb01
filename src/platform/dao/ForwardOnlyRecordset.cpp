#include "ForwardOnlyRecordset.h"

#include "DatabaseImpl.h"
#include "EngineErrors.h"
#include "Values.h"

#include <sqlite3.h>

namespace dao {

ForwardOnlyRecordset::ForwardOnlyRecordset(std::shared_ptr<DatabaseImpl> db, PreparedStatement stmt)
    : RecordsetImpl(std::move(db)), stmt_(std::move(stmt)) {
    raw_ = stmt_->get();
    const int n = sqlite3_column_count(raw_);
    columns_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        columns_.push_back(ColumnFromDeclaredType(QString::fromUtf8(sqlite3_column_name(raw_, i)),
                                                  sqlite3_column_decltype(raw_, i)));
    Step();
}

void ForwardOnlyRecordset::Step() {
    const int rc = sqlite3_step(raw_);
    if (rc == SQLITE_ROW) {
        ++read_;
        return;
    }
    eof_ = true;
    if (rc != SQLITE_DONE) {
        const DaoError error = EngineError(db_->Handle(), rc, db_->Name());
        sqlite3_reset(raw_);
        throw error;
    }
    // Ends the statement's read of the file at once, not when the recordset goes.
    sqlite3_reset(raw_);
}

void ForwardOnlyRecordset::MoveFirst() {
    // Only a recordset still on its first row (or empty) can "go back" to it.
    if (read_ > 1 || (eof_ && read_ > 0)) NotSupported("MoveFirst");
}

void ForwardOnlyRecordset::MoveNext() {
    if (eof_) NoCurrentRecord();
    Step();
}

QVariant ForwardOnlyRecordset::Value(int column) {
    if (eof_) NoCurrentRecord();
    return ReadColumn(raw_, column, columns_[static_cast<size_t>(column)]);
}

void ForwardOnlyRecordset::ReleaseStatements() {
    raw_ = nullptr;
    stmt_.reset();
    eof_ = true;
}

}  // namespace dao
