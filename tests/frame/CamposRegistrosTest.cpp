// The field tables against the supplied data file: a column the table names and the file
// lacks would only fail when a user first opens or saves the record.
#include "frame/CamposRegistros.h"

#include "dao/Dao.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

using testsupport::WorkdirTest;

class CamposRegistrosTest : public WorkdirTest {
  protected:
    // Every column of the table is in the file's table, and no box takes more characters
    // as typed than its column holds.
    template <class Registro>
    void Comprobar(const QString& nombreTabla, frame::Campos<Registro> campos) {
        auto base = dao::Workspace::Default().OpenDatabase(testsupport::kQuelvar, true);
        auto tabla = base->OpenTable(nombreTabla);
        for (const auto& c : campos) {
            SCOPED_TRACE(c.columna);
            const QString columna = QString::fromUtf8(c.columna);
            ASSERT_NO_THROW(tabla->Fields(columna));
            const dao::Field campo = tabla->Fields(columna);
            if (c.fecha) {
                EXPECT_EQ(campo.Size(), 0);
                continue;
            }
            if (c.tamano > 0) {
                EXPECT_LE(c.tamano, campo.Size());
            }
        }
    }
};

TEST_F(CamposRegistrosTest, EveryColumnIsInTheSuppliedFile) {
    Comprobar(QStringLiteral("CLIENTES"), frame::CamposCliente());
    Comprobar(QStringLiteral("GENERAL"), frame::CamposDatosGenerales());
    Comprobar(QStringLiteral("Defectos"), frame::CamposValoresDefecto());
    Comprobar(QStringLiteral("ANIMALES"), frame::CamposAnimal());
}

// An animal's row read into the program-wide record: each Null as its rule says, each
// stored value as it stands, the dates as dates.
class LeerAnimalTest : public CamposRegistrosTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeerAnimalTest, ReadsEveryFieldByItsRule) {
    const bool nulo = GetParam();
    {
        auto base = dao::Workspace::Default().OpenDatabase(testsupport::kQuelvar);
        auto tabla = base->OpenTable(QStringLiteral("ANIMALES"));
        tabla->AddNew();
        if (!nulo) {
            for (const auto& c : frame::CamposAnimal()) {
                dao::Field f = tabla->Fields(QString::fromUtf8(c.columna));
                if (c.fecha)
                    f.SetValue(QDate(2003, 4, 5));
                else
                    f.SetValue(QStringLiteral("X"));
            }
        }
        tabla->Update();
        tabla->Close();
        base->Close();
    }
    auto base = dao::Workspace::Default().OpenDatabase(testsupport::kQuelvar, true);
    auto tabla = base->OpenTable(QStringLiteral("ANIMALES"));
    tabla->MoveLast();
    frame::RegistroAnimalActual a;
    a.LetraMacho = QStringLiteral("M");
    frame::LeerFila(*tabla, frame::CamposAnimal(), a, 0);
    const QString x = QStringLiteral("X");
    const QString guion = QStringLiteral("-");
    auto texto = [&](const QString& siNulo) { return nulo ? siNulo : x; };
    EXPECT_EQ(a.NombreAnimal, texto(guion));
    EXPECT_EQ(a.EspecieAnimal, texto(guion));
    EXPECT_EQ(a.RazaAnimal, texto(guion));
    EXPECT_EQ(a.SexoAnimal, texto(QStringLiteral("M")));
    EXPECT_EQ(a.PielAnimal, texto(guion));
    EXPECT_EQ(a.PeloAnimal, texto(guion));
    EXPECT_EQ(a.NacidoAnimal, nulo ? QDate(1995, 1, 1) : QDate(2003, 4, 5));
    EXPECT_EQ(a.CastradoAnimal, texto(QString()));
    EXPECT_EQ(a.ProxVisitaAnimal, nulo ? QDate(2999, 1, 1) : QDate(2003, 4, 5));
    EXPECT_EQ(a.ChipAnimal, texto(guion));
    EXPECT_EQ(a.IdentificacionAnimal, texto(guion));
    EXPECT_EQ(a.ChapaAnimal, texto(guion));
    EXPECT_EQ(a.ImagenAnimal, texto(guion));
    EXPECT_EQ(a.HistoriaAnimal, texto(guion));
}

INSTANTIATE_TEST_SUITE_P(Filas, LeerAnimalTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Nula" : "Llena"; });

}  // namespace
