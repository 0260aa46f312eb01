#pragma once

#include <QString>

#include <memory>

namespace dao {
class Database;
class Recordset;
}  // namespace dao

namespace frame {

// The table opened on that database, on the row whose code (index PrimaryKey) is given;
// NoMatch() tells whether there is one.
std::unique_ptr<dao::Recordset> BuscarPorCodigo(dao::Database& base, const QString& tabla,
                                                int codigo);

}  // namespace frame
