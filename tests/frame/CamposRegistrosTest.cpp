// The field tables against the supplied data file: a column the table names and the file
// lacks would only fail when a user first opens or saves the record.
#include "frame/CamposRegistros.h"

#include "dao/Dao.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

namespace {

using testsupport::WorkdirTest;

class CamposRegistrosTest : public WorkdirTest {
  protected:
    // Every column of the table is in the file's table, and no box takes more characters
    // as typed than its column holds.
    template <class Registro>
    void Comprobar(const QString& nombreTabla, frame::Campos<Registro> campos) {
        auto base = dao::Workspace::Default().OpenDatabase(testsupport::kQuelvar, true);
        auto tabla = base->OpenTable(nombreTabla);
        for (const auto& c : campos) {
            SCOPED_TRACE(c.columna);
            const QString columna = QString::fromUtf8(c.columna);
            ASSERT_NO_THROW(tabla->Fields(columna));
            const dao::Field campo = tabla->Fields(columna);
            if (c.fecha) {
                EXPECT_EQ(campo.Size(), 0);
                continue;
            }
            if (c.tamano > 0) {
                EXPECT_LE(c.tamano, campo.Size());
            }
        }
    }
};

TEST_F(CamposRegistrosTest, EveryColumnIsInTheSuppliedFile) {
    Comprobar(QStringLiteral("CLIENTES"), frame::CamposCliente());
    Comprobar(QStringLiteral("GENERAL"), frame::CamposDatosGenerales());
    Comprobar(QStringLiteral("Defectos"), frame::CamposValoresDefecto());
}

}  // namespace
