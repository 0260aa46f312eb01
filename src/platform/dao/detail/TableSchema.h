#pragma once
// The design of one table as a table recordset needs it: columns, counter and indexes.

#include "dao/detail/ColumnInfo.h"

#include <QString>

#include <vector>

namespace dao {

struct IndexColumn {
    QString expression;  // quoted column name, or rowid
    QString collation;   // "" to use the column's own
};

struct IndexSchema {
    QString name;  // the name the screens use: "PrimaryKey" for "CLIENTES.PrimaryKey"
    bool unique = false;
    std::vector<IndexColumn> columns;
};

struct TableSchema {
    QString name;  // as stored
    std::vector<ColumnInfo> columns;
    int counter = -1;  // the column holding the rowid counter, or -1
    bool autoincrement = false;
    std::vector<IndexSchema> indexes;
};

}  // namespace dao
