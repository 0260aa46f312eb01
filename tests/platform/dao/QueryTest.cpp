// Query recordsets and Execute: bound parameters, snapshots, forward-only streams, joins,
// and the refusals that keep typed text from ever becoming SQL.

#include "DaoFixture.h"

namespace daotest {
namespace {

// Runs SQL against the clinic fixture and compares rows, positions, counts and error numbers with
// known values. OpenRecordset is asked for a snapshot by default, or for a forward-only stream or
// a table by type; the tests of stream decoding walk a snapshot of the same SQL beside the stream
// and take its values as the reference. Where a statement that would change data must be refused,
// a later count or table check shows that it did not run. Steps inside a test depend on their
// order, since later expectations use the row position or the data that earlier lines left.
class QueryTest : public DaoTest {};

TEST_F(QueryTest, SnapshotHoldsEveryRowAndMovesBothWays) {
    auto db = Open();
    auto rs = db->OpenRecordset("SELECT Codigo, Apellidos FROM clientes ORDER BY Apellidos");
    EXPECT_EQ(rs->Type(), dao::RecordsetType::Snapshot);
    EXPECT_EQ(rs->RecordCount(), 6);
    rs->MoveLast();
    EXPECT_EQ(rs->Fields("codigo").Value(), 2);  // ÁLVAREZ: accents are not folded
    rs->MovePrevious();
    EXPECT_EQ(rs->Fields(0).Value(), 4);
    rs->MoveFirst();
    // Codes walks the recordset to its end, which is why the field read that follows finds no
    // current record.
    EXPECT_EQ(Codes(*rs), (std::vector<int>{6, 3, 5, 1, 4, 2}));
    ExpectDaoError(dao::err::NoCurrentRecord, [&] { rs->Fields(1).Value(); });

    // A snapshot is a copy: it only reads.
    rs->MoveFirst();
    // The cursor is on a row again here, so the refusal is about the recordset's type and not
    // about a missing record.
    ExpectDaoError(dao::err::ReadOnly, [&] { rs->Edit(); });
    ExpectDaoError(dao::err::ReadOnly, [&] { rs->AddNew(); });
    ExpectDaoError(dao::err::ReadOnly, [&] { rs->Delete(); });
    ExpectDaoError(dao::err::NotSupported, [&] { rs->SetIndex("PrimaryKey"); });
}

TEST_F(QueryTest, EmptySnapshotIsAtBothEnds) {
    auto db = Open();
    auto rs = db->OpenRecordset("SELECT * FROM CLIENTES WHERE Codigo = ?", {99});
    EXPECT_TRUE(rs->Eof());
    EXPECT_TRUE(rs->Bof());
    EXPECT_EQ(rs->RecordCount(), 0);
    // Moving to the first row of an empty result is no error: the recordset simply stays at its
    // end, so callers may do it without testing for rows.
    rs->MoveFirst();
    EXPECT_TRUE(rs->Eof());
}

TEST_F(QueryTest, BareTableNameReadsTheWholeTable) {
    // The text may be a plain table name instead of a SELECT, in any case of letters. Without a
    // type it still reads the rows; the explicit Table type below must come back as a real table
    // recordset, not a snapshot.
    auto db = Open();
    EXPECT_EQ(db->OpenRecordset("especies")->RecordCount(), 3);
    auto table = db->OpenRecordset("Razas", {}, dao::RecordsetType::Table);
    EXPECT_EQ(table->Type(), dao::RecordsetType::Table);
}

TEST_F(QueryTest, ForwardOnlyStreamsRowByRow) {
    auto db = Open();
    db->ExecuteScript(R"(
        CREATE TABLE Muchos (n INTEGER, t VARCHAR(20) COLLATE ES);
        WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 5000)
        INSERT INTO Muchos SELECT n, 'fila ' || n FROM c;
    )");
    auto rs = db->OpenRecordset("SELECT n, t FROM Muchos WHERE n > ? ORDER BY n", {10},
                                dao::RecordsetType::ForwardOnly);
    EXPECT_EQ(rs->Type(), dao::RecordsetType::ForwardOnly);
    // The two fields are fetched once, before the loop, and must follow the stream from row to
    // row. A Field that kept the value of the row it was taken on would fail at the second row.
    const dao::Field n = rs->Fields(0);
    const dao::Field t = rs->Fields("T");
    long count = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        ++count;
        // The filter drops 1 to 10, so the first row has count 1 and n 11, and the last has count
        // 4990 and n 5000.
        const int want = 10 + static_cast<int>(count);
        ASSERT_EQ(n.Value(), want);
        ASSERT_EQ(t.Text(), QStringLiteral("fila %1").arg(want));
    }
    EXPECT_EQ(count, 4990);
    EXPECT_EQ(rs->RecordCount(), 4990);
    // The stream is at its end now. One more step forward is a missing record, while the backward
    // and jumping moves below are refused as unsupported.
    ExpectDaoError(dao::err::NoCurrentRecord, [&] { rs->MoveNext(); });
    ExpectDaoError(dao::err::NotSupported, [&] { rs->MoveLast(); });
    ExpectDaoError(dao::err::NotSupported, [&] { rs->MovePrevious(); });
    ExpectDaoError(dao::err::NotSupported, [&] { rs->MoveFirst(); });
    ExpectDaoError(dao::err::ReadOnly, [&] { rs->AddNew(); });
}

// The forward-only stream decodes stored text itself: it must read every stored value as
// the snapshot (which goes through the value) does, broken bytes and a BOM included, and
// give numbers, dates and Null the text of their value.
TEST_F(QueryTest, ForwardOnlyTextIsTheTextOfTheValue) {
    auto db = Open();
    // SQLite's CAST from a blob to TEXT does not check the bytes, which is how ill-formed text
    // gets into the table. Column x has no declared type, so each value in it keeps its own kind.
    db->ExecuteScript(R"(
        CREATE TABLE Textos (n INTEGER, t VARCHAR(40), f DATE, x);
        INSERT INTO Textos VALUES (1, 'GARCÍA MUÑOZ, Íñigo', '2001-02-03', 'ÑÚ');
        INSERT INTO Textos VALUES (2, '', '2001-02-03 10:11', 7);
        INSERT INTO Textos VALUES (3, NULL, NULL, NULL);
        INSERT INTO Textos VALUES (4, CAST(X'EFBBBF616263' AS TEXT), 'no es fecha', 2.5);
        INSERT INTO Textos VALUES (5, CAST(X'61EFBBBF62' AS TEXT), 20010203, X'00');
        INSERT INTO Textos VALUES (6, CAST(X'C3' AS TEXT), CAST(X'C328' AS TEXT), '€ y 😀');
        INSERT INTO Textos VALUES (7, CAST(X'E282AC41C0AFFF' AS TEXT), '', CAST(X'EDA080' AS TEXT));
        INSERT INTO Textos VALUES (8, CAST(X'C3A9CC81F09F9880C2' AS TEXT), 5, 'a');
    )");
    const QString sql = QStringLiteral("SELECT n, t, f, x FROM Textos ORDER BY n");
    auto snapshot = db->OpenRecordset(sql);
    auto stream = db->OpenRecordset(sql, {}, dao::RecordsetType::ForwardOnly);
    int rows = 0;
    // Both recordsets advance together, and ORDER BY n makes their rows pair up. The stream ends
    // the loop; the Eof check inside catches a snapshot that runs out first, and the final row
    // count catches both stopping early.
    for (; !stream->Eof(); stream->MoveNext(), snapshot->MoveNext()) {
        ++rows;
        ASSERT_FALSE(snapshot->Eof());
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << rows << ", column " << column);
            const QVariant value = snapshot->Fields(column).Value();
            // Null gives an empty text. QString compares null and empty strings as equal, so this
            // does not tell a Null from a stored ''.
            const QString want = value.isValid() ? value.toString() : QString();
            EXPECT_EQ(stream->Fields(column).Text(), want);
            // The prefix shows that the value is added after what the string holds and does not
            // replace it.
            QString appended = QStringLiteral("ante ");
            stream->Fields(column).AppendText(appended);
            EXPECT_EQ(appended, QStringLiteral("ante ") + want);
            // The UTF-8 that a list loads: the same text, always well formed.
            std::string utf8 = "ante ";
            stream->Fields(column).AppendUtf8(utf8);
            EXPECT_EQ(utf8, "ante " + want.toStdString());
            // Skips the five bytes of "ante " and converts back, so the bytes must survive the
            // round trip.
            EXPECT_EQ(QString::fromStdString(utf8.substr(5)), want);
            EXPECT_EQ(stream->Fields(column).IntValue(), value.toInt());
            // Text that is no number or date is compared too: QVariant gives 0 and an invalid
            // QDate for it, and two invalid dates are equal.
            EXPECT_EQ(stream->Fields(column).DateValue(), value.toDate());
        }
    }
    EXPECT_EQ(rows, 8);
    // Past the last row every direct reader must refuse, as none of them goes through Value.
    ExpectDaoError(dao::err::NoCurrentRecord, [&] { stream->Fields(1).Text(); });
    QString out;
    ExpectDaoError(dao::err::NoCurrentRecord, [&] { stream->Fields(1).AppendText(out); });
    std::string utf8;
    ExpectDaoError(dao::err::NoCurrentRecord, [&] { stream->Fields(1).AppendUtf8(utf8); });
    ExpectDaoError(dao::err::NoCurrentRecord, [&] { stream->Fields(0).IntValue(); });
    ExpectDaoError(dao::err::NoCurrentRecord, [&] { stream->Fields(2).DateValue(); });
}

// A whole number read without a variant is the number the variant gives: Yes/No fields,
// numbers past an int, text and Null included.
TEST_F(QueryTest, ForwardOnlyIntValueIsTheValueAsInt) {
    auto db = Open();
    db->ExecuteScript(R"(
        CREATE TABLE Numeros (n INTEGER, s SMALLINT, b BIT, d DOUBLE, t VARCHAR(10), x);
        INSERT INTO Numeros VALUES (1, 7, -1, 2.75, '42', 5);
        INSERT INTO Numeros VALUES (2147483647, -32768, 0, -1.5, 'no', 3000000000);
        INSERT INTO Numeros VALUES (NULL, NULL, NULL, NULL, NULL, NULL);
        INSERT INTO Numeros VALUES (-2147483648, 1, 1, 1e12, ' 9 ', -3000000000);
    )");
    // There is no ORDER BY: the rows pair up because both recordsets run the same scan over an
    // unchanged table.
    const QString sql = QStringLiteral("SELECT * FROM Numeros");
    auto snapshot = db->OpenRecordset(sql);
    auto stream = db->OpenRecordset(sql, {}, dao::RecordsetType::ForwardOnly);
    int rows = 0;
    for (; !stream->Eof(); stream->MoveNext(), snapshot->MoveNext(), ++rows) {
        for (int column = 0; column < 6; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << rows << ", column " << column);
            // The expected number is whatever QVariant::toInt makes of the value, with its own
            // rules: a double of 2.75, for instance, rounds to 3 and is not cut to 2.
            EXPECT_EQ(stream->Fields(column).IntValue(), snapshot->Fields(column).Value().toInt());
        }
    }
    EXPECT_EQ(rows, 4);
}

TEST_F(QueryTest, JoinsWork) {
    auto db = Open();
    // LEFT JOIN keeps a species without breeds, and count(r.Raza) skips the Null it brings, so
    // HURÓN gets 0; count(*) would give 1.
    auto rs = db->OpenRecordset(
        "SELECT e.especie, count(r.Raza) AS razas FROM Especies e "
        "LEFT JOIN Razas r ON r.especie = e.especie GROUP BY e.especie ORDER BY e.especie");
    std::vector<std::pair<QString, int>> rows;
    for (; !rs->Eof(); rs->MoveNext())
        rows.emplace_back(rs->Fields("especie").Text(), rs->Fields("razas").Value().toInt());
    EXPECT_EQ(rows,
              (std::vector<std::pair<QString, int>>{{"GATO", 2}, {"HURÓN", 0}, {"PERRO", 3}}));
}

TEST_F(QueryTest, TypedTextIsAlwaysAParameter) {
    auto db = Open();
    // Spliced into the SQL, the quote would end the literal and the DROP would follow. Bound, it
    // is a surname nobody has, and then a note stored character for character.
    const QString hostile = "x'; DROP TABLE CLIENTES; --";
    EXPECT_TRUE(db->OpenRecordset("SELECT * FROM CLIENTES WHERE Apellidos = ?", {hostile})->Eof());
    EXPECT_EQ(db->Execute("UPDATE CLIENTES SET Notas = ? WHERE Codigo = ?", {hostile, 1}), 1);
    EXPECT_EQ(Stored("SELECT Notas FROM CLIENTES WHERE Codigo = 1"), hostile);
    EXPECT_TRUE(db->HasTable("CLIENTES"));

    // More than one statement in a query text is refused, and none of it runs.
    ExpectDaoError(dao::err::General,
                   [&] { db->Execute("UPDATE CLIENTES SET Nombre = 'z'; DROP TABLE GENERAL"); });
    // Each half of the refused text is checked: the table for the DROP, the count for the UPDATE,
    // which would show if the refusal came after the first statement had run.
    EXPECT_TRUE(db->HasTable("GENERAL"));
    EXPECT_EQ(Stored("SELECT count(*) FROM CLIENTES WHERE Nombre = 'z'"), 0);
    // A trailing semicolon or comment is one statement still.
    EXPECT_EQ(db->OpenRecordset("SELECT 1; -- fin")->RecordCount(), 1);

    ExpectDaoError(dao::err::TooFewParameters,
                   [&] { db->OpenRecordset("SELECT * FROM CLIENTES WHERE Codigo = ?"); });
    // The same error covers the opposite mismatch, a value with no placeholder to take it. The
    // DELETE has no WHERE, so the count of 6 below proves that the refusal comes before execution.
    ExpectDaoError(dao::err::TooFewParameters, [&] { db->Execute("DELETE FROM CLIENTES", {1}); });
    EXPECT_EQ(Stored("SELECT count(*) FROM CLIENTES"), 6);
}

TEST_F(QueryTest, ExecuteReturnsRowsAffected) {
    auto db = Open();
    EXPECT_EQ(db->Execute("UPDATE CLIENTES SET Visitas = 9 WHERE Apellidos LIKE ?", {"A%"}),
              1);  // alvarez; ÁLVAREZ begins with another letter
    // Comparison ignores case: 'perro' removes the three breeds that belong to PERRO.
    EXPECT_EQ(db->Execute("DELETE FROM Razas WHERE especie = ?", {"perro"}), 3);
    // Must follow the DELETE: SQLite's own change counter is left alone by CREATE TABLE and would
    // still say 3, whereas Execute has to return 0.
    EXPECT_EQ(db->Execute("CREATE TABLE Nueva (x INTEGER)"), 0);
    EXPECT_EQ(db->Execute("DELETE FROM Razas WHERE especie = ?", {"nadie"}), 0);
    // A change refused by a related-records rule changes nothing.
    ExpectDaoError(dao::err::RelatedRecords,
                   [&] { db->Execute("DELETE FROM Especies WHERE especie = 'GATO'"); });
    // The rule holds from the other side as well: a breed cannot name a species that does not
    // exist, just as GATO cannot go while breeds refer to it.
    ExpectDaoError(dao::err::RelatedRecords,
                   [&] { db->Execute("INSERT INTO Razas VALUES ('LORO', 'GRIS')"); });
    EXPECT_EQ(Stored("SELECT count(*) FROM Especies"), 3);
}

TEST_F(QueryTest, EngineFailuresComeOutAsDaoErrors) {
    auto db = Open();
    ExpectDaoError(dao::err::General, [&] { db->OpenRecordset("SELEC * FROM CLIENTES"); });
    ExpectDaoError(dao::err::General, [&] { db->OpenRecordset("SELECT Nada FROM CLIENTES"); });
    // A missing table has its own error number, unlike a missing column or a syntax error, which
    // are both General.
    ExpectDaoError(dao::err::TableNotFound, [&] { db->OpenRecordset("SELECT * FROM Nada"); });
    ExpectDaoError(dao::err::General, [&] { db->Execute(""); });
    // A recordset only reads; changes go through Execute.
    ExpectDaoError(dao::err::NotSupported, [&] { db->OpenRecordset("DELETE FROM CLIENTES"); });
    EXPECT_EQ(Stored("SELECT count(*) FROM CLIENTES"), 6);
    // The throw itself is already expected above; this second run looks at the message, which must
    // name the unknown column and read the same through what(), as UTF-8.
    try {
        db->OpenRecordset("SELECT Nada FROM CLIENTES");
    } catch (const dao::DaoError& e) {
        EXPECT_TRUE(e.Description().contains("Nada")) << e.Description().toStdString();
        EXPECT_EQ(QString::fromUtf8(e.what()), e.Description());
    }
}

}  // namespace
}  // namespace daotest
