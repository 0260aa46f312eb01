// Text is compared without regard to case, Spanish letters included, but accents are
// kept apart: in WHERE conditions, LIKE, ORDER BY and unique indexes alike.

#include "DaoFixture.h"

namespace daotest {
namespace {

// Checks the program's text rules as SQL sees them, through the ES collation and the LIKE
// operator. Some tests make a small table T whose column is declared COLLATE ES, others use the
// unique key of Especies, and the wildcard tests need no table at all. Equality and wildcards are
// driven by tables of cases, each run on its own handle.
class TextComparisonTest : public DaoTest {};

struct Comparison {
    const char* a;
    const char* b;
    bool equal;
};

class EqualityTest : public TextComparisonTest, public ::testing::WithParamInterface<Comparison> {};

TEST_P(EqualityTest, ComparesLikeTheScreensExpect) {
    const Comparison& c = GetParam();
    auto db = Open();
    // The collation belongs to the column, and = takes it from there. Without it SQLite would
    // compare the bytes, and "MUÑOZ" would differ from "muñoz".
    db->Execute("CREATE TABLE T (v VARCHAR(50) COLLATE ES)");
    db->Execute("INSERT INTO T VALUES (?)", {QString::fromUtf8(c.a)});
    // T holds only the row with a, so the count of rows that match b is 1 or 0.
    const auto count = [&](const char* sql) {
        return db->OpenRecordset(sql, {QString::fromUtf8(c.b)})->RecordCount();
    };
    EXPECT_EQ(count("SELECT * FROM T WHERE v = ?"), c.equal ? 1 : 0);
    // With no wildcard in b, LIKE has to agree with =. SQLite's built-in LIKE folds only ASCII
    // letters, so the Ñ and Á cases would fail with it.
    EXPECT_EQ(count("SELECT * FROM T WHERE v LIKE ?"), c.equal ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EqualityTest,
    ::testing::Values(Comparison{"MUÑOZ", "muñoz", true}, Comparison{"ÁLVAREZ", "álvarez", true},
                      Comparison{"Çelik", "çELIK", true}, Comparison{"GÜELL", "güell", true},
                      Comparison{"García", "GARCÍA", true}, Comparison{"ALVAREZ", "álvarez", false},
                      Comparison{"MUNOZ", "muñoz", false}, Comparison{"Perez", "Pérez", false},
                      Comparison{"ab", "abc", false}, Comparison{"", "", true}));

struct LikeCase {
    const char* text;
    const char* pattern;
    bool matches;
};

class LikeTest : public TextComparisonTest, public ::testing::WithParamInterface<LikeCase> {};

TEST_P(LikeTest, WildcardsWorkOnCharacters) {
    const LikeCase& c = GetParam();
    auto db = Open();
    // Text and pattern are both bound, so quotes in a case need no care. The doubled backslash is
    // a single one in the SQL; it makes the next wildcard literal, so 100\% matches "100%" but not
    // "1000".
    auto rs = db->OpenRecordset("SELECT ? LIKE ? ESCAPE '\\'",
                                {QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)});
    EXPECT_EQ(rs->Fields(0).Value().toInt(), c.matches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LikeTest,
    ::testing::Values(LikeCase{"MUÑOZ", "mu%", true}, LikeCase{"MUÑOZ", "%ñoz", true},
                      LikeCase{"MUÑOZ", "mu_oz", true},  // ñ is one character
                      LikeCase{"MUÑOZ", "mu__oz", false}, LikeCase{"MUÑOZ", "%", true},
                      LikeCase{"", "%", true}, LikeCase{"", "_", false},
                      LikeCase{"ÁLVAREZ", "á%", true}, LikeCase{"ÁLVAREZ", "a%", false},
                      LikeCase{"PEREZ PEREZ", "%rez", true}, LikeCase{"abcabd", "%ab_", true},
                      LikeCase{"abcabe", "%abd", false}, LikeCase{"100%", "100\\%", true},
                      LikeCase{"1000", "100\\%", false}, LikeCase{"a_b", "a\\_b", true},
                      LikeCase{"axb", "a\\_b", false}));

TEST_F(TextComparisonTest, LikeWithoutEscapeAndWithNull) {
    auto db = Open();
    EXPECT_EQ(db->OpenRecordset("SELECT 'a%' LIKE 'A%'")->Fields(0).Value(), 1);
    // LIKE on Null gives Null, neither 1 nor 0, and it arrives as an invalid QVariant.
    EXPECT_FALSE(db->OpenRecordset("SELECT NULL LIKE 'a'")->Fields(0).Value().isValid());
    // ESCAPE takes exactly one character.
    ExpectDaoError(dao::err::General,
                   [&] { db->OpenRecordset("SELECT 'a' LIKE 'a' ESCAPE 'xy'"); });
}

TEST_F(TextComparisonTest, UniqueIndexTakesCaseVariantsAsDuplicates) {
    auto db = Open();
    ExpectDaoError(dao::err::Duplicate,
                   [&] { db->Execute("INSERT INTO Especies VALUES (?)", {"gato"}); });
    // Only case differs from the stored HURÓN, the accented Ó included, so the unique key refuses
    // it.
    ExpectDaoError(dao::err::Duplicate,
                   [&] { db->Execute("INSERT INTO Especies VALUES (?)", {"hurÓn"}); });
    // An accent makes another name.
    EXPECT_EQ(db->Execute("INSERT INTO Especies VALUES (?)", {"HURON"}), 1);
}

TEST_F(TextComparisonTest, OrderIsCaseBlindAndTotal) {
    auto db = Open();
    db->Execute("CREATE TABLE T (v VARCHAR(20) COLLATE ES)");
    for (const char* v : {"z", "b", "nu", "A", "Z", "a", "NU"})
        db->Execute("INSERT INTO T VALUES (?)", {QString::fromUtf8(v)});
    // A and a are equal under ES, so SQLite could return them in either order. The BINARY key
    // settles such ties with capitals first: "nu" went in before "NU" but comes out after it.
    auto rs = db->OpenRecordset("SELECT v FROM T ORDER BY v, v COLLATE BINARY");
    QStringList got;
    for (; !rs->Eof(); rs->MoveNext()) got << rs->Fields(0).Text();
    // Case alone never separates two names.
    EXPECT_EQ(got, QStringList({"A", "a", "b", "NU", "nu", "Z", "z"}));
}

}  // namespace
}  // namespace daotest
