// The generator of the supplied files: a script becomes a data file or nothing, and the
// compiled-in texts come out exactly as the catalogue holds them.

#include "DaoFixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace daotest {
namespace {

struct TextoCompilado {
    int numero;
    const char16_t* texto;
};

// Generated at build time from TextosPrueba.sql by mkdata.
constexpr TextoCompilado kTextos[] = {
#include "TextosPrueba.inc"
};

TEST(MkdataBuiltinTest, TextsSurviveTheRoundTripThroughCpp) {
    const std::vector<std::pair<int, QString>> want = {
        {1, ""},
        {3, "barra \\ invertida \\n sin escape"},
        {7, QString::fromUtf8("Ñandú, €, 😀 y ¿?"
                              "?=?")},
        {12, QString::fromUtf8("línea uno\nlínea dos\r\tfin")},
        {25, QString::fromUtf8("\x01"
                               "5\x7f")},
        {40, "comillas \"dobles\" y 'simples'"},
        {100, "  espacios  "}};
    // Fatal, because the loop indexes kTextos by the length of the expected list.
    ASSERT_EQ(std::size(kTextos), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(kTextos[i].numero, want[i].first);
        // fromUtf16 without a length reads up to the terminating zero, so a text cut short or run
        // on would show here.
        EXPECT_EQ(QString::fromUtf16(kTextos[i].texto), want[i].second) << want[i].first;
    }
}

class MkdataTest : public DaoTest {
  protected:
    // Runs mkdata in the test's current directory, so relative names refer to the working folder.
    // A crash gives -1, which cannot be taken for the success code 0. The error text is read only
    // once the process has ended, so it is complete.
    int Run(const QStringList& args, QString* errors = nullptr) {
        QProcess p;
        p.start(QStringLiteral(MKDATA_PATH), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        if (errors) *errors = QString::fromLocal8Bit(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    void Write(const QString& name, const QByteArray& text) { workdir().WriteBytes(name, text); }
};

TEST_F(MkdataTest, BuildMakesTheFileInOneGo) {
    Write("in.sql",
          "CREATE TABLE T (v VARCHAR(5) COLLATE ES);\n"
          "INSERT INTO T VALUES ('MUÑOZ');\n");
    // Not a database at all: the build has to replace the old file, since opening it and adding to
    // it could not work.
    Write("Out.mdb", "an older file");
    ASSERT_EQ(Run({"build", "Out.mdb", "in.sql"}), 0);
    auto db = dao::Workspace::Default().OpenDatabase("Out.mdb", true);
    // The lower-case search finds MUÑOZ only if the column kept its ES collation in the file
    // built.
    EXPECT_EQ(db->OpenRecordset("SELECT * FROM T WHERE v = ?", {"muñoz"})->RecordCount(), 1);
}

TEST_F(MkdataTest, FailingScriptLeavesNoFileAndSaysWhere) {
    Write("in.sql",
          "CREATE TABLE T (v INTEGER);\n"
          "INSERT INTO T VALUES (1);\n"
          "\n"
          "INSERT INTO Nada VALUES (2);\n");
    // After a failed build even this older file must be gone, so that nobody mistakes it for the
    // result of the new script.
    Write("Out.mdb", "an older file");
    QString errors;
    EXPECT_NE(Run({"build", "Out.mdb", "in.sql"}, &errors), 0);
    EXPECT_TRUE(errors.contains("4")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("Nada")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists("Out.mdb"));
    // The full listing also catches a temporary file left behind under another name. Clinica.mdb
    // is there from SetUp.
    EXPECT_EQ(QDir::current().entryList(QDir::Files, QDir::Name),
              QStringList({"Clinica.mdb", "in.sql"}));
}

TEST_F(MkdataTest, BuiltinRewritesTheFragmentOnlyWhenItChanges) {
    Write("in.sql",
          "CREATE TABLE \"Español\" (Numero SMALLINT, mensaje TEXT);\n"
          "INSERT INTO \"Español\" VALUES (2, 'dos'), (1, 'uno');\n");
    ASSERT_EQ(Run({"builtin", "in.sql", "Español", "out/Textos.inc"}), 0);
    const QByteArray first = workdir().ReadBytes("out/Textos.inc");
    // The rows were inserted as 2, 1 and must come out sorted by number. Only the end is compared,
    // so text ahead of the entries does not matter.
    EXPECT_TRUE(first.endsWith("{1, u\"uno\"},\n{2, u\"dos\"},\n")) << first.toStdString();

    // Moving the file's time back a day makes a rewrite visible even when the contents are
    // identical and both runs fall within the same moment.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    {
        // ReadWrite keeps the contents, where WriteOnly would truncate them; the block closes the
        // file before mkdata runs again.
        QFile f("out/Textos.inc");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(Run({"builtin", "in.sql", "Español", "out/Textos.inc"}), 0);
    EXPECT_EQ(QFileInfo("out/Textos.inc").lastModified(), old);

    Write("in.sql",
          "CREATE TABLE \"Español\" (Numero SMALLINT, mensaje TEXT);\n"
          "INSERT INTO \"Español\" VALUES (1, 'otro');\n");
    ASSERT_EQ(Run({"builtin", "in.sql", "Español", "out/Textos.inc"}), 0);
    EXPECT_TRUE(workdir().ReadBytes("out/Textos.inc").endsWith("{1, u\"otro\"},\n"));
}

TEST_F(MkdataTest, BuiltinRefusesWhatCannotBecomeATextList) {
    Write("in.sql",
          "CREATE TABLE A (Numero SMALLINT, mensaje TEXT);\n"
          "INSERT INTO A VALUES (1, NULL);\n"
          "CREATE TABLE B (Numero TEXT, mensaje TEXT);\n"
          "INSERT INTO B VALUES ('uno', 'x');\n");
    // A holds a Null text, B has a number column holding 'uno', and C does not exist. Each must
    // fail with a message and write no output.
    for (const char* table : {"A", "B", "C"}) {
        QString errors;
        EXPECT_NE(Run({"builtin", "in.sql", table, "T.inc"}, &errors), 0) << table;
        EXPECT_FALSE(errors.isEmpty());
        EXPECT_FALSE(QFile::exists("T.inc"));
    }
}

}  // namespace
}  // namespace daotest
