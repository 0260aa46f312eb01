// Fields: names in any case, Null against empty text, the kinds of value each declared
// type gives, sizes counted in characters, and what SetValue refuses.

#include "DaoFixture.h"

#include <QDate>
#include <QMetaType>

namespace daotest {
namespace {

class FieldTest : public DaoTest {
  protected:
    // Replaces db_ with a new connection and leaves the recordset on the wanted client, with
    // PrimaryKey still selected, so a test can Seek another code directly.
    std::unique_ptr<dao::Recordset> Client(int code) {
        db_ = Open();
        auto rs = db_->OpenTable("CLIENTES");
        rs->SetIndex("PrimaryKey");
        rs->Seek("=", code);
        // An ASSERT cannot be used here, because it returns void from a function that has a
        // result.
        EXPECT_FALSE(rs->NoMatch());
        return rs;
    }
    // Held by the fixture so that the connection outlives the recordset a test keeps as a local
    // variable.
    std::unique_ptr<dao::Database> db_;
};

TEST_F(FieldTest, NamesMatchInAnyCaseWithDashesAndEnye) {
    auto db = Open();
    auto rs = db->OpenTable("general");
    EXPECT_EQ(rs->Fields("Nombre-compañia").Text(), "CLÍNICA VETERINARIA");
    EXPECT_EQ(rs->Fields("NOMBRE-COMPAÑIA").Text(), "CLÍNICA VETERINARIA");
    EXPECT_EQ(rs->Fields("telefono-b").Text(), "555 12 34");
    EXPECT_EQ((*rs)["TELEFONO-B"].Name(), "telefono-B");
    ExpectDaoError(dao::err::ItemNotFound, [&] { rs->Fields("Nombre-compania"); });
    // GENERAL has two columns, numbered 0 and 1, so 2 is the first index out of range.
    ExpectDaoError(dao::err::ItemNotFound, [&] { rs->Fields(2); });
}

TEST_F(FieldTest, NullIsNotEmptyText) {
    auto rs = Client(4);  // Prefijo Null
    EXPECT_FALSE(rs->Fields("Prefijo").Value().isValid());
    EXPECT_TRUE(rs->Fields("Prefijo").IsNull());
    // Text() gives the same empty string for Null and for '', so only Value() or IsNull() can tell
    // them apart.
    EXPECT_EQ(rs->Fields("Prefijo").Text(), "");
    rs->Seek("=", 5);  // Prefijo ''
    EXPECT_TRUE(rs->Fields("Prefijo").Value().isValid());
    EXPECT_FALSE(rs->Fields("Prefijo").IsNull());
    EXPECT_EQ(rs->Fields("Prefijo").Value(), QString(""));

    // And both are written back as they are.
    rs->Edit();
    // An invalid QVariant stands for Null, while a default QString on the next line is still text
    // and must be stored as ''. Client 5 starts with '' in both fields, so the first assignment
    // has to change the value and the second must not turn it into Null.
    rs->Fields("Prefijo") = QVariant();
    rs->Fields("Notas") = QString();
    rs->Update();
    EXPECT_EQ(Stored("SELECT Prefijo IS NULL FROM CLIENTES WHERE Codigo = 5"), 1);
    EXPECT_EQ(Stored("SELECT Notas IS NULL FROM CLIENTES WHERE Codigo = 5"), 0);
}

// A size of 0 means that the type declares no length; only the two VARCHAR fields carry one.
struct TypeCase {
    const char* field;
    dao::FieldType type;
    int size;
    QMetaType::Type kind;
    QVariant value;  // of client 1
};

class FieldTypeTest : public FieldTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(FieldTypeTest, DeclaredTypeGivesTheValueKind) {
    const TypeCase& c = GetParam();
    auto rs = Client(1);
    const dao::Field f = rs->Fields(c.field);
    EXPECT_EQ(f.Type(), c.type);
    EXPECT_EQ(f.Size(), c.size);
    // The kind is checked separately because QVariant equality converts between numeric types: an
    // int 3 would compare equal to a double 3.0.
    EXPECT_EQ(f.Value().typeId(), c.kind);
    EXPECT_EQ(f.Value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Clientes, FieldTypeTest,
    ::testing::Values(
        TypeCase{"Codigo", dao::FieldType::Counter, 0, QMetaType::Int, 1},
        TypeCase{"Nombre", dao::FieldType::Text, 50, QMetaType::QString, "Ana"},
        TypeCase{"Prefijo", dao::FieldType::Text, 7, QMetaType::QString, "91"},
        TypeCase{"Notas", dao::FieldType::Memo, 0, QMetaType::QString, "Paga al contado"},
        TypeCase{"FechaAlta", dao::FieldType::Date, 0, QMetaType::QDate, QDate(2020, 1, 15)},
        TypeCase{"Visitas", dao::FieldType::Integer, 0, QMetaType::Int, 3},
        TypeCase{"Saldo", dao::FieldType::Double, 0, QMetaType::Double, 10.5},
        TypeCase{"Moroso", dao::FieldType::Boolean, 0, QMetaType::Bool, false}));

TEST_F(FieldTest, TextSizeCountsCharactersNotBytes) {
    auto rs = Client(1);
    const dao::Field prefix = rs->Fields("Prefijo");  // VARCHAR(7)
    // Seven characters but fourteen bytes in UTF-8, so a limit of 7 counted in bytes would refuse
    // it.
    const QString seven = QString::fromUtf8("ñÑáéíóú");
    EXPECT_TRUE(prefix.Fits(seven));
    EXPECT_FALSE(prefix.Fits(seven + "x"));
    EXPECT_TRUE(rs->Fields("Notas").Fits(QString(10000, 'x')));
    // Fits only looks at text length: this number is far beyond what a SMALLINT takes, yet it
    // passes, since the field has no declared size.
    EXPECT_TRUE(rs->Fields("Visitas").Fits("123456789"));

    rs->Edit();
    rs->Fields("Prefijo") = seven;
    // The refusal must leave the edit open with the earlier assignment intact, so that Update
    // still writes the seven characters.
    ExpectDaoError(dao::err::FieldTooSmall, [&] { rs->Fields("Prefijo") = seven + "x"; });
    rs->Update();
    EXPECT_EQ(Stored("SELECT Prefijo FROM CLIENTES WHERE Codigo = 1"), seven);

    // A refused text is not written, not even cut to size.
    rs->Edit();
    ExpectDaoError(dao::err::FieldTooSmall, [&] { rs->Fields("Prefijo") = "12345678"; });
    rs->Update();
    EXPECT_EQ(Stored("SELECT Prefijo FROM CLIENTES WHERE Codigo = 1"), seven);
}

struct SetCase {
    const char* field;
    QVariant given;
    int error;        // 0 when accepted
    QVariant stored;  // as read back
};

class SetValueTest : public FieldTest, public ::testing::WithParamInterface<SetCase> {};

// A refused value must not end the edit: Update is still called, and the field must then read as
// it did before Edit. Accepted values are read back through the same recordset, in the type of the
// field rather than that of the value given.
TEST_P(SetValueTest, ConvertsOrRefusesBeforeWriting) {
    const SetCase& c = GetParam();
    auto rs = Client(1);
    const QVariant before = rs->Fields(c.field).Value();
    rs->Edit();
    if (c.error) {
        ExpectDaoError(c.error, [&] { rs->Fields(c.field) = c.given; });
        rs->Update();
        EXPECT_EQ(rs->Fields(c.field).Value(), before);
        return;
    }
    rs->Fields(c.field) = c.given;
    rs->Update();
    EXPECT_EQ(rs->Fields(c.field).Value(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, SetValueTest,
    ::testing::Values(SetCase{"FechaAlta", QDate(2023, 12, 24), 0, QDate(2023, 12, 24)},
                      SetCase{"FechaAlta", "2023-05-06", 0, QDate(2023, 5, 6)},
                      SetCase{"FechaAlta", QDate(), dao::err::TypeConversion, {}},
                      SetCase{"FechaAlta", "31/12/2023", dao::err::TypeConversion, {}},
                      SetCase{"FechaAlta", QVariant(), 0, QVariant()},
                      SetCase{"Visitas", "12", 0, 12}, SetCase{"Visitas", 32767, 0, 32767},
                      SetCase{"Visitas", 32768, dao::err::NumericOverflow, {}},
                      SetCase{"Visitas", "doce", dao::err::TypeConversion, {}},
                      SetCase{"Visitas", 2.5, dao::err::TypeConversion, {}},
                      SetCase{"Saldo", "3.25", 0, 3.25}, SetCase{"Saldo", 7, 0, 7.0},
                      SetCase{"Moroso", true, 0, true}, SetCase{"Moroso", -1, 0, true},
                      SetCase{"Nombre", 42, 0, "42"}));

}  // namespace
}  // namespace daotest
