// What the engine layer does when the file system or another program gets in the way: a
// lock held for a while, a save another copy left half done, a full disk, a read-only
// file or folder, a damaged file. Each cause is told apart by its own error number.

#include "DaoFixture.h"

#include "support/BloqueoBreve.h"
#include "support/DiscoLleno.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace daotest {
namespace {

class FileFaultsTest : public DaoTest {
  protected:
    dao::Workspace& ws() { return dao::Workspace::Default(); }
    void Rename(dao::Database& db, int code, const QString& name) {
        db.Execute("UPDATE CLIENTES SET Nombre = ? WHERE Codigo = ?", {name, code});
    }
    QVariant Name(int code) {
        return Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = ?", {code});
    }
    QString Path() { return workdir().FilePath(kClinicFile); }
    static bool Root() { return geteuid() == 0; }
    // Copies the file and its journal into copia/ halfway through the change, as a copy of
    // the program killed at its save question leaves them.
    void LeaveInterruptedSave(const char* change) {
        auto db = Open();
        db->Execute("CREATE TABLE Notas (texto TEXT)");
        ws().BeginTrans();
        db->Execute(change);
        ASSERT_TRUE(QFile::exists(Path() + "-journal"));
        QDir().mkdir("copia");
        ASSERT_TRUE(QFile::copy(Path(), "copia/Clinica.mdb"));
        ASSERT_TRUE(QFile::copy(Path() + "-journal", "copia/Clinica.mdb-journal"));
        ws().Rollback();
    }
};

// More than the engine's page cache: the file itself is written to before the commit.
constexpr const char* kLargeChange =
    "INSERT INTO Notas SELECT hex(randomblob(600000)) FROM "
    "(SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4)";

struct LockCase {
    const char* name;
    bool inTransaction;
};

std::ostream& operator<<(std::ostream& os, const LockCase& c) { return os << c.name; }

class LockWaitTest : public FileFaultsTest, public ::testing::WithParamInterface<LockCase> {};

// Another workstation finishing its save holds the lock for a moment: the write waits for
// it, with the busy pointer, instead of failing at once.
TEST_P(LockWaitTest, AWriteWaitsForALockHeldForAMoment) {
    ws().SetLockWait(5000);
    int waits = 0;
    ws().SetWaitIndicator([&] { ++waits; });
    auto db = Open();
    {
        testsupport::BloqueoBreve other(Path(), 300);
        if (GetParam().inTransaction) ws().BeginTrans();
        Rename(*db, 1, "Ana María");
        if (GetParam().inTransaction) ws().CommitTrans();
    }
    EXPECT_EQ(Name(1), "Ana María");
    EXPECT_GE(waits, 1);
}

// Held longer than the wait: Locked, nothing kept, and once it is let go the same write
// goes through.
TEST_P(LockWaitTest, ALockHeldLongerIsReportedAndARetryWorks) {
    ws().SetLockWait(200);
    auto db = Open();
    {
        testsupport::BloqueoBreve other(Path(), 1500);
        ExpectDaoError(dao::err::Locked, [&] {
            if (GetParam().inTransaction) ws().BeginTrans();
            Rename(*db, 1, "Ana María");
            if (GetParam().inTransaction) ws().CommitTrans();
        });
        ws().RollbackAll();
    }
    EXPECT_EQ(Name(1), "Ana");
    if (GetParam().inTransaction) ws().BeginTrans();
    Rename(*db, 1, "Ana María");
    if (GetParam().inTransaction) ws().CommitTrans();
    EXPECT_EQ(Name(1), "Ana María");
}

// The lock is this program's own (another connection to the file, in the middle of its
// write): nothing is waited for, since nothing could let it go meanwhile.
TEST_F(FileFaultsTest, ALockOfThisProgramsOwnIsNotWaitedFor) {
    ws().SetLockWait(5000);
    int waits = 0;
    ws().SetWaitIndicator([&] { ++waits; });
    auto first = Open();
    auto second = Open();
    ws().BeginTrans();
    Rename(*first, 1, "primero");
    ExpectDaoError(dao::err::Locked, [&] { Rename(*second, 2, "segundo"); });
    ws().CommitTrans();
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(Name(1), "primero");
}

INSTANTIATE_TEST_SUITE_P(Casos, LockWaitTest,
                         ::testing::Values(LockCase{"EnTransaccion", true},
                                           LockCase{"SinTransaccion", false}));

struct JournalCase {
    const char* name;
    const char* change;  // run in the transaction that the other copy never ended
};

std::ostream& operator<<(std::ostream& os, const JournalCase& c) { return os << c.name; }

class InterruptedSaveTest : public FileFaultsTest,
                            public ::testing::WithParamInterface<JournalCase> {};

// Another copy died in the middle of a save: its file and its journal are what it left.
// Opening it for reading rolls that save back, so a search reads the file as it was
// before, intact, instead of failing for a read-only file.
TEST_P(InterruptedSaveTest, AReadRollsBackWhatAnotherCopyLeftHalfDone) {
    LeaveInterruptedSave(GetParam().change);
    auto copy = ws().OpenDatabase("copia/Clinica.mdb", true);
    auto rs = copy->OpenRecordset("SELECT Nombre FROM CLIENTES WHERE Codigo = 1");
    EXPECT_EQ(rs->Fields(0).Value(), "Ana");
    EXPECT_EQ(copy->OpenRecordset("SELECT count(*) FROM Notas")->Fields(0).Value(), 0);
    copy->CheckIntegrity();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InterruptedSaveTest,
    ::testing::Values(JournalCase{"Pequeno",
                                  "UPDATE CLIENTES SET Nombre = 'Otra' WHERE Codigo = 1"},
                      JournalCase{"MayorQueLaCache", kLargeChange}));

struct DiskCase {
    const char* name;
    testsupport::DiscoLleno::Donde where;
};

std::ostream& operator<<(std::ostream& os, const DiskCase& c) { return os << c.name; }

class DiskFullTest : public FileFaultsTest, public ::testing::WithParamInterface<DiskCase> {};

// The disk fills up while the journal is written or while the commit writes the file: the
// error says so in Spanish, and the file keeps what it had.
TEST_P(DiskFullTest, IsReportedAsAFullDiskAndNothingIsKept) {
    const QByteArray before = workdir().ReadBytes(kClinicFile);
    {
        testsupport::DiscoLleno disk(GetParam().where, 0);
        auto db = Open();
        try {
            ws().BeginTrans();
            Rename(*db, 1, "Ana María");
            ws().CommitTrans();
            ADD_FAILURE() << "no error";
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.Number(), dao::err::DiskFull);
            EXPECT_FALSE(e.Description().contains("disk")) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains("espacio")) << e.Description().toStdString();
        }
        ws().RollbackAll();
        EXPECT_TRUE(disk.Rechazado());
    }
    EXPECT_EQ(Name(1), "Ana");
    Open(true)->CheckIntegrity();
    EXPECT_EQ(workdir().ReadBytes(kClinicFile), before);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DiskFullTest,
    ::testing::Values(DiskCase{"AlEscribirElDiario", testsupport::DiscoLleno::Donde::Diario},
                      DiskCase{"AlConfirmar", testsupport::DiscoLleno::Donde::Archivo}));

// The permission bits mean nothing to root, which is how the CI runs.
TEST_F(FileFaultsTest, AReadOnlyFileAndAReadOnlyFolderAreToldApart) {
    if (Root()) GTEST_SKIP() << "root ignores permission bits";
    QFile::setPermissions(Path(), QFile::ReadOwner);
    {
        auto db = Open();
        ExpectDaoError(dao::err::ReadOnly, [&] { Rename(*db, 1, "Otra"); });
    }
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(workdir().Path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        auto db = Open();
        ExpectDaoError(dao::err::ReadOnlyFolder, [&] { Rename(*db, 1, "Otra"); });
    }
    QFile::setPermissions(workdir().Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Name(1), "Ana");
}

// A save left half done in a file that cannot be written cannot be undone: that is said,
// rather than that the file is read-only.
TEST_F(FileFaultsTest, AnInterruptedSaveInAReadOnlyFileIsToldApart) {
    if (Root()) GTEST_SKIP() << "root ignores permission bits";
    LeaveInterruptedSave(kLargeChange);
    QFile::setPermissions("copia/Clinica.mdb", QFile::ReadOwner);
    ExpectDaoError(dao::err::PendingRecovery, [&] {
        auto copy = ws().OpenDatabase("copia/Clinica.mdb", true);
        copy->OpenRecordset("SELECT Nombre FROM CLIENTES");
    });
}

class DamageTest : public FileFaultsTest, public ::testing::WithParamInterface<int> {};

// A file cut short is found damaged by the structure check and is left as it is.
TEST_P(DamageTest, ACutFileFailsTheStructureCheckAndStaysAsItIs) {
    QByteArray bytes = workdir().ReadBytes(kClinicFile);
    const int cut = GetParam() > 0 ? GetParam() : static_cast<int>(bytes.size()) / -GetParam();
    bytes.chop(cut);
    workdir().WriteBytes(kClinicFile, bytes);
    ExpectDaoError(dao::err::BadFormat, [&] { Open()->CheckIntegrity(); });
    EXPECT_EQ(workdir().ReadBytes(kClinicFile), bytes);
}

// Bytes cut off the end; a negative n cuts the file's size divided by -n.
INSTANTIATE_TEST_SUITE_P(Cortes, DamageTest, ::testing::Values(1, 100, 4096, -2));

TEST_F(FileFaultsTest, AnIntactFilePassesTheStructureCheck) { Open(true)->CheckIntegrity(); }

}  // namespace
}  // namespace daotest
