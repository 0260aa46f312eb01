#pragma once
// The SQL functions every connection to a data file needs: the text collation ES
// (without regard to case, Unicode: "muñoz" equals "MUÑOZ", accents are kept apart) and
// a like() that compares the same way, with % and _ and an optional ESCAPE.

struct sqlite3;

namespace dao {

void RegisterEngineFunctions(sqlite3* db);

}  // namespace dao
