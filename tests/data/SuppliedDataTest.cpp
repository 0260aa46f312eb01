// The supplied data files as the program finds them: the design of every table of
// Quelvar.mdb, its one-row configuration tables and starter catalogue, and the two
// language tables of Idioma.mdb.
#include "dao/Dao.h"
#include "support/Workdir.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using dao::DaoError;
using dao::Database;
using dao::FieldType;
using dao::Recordset;
using dao::Workspace;
using testsupport::WorkdirTest;

const QString kQuelvar = QStringLiteral("Quelvar.mdb");
const QString kIdioma = QStringLiteral("Idioma.mdb");

std::string TypeName(FieldType type) {
    switch (type) {
        case FieldType::Boolean:
            return "Boolean";
        case FieldType::Integer:
            return "Integer";
        case FieldType::Long:
            return "Long";
        case FieldType::Counter:
            return "Counter";
        case FieldType::Double:
            return "Double";
        case FieldType::Date:
            return "Date";
        case FieldType::Text:
            return "Text";
        case FieldType::Memo:
            return "Memo";
    }
    return "?";
}

// The column of that exact name, or -1: field names are looked up here letter for letter,
// while the engine itself would accept any case.
int ColumnNamed(const Recordset& rs, const QString& name) {
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.Fields(i).Name() == name) return i;
    return -1;
}

// ---------------------------------------------------------------------------------------
// Table designs of Quelvar.mdb

struct FieldDesign {
    const char* name;
    FieldType type;
    int minSize;  // Text: the least number of characters the field must hold; else 0
};

struct TableDesign {
    const char* table;
    std::vector<FieldDesign> fields;
};

void PrintTo(const TableDesign& design, std::ostream* os) { *os << design.table; }

constexpr FieldType T = FieldType::Text;

// Widths are those the screens' boxes admit; where no box limits a field, any width
// that holds a real value of its kind will do, and the minimum given is that value's.
const TableDesign kTables[] = {
    {"REGISTRO", {{"Idioma", T, 255}}},
    {"GENERAL",
     {{"Nombre-compañia", T, 40},
      {"Nombre-titular", T, 40},
      {"Numero-colegiado", T, 10},
      {"cif", T, 10},
      {"direccion", T, 50},
      {"Telefono-A", T, 15},
      {"telefono-B", T, 15},
      {"telefono-C", T, 15},
      {"poblacion", T, 40},
      {"Distrito-Postal", T, 5},
      {"provincia", T, 40}}},
    {"Defectos",
     {{"Prefijo", T, 7},
      {"Via", T, 5},
      {"poblacion", T, 50},
      {"provincia", T, 50},
      {"CP", T, 5},
      {"especie", T, 15},
      {"Raza", T, 15},
      {"tipofecha", FieldType::Integer, 0},
      {"Nacimiento", FieldType::Date, 0}}},
    {"CLIENTES",
     {{"Codigo", FieldType::Counter, 0},
      {"Nombre", T, 50},
      {"Apellidos", T, 50},
      {"Prefijo", T, 7},
      {"Telefono_A", T, 15},
      {"Telefono_B", T, 15},
      {"FAX", T, 15},
      {"NIF", T, 25},
      {"Via", T, 5},
      {"NombreVia", T, 50},
      {"NumeroVia", T, 10},
      {"PisoVia", T, 15},
      {"poblacion", T, 50},
      {"CP", T, 5},
      {"provincia", T, 50},
      {"FechaAlta", FieldType::Date, 0},
      {"Notas", FieldType::Memo, 0}}},
    {"ANIMALES",
     {{"Codigo", FieldType::Counter, 0},
      {"propietario", FieldType::Long, 0},
      {"Nombre", T, 25},
      {"especie", T, 50},
      {"Raza", T, 50},
      {"Sexo", T, 1},
      {"Piel", T, 25},
      {"Pelo", T, 25},
      {"Nacido", FieldType::Date, 0},
      {"Castrado", T, 1},
      {"ProxVisita", FieldType::Date, 0},
      {"Chip", T, 25},
      {"Identificacion", T, 25},
      {"Chapa", T, 25},
      {"Historia", FieldType::Memo, 0},
      {"imagen", T, 100}}},
    {"Vacunaciones",
     {{"IdVacunacion", FieldType::Counter, 0},
      {"IdAnimal", FieldType::Long, 0},
      {"Vacuna", T, 50},
      {"FechaVacunacion", FieldType::Date, 0},
      {"Notificar", FieldType::Boolean, 0}}},
    {"Especies", {{"especie", T, 50}}},
    {"Razas", {{"especie", T, 50}, {"Raza", T, 50}}},
    {"Vacunas",
     {{"IdVacuna", FieldType::Counter, 0},
      {"Vacuna", T, 50},
      {"especie", T, 50},
      {"descripcion", FieldType::Memo, 0}}},
};

class TableDesignTest : public WorkdirTest, public ::testing::WithParamInterface<TableDesign> {};

TEST_P(TableDesignTest, HoldsItsFieldsWithTheirTypesAndWidths) {
    const TableDesign& design = GetParam();
    auto db = Workspace::Default().OpenDatabase(kQuelvar, true);
    ASSERT_TRUE(db->HasTable(design.table));
    auto rs = db->OpenTable(design.table);
    EXPECT_EQ(rs->FieldCount(), static_cast<int>(design.fields.size()));
    for (const FieldDesign& want : design.fields) {
        SCOPED_TRACE(want.name);
        const int column = ColumnNamed(*rs, QString::fromUtf8(want.name));
        ASSERT_GE(column, 0) << "no field spelt exactly so";
        const dao::Field field = rs->Fields(column);
        EXPECT_EQ(TypeName(field.Type()), TypeName(want.type));
        if (want.type == FieldType::Text) {
            EXPECT_GE(field.Size(), want.minSize);
            EXPECT_LE(field.Size(), 255);  // longer texts belong in a memo
        }
        if (want.type == FieldType::Memo) {
            EXPECT_EQ(field.Size(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Quelvar, TableDesignTest, ::testing::ValuesIn(kTables));

class SuppliedFileTest : public WorkdirTest {};

TEST_F(SuppliedFileTest, ListsExactlyTheProgramsTables) {
    auto db = Workspace::Default().OpenDatabase(kQuelvar, true);
    QSet<QString> listed;
    for (const dao::TableInfo& t : db->TableDefs())
        if (t.attributes == 0) listed.insert(t.name);
    QSet<QString> expected;
    for (const TableDesign& design : kTables) expected.insert(QString::fromUtf8(design.table));
    EXPECT_EQ(listed, expected);
}

// ---------------------------------------------------------------------------------------
// Indexes of Quelvar.mdb

struct IndexDesign {
    const char* table;
    const char* index;
    std::vector<const char*> keys;  // in index order; a Counter key takes the new row's value
    bool unique;
};

void PrintTo(const IndexDesign& design, std::ostream* os) {
    *os << design.table << '.' << design.index;
}

const IndexDesign kCounterIndexes[] = {
    {"CLIENTES", "PrimaryKey", {"Codigo"}, true},
    {"ANIMALES", "PrimaryKey", {"Codigo"}, true},
    {"Vacunaciones", "PrimaryKey", {"IdVacunacion"}, true},
    {"Vacunas", "PrimaryKey", {"IdVacuna"}, true},
};

const IndexDesign kNameIndexes[] = {
    {"Especies", "PrimaryKey", {"especie"}, true},
    {"Razas", "PrimaryKey", {"especie", "Raza"}, true},
    {"Vacunas", "Vacuna", {"Vacuna"}, false},
};

class IndexTest : public WorkdirTest, public ::testing::WithParamInterface<IndexDesign> {
  protected:
    // Adds a row whose text keys are `text` and returns its key values, in index order.
    std::vector<QVariant> AddRow(Recordset& rs, const QString& text) {
        rs.AddNew();
        std::vector<QVariant> keys;
        for (const char* key : GetParam().keys) {
            dao::Field f = rs[QString::fromUtf8(key)];
            if (f.Type() != FieldType::Counter) f = text;
            keys.push_back(f.Value());
        }
        rs.Update();
        return keys;
    }
};

TEST_P(IndexTest, FindsARowByItsKeyWhateverTheCase) {
    const IndexDesign& design = GetParam();
    auto db = Workspace::Default().OpenDatabase(kQuelvar);
    auto rs = db->OpenTable(design.table);
    const std::vector<QVariant> keys = AddRow(*rs, QStringLiteral("ÑANDÚ ÁGIL"));

    rs->SetIndex(design.index);
    const QVariant lower = QStringLiteral("ñandú ágil");
    const auto probe = [&](std::size_t i) {
        return keys[i].typeId() == QMetaType::QString ? lower : keys[i];
    };
    if (keys.size() == 1)
        rs->Seek("=", probe(0));
    else
        rs->Seek("=", probe(0), probe(1));
    ASSERT_FALSE(rs->NoMatch());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(rs->Fields(QString::fromUtf8(design.keys[i])).Value(), keys[i]);
}

// A unique index on names compares them without regard to case: a name that differs from
// a stored one only in case is a duplicate. The vaccine-name index admits it.
class TextKeyTest : public IndexTest {};

TEST_P(TextKeyTest, RefusesANameThatDiffersOnlyInCaseWhenUnique) {
    const IndexDesign& design = GetParam();
    auto db = Workspace::Default().OpenDatabase(kQuelvar);
    auto rs = db->OpenTable(design.table);
    AddRow(*rs, QStringLiteral("ÑANDÚ ÁGIL"));
    if (design.unique) {
        try {
            AddRow(*rs, QStringLiteral("ñandú ágil"));
            FAIL() << "a second key differing only in case was accepted";
        } catch (const DaoError& e) {
            EXPECT_EQ(e.Number(), dao::err::Duplicate);
        }
    } else {
        EXPECT_NO_THROW(AddRow(*rs, QStringLiteral("ñandú ágil")));
    }
}

INSTANTIATE_TEST_SUITE_P(Counters, IndexTest, ::testing::ValuesIn(kCounterIndexes));
INSTANTIATE_TEST_SUITE_P(Names, IndexTest, ::testing::ValuesIn(kNameIndexes));
INSTANTIATE_TEST_SUITE_P(Names, TextKeyTest, ::testing::ValuesIn(kNameIndexes));

// The renames of the catalogue screens change one row and leave the names copied
// elsewhere as they were; an enforced relation would refuse them.
TEST_F(SuppliedFileTest, RenamingOrDeletingASpeciesLeavesItsBreedsAndVaccines) {
    auto db = Workspace::Default().OpenDatabase(kQuelvar);
    auto especies = db->OpenTable(QStringLiteral("Especies"));
    especies->SetIndex(QStringLiteral("PrimaryKey"));
    especies->Seek("=", QStringLiteral("PERRO"));
    ASSERT_FALSE(especies->NoMatch());
    especies->Edit();
    especies->Fields(QStringLiteral("especie")) = QStringLiteral("CAN");
    ASSERT_NO_THROW(especies->Update());

    especies->Seek("=", QStringLiteral("GATO"));
    ASSERT_FALSE(especies->NoMatch());
    ASSERT_NO_THROW(especies->Delete());

    const auto count = [&](const char* table, const char* species) {
        auto rs = db->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE especie = ?").arg(table),
            {QString::fromUtf8(species)});
        return rs->Fields(0).Value().toInt();
    };
    EXPECT_GT(count("Razas", "PERRO"), 0);
    EXPECT_GT(count("Vacunas", "PERRO"), 0);
    EXPECT_GT(count("Razas", "GATO"), 0);
    EXPECT_GT(count("Vacunas", "GATO"), 0);
}

// ---------------------------------------------------------------------------------------
// Supplied rows of Quelvar.mdb

TEST_F(SuppliedFileTest, ConfigurationTablesHoldARowWithoutNulls) {
    auto db = Workspace::Default().OpenDatabase(kQuelvar, true);
    for (const char* table : {"GENERAL", "Defectos", "REGISTRO"}) {
        SCOPED_TRACE(table);
        auto rs = db->OpenTable(table);
        ASSERT_FALSE(rs->Eof());
        EXPECT_EQ(rs->RecordCount(), 1);
        for (int i = 0; i < rs->FieldCount(); ++i)
            EXPECT_FALSE(rs->Fields(i).IsNull()) << rs->Fields(i).Name().toStdString();
    }
}

TEST_F(SuppliedFileTest, PracticeRowHoldsEveryRequiredText) {
    auto db = Workspace::Default().OpenDatabase(kQuelvar, true);
    auto rs = db->OpenTable(QStringLiteral("GENERAL"));
    ASSERT_FALSE(rs->Eof());
    // The practice screen refuses to save these empty; only the phones B and C may be.
    for (const char* name :
         {"Nombre-compañia", "Nombre-titular", "Numero-colegiado", "cif", "direccion", "Telefono-A",
          "poblacion", "Distrito-Postal", "provincia"})
        EXPECT_FALSE(rs->Fields(QString::fromUtf8(name)).Text().isEmpty()) << name;
}

TEST_F(SuppliedFileTest, DefaultsNameACataloguedBreedAndAValidDate) {
    auto db = Workspace::Default().OpenDatabase(kQuelvar, true);
    auto defectos = db->OpenTable(QStringLiteral("Defectos"));
    ASSERT_FALSE(defectos->Eof());
    const QString especie = defectos->Fields(QStringLiteral("especie")).Text();
    const QString raza = defectos->Fields(QStringLiteral("Raza")).Text();
    for (const char* name : {"Prefijo", "Via", "poblacion", "provincia", "CP"})
        EXPECT_FALSE(defectos->Fields(QString::fromUtf8(name)).Text().isEmpty()) << name;
    // The default-values screen shows them in boxes of 15 characters.
    EXPECT_LE(especie.size(), 15);
    EXPECT_LE(raza.size(), 15);
    const QVariant tipo = defectos->Fields(QStringLiteral("tipofecha")).Value();
    EXPECT_TRUE(tipo.toInt() == 0 || tipo.toInt() == 1) << tipo.toInt();
    EXPECT_TRUE(defectos->Fields(QStringLiteral("Nacimiento")).Value().toDate().isValid());

    // The screens look names up exactly, letter case included.
    auto razas = db->OpenRecordset(QStringLiteral("SELECT especie, Raza FROM Razas"), {},
                                   dao::RecordsetType::Snapshot);
    bool found = false;
    for (; !razas->Eof(); razas->MoveNext())
        found = found || (razas->Fields(0).Text() == especie && razas->Fields(1).Text() == raza);
    EXPECT_TRUE(found) << especie.toStdString() << ";" << raza.toStdString();
}

TEST_F(SuppliedFileTest, CurrentLanguageHasItsTableInTheCatalogue) {
    auto db = Workspace::Default().OpenDatabase(kQuelvar, true);
    auto registro = db->OpenTable(QStringLiteral("REGISTRO"));
    ASSERT_FALSE(registro->Eof());
    const QString idioma = registro->Fields(QStringLiteral("Idioma")).Text();
    EXPECT_EQ(idioma, QStringLiteral("Español"));
    auto catalogue = Workspace::Default().OpenDatabase(kIdioma, true);
    EXPECT_TRUE(catalogue->HasTable(idioma));
}

TEST_F(SuppliedFileTest, HoldsNoClientsAnimalsOrVaccinations) {
    auto db = Workspace::Default().OpenDatabase(kQuelvar, true);
    for (const char* table : {"CLIENTES", "ANIMALES", "Vacunaciones"})
        EXPECT_EQ(db->OpenTable(table)->RecordCount(), 0) << table;
}

// The breed cache and the vaccine lists pair names exactly, and typed names arrive in
// capitals: a supplied name in another case could never be chosen or typed back.
TEST_F(SuppliedFileTest, StarterCatalogueIsInCapitalsAndConsistent) {
    auto db = Workspace::Default().OpenDatabase(kQuelvar, true);
    const auto read = [&](const QString& sql) {
        std::vector<std::vector<QVariant>> rows;
        auto rs = db->OpenRecordset(sql);
        for (; !rs->Eof(); rs->MoveNext()) {
            std::vector<QVariant> row;
            for (int i = 0; i < rs->FieldCount(); ++i) row.push_back(rs->Fields(i).Value());
            rows.push_back(row);
        }
        return rows;
    };
    QSet<QString> species;
    for (const auto& row : read(QStringLiteral("SELECT especie FROM Especies"))) {
        const QString name = row[0].toString();
        EXPECT_EQ(name, name.toUpper());
        species.insert(name);
    }
    ASSERT_GE(species.size(), 2);

    QSet<QString> withBreeds, withVaccines;
    for (const auto& row : read(QStringLiteral("SELECT especie, Raza FROM Razas"))) {
        const QString name = row[1].toString();
        EXPECT_TRUE(species.contains(row[0].toString())) << name.toStdString();
        EXPECT_EQ(name, name.toUpper());
        // The breed cache splits an entry at its first ';', so no species name may hold one.
        EXPECT_FALSE(row[0].toString().contains(';'));
        withBreeds.insert(row[0].toString());
    }
    for (const auto& row :
         read(QStringLiteral("SELECT especie, Vacuna, descripcion FROM Vacunas"))) {
        const QString name = row[1].toString();
        EXPECT_TRUE(species.contains(row[0].toString())) << name.toStdString();
        EXPECT_EQ(name, name.toUpper());
        EXPECT_FALSE(row[2].toString().isEmpty()) << name.toStdString();
        withVaccines.insert(row[0].toString());
    }
    EXPECT_EQ(withBreeds, species);
    EXPECT_EQ(withVaccines, species);
}

// The engine checks a width only when a value is written through it, so the script's own
// rows are checked here.
TEST_F(SuppliedFileTest, EverySuppliedTextFitsItsField) {
    auto db = Workspace::Default().OpenDatabase(kQuelvar, true);
    for (const TableDesign& design : kTables) {
        auto rs = db->OpenTable(design.table);
        for (; !rs->Eof(); rs->MoveNext())
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const dao::Field f = rs->Fields(i);
                if (f.Type() == FieldType::Text && !f.IsNull()) {
                    EXPECT_TRUE(f.Fits(f.Text())) << design.table << "." << f.Name().toStdString()
                                                  << ": " << f.Text().toStdString();
                }
            }
    }
}

// ---------------------------------------------------------------------------------------
// Idioma.mdb

// Every number the screens read, and no other.
const std::vector<int> kMessageNumbers = {
    1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    31, 32, 33, 36, 37, 38, 39, 41, 44, 45, 46, 47, 48, 49, 50, 51, 53, 54, 55, 56, 57, 58, 59, 60,
    61, 62, 64, 75, 76, 77, 78, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99,
    100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118,
    119, 121, 122, 123, 124, 125, 126, 127, 128, 129, 131, 132, 133, 134, 135, 136, 137, 138, 139,
    140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 159, 160, 161, 162, 163, 164, 165,
    166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177,
    // The frame's and the client records' own warnings; 1000, a text longer than its field.
    1000, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018,
    1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032,
    // The engine's causes of a refused save, and the changes of another copy.
    1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060,
    // The animal screens' own warnings.
    1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109,
    // The catalogue screens' own warnings.
    1153, 1154, 1155, 1156, 1157, 1158, 1159, 1160, 1161, 1162, 1163, 1164, 1165, 1166, 1167, 1168,
    1169, 1170, 1171, 1172, 1173, 1174, 1175, 1176, 1177,
    // The warnings of the printed documents.
    1200, 1201, 1202, 1203, 1204,
    // The records' own warnings.
    1300};

TEST_F(SuppliedFileTest, CatalogueListsSpanishFirstThenEnglish) {
    auto db = Workspace::Default().OpenDatabase(kIdioma, true);
    std::vector<QString> listed;
    for (const dao::TableInfo& t : db->TableDefs())
        if (t.attributes == 0) listed.push_back(t.name);
    EXPECT_EQ(listed, (std::vector<QString>{QStringLiteral("Español"), QStringLiteral("English")}));
}

class LanguageTableTest : public WorkdirTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        WorkdirTest::SetUp();
        db_ = Workspace::Default().OpenDatabase(kIdioma, true);
    }
    void TearDown() override {
        db_.reset();
        WorkdirTest::TearDown();
    }
    QString Language() const { return QString::fromUtf8(GetParam()); }
    // A message read the way the catalogue lookup reads it: a seek on PrimaryKey.
    QString Message(Recordset& rs, int n) {
        rs.Seek("=", n);
        if (rs.NoMatch()) return QStringLiteral("<missing>");
        return rs.Fields(QStringLiteral("mensaje")).Text();
    }
    std::unique_ptr<Recordset> OpenLanguage() {
        auto rs = db_->OpenTable(Language());
        rs->SetIndex(QStringLiteral("PrimaryKey"));
        return rs;
    }
    std::unique_ptr<Database> db_;
};

TEST_P(LanguageTableTest, HoldsATextForEveryNumberTheScreensRead) {
    auto rs = OpenLanguage();
    for (int n : kMessageNumbers) {
        rs->Seek("=", n);
        ASSERT_FALSE(rs->NoMatch()) << n;
        EXPECT_FALSE(rs->Fields(QStringLiteral("mensaje")).IsNull()) << n;
    }
}

TEST_P(LanguageTableTest, HoldsNoOtherNumber) {
    auto rs = db_->OpenTable(Language());
    ASSERT_EQ(rs->FieldCount(), 2);
    const int numero = ColumnNamed(*rs, QStringLiteral("mensaje")) == 0 ? 1 : 0;
    std::vector<int> held;
    for (; !rs->Eof(); rs->MoveNext()) held.push_back(rs->Fields(numero).Value().toInt());
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, kMessageNumbers);
}

// Texts that are joined around a name keep the blanks and quotes the joining needs.
struct Edge {
    int number;
    const char* starts;
    const char* ends;
};

TEST_P(LanguageTableTest, PiecesJoinedAroundNamesKeepTheirEdges) {
    const Edge edges[] = {
        {64, "", ": "}, {99, "", "'"},   {114, "", "'"}, {115, "'", "'"}, {134, "", "'"},
        {138, "", "'"}, {140, "", "'"},  {141, "'", ""}, {143, "", "'"},  {144, "", "'"},
        {145, "'", ""}, {146, "", "'"},  {147, "'", ""}, {165, "", "'"},  {166, "'", "'"},
        {167, "", "'"}, {168, "'", "'"},
    };
    auto rs = OpenLanguage();
    for (const Edge& e : edges) {
        const QString text = Message(*rs, e.number);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(e.starts)))
            << e.number << ": [" << text.toStdString() << "]";
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(e.ends)))
            << e.number << ": [" << text.toStdString() << "]";
        EXPECT_GT(text.trimmed().size(), 1) << e.number;
    }
}

// The warning of a text longer than its field is built with arg(): the field and the size,
// each once, or a translated text would show a "%1" or lose the size.
TEST_P(LanguageTableTest, TheTooLongWarningNamesTheFieldAndTheSizeOnce) {
    auto rs = OpenLanguage();
    const QString text = Message(*rs, 1000);
    EXPECT_EQ(text.count(QStringLiteral("%1")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("%2")), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("%3"))) << text.toStdString();
}

// The sex box accepts the typed letter upper-cased, so both letters must be capitals,
// and they must differ for the sex word to tell them apart.
TEST_P(LanguageTableTest, SexLettersAreTwoDistinctCapitals) {
    auto rs = OpenLanguage();
    const QString letters = Message(*rs, 131);
    ASSERT_GE(letters.size(), 2);
    EXPECT_NE(letters[0], letters[1]);
    EXPECT_EQ(letters.left(2), letters.left(2).toUpper());
    EXPECT_TRUE(letters[0].isLetter() && letters[1].isLetter());
}

// A screen leaving takes the first occurrence of its title out of the main caption, so no
// title may occur inside the main title or inside another screen's title.
TEST_P(LanguageTableTest, CaptionTrailTitlesDoNotContainOneAnother) {
    auto rs = OpenLanguage();
    const QString main = Message(*rs, 8);
    EXPECT_FALSE(main.isEmpty());
    const int segments[] = {31, 37, 38, 41, 45, 100, 104, 116, 151};
    for (int a : segments) {
        const QString title = Message(*rs, a);
        ASSERT_FALSE(title.isEmpty()) << a;
        EXPECT_FALSE(main.contains(title)) << a;
        for (int b : segments)
            if (a != b) {
                EXPECT_FALSE(Message(*rs, b).contains(title)) << a << " in " << b;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Idioma, LanguageTableTest, ::testing::Values("Español", "English"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "Spanish" : "English");
                         });

}  // namespace
