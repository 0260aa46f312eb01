// The workspace's transaction: it covers every open database, also those opened after it
// began, nests, survives a question to the user, and never leaves half a change behind.

#include "DaoFixture.h"

namespace daotest {
namespace {

class TransactionTest : public DaoTest {
  protected:
    void SetUp() override {
        DaoTest::SetUp();
        MakeFile("Idioma.mdb", R"(
            CREATE TABLE "Español" ("Numero" SMALLINT NOT NULL, "mensaje" TEXT COLLATE ES);
            CREATE UNIQUE INDEX "Español.PrimaryKey" ON "Español"("Numero");
            INSERT INTO "Español" VALUES (33, '¿Desea guardar los cambios?');
        )");
    }
    dao::Workspace& ws() { return dao::Workspace::Default(); }
    void Rename(dao::Database& db, int code, const QString& name) {
        db.Execute("UPDATE CLIENTES SET Nombre = ? WHERE Codigo = ?", {name, code});
    }
    QVariant Name(int code) {
        return Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = ?", {code});
    }
    // What a save question does meanwhile: reads a text from the catalogue.
    QString AskQuestion() {
        auto idioma = ws().OpenDatabase("Idioma.mdb", true);
        auto rs = idioma->OpenTable("Español");
        rs->SetIndex("PrimaryKey");
        rs->Seek("=", 33);
        return rs->Fields("mensaje").Text();
    }
};

TEST_F(TransactionTest, CommitKeepsAndRollbackUndoes) {
    auto db = Open();
    ws().BeginTrans();
    EXPECT_TRUE(ws().InTransaction());
    Rename(*db, 1, "Ana María");
    EXPECT_EQ(Name(1), "Ana");  // not in the file until committed
    ws().CommitTrans();
    EXPECT_FALSE(ws().InTransaction());
    EXPECT_EQ(Name(1), "Ana María");

    ws().BeginTrans();
    Rename(*db, 1, "Otra");
    auto rs = db->OpenTable("CLIENTES");
    rs->AddNew();
    rs->Update();
    ws().Rollback();
    EXPECT_EQ(Name(1), "Ana María");
    EXPECT_EQ(Stored("SELECT count(*) FROM CLIENTES"), 6);
    // The recordset sees the rolled-back table, not what it had read before.
    EXPECT_EQ(rs->RecordCount(), 6);
    EXPECT_EQ(rs->Fields("Nombre").Text(), "Ana María");
}

TEST_F(TransactionTest, CoversDatabasesOpenedAfterItBegan) {
    ws().BeginTrans();
    {
        auto db = Open();
        Rename(*db, 2, "Luisa");
        EXPECT_EQ(Name(2), "Luis");
        ws().CommitTrans();
    }
    EXPECT_EQ(Name(2), "Luisa");

    ws().BeginTrans();
    auto db = Open();
    Rename(*db, 2, "Luis");
    ws().Rollback();
    EXPECT_EQ(Name(2), "Luisa");
}

TEST_F(TransactionTest, StaysOpenWhileTheQuestionIsAsked) {
    auto db = Open();
    ws().BeginTrans();
    auto rs = db->OpenTable("CLIENTES");
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", 3);
    rs->Edit();
    rs->Fields("Nombre") = "Evita";
    rs->Update();
    EXPECT_EQ(AskQuestion(), "¿Desea guardar los cambios?");
    // Another reader of the same file, still open when the answer commits.
    auto reader = Open(true);
    EXPECT_EQ(
        reader->OpenRecordset("SELECT Nombre FROM CLIENTES WHERE Codigo = 3")->Fields(0).Text(),
        "Eva");
    ws().CommitTrans();
    EXPECT_EQ(Name(3), "Evita");
}

TEST_F(TransactionTest, InnerLevelsCommitOrRollBackOnTheirOwn) {
    auto db = Open();
    ws().BeginTrans();
    Rename(*db, 1, "uno");
    ws().BeginTrans();
    Rename(*db, 2, "dos");
    ws().Rollback();
    EXPECT_TRUE(ws().InTransaction());
    ws().BeginTrans();
    Rename(*db, 4, "cuatro");
    ws().CommitTrans();
    EXPECT_EQ(Name(4), "Juan");  // an inner commit waits for the outer one
    ws().CommitTrans();
    EXPECT_EQ(Name(1), "uno");
    EXPECT_EQ(Name(2), "Luis");
    EXPECT_EQ(Name(4), "cuatro");
}

TEST_F(TransactionTest, ClosingADatabaseRollsItsPartBack) {
    ws().BeginTrans();
    {
        auto db = Open();
        Rename(*db, 1, "perdido");
    }
    auto closed = Open();
    Rename(*closed, 4, "cerrado");
    closed->Close();
    auto idioma = ws().OpenDatabase("Idioma.mdb");
    idioma->Execute("UPDATE \"Español\" SET mensaje = 'guardado'");
    EXPECT_TRUE(ws().InTransaction());
    ws().CommitTrans();
    EXPECT_EQ(Name(1), "Ana");
    EXPECT_EQ(Name(4), "Juan");
    EXPECT_EQ(AskQuestion(), "guardado");
}

TEST_F(TransactionTest, RollbackAllUndoesEveryLevelOfEveryFile) {
    auto db = Open();
    auto idioma = ws().OpenDatabase("Idioma.mdb");
    ws().BeginTrans();
    Rename(*db, 1, "x");
    ws().BeginTrans();
    idioma->Execute("DELETE FROM \"Español\"");
    ws().RollbackAll();
    EXPECT_FALSE(ws().InTransaction());
    EXPECT_EQ(Name(1), "Ana");
    EXPECT_EQ(AskQuestion(), "¿Desea guardar los cambios?");
    // Nothing is left open: the next change is written at once.
    Rename(*db, 1, "y");
    EXPECT_EQ(Name(1), "y");
}

TEST_F(TransactionTest, CommitOrRollbackWithoutBeginIsRefused) {
    ExpectDaoError(dao::err::NoTransaction, [&] { ws().CommitTrans(); });
    ExpectDaoError(dao::err::NoTransaction, [&] { ws().Rollback(); });
    ws().RollbackAll();  // never refuses
}

TEST_F(TransactionTest, SecondWriterOfAFileFindsItLocked) {
    auto first = Open();
    auto second = Open();
    ws().BeginTrans();
    Rename(*first, 1, "primero");
    ExpectDaoError(dao::err::Locked, [&] { Rename(*second, 2, "segundo"); });
    ws().CommitTrans();
    EXPECT_EQ(Name(1), "primero");
    EXPECT_EQ(Name(2), "Luis");
}

}  // namespace
}  // namespace daotest
