/*
 * Gives an editable cursor over one table, addressing rows by rowid and fetching the current one
 * only when it is read. The first and last row and Seek results come from one-row queries;
 * stepping forward or back loads the full list of rowids in index order. That list and the loaded
 * row are each stamped with the database generation and read again once it has changed. AddNew or
 * Edit must open a buffer before SetValue, and Update writes it. Moving, seeking, changing index
 * or deleting drops an open buffer.
 */
#include "dao/detail/TableRecordset.h"

#include "dao/DaoError.h"
#include "dao/detail/EngineErrors.h"
#include "dao/detail/Values.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace dao {

namespace {

// The numeric values matter: SeekStatement computes its cache slot from them and indexes its
// operator table with them, so both depend on this order.
enum Op { Eq, Ge, Gt, Le, Lt };

std::optional<Op> ParseOp(const QString& comparison) {
    const QString c = comparison.trimmed();
    if (c == u"=") return Eq;
    if (c == u">=") return Ge;
    if (c == u">") return Gt;
    if (c == u"<=") return Le;
    if (c == u"<") return Lt;
    return std::nullopt;
}

// Used for sorting and for Seek conditions alike, so that both compare a key under the same
// collation.
QString Expression(const IndexColumn& c) {
    if (c.collation.isEmpty()) return c.expression;
    return c.expression + QStringLiteral(" COLLATE ") + QuoteName(c.collation);
}

}  // namespace

TableRecordset::TableRecordset(std::shared_ptr<DatabaseImpl> db, TableSchema schema)
    : RecordsetImpl(std::move(db)), schema_(std::move(schema)), table_(QuoteName(schema_.name)) {
    columns_ = schema_.columns;
    QStringList names;
    for (const ColumnInfo& c : columns_) names << QuoteName(c.name);
    selectRow_ = db_->Prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(names.join(u", "), table_),
        {QVariant(0)});
    MoveFirst();
}

// Ending on rowid makes the order total: rows with equal keys always come in the same sequence,
// and the reverse order is its exact mirror. Without an active index, rowid is the whole order.
QString TableRecordset::OrderBy(bool reverse) const {
    const QString dir = reverse ? QStringLiteral(" DESC") : QString();
    QStringList terms;
    if (index_ >= 0)
        for (const IndexColumn& c : schema_.indexes[size_t(index_)].columns)
            terms << Expression(c) + dir;
    terms << QStringLiteral("rowid") + dir;
    return QStringLiteral(" ORDER BY ") + terms.join(u", ");
}

// Takes the rowid from the first result row, or nothing when there is none. The statement is reset
// on each path so that a cached one can be bound and run again.
std::optional<sqlite3_int64> TableRecordset::FirstRowid(PreparedStatement& stmt) const {
    const int rc = sqlite3_step(stmt.get());
    std::optional<sqlite3_int64> result;
    if (rc == SQLITE_ROW) {
        result = sqlite3_column_int64(stmt.get(), 0);
    } else if (rc != SQLITE_DONE) {
        // The error is built before the reset, while the connection still describes this failure.
        const DaoError error = EngineError(db_->Handle(), rc, db_->Name());
        sqlite3_reset(stmt.get());
        throw error;
    }
    sqlite3_reset(stmt.get());
    return result;
}

bool TableRecordset::OrderFresh() const {
    return orderValid_ && orderGen_ == db_->CurrentGeneration();
}

// Makes order_ current and then finds where the cursor stands in it. Callers must look at at_
// again afterwards, since a row that is no longer listed turns it into At::None.
void TableRecordset::EnsureOrder() {
    if (!OrderFresh()) {
        PreparedStatement all =
            db_->Prepare(QStringLiteral("SELECT rowid FROM ") + table_ + OrderBy(false));
        order_.clear();
        int rc;
        while ((rc = sqlite3_step(all.get())) == SQLITE_ROW)
            order_.push_back(sqlite3_column_int64(all.get(), 0));
        if (rc != SQLITE_DONE) db_->Fail(rc);
        orderValid_ = true;
        orderGen_ = db_->CurrentGeneration();
        posKnown_ = false;
    }
    if (posKnown_) return;
    posKnown_ = true;
    if (at_ == At::Row) {
        const auto it = std::find(order_.begin(), order_.end(), rowid_);
        if (it == order_.end()) {
            // Someone else deleted the row: it is gone from under us.
            at_ = At::None;
            pos_ = -1;
        } else {
            pos_ = it - order_.begin();
        }
    } else if (at_ == At::Deleted) {
        // A deleted row has no rowid to search for, so only its old place is kept, within bounds.
        // With pos_ 5 and a new list of 3 rows it becomes 3: MoveNext then reaches the end and
        // MovePrevious goes to entry 2.
        pos_ = std::clamp<qsizetype>(pos_, 0, static_cast<qsizetype>(order_.size()));
    }
}

// A pos of -1 means the place in order_ is unknown; EnsureOrder looks it up by rowid if a step
// needs it. The row itself is not read here, only marked as not loaded.
void TableRecordset::GoTo(sqlite3_int64 rowid, qsizetype pos) {
    at_ = At::Row;
    rowid_ = rowid;
    pos_ = pos;
    posKnown_ = pos >= 0 && OrderFresh();
    rowLoaded_ = false;
}

void TableRecordset::SetIndex(const QString& indexName) {
    const auto& indexes = schema_.indexes;
    const auto it = std::find_if(indexes.begin(), indexes.end(), [&](const IndexSchema& i) {
        return i.name.compare(indexName, Qt::CaseInsensitive) == 0;
    });
    if (it == indexes.end())
        throw DaoError(
            err::ItemNotFound,
            QStringLiteral("La tabla «%1» no tiene el índice «%2».").arg(schema_.name, indexName));
    // Reached only once the name is found, so an unknown index leaves the open edit and the
    // position untouched.
    LeaveEdit();
    index_ = static_cast<int>(it - indexes.begin());
    orderValid_ = false;
    posKnown_ = false;
    // These statements have the old index's order or key columns in their SQL, so none may outlive
    // the change. selectRow_ goes by rowid alone and stays.
    first_ = PreparedStatement();
    last_ = PreparedStatement();
    seeks_.clear();
    MoveFirst();
}

QString TableRecordset::Index() const {
    return index_ < 0 ? QString() : schema_.indexes[size_t(index_)].name;
}

PreparedStatement& TableRecordset::SeekStatement(int op, int keys, bool nullPhase) {
    // Each mix of operator, key count and phase gets its own slot: Le with two keys in the null
    // phase is 3 * 4 + 2 + 1 = 15. This holds only while keys is 1 or 2.
    const int slot = op * 4 + (keys - 1) * 2 + (nullPhase ? 1 : 0);
    auto found = seeks_.find(slot);
    if (found != seeks_.end()) return found->second;

    const auto& cols = schema_.indexes[size_t(index_)].columns;
    const QString e1 = Expression(cols[0]);
    QString where;
    if (nullPhase) {
        // Rows whose first key is Null come first in index order, so they are below
        // every key a "<" or "<=" can be given.
        where = e1 + QStringLiteral(" IS NULL");
    } else if (keys == 1) {
        static const char* ops[] = {"=", ">=", ">", "<=", "<"};
        where = e1 + u' ' + QLatin1String(ops[op]) + QStringLiteral(" ?1");
    } else {
        const QString e2 = Expression(cols[1]);
        // The leading bound lets the engine walk the index instead of the table.
        switch (op) {
            case Eq:
                where = QStringLiteral("%1 = ?1 AND %2 = ?2").arg(e1, e2);
                break;
            // Keys compare as a pair, the second counting only when the first is equal. For >= (5,
            // 'B'), the row (5, 'A') fails while (5, 'C') and (6, 'A') pass.
            case Ge:
                where = QStringLiteral("%1 >= ?1 AND (%1 > ?1 OR %2 >= ?2)").arg(e1, e2);
                break;
            case Gt:
                where = QStringLiteral("%1 >= ?1 AND (%1 > ?1 OR %2 > ?2)").arg(e1, e2);
                break;
            // A Null second key sorts below any value, but comparing it yields Null, not true, so
            // such rows have to be let in by name.
            case Le:
                where =
                    QStringLiteral("%1 <= ?1 AND (%1 < ?1 OR %2 <= ?2 OR %2 IS NULL)").arg(e1, e2);
                break;
            case Lt:
                where =
                    QStringLiteral("%1 <= ?1 AND (%1 < ?1 OR %2 < ?2 OR %2 IS NULL)").arg(e1, e2);
                break;
        }
    }
    // For "<" and "<=" the wanted row is the nearest one below the key, which is the last match in
    // index order; reversing the order lets LIMIT 1 pick it.
    const bool backwards = op == Le || op == Lt;
    // One empty value for each parameter mark; Seek binds the real keys before each run.
    std::vector<QVariant> placeholders(nullPhase ? 0 : static_cast<size_t>(keys));
    PreparedStatement stmt =
        db_->Prepare(QStringLiteral("SELECT rowid FROM ") + table_ + QStringLiteral(" WHERE ") +
                         where + OrderBy(backwards) + QStringLiteral(" LIMIT 1"),
                     placeholders);
    return seeks_.emplace(slot, std::move(stmt)).first->second;
}

// Finds the first row in index order that satisfies "=", ">=" or ">", or the last one for "<" and
// "<=". The index, operator and key count are checked before anything changes, so a refused call
// keeps the open edit and the current row.
void TableRecordset::Seek(const QString& comparison, const QVariant& key1, const QVariant& key2) {
    if (index_ < 0)
        throw DaoError(
            err::NotSupported,
            QStringLiteral("Seek necesita un índice activo en la tabla «%1».").arg(schema_.name));
    const auto op = ParseOp(comparison);
    if (!op)
        throw DaoError(
            err::General,
            QStringLiteral("La comparación «%1» no es válida para Seek.").arg(comparison));
    const int keys = key2.isValid() ? 2 : 1;
    if (keys > static_cast<int>(schema_.indexes[size_t(index_)].columns.size()))
        throw DaoError(err::General,
                       QStringLiteral("El índice «%1» tiene menos columnas que los valores dados.")
                           .arg(Index()));
    LeaveEdit();
    PreparedStatement& stmt = SeekStatement(*op, keys, false);
    BindValue(stmt.get(), 1, key1);
    if (keys == 2) BindValue(stmt.get(), 2, key2);
    std::optional<sqlite3_int64> found = FirstRowid(stmt);
    // Only when no row with a non-Null first key lies below the given key can the answer be among
    // the Null ones, hence the second query comes last.
    if (!found && (*op == Le || *op == Lt)) found = FirstRowid(SeekStatement(*op, keys, true));
    noMatch_ = !found;
    if (found) {
        // The place in the order stays unknown, so a Seek that is not followed by a step never
        // loads the whole rowid list.
        GoTo(*found, -1);
    } else {
        at_ = At::None;
        rowLoaded_ = false;
    }
}

void TableRecordset::MoveFirst() {
    LeaveEdit();
    if (OrderFresh()) {
        if (order_.empty())
            at_ = At::Empty;
        else
            GoTo(order_.front(), 0);
        return;
    }
    // Prepared on first use and kept until SetIndex or ReleaseStatements drops it. Asking for one
    // row avoids building order_ just to start at the top.
    if (!first_)
        first_ = db_->Prepare(QStringLiteral("SELECT rowid FROM ") + table_ + OrderBy(false) +
                              QStringLiteral(" LIMIT 1"));
    const auto rowid = FirstRowid(first_);
    if (rowid)
        GoTo(*rowid, -1);
    else
        at_ = At::Empty;
}

void TableRecordset::MoveLast() {
    LeaveEdit();
    if (OrderFresh()) {
        if (order_.empty())
            at_ = At::Empty;
        else
            GoTo(order_.back(), static_cast<qsizetype>(order_.size()) - 1);
        return;
    }
    if (!last_)
        last_ = db_->Prepare(QStringLiteral("SELECT rowid FROM ") + table_ + OrderBy(true) +
                             QStringLiteral(" LIMIT 1"));
    const auto rowid = FirstRowid(last_);
    if (rowid)
        GoTo(*rowid, -1);
    else
        at_ = At::Empty;
}

void TableRecordset::MoveNext() {
    LeaveEdit();
    if (at_ == At::Eof || at_ == At::Empty || at_ == At::None) NoCurrentRecord();
    EnsureOrder();
    const auto size = static_cast<qsizetype>(order_.size());
    qsizetype next = 0;
    switch (at_) {
        case At::Bof:
            next = 0;
            break;
        case At::Row:
            next = pos_ + 1;
            break;
        // Deleting closed the gap in order_, so pos_ already points at the row that followed;
        // adding one would skip it.
        case At::Deleted:
            next = pos_;
            break;
        // The test at the top saw a valid state, but EnsureOrder may have found the row missing
        // since then.
        default:
            NoCurrentRecord();  // the row vanished under us
    }
    if (size == 0)
        at_ = At::Empty;
    else if (next < size)
        GoTo(order_[size_t(next)], next);
    else
        at_ = At::Eof;
}

void TableRecordset::MovePrevious() {
    LeaveEdit();
    if (at_ == At::Bof || at_ == At::Empty || at_ == At::None) NoCurrentRecord();
    EnsureOrder();
    const auto size = static_cast<qsizetype>(order_.size());
    qsizetype previous = 0;
    // From a deleted row the predecessor is still at pos_ - 1, because erasing an entry does not
    // shift those before it.
    switch (at_) {
        case At::Eof:
            previous = size - 1;
            break;
        case At::Row:
        case At::Deleted:
            previous = pos_ - 1;
            break;
        default:
            NoCurrentRecord();
    }
    if (size == 0)
        at_ = At::Empty;
    else if (previous >= 0)
        GoTo(order_[size_t(previous)], previous);
    else
        at_ = At::Bof;
}

// A failed Seek leaves no current record: both ends report true, so no loop reads on.
bool TableRecordset::Eof() const { return at_ == At::Eof || at_ == At::Empty || at_ == At::None; }

bool TableRecordset::Bof() const { return at_ == At::Bof || at_ == At::Empty || at_ == At::None; }

long TableRecordset::RecordCount() {
    if (OrderFresh()) return static_cast<long>(order_.size());
    PreparedStatement count = db_->Prepare(QStringLiteral("SELECT count(*) FROM ") + table_);
    const int rc = sqlite3_step(count.get());
    if (rc != SQLITE_ROW) db_->Fail(rc);
    return static_cast<long>(sqlite3_column_int64(count.get(), 0));
}

void TableRecordset::LoadRow() {
    const auto gen = db_->CurrentGeneration();
    // The loaded row serves repeated reads until the generation changes; after that it is fetched
    // again, so changes made elsewhere show up.
    if (rowLoaded_ && rowGen_ == gen) return;
    sqlite3_stmt* s = selectRow_.get();
    sqlite3_bind_int64(s, 1, rowid_);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        row_.resize(columns_.size());
        for (size_t i = 0; i < columns_.size(); ++i)
            row_[i] = ReadColumn(s, static_cast<int>(i), columns_[i]);
        sqlite3_reset(s);
        rowLoaded_ = true;
        rowGen_ = gen;
        return;
    }
    const DaoError error = EngineError(db_->Handle(), rc, db_->Name());
    sqlite3_reset(s);
    // SQLITE_DONE means the query worked but the rowid no longer exists. That is a lost record,
    // not an engine error, so the cursor is left without a current row.
    if (rc != SQLITE_DONE) throw error;
    at_ = At::None;
    rowLoaded_ = false;
    NoCurrentRecord();
}

QVariant TableRecordset::Value(int column) {
    // While an edit is open, reads see the pending values, including the defaults and the counter
    // that AddNew filled in.
    if (mode_ != EditMode::None) return buffer_[size_t(column)];
    if (at_ != At::Row) NoCurrentRecord();
    LoadRow();
    return row_[size_t(column)];
}

void TableRecordset::SetValue(int column, const QVariant& value) {
    if (mode_ == EditMode::None)
        throw DaoError(err::UpdateWithoutEdit,
                       QStringLiteral("No se puede cambiar el campo «%1» sin AddNew ni Edit.")
                           .arg(Column(column).name));
    // The conversion comes first: if it throws, neither the buffer nor the dirty mark has changed.
    buffer_[size_t(column)] = ValueForField(Column(column), value);
    dirty_[size_t(column)] = 1;
}

void TableRecordset::CheckWritable() const {
    if (db_->ReadOnly()) ReadOnlyError();
}

// Works out the number without reserving it; the row takes it only at Update. With a recorded
// sequence of 12 and a highest rowid of 9 an autoincrement table gets 13, while a plain one would
// get 10. An empty plain table starts at 1.
QVariant TableRecordset::NextCounter() const {
    // The engine gives a new row one more than the highest number it ever gave, also
    // when that row has since been deleted; the row is then written with this number.
    const QString sql =
        schema_.autoincrement
            ? QStringLiteral(
                  "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = "
                  "?1), 0), coalesce((SELECT max(rowid) FROM %1), 0)) + 1")
                  .arg(table_)
            : QStringLiteral("SELECT coalesce(max(rowid), 0) + 1 FROM %1").arg(table_);
    PreparedStatement stmt = db_->Prepare(
        sql, schema_.autoincrement ? std::vector<QVariant>{schema_.name} : std::vector<QVariant>{});
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) db_->Fail(rc);
    const sqlite3_int64 next = sqlite3_column_int64(stmt.get(), 0);
    if (next > std::numeric_limits<int>::max())
        throw DaoError(err::NumericOverflow,
                       QStringLiteral("La tabla «%1» ha agotado los números de su contador.")
                           .arg(schema_.name));
    return QVariant(static_cast<int>(next));
}

void TableRecordset::AddNew() {
    CheckWritable();
    LeaveEdit();
    buffer_.assign(columns_.size(), QVariant());
    // Defaults are shown but not marked dirty, so Update leaves them out of the INSERT and the
    // engine applies them itself.
    dirty_.assign(columns_.size(), 0);
    QStringList defaults;
    std::vector<size_t> withDefault;
    for (size_t i = 0; i < columns_.size(); ++i)
        if (!columns_[i].defaultSql.isEmpty()) {
            defaults << columns_[i].defaultSql;
            withDefault.push_back(i);
        }
    if (!defaults.isEmpty()) {
        // The defaults come from the table's own design, never from typed text.
        PreparedStatement stmt = db_->Prepare(QStringLiteral("SELECT ") + defaults.join(u", "));
        const int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_ROW) db_->Fail(rc);
        // Result column k belongs to the k-th column that has a default, not to table column k:
        // with defaults on columns 1 and 4, results 0 and 1 go there.
        for (size_t k = 0; k < withDefault.size(); ++k)
            buffer_[withDefault[k]] =
                ReadColumn(stmt.get(), static_cast<int>(k), columns_[withDefault[k]]);
    }
    if (schema_.counter >= 0) buffer_[size_t(schema_.counter)] = NextCounter();
    // Set last, so a failure while preparing the buffer leaves no edit open. The current row is
    // not touched, and stays current after Update too.
    mode_ = EditMode::AddNew;
}

void TableRecordset::Edit() {
    CheckWritable();
    LeaveEdit();
    if (at_ != At::Row) NoCurrentRecord();
    LoadRow();
    buffer_ = row_;
    dirty_.assign(columns_.size(), 0);
    mode_ = EditMode::Edit;
}

void TableRecordset::Update() {
    if (mode_ == EditMode::None) RecordsetImpl::Update();
    QStringList names;
    std::vector<QVariant> values;
    // Only columns that were set are written. The counter is the exception on a new row: it must
    // be stored with the number already shown to the caller.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (dirty_[i] || (mode_ == EditMode::AddNew && static_cast<int>(i) == schema_.counter)) {
            names << QuoteName(columns_[i].name);
            values.push_back(buffer_[i]);
        }
    if (mode_ == EditMode::AddNew) {
        QString sql;
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_);
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table_, names.join(u", "), marks.join(u", "));
        }
        PreparedStatement stmt = db_->Prepare(sql, values);
        db_->Run(stmt);
    } else if (!names.isEmpty()) {
        QStringList sets;
        for (const QString& n : names) sets << n + QStringLiteral(" = ?");
        // The rowid goes last because its mark in the WHERE clause follows all the marks in the
        // SET list.
        values.push_back(QVariant::fromValue<qlonglong>(rowid_));
        PreparedStatement stmt = db_->Prepare(
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table_, sets.join(u", ")),
            values);
        db_->Run(stmt);
        // SQLite counts each matched row, even if its values stay the same, so zero means the row
        // has been deleted. The edit is closed first, since it has no row left to go to.
        if (sqlite3_changes(db_->Handle()) == 0) {
            LeaveEdit();
            at_ = At::None;
            NoCurrentRecord();
        }
    }
    // Not reached if the write throws, so the buffer and mode survive and the caller can correct a
    // value and try again.
    LeaveEdit();
    rowLoaded_ = false;
}

void TableRecordset::CancelUpdate() {
    if (mode_ == EditMode::None) RecordsetImpl::CancelUpdate();
    LeaveEdit();
}

void TableRecordset::Delete() {
    CheckWritable();
    LeaveEdit();
    if (at_ != At::Row) NoCurrentRecord();
    // The order is needed to know which row follows the deleted one.
    EnsureOrder();
    // EnsureOrder may have just found that the row is gone.
    if (at_ != At::Row) NoCurrentRecord();
    PreparedStatement stmt =
        db_->Prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table_),
                     {QVariant::fromValue<qlonglong>(rowid_)});
    db_->Run(stmt);
    // With order 3, 5, 8 and the cursor on 5, pos_ stays 1 in the list 3, 8: MoveNext goes to 8
    // and MovePrevious to 3.
    order_.erase(order_.begin() + pos_);
    // The list has been adjusted by hand, so it takes the generation reached after the delete;
    // otherwise the next step would read it all again.
    orderGen_ = db_->CurrentGeneration();
    at_ = At::Deleted;
    rowLoaded_ = false;
}

void TableRecordset::LeaveEdit() {
    mode_ = EditMode::None;
    buffer_.clear();
    dirty_.clear();
}

void TableRecordset::ReleaseStatements() {
    selectRow_ = PreparedStatement();
    first_ = PreparedStatement();
    last_ = PreparedStatement();
    seeks_.clear();
}

}  // namespace dao
