// The list of tables and the creation of new ones.

#include "DaoFixture.h"

namespace daotest {
namespace {

// Checks how the database lists its tables and what CreateTable puts in the file, working on the
// fixture's clinic data through Open(). The creation test writes through one handle, lets it go at
// the end of a scope, and inspects the table through a second one, so it sees what was stored. The
// refusal test counts the tables afterwards to show that a failed creation adds none.
class SchemaTest : public DaoTest {};

TEST_F(SchemaTest, TableDefsListPlainTablesInCreationOrder) {
    auto db = Open();
    std::vector<QString> names;
    for (const dao::TableInfo& t : db->TableDefs()) {
        names.push_back(t.name);
        EXPECT_EQ(t.attributes, 0) << t.name.toStdString();
    }
    // sqlite_sequence, the engine's own, is not one of them.
    EXPECT_EQ(names, (std::vector<QString>{"CLIENTES", "GENERAL", "Especies", "Razas", "Años-Ñandú",
                                           "Vacio"}));
    EXPECT_TRUE(db->HasTable("especies"));
    // Case folding covers Ñ and Ú as well as the ASCII letters, while "Años" below fails because
    // the whole name has to match.
    EXPECT_TRUE(db->HasTable("AÑOS-ÑANDÚ"));
    EXPECT_FALSE(db->HasTable("Años"));
    EXPECT_FALSE(db->HasTable("sqlite_sequence"));
}

TEST_F(SchemaTest, CreateTableMakesFieldsOfEachType) {
    {
        auto db = Open();
        db->CreateTable("REGISTRO", {{"Idioma", dao::FieldType::Text, 255},
                                     {"Id", dao::FieldType::Counter, 0},
                                     {"Nota", dao::FieldType::Memo, 0},
                                     {"Corto", dao::FieldType::Integer, 0},
                                     {"Largo", dao::FieldType::Long, 0},
                                     {"Real", dao::FieldType::Double, 0},
                                     {"Dia", dao::FieldType::Date, 0},
                                     {"Si", dao::FieldType::Boolean, 0}});
        auto rs = db->OpenTable("registro");
        rs->AddNew();
        // The counter has its value before Update, and the first row of a new table gets 1.
        EXPECT_EQ(rs->Fields("Id").Value(), 1);
        rs->Fields("Idioma") = "Español";
        rs->Update();
    }
    auto db = Open();
    // Tables are listed in creation order, so the newest one is last.
    EXPECT_EQ(db->TableDefs().back().name, "REGISTRO");
    auto rs = db->OpenTable("REGISTRO");
    const std::vector<std::pair<const char*, dao::FieldType>> want = {
        {"Idioma", dao::FieldType::Text}, {"Id", dao::FieldType::Counter},
        {"Nota", dao::FieldType::Memo},   {"Corto", dao::FieldType::Integer},
        {"Largo", dao::FieldType::Long},  {"Real", dao::FieldType::Double},
        {"Dia", dao::FieldType::Date},    {"Si", dao::FieldType::Boolean}};
    // An ASSERT, because the loop below would otherwise ask for fields that may not exist.
    ASSERT_EQ(rs->FieldCount(), static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(rs->Fields(static_cast<int>(i)).Name(), want[i].first);
        EXPECT_EQ(rs->Fields(static_cast<int>(i)).Type(), want[i].second) << want[i].first;
    }
    EXPECT_EQ(rs->Fields("Idioma").Size(), 255);
    EXPECT_EQ(rs->Fields("Idioma").Text(), "Español");
    // Its text compares like every other text of the file.
    EXPECT_EQ(
        db->OpenRecordset("SELECT * FROM REGISTRO WHERE Idioma = ?", {"ESPAÑOL"})->RecordCount(),
        1);
    // CreateTable was given no index, yet the Counter field can be sought under this name: the row
    // added above has Id 1.
    rs->SetIndex("PrimaryKey");
    rs->Seek("=", 1);
    EXPECT_FALSE(rs->NoMatch());
}

TEST_F(SchemaTest, CreateTableRefusesAnExistingName) {
    auto db = Open();
    ExpectDaoError(dao::err::TableExists, [&] {
        db->CreateTable("clientes", {{"x", dao::FieldType::Text, 5}});
    });
    ExpectDaoError(dao::err::TableExists, [&] {
        db->CreateTable("AÑOS-ñandú", {{"x", dao::FieldType::Text, 5}});
    });
    EXPECT_EQ(db->TableDefs().size(), 6u);
}

}  // namespace
}  // namespace daotest
