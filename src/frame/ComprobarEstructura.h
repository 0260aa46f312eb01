#pragma once
// The start-up check of the main data file's structure.

namespace dao {
class Database;
}

namespace frame {

// Checks that every table and field the screens read is there: BadFormat, naming what is
// missing, when not. Reads only. REGISTRO is not checked: start-up creates it when it is
// missing.
void ComprobarEstructura(dao::Database& base);

}  // namespace frame
