// The start-up check of the data file's pages: a file small enough is checked whole; a
// larger one has its catalogue and settings tables checked, and its length.

#include "dao/Dao.h"
#include "frame/ComprobarEstructura.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

namespace {

using testsupport::kQuelvar;

class ComprobarPaginasTest : public testsupport::WorkdirTest {
  protected:
    std::unique_ptr<dao::Database> Abrir() {
        return dao::Workspace::Default().OpenDatabase(kQuelvar);
    }
    // Spoils the first page of a table's tree: the engine no longer knows its page type.
    void DanarTabla(const char* tabla) {
        qint64 pagina = 0;
        qint64 tamano = 0;
        {
            auto base = Abrir();
            auto rs = base->OpenRecordset(
                QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = '%1'")
                    .arg(QString::fromUtf8(tabla)));
            pagina = rs->Fields(0).Value().toLongLong();
            rs->Close();
            auto ps = base->OpenRecordset(QStringLiteral("PRAGMA page_size"));
            tamano = ps->Fields(0).Value().toLongLong();
            ps->Close();
            base->Close();
        }
        ASSERT_GT(pagina, 1);
        QByteArray bytes = workdir().ReadBytes(kQuelvar);
        const qint64 inicio = (pagina - 1) * tamano;
        for (qint64 i = 0; i < 8; ++i) bytes[int(inicio + i)] = char(0xFF);
        workdir().WriteBytes(kQuelvar, bytes);
    }
    // As start-up does: a file that the engine refuses to open fails as well.
    bool Pasa(long long completaHasta) {
        try {
            auto base = Abrir();
            frame::ComprobarPaginas(*base, completaHasta);
            base->Close();
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.Number(), dao::err::BadFormat);
            return false;
        }
        return true;
    }
};

constexpr long long kEntero = frame::kComprobacionCompletaHasta;
constexpr long long kPorTablas = 0;  // any file is "large"

TEST_F(ComprobarPaginasTest, AnIntactFilePassesBothWays) {
    EXPECT_TRUE(Pasa(kEntero));
    EXPECT_TRUE(Pasa(kPorTablas));
}

TEST_F(ComprobarPaginasTest, ADamagedCatalogueTableFailsBothWays) {
    DanarTabla("Especies");
    EXPECT_FALSE(Pasa(kEntero));
    EXPECT_FALSE(Pasa(kPorTablas));
}

// Left to the stock tools in a large file: start-up reads every client row anyway.
TEST_F(ComprobarPaginasTest, ADamagedClientTableFailsTheWholeCheckOnly) {
    DanarTabla("CLIENTES");
    EXPECT_FALSE(Pasa(kEntero));
    EXPECT_TRUE(Pasa(kPorTablas));
}

class CorteTest : public ComprobarPaginasTest, public ::testing::WithParamInterface<int> {};

// Bytes cut off the end: one, or the whole last page.
TEST_P(CorteTest, AFileCutShortFailsBothWays) {
    QByteArray bytes = workdir().ReadBytes(kQuelvar);
    bytes.chop(GetParam());
    workdir().WriteBytes(kQuelvar, bytes);
    EXPECT_FALSE(Pasa(kEntero));
    EXPECT_FALSE(Pasa(kPorTablas));
}

INSTANTIATE_TEST_SUITE_P(Cortes, CorteTest, ::testing::Values(1, 4096));

}  // namespace
