/*
 * Positions a table on one row by its code. The index is chosen before Seek, which searches the
 * current index. The caller owns the returned recordset, and must check NoMatch() before using the
 * row.
 */
#include "frame/BuscarPorCodigo.h"

#include "dao/Dao.h"

namespace frame {

std::unique_ptr<dao::Recordset> BuscarPorCodigo(dao::Database& base, const QString& tabla,
                                                int codigo) {
    auto rs = base.OpenTable(tabla);
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    rs->Seek(QStringLiteral("="), codigo);
    return rs;
}

}  // namespace frame
