#pragma once
// The data engine layer: a workspace, databases, recordsets and fields over SQLite,
// spoken in the vocabulary the screens use (OpenDatabase, Seek, NoMatch, AddNew...).
//
// Files are opened by bare name in the working directory; the name is matched without
// regard to case. Text is compared without regard to case (Spanish letters included)
// in keys, seeks, unique indexes and query conditions.
//
// Schema conventions of the data files (see data/*.sql):
//   VARCHAR(n)   Text field of n characters       SMALLINT  16-bit integer
//   TEXT / MEMO  Memo field (no size)              INTEGER   32-bit integer
//   DATETIME     Date (stored as 'YYYY-MM-DD')     DOUBLE    double
//   BIT          Yes/No
//   Codigo INTEGER PRIMARY KEY AUTOINCREMENT       Counter (never reused)
//   text columns are declared COLLATE ES (case-insensitive, Unicode)
//   index "<Table>.<IndexName>" is the index <IndexName> of <Table>; a table's rowid
//   counter is reachable under the index name of a unique index on it.
//   A table without an index named PrimaryKey reaches its declared primary key under
//   that name.

#include "dao/DaoError.h"
#include "dao/Database.h"
#include "dao/Field.h"
#include "dao/FileCheck.h"
#include "dao/Recordset.h"
#include "dao/Workspace.h"
