#pragma once
// The practice data and the default values, read once per run from the single rows of
// GENERAL and Defectos of the main data file.

namespace dao {
class Database;
}

namespace frame {

// Both read the table's first row. A Null field reads as "" (tipofecha as 0, a Null
// birth date as ""). A missing table or an empty one is reported as a damaged data file
// (dao::DaoError with err::BadFormat) and changes nothing.
void CargarDatosGenerales(dao::Database& base);
void CargarValoresDefecto(dao::Database& base);

}  // namespace frame
