// Table recordsets: opening by name, indexes, Seek, moves, and the changes AddNew, Edit,
// Update, CancelUpdate and Delete make.

#include "DaoFixture.h"

#include <QFile>

namespace daotest {
namespace {

using dao::err::Duplicate;
using dao::err::ItemNotFound;
using dao::err::NoCurrentRecord;
using dao::err::TableNotFound;
using dao::err::UpdateWithoutEdit;

// Exercises a recordset opened on a whole table, mostly on the fixture's six clients. SetIndex
// chooses the order, Seek and the moves set the current record within it, and AddNew or Edit opens
// a buffer that Update writes or CancelUpdate drops. Many tests check a change twice, once through
// the recordset and once through Stored, which asks the file itself. The seek tests are driven by
// a table of cases, with an index on one column or on two.
class TableRecordsetTest : public DaoTest {};

TEST_F(TableRecordsetTest, OpensTablesByNameInAnyCase) {
    auto db = Open();
    for (const char* name :
         {"CLIENTES", "clientes", "Clientes", "Años-Ñandú", "AÑOS-ÑANDÚ", "años-ñandú"}) {
        SCOPED_TRACE(name);
        auto rs = db->OpenTable(QString::fromUtf8(name));
        EXPECT_FALSE(rs->Eof());
        EXPECT_EQ(rs->Type(), dao::RecordsetType::Table);
    }
    // No table of this name is in the fixture file, so opening it fails and does not create it.
    ExpectDaoError(TableNotFound, [&] { db->OpenTable("REGISTRO"); });
    // A table is not its own name with a letter missing, nor the engine's own tables.
    ExpectDaoError(TableNotFound, [&] { db->OpenTable("Años-Ñand"); });
    ExpectDaoError(TableNotFound, [&] { db->OpenTable("sqlite_sequence"); });
}

TEST_F(TableRecordsetTest, SetIndexMatchesTheNameInAnyCase) {
    auto db = Open();
    auto rs = db->OpenTable("Años-Ñandú");
    for (const char* name : {"PrimaryKey", "primaryKey", "PRIMARYKEY"}) {
        rs->SetIndex(name);
        rs->Seek("=", 8);
        EXPECT_FALSE(rs->NoMatch()) << name;
        EXPECT_EQ(rs->Fields("mensaje").Text(), "Quelvar");
    }
    // Index() gives the name as the file spells it, not as the last SetIndex call did, which was
    // "PRIMARYKEY".
    EXPECT_EQ(rs->Index(), "primaryKey");
    ExpectDaoError(ItemNotFound, [&] { rs->SetIndex("Numero"); });
    // An index is named without its table, so the qualified form is not found.
    ExpectDaoError(ItemNotFound, [&] { rs->SetIndex("Años-Ñandú.primaryKey"); });
}

TEST_F(TableRecordsetTest, DeclaredPrimaryKeyIsReachableAsPrimaryKey) {
    auto db = Open();
    auto rs = db->OpenTable("Vacio");
    rs->SetIndex("PrimaryKey");
    rs->AddNew();
    rs->Fields("Nombre") = "uno";
    rs->Update();
    // Update goes back to the record that was current before AddNew. The table was empty and had
    // none, so the new row has to be sought by its counter, 1.
    rs->Seek("=", 1);
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Fields("Nombre").Text(), "uno");
}

// One seek and its expected outcome. An invalid key2 seeks on the first column alone. When want1
// and want2 are both invalid the seek must fail; when only want2 is, field2 is not read and may be
// empty.
struct SeekCase {
    const char* table;
    const char* index;
    const char* comparison;
    QVariant key1;
    QVariant key2;
    // The row found, by its first key column and its second, or nothing for NoMatch.
    const char* field1;
    const char* field2;
    QVariant want1;
    QVariant want2;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe a
// failing case, so it has to stay in the namespace of SeekCase. A key that was not given prints as
// nothing.
void PrintTo(const SeekCase& c, std::ostream* os) {
    *os << c.table << "." << c.index << " " << c.comparison << " "
        << c.key1.toString().toStdString() << " " << c.key2.toString().toStdString();
}

class SeekTest : public DaoTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(SeekTest, FindsTheRowInIndexOrder) {
    const SeekCase& c = GetParam();
    auto db = Open();
    auto rs = db->OpenTable(c.table);
    rs->SetIndex(c.index);
    // "=", ">" and ">=" stop at the first row that fits, "<" and "<=" at the last. "<" with "b" on
    // Apellidos therefore gives alvarez (3), not the Null row (6). With one key on the two-column
    // index, all rows sharing that first value count as equal: "=" PERRO gives BÓXER, "<=" PERRO
    // gives MASTÍN, and ">" GATO passes both cats and gives BÓXER.
    rs->Seek(c.comparison, c.key1, c.key2);
    if (!c.want1.isValid() && !c.want2.isValid()) {
        EXPECT_TRUE(rs->NoMatch());
        // No current record after a failed seek.
        ExpectDaoError(NoCurrentRecord, [&] { rs->Fields(c.field1).Value(); });
        return;
    }
    // Stops the case here, since reading a field without a current record would raise an error and
    // hide the real failure.
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(rs->Fields(c.field1).Value(), c.want1);
    // One-column cases leave want2 invalid. In the two-column cases this tells apart rows with the
    // same first value, such as the three PERRO rows.
    if (c.want2.isValid()) {
        EXPECT_EQ(rs->Fields(c.field2).Value(), c.want2);
    }
}

// Apellidos in index order: Null (6), alvarez (3), BARRIOS (5), MUÑOZ (1), Pérez (4),
// ÁLVAREZ (2): case is folded, accents are not, and Null comes first.
INSTANTIATE_TEST_SUITE_P(
    OneKey, SeekTest,
    ::testing::Values(SeekCase{"CLIENTES", "PrimaryKey", "=", 4, {}, "Codigo", "", 4, {}},
                      SeekCase{"CLIENTES", "PrimaryKey", "=", 99, {}, "Codigo", "", {}, {}},
                      SeekCase{"CLIENTES", "PrimaryKey", ">=", 99, {}, "Codigo", "", {}, {}},
                      SeekCase{"CLIENTES", "PrimaryKey", "<", 3, {}, "Codigo", "", 2, {}},
                      SeekCase{"CLIENTES", "Apellidos", "=", "muñoz", {}, "Codigo", "", 1, {}},
                      SeekCase{"CLIENTES", "Apellidos", "=", "Muñoz", {}, "Codigo", "", 1, {}},
                      SeekCase{"CLIENTES", "Apellidos", "=", "álvarez", {}, "Codigo", "", 2, {}},
                      SeekCase{"CLIENTES", "Apellidos", "=", "ALVAREZ", {}, "Codigo", "", 3, {}},
                      SeekCase{"CLIENTES", "Apellidos", "=", "MUNOZ", {}, "Codigo", "", {}, {}},
                      SeekCase{"CLIENTES", "Apellidos", ">=", "b", {}, "Codigo", "", 5, {}},
                      SeekCase{"CLIENTES", "Apellidos", ">=", "barrios", {}, "Codigo", "", 5, {}},
                      SeekCase{"CLIENTES", "Apellidos", ">", "barrios", {}, "Codigo", "", 1, {}},
                      SeekCase{"CLIENTES", "Apellidos", ">", "pérez", {}, "Codigo", "", 2, {}},
                      SeekCase{"CLIENTES", "Apellidos", ">", "ÁLVAREZ", {}, "Codigo", "", {}, {}},
                      SeekCase{"CLIENTES", "Apellidos", "<", "b", {}, "Codigo", "", 3, {}},
                      SeekCase{"CLIENTES", "Apellidos", "<=", "muñoz", {}, "Codigo", "", 1, {}},
                      SeekCase{"CLIENTES", "Apellidos", "<=", "zzz", {}, "Codigo", "", 4, {}},
                      SeekCase{"CLIENTES", "Apellidos", "<", "alvarez", {}, "Codigo", "", 6, {}},
                      SeekCase{"CLIENTES", "NIF", "=", "555e", {}, "Codigo", "", 5, {}},
                      SeekCase{
                          "Especies", "PrimaryKey", "=", "hurón", {}, "especie", "", "HURÓN", {}},
                      SeekCase{"Especies", "PrimaryKey", "=", "HURON", {}, "especie", "", {}, {}}));

// Razas in index order: (GATO, PERSA), (GATO, SIAMÉS), (PERRO, BÓXER), (PERRO, GALGO),
// (PERRO, MASTÍN). One key value seeks on the first column alone.
INSTANTIATE_TEST_SUITE_P(
    TwoKeys, SeekTest,
    ::testing::Values(
        SeekCase{"Razas", "PrimaryKey", "=", "perro", "galgo", "especie", "Raza", "PERRO", "GALGO"},
        SeekCase{"Razas", "PrimaryKey", "=", "perro", "mastín", "especie", "Raza", "PERRO",
                 "MASTÍN"},
        SeekCase{"Razas", "PrimaryKey", "=", "PERRO", "MASTIN", "especie", "Raza", {}, {}},
        SeekCase{"Razas", "PrimaryKey", "=", "PERRO", "CANICHE", "especie", "Raza", {}, {}},
        SeekCase{"Razas", "PrimaryKey", "=", "PERRO", {}, "especie", "Raza", "PERRO", "BÓXER"},
        SeekCase{"Razas", "PrimaryKey", ">=", "GATO", "Q", "especie", "Raza", "GATO", "SIAMÉS"},
        SeekCase{"Razas", "PrimaryKey", ">", "GATO", "SIAMÉS", "especie", "Raza", "PERRO", "BÓXER"},
        SeekCase{"Razas", "PrimaryKey", ">", "GATO", {}, "especie", "Raza", "PERRO", "BÓXER"},
        SeekCase{"Razas", "PrimaryKey", ">", "PERRO", "MASTÍN", "especie", "Raza", {}, {}},
        SeekCase{"Razas", "PrimaryKey", "<=", "PERRO", "C", "especie", "Raza", "PERRO", "BÓXER"},
        SeekCase{"Razas", "PrimaryKey", "<=", "PERRO", {}, "especie", "Raza", "PERRO", "MASTÍN"},
        SeekCase{"Razas", "PrimaryKey", "<", "PERRO", "BÓXER", "especie", "Raza", "GATO", "SIAMÉS"},
        SeekCase{"Razas", "PrimaryKey", "<", "PERRO", {}, "especie", "Raza", "GATO", "SIAMÉS"},
        SeekCase{"Razas", "PrimaryKey", "<", "GATO", "PERSA", "especie", "Raza", {}, {}}));

TEST_F(TableRecordsetTest, SeekNeedsAnIndexAndAKnownComparison) {
    auto db = Open();
    auto rs = db->OpenTable("CLIENTES");
    // No index has been set yet, so Seek has no order to search, even though the table has a
    // primary key.
    ExpectDaoError(dao::err::NotSupported, [&] { rs->Seek("=", 1); });
    rs->SetIndex("PrimaryKey");
    ExpectDaoError(dao::err::General, [&] { rs->Seek("==", 1); });
    // The primary key of CLIENTES is Codigo alone, so a second key value has no column to be
    // compared with.
    ExpectDaoError(dao::err::General, [&] { rs->Seek("=", 1, 2); });
}

TEST_F(TableRecordsetTest, MovesFollowTheCurrentIndex) {
    auto db = Open();
    auto rs = db->OpenTable("CLIENTES");
    EXPECT_EQ(Codes(*rs), (std::vector<int>{1, 2, 3, 4, 5, 6}));  // rowid order
    rs->SetIndex("Apellidos");
    // The client without a surname, 6, leads because Null sorts first, and ÁLVAREZ (2) comes last
    // because its accent sets it apart from alvarez (3).
    EXPECT_EQ(Codes(*rs), (std::vector<int>{6, 3, 5, 1, 4, 2}));
    EXPECT_TRUE(rs->Eof());
    // The walk ended past the last row, and that is as far as it goes: another MoveNext is an
    // error and does not simply stay at the end.
    ExpectDaoError(NoCurrentRecord, [&] { rs->MoveNext(); });
    ExpectDaoError(NoCurrentRecord, [&] { rs->Fields("Codigo").Value(); });

    std::vector<int> backwards;
    // MovePrevious from the first row is allowed and sets Bof, which ends the loop. The next one,
    // tried below, has no record to start from.
    for (rs->MoveLast(); !rs->Bof(); rs->MovePrevious())
        backwards.push_back(rs->Fields("Codigo").Value().toInt());
    EXPECT_EQ(backwards, (std::vector<int>{2, 4, 1, 5, 3, 6}));
    ExpectDaoError(NoCurrentRecord, [&] { rs->MovePrevious(); });
    EXPECT_EQ(rs->RecordCount(), 6);

    // A seek puts the recordset at a place in the order that the next moves go on from.
    rs->Seek("=", "barrios");
    // From BARRIOS (5) the next surname is MUÑOZ (1). The two moves back then pass 5 again and end
    // on alvarez (3).
    rs->MoveNext();
    EXPECT_EQ(rs->Fields("Codigo").Value(), 1);
    rs->MovePrevious();
    rs->MovePrevious();
    EXPECT_EQ(rs->Fields("Codigo").Value(), 3);
}

TEST_F(TableRecordsetTest, EmptyTableIsAtBothEnds) {
    auto db = Open();
    auto rs = db->OpenTable("Vacio");
    EXPECT_TRUE(rs->Eof());
    EXPECT_TRUE(rs->Bof());
    EXPECT_EQ(rs->RecordCount(), 0);
    // MoveFirst and MoveLast are accepted on an empty table and leave it at both ends. MoveNext,
    // Edit and Delete need a current record and raise an error.
    rs->MoveFirst();
    rs->MoveLast();
    EXPECT_TRUE(rs->Eof() && rs->Bof());
    ExpectDaoError(NoCurrentRecord, [&] { rs->Fields("Nombre").Text(); });
    ExpectDaoError(NoCurrentRecord, [&] { rs->MoveNext(); });
    ExpectDaoError(NoCurrentRecord, [&] { rs->Edit(); });
    ExpectDaoError(NoCurrentRecord, [&] { rs->Delete(); });
}

TEST_F(TableRecordsetTest, CounterIsKnownAtAddNewAndIsTheRowsNumber) {
    auto db = Open();
    auto rs = db->OpenTable("CLIENTES");
    rs->AddNew();
    const QVariant code = rs->Fields("Codigo").Value();
    // The fixture's codes run from 1 to 6, so the next is 7. It can be read before Update, which
    // lets a caller use the number while the row is still being filled in.
    EXPECT_EQ(code, 7);
    rs->Fields("Nombre") = "Nuevo";
    rs->Fields("Apellidos") = "CLIENTE";
    rs->Update();
    // Looks the row up by the number read earlier, to prove that Update stored the same one.
    EXPECT_EQ(Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = ?", {code}), "Nuevo");
    // A counter cannot be set by hand, not even in a new row.
    ExpectDaoError(dao::err::FieldNotUpdatable, [&] {
        rs->AddNew();
        rs->Fields("Codigo") = 100;
    });
}

TEST_F(TableRecordsetTest, CountersAreNeverReused) {
    {
        auto db = Open();
        auto rs = db->OpenTable("CLIENTES");
        rs->SetIndex("PrimaryKey");
        rs->Seek("=", 6);
        rs->Delete();  // the highest number given so far
        rs->AddNew();
        EXPECT_EQ(rs->Fields("Codigo").Value(), 7);
        // No field was set, so this stores a row holding little more than its counter. It is there
        // to use up number 7.
        rs->Update();
        rs->Seek("=", 7);
        rs->Delete();
    }
    // Also not after the file was closed and opened again.
    auto db = Open();
    auto rs = db->OpenTable("CLIENTES");
    rs->AddNew();
    // Rows 6 and 7 are both gone and the highest code left is 5. Numbering from the rows present
    // would give 6, so the last number given has to be kept in the file.
    EXPECT_EQ(rs->Fields("Codigo").Value(), 8);
    rs->Update();
    EXPECT_EQ(Stored("SELECT max(Codigo) FROM CLIENTES"), 8);
}

TEST_F(TableRecordsetTest, AfterAddNewTheCurrentRecordIsTheOneBefore) {
    auto db = Open();
    auto rs = db->OpenTable("CLIENTES");
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", 3);
    rs->AddNew();
    rs->Fields("Apellidos") = "AAA";
    EXPECT_EQ(rs->GetEditMode(), dao::EditMode::AddNew);
    rs->Update();
    EXPECT_EQ(rs->GetEditMode(), dao::EditMode::None);
    // Update does not move to the new row: client 3, sought before AddNew, is current again.
    EXPECT_EQ(rs->Fields("Codigo").Value(), 3);
    // The new row is part of the order at once.
    rs->SetIndex("Apellidos");
    rs->MoveFirst();
    rs->MoveNext();
    // Null still comes first, and "AAA" sorts before alvarez, so the new row is second.
    EXPECT_EQ(rs->Fields("Apellidos").Text(), "AAA");
    EXPECT_EQ(rs->RecordCount(), 7);
}

TEST_F(TableRecordsetTest, EditUpdateAndCancelUpdate) {
    auto db = Open();
    auto rs = db->OpenTable("CLIENTES");
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", 4);
    rs->Edit();
    rs->Fields("Nombre") = "Juana";
    EXPECT_EQ(rs->Fields("Nombre").Text(), "Juana");  // the edit buffer
    rs->Update();
    EXPECT_EQ(rs->Fields("Nombre").Text(), "Juana");
    // The recordset's own answer could come from what it holds in memory, so the file is asked
    // too.
    EXPECT_EQ(Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = 4"), "Juana");

    rs->Edit();
    rs->Fields("Nombre") = "Otra";
    // Drops the buffer but keeps the position, so the field shows the stored name again.
    rs->CancelUpdate();
    EXPECT_EQ(rs->Fields("Nombre").Text(), "Juana");
    EXPECT_EQ(Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = 4"), "Juana");

    // Only the fields that were set are written: a change made meanwhile elsewhere stays.
    rs->Edit();
    // Runs between Edit and Update. If Update wrote back the whole row as Edit had read it, this
    // note would be lost.
    db->Execute("UPDATE CLIENTES SET Notas = 'nota' WHERE Codigo = 4");
    rs->Fields("Nombre") = "Juan";
    rs->Update();
    EXPECT_EQ(Stored("SELECT Notas FROM CLIENTES WHERE Codigo = 4"), "nota");
}

TEST_F(TableRecordsetTest, UpdateOrSetWithoutAddNewOrEditIsRefused) {
    auto db = Open();
    auto rs = db->OpenTable("CLIENTES");
    ExpectDaoError(UpdateWithoutEdit, [&] { rs->Update(); });
    ExpectDaoError(UpdateWithoutEdit, [&] { rs->CancelUpdate(); });
    // The assignment itself is refused, so a forgotten Edit shows at once and not only at Update.
    ExpectDaoError(UpdateWithoutEdit, [&] { rs->Fields("Nombre") = "x"; });
    EXPECT_EQ(Stored("SELECT Nombre FROM CLIENTES WHERE Codigo = 1"), "Ana");
}

TEST_F(TableRecordsetTest, UniqueIndexRefusesADuplicateAndWritesNothing) {
    auto db = Open();
    auto rs = db->OpenTable("CLIENTES");
    rs->AddNew();
    rs->Fields("Nombre") = "Otro";
    rs->Fields("NIF") = "111a";  // 111A differs only in case
    ExpectDaoError(Duplicate, [&] { rs->Update(); });
    // A refused Update does not end the AddNew. The mode stays until CancelUpdate, and the count
    // below shows that no seventh row was written.
    EXPECT_EQ(rs->GetEditMode(), dao::EditMode::AddNew);
    rs->CancelUpdate();
    EXPECT_EQ(Stored("SELECT count(*) FROM CLIENTES"), 6);

    rs->MoveFirst();
    rs->Edit();
    rs->Fields("NIF") = "222B";
    // The same rule holds for a changed row: 222B belongs to another client, and client 1 keeps
    // 111A.
    ExpectDaoError(Duplicate, [&] { rs->Update(); });
    EXPECT_EQ(Stored("SELECT NIF FROM CLIENTES WHERE Codigo = 1"), "111A");
}

TEST_F(TableRecordsetTest, DeleteLeavesNoCurrentRecordUntilAMove) {
    auto db = Open();
    auto rs = db->OpenTable("CLIENTES");
    rs->SetIndex("Apellidos");
    rs->Seek("=", "BARRIOS");
    rs->Delete();
    ExpectDaoError(NoCurrentRecord, [&] { rs->Fields("Codigo").Value(); });
    ExpectDaoError(NoCurrentRecord, [&] { rs->Delete(); });
    // There is no current record, yet the recordset is not at the end. It remembers the place of
    // the deleted row, and the next move starts from there.
    EXPECT_FALSE(rs->Eof());
    rs->MoveNext();  // the row that followed the deleted one
    EXPECT_EQ(rs->Fields("Codigo").Value(), 1);
    EXPECT_EQ(Stored("SELECT count(*) FROM CLIENTES WHERE Codigo = 5"), 0);

    rs->Seek("=", "muñoz");
    rs->Delete();
    rs->MovePrevious();
    // BARRIOS, which stood just before MUÑOZ, was deleted above, so the move back reaches alvarez
    // (3).
    EXPECT_EQ(rs->Fields("Codigo").Value(), 3);

    // Deleting every row in a loop, as a screen empties a list.
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) rs->Delete();
    // Four rows were left for the loop. Each MoveNext started from the place of the row just
    // deleted, so none was skipped.
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(Stored("SELECT count(*) FROM CLIENTES"), 0);
}

TEST_F(TableRecordsetTest, RelatedRecordsRefuseTheDelete) {
    auto db = Open();
    auto rs = db->OpenTable("Especies");
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", "gato");
    // GATO has breeds in Razas that refer to it, so the delete is refused and the row stays.
    ExpectDaoError(dao::err::RelatedRecords, [&] { rs->Delete(); });
    EXPECT_EQ(Stored("SELECT count(*) FROM Especies WHERE especie = 'GATO'"), 1);
    rs->Seek("=", "hurón");  // no breeds
    rs->Delete();
    EXPECT_EQ(Stored("SELECT count(*) FROM Especies"), 2);
}

TEST_F(TableRecordsetTest, ClosedRecordsetRefusesWork) {
    auto db = Open();
    auto rs = db->OpenTable("CLIENTES");
    // Taken before Close to show that a field kept by the caller stops working along with its
    // recordset.
    const dao::Field name = rs->Fields("Nombre");
    rs->Close();
    ExpectDaoError(dao::err::ObjectClosed, [&] { rs->MoveNext(); });
    ExpectDaoError(dao::err::ObjectClosed, [&] { name.Value(); });
    // Left open on purpose, so that closing the database is what closes it.
    auto other = db->OpenTable("CLIENTES");
    db->Close();  // closes its recordsets too
    ExpectDaoError(dao::err::ObjectClosed, [&] { other->MoveFirst(); });
    ExpectDaoError(dao::err::ObjectClosed, [&] { db->OpenTable("CLIENTES"); });
}

}  // namespace
}  // namespace daotest
