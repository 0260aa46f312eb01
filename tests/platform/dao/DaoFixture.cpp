/*
 * Builds a small clinic database from SQL text before each test and gives tests the means to open
 * it, list its rows and check what was stored. SetUp runs the script in one transaction; tests
 * then work through their own connections, while Stored reads through another. All of them share
 * the one default Workspace, so its transactions, lock wait and indicator would outlast a test,
 * and TearDown has to reset them.
 */
#include "DaoFixture.h"

namespace daotest {

// Rows depend on their order here: Especies is filled before Razas, whose foreign key refers to
// it. Client 3 has no NIF, which the unique index accepts.
const char* const kClinicSql = R"sql(
CREATE TABLE "CLIENTES" (
    "Codigo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Nombre" VARCHAR(50) COLLATE ES,
    "Apellidos" VARCHAR(50) COLLATE ES,
    "Prefijo" VARCHAR(7) COLLATE ES,
    "NIF" VARCHAR(25) COLLATE ES,
    "Notas" TEXT COLLATE ES,
    "FechaAlta" DATETIME,
    "Visitas" SMALLINT,
    "Saldo" DOUBLE,
    "Moroso" BIT
);
CREATE UNIQUE INDEX "CLIENTES.PrimaryKey" ON "CLIENTES"("Codigo");
CREATE INDEX "CLIENTES.Apellidos" ON "CLIENTES"("Apellidos");
CREATE UNIQUE INDEX "CLIENTES.NIF" ON "CLIENTES"("NIF");
INSERT INTO "CLIENTES" VALUES
    (1, 'Ana', 'MUÑOZ', '91', '111A', 'Paga al contado', '2020-01-15', 3, 10.5, 0),
    (2, 'Luis', 'ÁLVAREZ', '93', '222B', NULL, '2019-12-31', 1, 0, 1),
    (3, 'Eva', 'alvarez', '96', NULL, NULL, NULL, NULL, NULL, NULL),
    (4, 'Juan', 'Pérez', NULL, '444D', NULL, '2021-06-01', 0, -2.25, 0),
    (5, 'Marta', 'BARRIOS', '', '555E', '', '2022-02-28', 7, 1, 0),
    (6, 'Sin', NULL, '98', '666F', NULL, NULL, 2, NULL, 0);

CREATE TABLE "GENERAL" (
    "Nombre-compañia" VARCHAR(50) COLLATE ES,
    "telefono-B" VARCHAR(15) COLLATE ES
);
INSERT INTO "GENERAL" VALUES ('CLÍNICA VETERINARIA', '555 12 34');

CREATE TABLE "Especies" ("especie" VARCHAR(30) COLLATE ES NOT NULL);
CREATE UNIQUE INDEX "Especies.PrimaryKey" ON "Especies"("especie");
INSERT INTO "Especies" VALUES ('GATO'), ('PERRO'), ('HURÓN');

CREATE TABLE "Razas" (
    "especie" VARCHAR(30) COLLATE ES NOT NULL REFERENCES "Especies"("especie"),
    "Raza" VARCHAR(30) COLLATE ES NOT NULL
);
CREATE UNIQUE INDEX "Razas.PrimaryKey" ON "Razas"("especie", "Raza");
INSERT INTO "Razas" VALUES
    ('PERRO', 'MASTÍN'), ('GATO', 'SIAMÉS'), ('PERRO', 'BÓXER'), ('GATO', 'PERSA'),
    ('PERRO', 'GALGO');

CREATE TABLE "Años-Ñandú" ("Numero" SMALLINT NOT NULL, "mensaje" TEXT COLLATE ES);
CREATE UNIQUE INDEX "Años-Ñandú.primaryKey" ON "Años-Ñandú"("Numero");
INSERT INTO "Años-Ñandú" VALUES (8, 'Quelvar'), (3, 'O.K.');

CREATE TABLE "Vacio" ("Codigo" INTEGER PRIMARY KEY AUTOINCREMENT, "Nombre" VARCHAR(10) COLLATE ES);
)sql";

void DaoTest::SetUp() {
    WorkdirTest::SetUp();
    // A lock that nothing will let go is not worth the real wait; the tests of the wait
    // set their own.
    dao::Workspace::Default().SetLockWait(100);
    MakeFile(kClinicFile, kClinicSql);
}

void DaoTest::TearDown() {
    // A test that fails half-way must not leave its transaction to the next one.
    dao::Workspace::Default().RollbackAll();
    // The workspace outlives the test, so a wait set by one test would otherwise apply to the
    // next.
    dao::Workspace::Default().SetLockWait(dao::Workspace::kDefaultLockWait);
    // Tests install lambdas that capture their locals by reference; the empty function drops them
    // before they can be called again.
    dao::Workspace::Default().SetWaitIndicator({});
    WorkdirTest::TearDown();
}

void DaoTest::MakeFile(const QString& name, const char* sql) {
    dao::Workspace& ws = dao::Workspace::Default();
    auto db = ws.CreateDatabase(name);
    ws.BeginTrans();
    db->ExecuteScript(QByteArray(sql));
    ws.CommitTrans();
}

std::unique_ptr<dao::Database> DaoTest::Open(bool readOnly) {
    return dao::Workspace::Default().OpenDatabase(kClinicFile, readOnly);
}

// Moves the caller's recordset to its end, so a test must reposition it before reading more. A
// Null code would be listed as 0.
std::vector<int> DaoTest::Codes(dao::Recordset& rs, const QString& field) {
    std::vector<int> codes;
    for (; !rs.Eof(); rs.MoveNext()) codes.push_back(rs.Fields(field).Value().toInt());
    return codes;
}

// The new connection sees committed data only, not an edit still pending elsewhere. The marker
// text keeps a missing row apart from a Null value, which comes back as an invalid QVariant.
QVariant DaoTest::Stored(const QString& sql, const std::vector<QVariant>& params) {
    auto db = dao::Workspace::Default().OpenDatabase(kClinicFile, true);
    auto rs = db->OpenRecordset(sql, params);
    if (rs->Eof()) return QStringLiteral("<no row>");
    return rs->Fields(0).Value();
}

}  // namespace daotest
