// The catalogue read, its fallbacks, and the start-of-run reading of the practice and
// default-value records.
#include "dao/Dao.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/RegistrosConfiguracion.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

namespace {

using testsupport::WorkdirTest;

// Runs the message reader and the loaders of the practice and default-value records against real
// database files, and checks what they return or leave in the global state behind Modulo1(). Tests
// shape the input from two sides: Ejecutar changes rows or tables in a file, and the
// EstadoPrograma fields choose the language and switch the catalogue on or off. The change has to
// come before the read it is meant to affect. Because that state is shared by the whole process,
// it is reset on both sides of every fixture test.
class CatalogoTest : public WorkdirTest {
  protected:
    void SetUp() override {
        WorkdirTest::SetUp();
        // The reset comes before the two assignments below, which it would otherwise wipe.
        frame::ReiniciarModulo1();
        frame::Modulo1().EstadoPrograma.IdiomaActual = QStringLiteral("Español");
        frame::Modulo1().EstadoPrograma.IdiomaCargado = frame::kActivado;
    }
    void TearDown() override {
        frame::ReiniciarModulo1();
        WorkdirTest::TearDown();
    }
    // The connection lives only for this call, so the change is made before the test opens the
    // file for its own reading.
    void Ejecutar(const QString& archivo, const QString& sql) {
        auto base = dao::Workspace::Default().OpenDatabase(archivo);
        base->Execute(sql);
    }
};

TEST_F(CatalogoTest, ReadsTheCurrentLanguage) {
    frame::LectorMensajes lector;
    EXPECT_EQ(lector(60), frame::TextoIncorporado(60));
    // The Spanish catalogue and the built-in texts agree, so the comparison above cannot tell
    // which one answered; this does.
    EXPECT_TRUE(lector.DelCatalogo());
    frame::Modulo1().EstadoPrograma.IdiomaActual = QStringLiteral("English");
    EXPECT_NE(frame::LeerMensaje(60), frame::TextoIncorporado(60));
}

TEST_F(CatalogoTest, TheCompiledTextsAreTheSpanishCatalogue) {
    auto base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Idioma.mdb"), true);
    auto rs = base->OpenTable(QStringLiteral("Español"));
    int filas = 0;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const int n = rs->Fields(0).Value().toInt();
        EXPECT_EQ(rs->Fields(QStringLiteral("mensaje")).Text(), frame::TextoIncorporado(n)) << n;
        ++filas;
    }
    // Without the count, an empty table would pass, as the loop would compare nothing.
    EXPECT_EQ(filas, 223);
    EXPECT_EQ(frame::TextoIncorporado(4), "");  // a number the program never reads
}

// The catalogue is there and its current language has other texts than the built-in
// ones: a reader that opened it while the catalogue is off would give those.
TEST_F(CatalogoTest, OffUsesTheBuiltInTextsWithoutOpeningTheCatalogue) {
    frame::Modulo1().EstadoPrograma.IdiomaActual = QStringLiteral("English");
    frame::Modulo1().EstadoPrograma.IdiomaCargado = 0;
    frame::LectorMensajes lector;
    EXPECT_EQ(lector(60, QStringLiteral("Nuevo Cliente")), "Nuevo Cliente");
    EXPECT_EQ(lector(61), frame::TextoIncorporado(61));
    EXPECT_FALSE(lector.DelCatalogo());
}

// What the catalogue cannot give comes from the built-in texts, never a crash.
TEST_F(CatalogoTest, FallsBackWhenTheCatalogueCannotGiveTheText) {
    Ejecutar(QStringLiteral("Idioma.mdb"),
             QStringLiteral("DELETE FROM \"Español\" WHERE Numero = 59"));
    Ejecutar(QStringLiteral("Idioma.mdb"),
             QStringLiteral("UPDATE \"Español\" SET mensaje = 'Otro' WHERE Numero = 60"));
    frame::LectorMensajes lector;
    // The caller's own text wins over the built-in one when the row is missing.
    EXPECT_EQ(lector(59, QStringLiteral("propio")), "propio");
    EXPECT_FALSE(lector.DelCatalogo());
    // A miss does not turn the reader away from the catalogue: 'Otro' is neither the caller's text
    // nor the built-in one, so it can only come from the file.
    EXPECT_EQ(lector(60, QStringLiteral("propio")), "Otro");

    // A language with no table of its own falls back just as a missing row does.
    frame::Modulo1().EstadoPrograma.IdiomaActual = QStringLiteral("Klingon");
    EXPECT_EQ(frame::LeerMensaje(60, QStringLiteral("propio")), "propio");

    workdir().Remove(QStringLiteral("Idioma.mdb"));
    EXPECT_EQ(frame::LeerMensaje(61), frame::TextoIncorporado(61));
}

TEST_F(CatalogoTest, ReadsThePracticeAndDefaultRecords) {
    // One phone is an empty string and the other Null; both must come out as empty text.
    Ejecutar(testsupport::kQuelvar,
             QStringLiteral("UPDATE GENERAL SET \"telefono-B\" = '', \"telefono-C\" = NULL, "
                            "\"Nombre-compañia\" = 'CLÍNICA ÑANDÚ'"));
    // Order 0 is day first, so the stored 1998-12-25 must read 25/12/1998.
    Ejecutar(testsupport::kQuelvar,
             QStringLiteral("UPDATE Defectos SET tipofecha = 0, Nacimiento = '1998-12-25'"));
    {
        auto base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos, true);
        frame::CargarDatosGenerales(*base);
        frame::CargarValoresDefecto(*base);
    }
    const auto& g = frame::Modulo1().DatosGenerales;
    EXPECT_EQ(g.NombreCompania, "CLÍNICA ÑANDÚ");
    EXPECT_EQ(g.TelefonoB, "");
    EXPECT_EQ(g.TelefonoC, "");
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.NacimientoDefecto, "25/12/1998");
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.TipoFecha, 0);
}

TEST_F(CatalogoTest, MonthFirstForAnyOrderButZero) {
    // The day, 25, cannot be a month, so 12/25/1998 shows the order beyond doubt. The values cover
    // the plain 1, a larger number and a negative one.
    for (int tipo : {1, 2, -1}) {
        Ejecutar(testsupport::kQuelvar,
                 QStringLiteral("UPDATE Defectos SET tipofecha = %1, Nacimiento = '1998-12-25'")
                     .arg(tipo));
        auto base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos, true);
        frame::CargarValoresDefecto(*base);
        EXPECT_EQ(frame::Modulo1().ValoresDefecto.NacimientoDefecto, "12/25/1998") << tipo;
    }
}

TEST_F(CatalogoTest, NullFieldsReadAsEmpty) {
    Ejecutar(testsupport::kQuelvar,
             QStringLiteral("UPDATE Defectos SET tipofecha = NULL, Nacimiento = NULL, Via = NULL"));
    auto base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos, true);
    frame::CargarValoresDefecto(*base);
    const auto& v = frame::Modulo1().ValoresDefecto;
    EXPECT_EQ(v.TipoFecha, 0);
    EXPECT_EQ(v.NacimientoDefecto, "");
    EXPECT_EQ(v.ViaDefecto, "");
}

// A missing table or row is a damaged data file, reported, and nothing changes.
TEST_F(CatalogoTest, MissingTableOrRowIsADamagedFile) {
    // generales picks the loader to run and the table name its error must mention.
    struct Caso {
        const char* sql;
        bool generales;
    };
    const Caso casos[] = {{"DROP TABLE GENERAL", true},
                          {"DELETE FROM GENERAL", true},
                          {"DROP TABLE Defectos", false},
                          {"DELETE FROM Defectos", false}};
    for (const auto& c : casos) {
        // Each case needs the tables back: the second deletes from GENERAL, which the first has
        // dropped.
        workdir().CopySupplied(testsupport::kQuelvar);
        Ejecutar(testsupport::kQuelvar, QString::fromUtf8(c.sql));
        // Marks both records, so that a loader that clears or half fills one before it fails is
        // caught below.
        frame::Modulo1().DatosGenerales.NombreCompania = QStringLiteral("antes");
        frame::Modulo1().ValoresDefecto.ViaDefecto = QStringLiteral("antes");
        auto base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos, true);
        try {
            if (c.generales)
                frame::CargarDatosGenerales(*base);
            else
                frame::CargarValoresDefecto(*base);
            // Reached only when the loader returns normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.sql << " was not reported";
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.Number(), dao::err::BadFormat) << c.sql;
            EXPECT_TRUE(e.Description().contains(c.generales ? "GENERAL" : "Defectos"));
        }
        EXPECT_EQ(frame::Modulo1().DatosGenerales.NombreCompania, "antes");
        EXPECT_EQ(frame::Modulo1().ValoresDefecto.ViaDefecto, "antes");
    }
}

TEST(Modulo1, StartsEmptyAndSetsTheFrame) {
    // This test does not use the fixture, so it makes its own clean start.
    frame::ReiniciarModulo1();
    EXPECT_TRUE(frame::Modulo1().EstadoPrograma.ArchivoDatos.isEmpty());
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.FormularioAnterior, nullptr);
    frame::FijarMarcoImagen();
    // The second call must leave the same numbers: a version that added to the fields would give a
    // width of 8430 instead of 4215.
    frame::FijarMarcoImagen();
    const auto& m = frame::Modulo1().MarcoImagen;
    EXPECT_EQ(m.AnchoMarcoImagen.toInt(), 4215);
    EXPECT_EQ(m.AltoMarcoImagen.toInt(), 2775);
    EXPECT_EQ(m.ArribaMarcoImagen.toInt(), 1680);
    EXPECT_EQ(m.IzquierdaMarcoImagen, 3960);
}

}  // namespace
