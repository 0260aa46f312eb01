// The stock sqlite3 tool reads, orders and checks a data file the program wrote once the
// program's text order is loaded into it, as the README tells a clinic's support to do.

#include "DaoFixture.h"

#include <QProcess>
#include <QStandardPaths>

namespace daotest {
namespace {

class StockToolTest : public DaoTest {
  protected:
    // What sqlite3 prints for the statements on the fixture file, after loading the
    // extension when `load` is set; "exit N: ..." when it fails.
    QString Tool(const QStringList& statements, bool load = true) {
        const QString tool = QStandardPaths::findExecutable("sqlite3");
        if (tool.isEmpty()) {
            ADD_FAILURE() << "the sqlite3 package is not installed (scripts/setup.sh)";
            return {};
        }
        QStringList args{workdir().FilePath(kClinicFile)};
        if (load) args << QStringLiteral(".load %1").arg(QUELVAR_ES_EXTENSION);
        args << statements;
        QProcess p;
        p.start(tool, args);
        p.waitForFinished(30000);
        const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("exit %1: %2").arg(p.exitCode()).arg(out);
        return out;
    }
};

TEST_F(StockToolTest, ChecksAFileTheProgramWroteOnceTheTextOrderIsLoaded) {
    {
        auto db = Open();
        auto rs = db->OpenTable("CLIENTES");
        rs->AddNew();
        rs->Fields("Nombre").SetValue("Íñigo");
        rs->Fields("Apellidos").SetValue("ñúñez");
        rs->Fields("NIF").SetValue("X1");
        rs->Update();
    }
    EXPECT_EQ(Tool({"pragma integrity_check"}), "ok\n");
    // Without it the tool cannot even read the file's indexes.
    EXPECT_TRUE(Tool({"pragma integrity_check"}, false).contains("ES"));
}

TEST_F(StockToolTest, OrdersAndMatchesTextAsTheProgramDoes) {
    const char* const queries[] = {
        "SELECT group_concat(Codigo) FROM (SELECT Codigo FROM CLIENTES ORDER BY Apellidos, "
        "Codigo)",
        "SELECT group_concat(Codigo) FROM (SELECT Codigo FROM CLIENTES WHERE Apellidos LIKE "
        "'%ñ%' OR Nombre LIKE 'a_a' ORDER BY Codigo)",
        "SELECT count(*) FROM CLIENTES WHERE Apellidos = 'muñoz'",
    };
    for (const char* q : queries) {
        auto db = Open(true);
        const QString program = db->OpenRecordset(q)->Fields(0).Value().toString();
        EXPECT_FALSE(program.isEmpty()) << q;
        EXPECT_EQ(Tool({q}), program + "\n") << q;
    }
}

}  // namespace
}  // namespace daotest
