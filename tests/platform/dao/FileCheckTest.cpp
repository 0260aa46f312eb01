// The check of a file's pages running beside the program: a write to the file waits for
// its verdict (bounded, with the busy pointer), is refused on a damaged file, and the
// damage is told once, from the event loop.

#include "DaoFixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace daotest {
namespace {

class FileCheckTest : public DaoTest {
  protected:
    dao::Workspace& ws() { return dao::Workspace::Default(); }
    QString Path() { return workdir().FilePath(kClinicFile); }
    void TearDown() override {
        dao::StopFileCheck();
        ws().SetCheckWait(dao::Workspace::kDefaultCheckWait);
        ws().SetLockWait(dao::Workspace::kDefaultLockWait);
        ws().SetWaitIndicator({});
        DaoTest::TearDown();
    }
    void Start(dao::Database& db) {
        dao::StartFileCheck(db, std::nullopt, [this](const dao::DaoError& e) {
            ++damageTold;
            toldNumber = e.Number();
        });
    }
    static void RunEvents() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    int damageTold = 0;
    int toldNumber = 0;
};

struct DamageCase {
    const char* name;
    enum class Damage { None, CutOneByte, LastPageZeroed } damage;
};

std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.name; }

class FileCheckVerdictTest : public FileCheckTest,
                             public ::testing::WithParamInterface<DamageCase> {};

// Whatever the moment of the write, before or after the verdict: on a sound file it is
// made; on a damaged one it and a transaction are refused, the file keeps every byte, and
// the damage is told once from the event loop.
TEST_P(FileCheckVerdictTest, AWriteIsMadeOnlyOnAFileFoundSound) {
    const DamageCase& c = GetParam();
    if (c.damage != DamageCase::Damage::None) {
        QByteArray bytes = workdir().ReadBytes(kClinicFile);
        if (c.damage == DamageCase::Damage::CutOneByte) {
            bytes.chop(1);
        } else {
            const qsizetype page = 4096;
            ASSERT_GE(bytes.size(), 3 * page);
            bytes.replace(bytes.size() - page, page, QByteArray(page, '\0'));
        }
        workdir().WriteBytes(kClinicFile, bytes);
    }
    const QByteArray before = workdir().ReadBytes(kClinicFile);
    auto db = Open();
    Start(*db);
    const auto write = [&] {
        db->Execute("UPDATE CLIENTES SET Nombre = ? WHERE Codigo = ?", {"Ana María", 1});
    };
    if (c.damage == DamageCase::Damage::None) {
        write();
        EXPECT_EQ(dao::FileCheckVerdict(), dao::CheckVerdict::Sound);
        EXPECT_EQ(Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = 1"), "Ana María");
    } else {
        ExpectDaoError(dao::err::BadFormat, write);
        ExpectDaoError(dao::err::BadFormat, [&] { ws().BeginTrans(); });
        EXPECT_FALSE(ws().InTransaction());
        EXPECT_EQ(dao::FileCheckVerdict(), dao::CheckVerdict::Damaged);
        db->Close();
        EXPECT_EQ(workdir().ReadBytes(kClinicFile), before);
    }
    EXPECT_EQ(damageTold, 0);  // not from inside the write: from the event loop
    RunEvents();
    RunEvents();
    EXPECT_EQ(damageTold, c.damage == DamageCase::Damage::None ? 0 : 1);
    if (damageTold > 0) EXPECT_EQ(toldNumber, dao::err::BadFormat);
}

INSTANTIATE_TEST_SUITE_P(Casos, FileCheckVerdictTest,
                         ::testing::Values(DamageCase{"Sound", DamageCase::Damage::None},
                                           DamageCase{"CutOneByte", DamageCase::Damage::CutOneByte},
                                           DamageCase{"LastPageZeroed",
                                                      DamageCase::Damage::LastPageZeroed}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holds the file so that the check cannot read it for a while.
class ReadersKeptOut {
  public:
    explicit ReadersKeptOut(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        // An exclusive lock keeps every reader out until it ends.
        ok_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE; UPDATE CLIENTES SET Nombre = Nombre", nullptr,
                           nullptr, nullptr) == SQLITE_OK;
    }
    ~ReadersKeptOut() { Release(); }
    bool ok() const { return ok_; }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

struct WaitCase {
    const char* name;
    int checkWait;       // how long a write waits for the verdict
    int releaseAfter;    // when the other program lets the check read
    bool made;           // the write is made
    bool inTransaction;  // the write is begun with BeginTrans
};

std::ostream& operator<<(std::ostream& os, const WaitCase& c) { return os << c.name; }

class FileCheckWaitTest : public FileCheckTest, public ::testing::WithParamInterface<WaitCase> {};

// A write waits, with the busy pointer, for a verdict that comes within the wait and is
// then made; given up waiting it is refused with nothing kept, and once the verdict has come
// the same write goes through.
TEST_P(FileCheckWaitTest, AWriteWaitsForTheVerdictUpToItsBound) {
    const WaitCase& c = GetParam();
    ws().SetLockWait(5000);  // the check's own wait for the file
    ws().SetCheckWait(c.checkWait);
    int pointer = 0;
    ws().SetWaitIndicator([&] { ++pointer; });
    auto db = Open();
    ReadersKeptOut other(Path());
    ASSERT_TRUE(other.ok());
    Start(*db);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(c.releaseAfter));
        other.Release();
    });
    const auto write = [&] {
        if (c.inTransaction) ws().BeginTrans();
        db->Execute("UPDATE CLIENTES SET Nombre = ? WHERE Codigo = ?", {"Ana María", 1});
        if (c.inTransaction) ws().CommitTrans();
    };
    if (c.made) {
        write();
    } else {
        try {
            write();
            ADD_FAILURE() << "the write was made before the verdict";
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.Number(), dao::err::General);
            EXPECT_TRUE(e.Description().contains("no se ha hecho el cambio"))
                << e.Description().toStdString();
        }
        EXPECT_FALSE(ws().InTransaction());
        EXPECT_EQ(dao::FileCheckVerdict(), dao::CheckVerdict::Pending);
    }
    release.join();
    EXPECT_GE(pointer, 1);
    if (!c.made) {
        EXPECT_NE(Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = 1"), "Ana María");
        ASSERT_EQ(dao::WaitFileCheck(10000), dao::CheckVerdict::Sound);
        write();
    }
    EXPECT_EQ(Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = 1"), "Ana María");
    RunEvents();
    EXPECT_EQ(damageTold, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FileCheckWaitTest,
    ::testing::Values(WaitCase{"VerdictWithinTheWait", 10000, 300, true, false},
                      WaitCase{"VerdictWithinTheWaitInATransaction", 10000, 300, true, true},
                      WaitCase{"VerdictAfterTheWait", 100, 600, false, false},
                      WaitCase{"VerdictAfterTheWaitInATransaction", 100, 600, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A check kept from reading the file longer than it waits for a lock cannot vouch for it:
// a write is refused as not checked (not as damaged), nothing kept, and that is told once.
TEST_F(FileCheckTest, AFileTheCheckCannotReadTakesNoWrite) {
    ws().SetLockWait(100);
    auto db = Open();
    ReadersKeptOut other(Path());
    ASSERT_TRUE(other.ok());
    Start(*db);
    ASSERT_EQ(dao::WaitFileCheck(10000), dao::CheckVerdict::Damaged);
    other.Release();
    try {
        db->Execute("UPDATE CLIENTES SET Nombre = ? WHERE Codigo = ?", {"Ana María", 1});
        ADD_FAILURE() << "a write was made on a file not checked";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.Number(), dao::err::Locked);
        EXPECT_TRUE(e.Description().contains("No se ha podido comprobar"))
            << e.Description().toStdString();
    }
    EXPECT_NE(Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = 1"), "Ana María");
    RunEvents();
    EXPECT_EQ(damageTold, 1);
    EXPECT_EQ(toldNumber, dao::err::Locked);
}

// A check stopped before its verdict keeps no write waiting and tells nothing.
TEST_F(FileCheckTest, AStoppedCheckHoldsNoWriteAndTellsNothing) {
    ws().SetLockWait(5000);
    auto db = Open();
    ReadersKeptOut other(Path());
    ASSERT_TRUE(other.ok());
    Start(*db);
    dao::StopFileCheck();
    EXPECT_EQ(dao::FileCheckVerdict(), dao::CheckVerdict::None);
    other.Release();
    db->Execute("UPDATE CLIENTES SET Nombre = ? WHERE Codigo = ?", {"Ana María", 1});
    EXPECT_EQ(Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = 1"), "Ana María");
    RunEvents();
    EXPECT_EQ(damageTold, 0);
}

}  // namespace
}  // namespace daotest
