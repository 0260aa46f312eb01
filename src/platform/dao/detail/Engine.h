#pragma once
// The SQL functions every connection to a data file needs: the text collation ES
// (without regard to case, Unicode: "muñoz" equals "MUÑOZ", accents are kept apart) and
// a like() that compares the same way, with % and _ and an optional ESCAPE.
//
// The same source is also built as the loadable extension quelvar_es, so that the stock
// sqlite3 tool can check, back up and read a data file (".load quelvar_es" first).

struct sqlite3;

namespace dao {

void RegisterEngineFunctions(sqlite3* db);

}  // namespace dao
