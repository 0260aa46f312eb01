/*
 * Passes each call on to the owning recordset with the field's column number, once CheckOpen has
 * let it through, and keeps no value itself, so what a Field returns depends on the recordset's
 * state at the time of the call.
 */
#include "dao/Field.h"

#include "dao/detail/RecordsetImpl.h"

namespace dao {

QString Field::Name() const {
    owner_->CheckOpen();
    return owner_->Column(column_).name;
}

FieldType Field::Type() const {
    owner_->CheckOpen();
    return owner_->Column(column_).type;
}

int Field::Size() const {
    owner_->CheckOpen();
    const ColumnInfo& c = owner_->Column(column_);
    // A Memo or a number reports 0 even if its ColumnInfo carries a size.
    return c.type == FieldType::Text ? c.size : 0;
}

QVariant Field::Value() const {
    owner_->CheckOpen();
    return owner_->Value(column_);
}

bool Field::IsNull() const { return !Value().isValid(); }

QString Field::Text() const {
    owner_->CheckOpen();
    return owner_->Text(column_);
}

void Field::AppendText(QString& out) const {
    owner_->CheckOpen();
    owner_->AppendText(column_, out);
}

void Field::AppendUtf8(std::string& out) const {
    owner_->CheckOpen();
    owner_->AppendUtf8(column_, out);
}

int Field::IntValue() const {
    owner_->CheckOpen();
    return owner_->IntValue(column_);
}

QDate Field::DateValue() const {
    owner_->CheckOpen();
    return owner_->DateValue(column_);
}

void Field::SetValue(const QVariant& value) {
    owner_->CheckOpen();
    owner_->SetValue(column_, value);
}

bool Field::Fits(const QString& text) const {
    owner_->CheckOpen();
    const ColumnInfo& c = owner_->Column(column_);
    // Length is counted in QString units, the limit included: with size 50, 50 units fit and 51 do
    // not.
    return c.type != FieldType::Text || text.size() <= c.size;
}

}  // namespace dao
