#pragma once
// Conversions between the engine's stored values and the QVariants the screens see.

#include "dao/detail/ColumnInfo.h"

#include <QDate>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace dao {

// The field a declared column type stands for (see the schema conventions in Dao.h).
ColumnInfo ColumnFromDeclaredType(const QString& name, const char* declaredType);

// The value of column `col` of the statement's current row, as the field's type gives it.
QVariant ReadColumn(sqlite3_stmt* stmt, int col, const ColumnInfo& info);

// ReadColumn(...).toDate(), without the variant for a date stored as a date field keeps it.
QDate ReadDate(sqlite3_stmt* stmt, int col, const ColumnInfo& info);

// Binds a parameter (1-based); Null is an invalid QVariant. Dates are stored as
// 'YYYY-MM-DD'. TypeConversion for a value of no storable kind.
void BindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

// The value a field would hold after SetValue, checked against the field's type and size.
QVariant ValueForField(const ColumnInfo& info, const QVariant& value);

// "quoted" identifier for SQL text.
QString QuoteName(const QString& name);

}  // namespace dao
