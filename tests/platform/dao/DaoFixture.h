#pragma once
// A working directory holding a small clinic file of our own, built from SQL text, so
// that the engine tests never depend on what the supplied files happen to contain.

#include "dao/Dao.h"

#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

namespace daotest {

// The fixture file: CLIENTES (counter Codigo, index PrimaryKey, index Apellidos, unique
// index NIF, a Null surname, a Null and an empty prefix), GENERAL (names with "-" and "ñ"),
// Especies and Razas (a two-column index, Razas related to Especies), "Años-Ñandú" (a
// table name with "ñ" and "-"), and an empty table Vacio.
extern const char* const kClinicSql;
constexpr const char* kClinicFile = "Clinica.mdb";

class DaoTest : public testsupport::WorkdirTest {
  protected:
    bool copySupplied() const override { return false; }
    void SetUp() override;
    void TearDown() override;

    // Creates `name` from the SQL text.
    void MakeFile(const QString& name, const char* sql);
    std::unique_ptr<dao::Database> Open(bool readOnly = false);
    // The Codigo values of a recordset from its current row to its end.
    static std::vector<int> Codes(dao::Recordset& rs, const QString& field = "Codigo");
    // One value read through a fresh connection, to prove what the file holds.
    QVariant Stored(const QString& sql, const std::vector<QVariant>& params = {});
};

// Expects `f` to throw a DaoError with `number`, and nothing else.
template <class F>
void ExpectDaoError(int number, F&& f) {
    try {
        f();
        ADD_FAILURE() << "no error; expected " << number;
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.Number(), number) << e.Description().toStdString();
    }
}

}  // namespace daotest
