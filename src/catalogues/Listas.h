#pragma once
// What the catalogue screens do alike with their lists.

#include <QString>

namespace dao {
class Database;
}
namespace forms {
class ListControl;
}

namespace catalogues {

// Adds the name of every row of Especies to the list, in one sorted block.
void LlenarEspecies(dao::Database& base, forms::ListControl& lista);
// The first row whose text is exactly the name (letter case counts), or -1.
int FilaExacta(const forms::ListControl& lista, const QString& nombre);

}  // namespace catalogues
