// Opening and creating data files: names in any case, missing and damaged files, and
// read-only opens that leave the file exactly as it was.

#include "DaoFixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace daotest {
namespace {

// Each test starts in a working directory whose single listed file is Clinica.mdb and opens or
// creates data files there through the default workspace. The outcome is checked twice: by the
// name, tables or error number that come back, and by what is on disk afterwards. For the disk,
// Files() lists the directory and workdir() reads raw bytes, so a stray new file or a changed byte
// fails the test. BadFileTest builds on this class to run one check over several damaged contents.
class WorkspaceTest : public DaoTest {
  protected:
    dao::Workspace& ws() { return dao::Workspace::Default(); }
    // Reads the directory afresh at each call, sorted by name, so a whole list can be compared at
    // once. It depends on the process's current directory being the test's own.
    static QStringList Files() { return QDir::current().entryList(QDir::Files, QDir::Name); }
};

TEST_F(WorkspaceTest, FileNameMatchesWithoutRegardToCase) {
    for (const char* name : {"CLINICA.MDB", "Clinica.mdb", "clinica.mdb", "cLiNiCa.MdB"}) {
        auto db = ws().OpenDatabase(name);
        // Name() gives the spelling on disk, not the one asked for.
        EXPECT_EQ(db->Name(), "Clinica.mdb") << name;
        EXPECT_TRUE(db->HasTable("CLIENTES"));
    }
    EXPECT_EQ(dao::Workspace::FindFile("CLINICA.mdb"), "Clinica.mdb");
    // A name with no match is answered by value, while OpenDatabase throws for a missing file.
    EXPECT_EQ(dao::Workspace::FindFile("Otra.mdb"), "");
    EXPECT_EQ(Files(), QStringList({"Clinica.mdb"}));
}

TEST_F(WorkspaceTest, MissingFileIsReportedAndNeverCreated) {
    for (bool readOnly : {false, true}) {
        try {
            ws().OpenDatabase("Quelvar.mdb", readOnly);
            // ADD_FAILURE neither throws nor returns, so the loop still tries the other mode.
            // Without it an open that wrongly succeeded would pass unnoticed.
            ADD_FAILURE() << "opened a missing file";
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.Number(), dao::err::FileNotFound);
            EXPECT_TRUE(e.Description().contains("Quelvar.mdb")) << e.Description().toStdString();
        }
    }
    EXPECT_EQ(Files(), QStringList({"Clinica.mdb"}));
}

// The fixed seed gives the same noise on every run, so a failure can be repeated. Each call starts
// the generator again: RandomBytes(3996) is the beginning of RandomBytes(4096).
QByteArray RandomBytes(int n) {
    QByteArray b(n, '\0');
    QRandomGenerator rng(12345);
    for (char& c : b) c = static_cast<char>(rng.bounded(256));
    return b;
}

struct BadFile {
    const char* what;
    QByteArray bytes;
};

class BadFileTest : public WorkspaceTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, IsReportedAndLeftByteForByte) {
    const QByteArray bytes = GetParam().bytes;
    // Written once, before both passes, so the read-write open meets the file as the read-only one
    // left it.
    workdir().WriteBytes("Quelvar.mdb", bytes);
    for (bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "read-write");
        try {
            // Asked for in capitals, while the error text below must carry the spelling on disk.
            auto db = ws().OpenDatabase("QUELVAR.MDB", readOnly);
            // A file whose damage lies past its first page opens; reading it then fails.
            db->TableDefs();
            ADD_FAILURE() << "read a damaged file";
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.Number(), dao::err::BadFormat) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains("Quelvar.mdb")) << e.Description().toStdString();
        }
        // The handle lived inside the try block, so it is gone by now and anything written on
        // closing would show in the bytes.
        EXPECT_EQ(workdir().ReadBytes("Quelvar.mdb"), bytes);
        EXPECT_EQ(Files(), QStringList({"Clinica.mdb", "Quelvar.mdb"}));
    }
}

// The length of 16 takes in the literal's closing zero byte after its 15 characters, which
// completes the SQLite signature. The file is then 16 + 8192 = 8208 bytes that look right at the
// start and are noise from there on.
QByteArray HeaderThenRandom() {
    QByteArray b("SQLite format 3", 16);
    return b + RandomBytes(8192);
}

// The empty file must be refused as well, although SQLite itself takes a zero-length file for an
// empty database.
INSTANTIATE_TEST_SUITE_P(Cases, BadFileTest,
                         ::testing::Values(BadFile{"empty", {}},
                                           BadFile{"random", RandomBytes(4096)},
                                           BadFile{"text", "Esto no es una base de datos\n"},
                                           BadFile{"header then noise", HeaderThenRandom()}));

TEST_F(WorkspaceTest, DamagedPagesAreReportedAsBadFormat) {
    QFile f(kClinicFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    // Keep the header, scramble the schema page.
    const QByteArray noise = RandomBytes(4096 - 100);
    // Offsets 100 to 4095 are overwritten, 3996 bytes for 3996, so the length stays the same and
    // later pages keep their offsets.
    bytes.replace(100, noise.size(), noise);
    workdir().WriteBytes("Roto.mdb", bytes);
    // Open and table access share one lambda because the damage may be noticed at either step.
    ExpectDaoError(dao::err::BadFormat, [&] {
        auto db = ws().OpenDatabase("Roto.mdb");
        db->OpenTable("CLIENTES");
    });
    EXPECT_EQ(workdir().ReadBytes("Roto.mdb"), bytes);
}

TEST_F(WorkspaceTest, ReadOnlyOpenRefusesWritesAndTouchesNothing) {
    const QByteArray before = workdir().ReadBytes(kClinicFile);
    {
        // The inner scope ends the recordset and the database before the bytes are compared, so a
        // write made on closing would be caught too.
        auto db = ws().OpenDatabase(kClinicFile, true);
        EXPECT_TRUE(db->ReadOnly());
        auto rs = db->OpenTable("CLIENTES");
        // The refusal comes from AddNew, Edit and Delete themselves, before there is any edit to
        // save.
        ExpectDaoError(dao::err::ReadOnly, [&] { rs->AddNew(); });
        ExpectDaoError(dao::err::ReadOnly, [&] { rs->Edit(); });
        ExpectDaoError(dao::err::ReadOnly, [&] { rs->Delete(); });
        ExpectDaoError(dao::err::ReadOnly, [&] { db->Execute("DELETE FROM CLIENTES"); });
        ExpectDaoError(dao::err::ReadOnly, [&] {
            db->CreateTable("REGISTRO", {{"Idioma", dao::FieldType::Text, 255}});
        });
        ExpectDaoError(dao::err::ReadOnly, [&] { db->ExecuteScript("DELETE FROM Razas;"); });
        // A transaction around reads of a read-only file is fine.
        ws().BeginTrans();
        // All six rows are still there after the refused deletes, and the recordset still works
        // after the errors.
        EXPECT_EQ(rs->RecordCount(), 6);
        // Looked at before the commit, since a journal would normally be gone once the transaction
        // ends.
        EXPECT_EQ(Files(), QStringList({"Clinica.mdb"}));  // no journal beside it
        ws().CommitTrans();
    }
    EXPECT_EQ(workdir().ReadBytes(kClinicFile), before);
    EXPECT_EQ(Files(), QStringList({"Clinica.mdb"}));
}

TEST_F(WorkspaceTest, CreateDatabaseMakesAnEmptyFileThatOpens) {
    {
        auto db = ws().CreateDatabase("Idioma.mdb", ";LANGID=0x0409;CP=1252;COUNTRY=0");
        EXPECT_EQ(db->Name(), "Idioma.mdb");
        EXPECT_TRUE(db->TableDefs().empty());
    }
    // Opened again under another spelling once the creating handle is gone, so the empty table
    // list comes from the file.
    auto db = ws().OpenDatabase("idioma.MDB");
    EXPECT_TRUE(db->TableDefs().empty());
    ExpectDaoError(dao::err::TableNotFound, [&] { db->OpenTable("Español"); });
    // The existence check ignores case too; otherwise a case-sensitive file system would gain a
    // second file, IDIOMA.MDB. The next line shows that a file this test has not opened is refused
    // as well.
    ExpectDaoError(dao::err::DatabaseExists, [&] { ws().CreateDatabase("IDIOMA.MDB"); });
    ExpectDaoError(dao::err::DatabaseExists, [&] { ws().CreateDatabase("clinica.mdb"); });
    EXPECT_EQ(Files(), QStringList({"Clinica.mdb", "Idioma.mdb"}));
}

}  // namespace
}  // namespace daotest
