#pragma once
// What a recordset knows of one of its columns: the field's name, type and size.

#include "dao/Field.h"

#include <QString>

namespace dao {

struct ColumnInfo {
    QString name;
    FieldType type = FieldType::Memo;
    int size = 0;        // characters of a Text field
    bool typed = false;  // false for a query expression: its values keep their own kind
    // Only for a table's columns: the SQL default to apply on AddNew ("" for none).
    QString defaultSql;
};

}  // namespace dao
