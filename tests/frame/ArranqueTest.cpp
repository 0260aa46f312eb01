// Start-up of the main window: what it finds of the two data files and the language, what
// it shows, and what it leaves in the files.
#include "ProgramaMarco.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Arrancar.h"
#include "frame/Arranque.h"
#include "frame/Enlaces.h"
#include "frame/IdiomaF.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "frame/PrecargaClientes.h"
#include "support/BloqueoEscritura.h"
#include "support/Sembrar.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <utility>

namespace frametest {
namespace {

// The text under which the tests queue an answer to the missing-language warning. It repeats the
// program's wording as it stands, so the two have to change together.
const QString kAvisoIdioma = QStringLiteral("El idioma solocitado no está presente");

// Catalogue texts that differ from the built-in ones, so that a test can tell them apart.
const QString kTitulo8 = QStringLiteral("Quelvar Clínica (catálogo)");
const QString kSalir21 = QStringLiteral("Salir del programa");
const QString kNuevo60 = QStringLiteral("Nuevo Cliente (catálogo)");

// One start-up scenario: the first fields say how the data files are altered beforehand, the rest
// what must hold afterwards. Removing Idioma.mdb and running SQL on Quelvar.mdb touch different
// files, so a case may ask for either, both or neither.
struct CasoArranque {
    const char* nombre;
    bool sinIdiomaMdb;       // Idioma.mdb removed before start-up
    const char* sqlQuelvar;  // run on Quelvar.mdb before start-up, or nullptr
    bool aviso;              // the missing-language warning is shown
    const char* idiomaActual;
    bool catalogo;  // IdiomaCargado afterwards
};

// Lets a failing parameterised test print the case by name. It stays in the namespace of
// CasoArranque because the test library finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const CasoArranque& c) { return os << c.nombre; }

class ArranqueTest : public ProgramaMarco, public ::testing::WithParamInterface<CasoArranque> {
  protected:
    // Overwrites three Spanish messages so that text taken from the catalogue can be told from
    // built-in text. Message 8 is later expected as the main caption, 21 as the tooltip of button
    // S and 60 as the caption of the picker's Command1.
    void MarcarCatalogo() {
        for (const auto& [numero, texto] :
             {std::pair{8, kTitulo8}, std::pair{21, kSalir21}, std::pair{60, kNuevo60}}) {
            // The text is pasted into the SQL between single quotes with no escaping, so a marker
            // text must not contain a quote. The second arg() also scans what the first inserted,
            // so it must not contain a place marker such as %2 either. For message 21 the
            // statement ends in SET mensaje = 'Salir del programa' WHERE Numero = 21.
            Ejecutar(QStringLiteral("Idioma.mdb"),
                     QStringLiteral("UPDATE \"Español\" SET mensaje = '%1' WHERE Numero = %2")
                         .arg(texto)
                         .arg(numero));
        }
    }
};

TEST_P(ArranqueTest, LeavesWhatItFound) {
    const CasoArranque& c = GetParam();
    // Marking comes first because it updates a table of Idioma.mdb, which the next step may
    // remove.
    MarcarCatalogo();
    if (c.sinIdiomaMdb) workdir().Remove(QStringLiteral("Idioma.mdb"));
    if (c.sqlQuelvar) Ejecutar(testsupport::kQuelvar, QString::fromUtf8(c.sqlQuelvar));
    // The answer is queued before start-up because the warning appears while Arrancar() is still
    // running.
    if (c.aviso) cuadros().Answer(forms::vbOK, kAvisoIdioma);

    Arrancar();

    // The count is checked in both directions: a case without a warning fails if any box appears.
    // It is an ASSERT because the lines below index the first box.
    ASSERT_EQ(cuadros().Shown().size(), c.aviso ? 1u : 0u);
    if (c.aviso) {
        EXPECT_EQ(cuadros().Shown()[0].style, 48);
        EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Notificación de Error");
    }
    const auto& programa = frame::Modulo1().EstadoPrograma;
    // The language name and the loaded flag are separate results. With 'Klingon' in REGISTRO the
    // name stays "Klingon" although no catalogue is loaded, while a missing row, a NULL and an
    // empty text all end as an empty name.
    EXPECT_EQ(programa.IdiomaActual, QString::fromUtf8(c.idiomaActual));
    EXPECT_EQ(frame::IdiomaCargado(), c.catalogo);
    // A missing language is only a warning, so the exit code stays 0 in every case here, unlike
    // the unusable data file in ArchivoDatosTest.
    EXPECT_EQ(frame::Arrancar::CodigoSalida(), 0);

    EXPECT_EQ(Caption(), c.catalogo ? kTitulo8 : frame::TituloAplicacion());
    struct Tooltip {
        const char* tag;
        QString catalogo;
        const char* incorporado;
    };
    // Only S has a marked catalogue text. For G and L both columns are equal, so those rows check
    // that the tooltip is right in either state but cannot show where it came from.
    for (const Tooltip& t : {Tooltip{"S", kSalir21, "Salir"},
                             Tooltip{"G", QStringLiteral("Datos Entidad"), "Datos Entidad"},
                             Tooltip{"L", QStringLiteral("Lengua"), "Lengua"}}) {
        forms::ToolbarButton* boton = Principal().Toolbar1.ButtonByKey(QString::fromUtf8(t.tag));
        ASSERT_NE(boton, nullptr);
        EXPECT_EQ(boton->ToolTipText(), c.catalogo ? t.catalogo : QString::fromUtf8(t.incorporado))
            << t.tag;
    }

    // The picker is the home screen in every case, in the texts the catalogue allowed.
    auto* inicial = forms::IfLoaded<frame::Inicial>();
    ASSERT_NE(inicial, nullptr);
    EXPECT_TRUE(inicial->Visible());
    EXPECT_EQ(inicial->Command1.Caption(), c.catalogo ? kNuevo60 : QStringLiteral("Nuevo Cliente"));

    // Only a missing catalogue file is created, and it is created empty.
    EXPECT_TRUE(QFile::exists(workdir().FilePath(QStringLiteral("Idioma.mdb"))));
    if (c.sinIdiomaMdb) EXPECT_TRUE(Tablas(QStringLiteral("Idioma.mdb")).isEmpty());
    // This matters most for RegistroMissing, where the table was dropped and start-up must have
    // created it again.
    EXPECT_TRUE(Tablas(testsupport::kQuelvar).contains(QStringLiteral("REGISTRO")));
}

// RegistroMissing expects no warning because a missing table is created with Spanish in it,
// whereas RegistroWithoutRow does expect one: an existing table without a row is not filled in.
// The last argument builds test names from nombre, so each must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArranqueTest,
    ::testing::Values(
        CasoArranque{"BothFilesFine", false, nullptr, false, "Español", true},
        CasoArranque{"CatalogueFileMissing", true, nullptr, true, "Español", false},
        CasoArranque{"RegistroMissing", false, "DROP TABLE REGISTRO", false, "Español", true},
        CasoArranque{"LanguageTableMissing", false, "UPDATE REGISTRO SET Idioma = 'Klingon'", true,
                     "Klingon", false},
        CasoArranque{"RegistroWithoutRow", false, "DELETE FROM REGISTRO", true, "", false},
        CasoArranque{"RegistroNullLanguage", false, "UPDATE REGISTRO SET Idioma = NULL", true, "",
                     false},
        CasoArranque{"RegistroEmptyLanguage", false, "UPDATE REGISTRO SET Idioma = ''", true, "",
                     false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Fixture for start-up tests with no parameter; a TEST_F on ArranqueTest would have no case for
// GetParam() to return.
class ArranqueFijoTest : public ProgramaMarco {};

TEST_F(ArranqueFijoTest, CreatesRegistroWithSpanishOnlyWhenMissing) {
    Ejecutar(testsupport::kQuelvar, QStringLiteral("DROP TABLE REGISTRO"));
    Arrancar();
    // The count is checked apart from the value, since reading Idioma alone would not reveal a
    // second row.
    EXPECT_EQ(Leer(testsupport::kQuelvar, QStringLiteral("SELECT COUNT(*) FROM REGISTRO")).toInt(),
              1);
    EXPECT_EQ(Leer(testsupport::kQuelvar, QStringLiteral("SELECT Idioma FROM REGISTRO")).toString(),
              "Español");
}

// Another program holds the file while REGISTRO is missing: the table cannot be created,
// which is told as the missing language; the program goes on with its built-in texts.
TEST_F(ArranqueFijoTest, ARegistroThatCannotBeCreatedIsAMissingLanguageAndTheProgramGoesOn) {
    // The table is dropped and the client added before the lock is taken, because both steps write
    // to the file that the lock then holds.
    Ejecutar(QStringLiteral("Quelvar.mdb"), QStringLiteral("DROP TABLE REGISTRO"));
    testsupport::SembrarCliente(
        {.Codigo = 1, .Nombre = QStringLiteral("ANA"), .Apellidos = QStringLiteral("PEÑA")});
    cuadros().Answer(forms::vbOK, kAvisoIdioma);
    {
        // The inner block limits the lock's lifetime to the call of Arrancar(), so it is released
        // before the checks.
        testsupport::BloqueoEscritura otro(workdir().FilePath(QStringLiteral("Quelvar.mdb")));
        Arrancar();
    }
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Notificación de Error");
    EXPECT_FALSE(frame::IdiomaCargado());
    EXPECT_EQ(frame::Arrancar::CodigoSalida(), 0);
    EXPECT_EQ(Caption(), frame::TituloAplicacion());
    auto* inicial = forms::IfLoaded<frame::Inicial>();
    ASSERT_NE(inicial, nullptr);
    EXPECT_TRUE(inicial->Visible());
    EXPECT_EQ(inicial->Command1.Caption(), QStringLiteral("Nuevo Cliente"));
    // The supplied CLIENTES table is empty, so the one entry is the client added above: the list
    // is still read and filled while the other program holds the file.
    EXPECT_EQ(inicial->List1.ListCount(), 1);
}

// Without its data file the program says which folder it looked in, that folder's name
// isolated from the sentence, and ends.
TEST_F(ArranqueFijoTest, AMissingDataFileIsToldWithTheFolderItWasLookedForIn) {
    workdir().Remove(testsupport::kQuelvar);
    const QString carpeta = QDir::toNativeSeparators(QDir::currentPath());
    ASSERT_EQ(QFileInfo(carpeta).canonicalFilePath(),
              QFileInfo(workdir().Path()).canonicalFilePath());
    cuadros().Answer(forms::vbOK, QStringLiteral("No se encuentra el archivo de datos"));
    Arrancar();
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    EXPECT_EQ(cuadros().ShownWithMarks()[0].text,
              QStringLiteral("No se encuentra el archivo de datos Quelvar.mdb en la carpeta de "
                             "trabajo «") +
                  QChar(0x2068) + carpeta + QChar(0x2069) +
                  QStringLiteral("». El programa no puede funcionar sin él y se cerrará."));
    EXPECT_NE(frame::Arrancar::CodigoSalida(), 0);
}

TEST_F(ArranqueFijoTest, StartsOnceAlthoughActivatedAgain) {
    // Without the catalogue file each run of start-up would warn, which turns the number of boxes
    // shown into a count of the runs.
    workdir().Remove(QStringLiteral("Idioma.mdb"));
    cuadros().Answer(forms::vbOK, kAvisoIdioma);
    Arrancar();
    frame::Inicial* inicial = &Picker();
    // Hiding the picker shows whether start-up shows it again.
    inicial->Hide();

    // The window is activated again in two ways, by an event sent straight to its widget and by
    // another Show(), and neither may repeat the start-up.
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(Principal().Widget(), &activa);
    Principal().Show();
    Procesar();

    EXPECT_EQ(cuadros().Shown().size(), 1u);  // no second warning
    EXPECT_EQ(&Picker(), inicial);
    EXPECT_FALSE(inicial->Visible());
}

// The start-up benchmark's watch: with QUELVAR_PRIMER_REPOSO the program writes, at its
// first idle, the rows of the picker's list as shown (so never before the picker is filled)
// and its peak memory, then ends; without it nothing is written and the program runs on.
TEST_F(ArranqueFijoTest, TheFirstIdleWatchReportsTheFilledPickerOnlyWhenAsked) {
    AgregarClientesNumerados(3);
    for (const bool vigilado : {true, false}) {
        SCOPED_TRACE(vigilado ? "watched" : "not watched");
        int tubo[2];
        ASSERT_EQ(pipe(tubo), 0);
        fcntl(tubo[0], F_SETFL, O_NONBLOCK);
        if (vigilado) qputenv("QUELVAR_PRIMER_REPOSO", QByteArray::number(tubo[1]));
        const int finales = forms::testing::EndCount();
        Arrancar();
        qunsetenv("QUELVAR_PRIMER_REPOSO");
        char linea[128] = {};
        const ssize_t leidos = read(tubo[0], linea, sizeof linea - 1);
        close(tubo[0]);
        close(tubo[1]);
        if (vigilado) {
            int filas = -1;
            long long kb = 0;
            ASSERT_GT(leidos, 0);
            ASSERT_EQ(std::sscanf(linea, "reposo %d %lld\n", &filas, &kb), 2) << linea;
            EXPECT_EQ(filas, 3);
            EXPECT_GT(kb, 0);
            EXPECT_EQ(forms::testing::EndCount(), finales + 1);
            EXPECT_EQ(frame::Arrancar::CodigoSalida(), 0);
            // The next round starts the program again.
            forms::testing::Reset();
            frame::EnlazarMarco();
        } else {
            EXPECT_LE(leidos, 0);
            EXPECT_EQ(forms::testing::EndCount(), finales);
            EXPECT_TRUE(Picker().Visible());
        }
    }
}

TEST_F(ArranqueFijoTest, AButtonOfAnotherTagKeepsItsTooltipAndDoesNothing) {
    // The button is added before Arrancar() so that it is already on the bar when start-up sets
    // the tooltips.
    forms::Get<frame::Arrancar>().Toolbar1.AddButton(QStringLiteral("X"), QStringLiteral("X"),
                                                     QStringLiteral("Mi botón"));
    Arrancar();
    forms::ToolbarButton* boton = Principal().Toolbar1.ButtonByKey(QStringLiteral("X"));
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->ToolTipText(), "Mi botón");
    PulsarBarra(QStringLiteral("X"));
    EXPECT_TRUE(Picker().Visible());
    // Two forms are the main window and the picker, so pressing the button has opened nothing.
    EXPECT_EQ(forms::LoadedForms().size(), 2u);
}

// Another copy was killed halfway through a save, and the folder is read-only: the engine
// undoes the save in the file but cannot delete its journal. The warning names the folder
// as the cause and says that the save was undone, not that the file is untouched.
TEST_F(ArranqueFijoTest, AnInterruptedSaveInAReadOnlyFolderNamesTheFolder) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
    const QString quelvar = workdir().FilePath(testsupport::kQuelvar);
    {
        auto base = dao::Workspace::Default().OpenDatabase(quelvar);
        dao::Workspace::Default().BeginTrans();
        // More than the engine's page cache: the file itself is written before the commit.
        base->Execute(QStringLiteral("CREATE TABLE Relleno (texto TEXT)"));
        base->Execute(
            QStringLiteral("INSERT INTO Relleno SELECT hex(randomblob(600000)) FROM "
                           "(SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4)"));
        ASSERT_TRUE(QFile::copy(quelvar, quelvar + QStringLiteral(".medias")));
        ASSERT_TRUE(
            QFile::copy(quelvar + QStringLiteral("-journal"), quelvar + QStringLiteral(".diario")));
        dao::Workspace::Default().Rollback();
        base->Close();
    }
    ASSERT_TRUE(QFile::remove(quelvar));
    ASSERT_TRUE(QFile::rename(quelvar + QStringLiteral(".medias"), quelvar));
    ASSERT_TRUE(
        QFile::rename(quelvar + QStringLiteral(".diario"), quelvar + QStringLiteral("-journal")));
    const QString carpeta = QDir::toNativeSeparators(QDir(workdir().Path()).absolutePath());
    QFile::setPermissions(workdir().Path(), QFile::ReadOwner | QFile::ExeOwner);
    cuadros().Answer(forms::vbOK, QStringLiteral("Ese guardado se ha deshecho"));
    Arrancar();
    QFile::setPermissions(workdir().Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    const QString texto = cuadros().Shown()[0].text;
    EXPECT_TRUE(texto.contains(QStringLiteral("la carpeta «") + carpeta +
                               QStringLiteral("» es de sólo lectura")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("no se ha modificado"))) << texto.toStdString();
    EXPECT_NE(frame::Arrancar::CodigoSalida(), 0);
}

// The main data file cannot be used: the program says which file and ends, and leaves
// every file as it was.
struct CasoArchivoDatos {
    const char* nombre;
    enum class Falla { Falta, Danado, SinClientes, Fijo, Cortado, Sql, PaginaClientes } falla;
    const char* textoAviso;
    const char* fijo = nullptr;  // with Fijo: the damaged file of tests/fixtures it is
    int corte = 0;               // with Cortado: bytes cut off its end (-n: its size divided by n)
    const char* sql = nullptr;   // with Sql: run on it before start-up
};

std::ostream& operator<<(std::ostream& os, const CasoArchivoDatos& c) { return os << c.nombre; }

class ArchivoDatosTest : public ProgramaMarco,
                         public ::testing::WithParamInterface<CasoArchivoDatos> {
  protected:
    // Damages the main data file as the case says.
    void Danar(const CasoArchivoDatos& c) {
        const QString quelvar = testsupport::kQuelvar;
        switch (c.falla) {
            case CasoArchivoDatos::Falla::Falta:
                workdir().Remove(quelvar);
                break;
            case CasoArchivoDatos::Falla::Danado: {
                QByteArray basura(8192, '\0');
                auto* azar = QRandomGenerator::global();
                for (char& b : basura) b = static_cast<char>(azar->bounded(256));
                workdir().WriteBytes(quelvar, basura);
                break;
            }
            case CasoArchivoDatos::Falla::SinClientes:
                Ejecutar(quelvar, QStringLiteral("DROP TABLE CLIENTES"));
                break;
            case CasoArchivoDatos::Falla::Fijo: {
                QFile fijo(testsupport::FixturesDir() + QLatin1Char('/') +
                           QString::fromUtf8(c.fijo));
                ASSERT_TRUE(fijo.open(QIODevice::ReadOnly)) << c.fijo;
                workdir().WriteBytes(quelvar, fijo.readAll());
                break;
            }
            case CasoArchivoDatos::Falla::Cortado: {
                QByteArray bytes = workdir().ReadBytes(quelvar);
                bytes.chop(c.corte > 0 ? c.corte : static_cast<int>(bytes.size()) / -c.corte);
                workdir().WriteBytes(quelvar, bytes);
                break;
            }
            case CasoArchivoDatos::Falla::Sql:
                Ejecutar(quelvar, QString::fromUtf8(c.sql));
                break;
            case CasoArchivoDatos::Falla::PaginaClientes: {
                // The client table's first page zeroed: the picker cannot read the clients.
                const int pagina =
                    Leer(quelvar, QStringLiteral(
                                      "SELECT rootpage FROM sqlite_master WHERE name = 'CLIENTES'"))
                        .toInt();
                const int tamano = Leer(quelvar, QStringLiteral("PRAGMA page_size")).toInt();
                ASSERT_GT(pagina, 1);
                QByteArray bytes = workdir().ReadBytes(quelvar);
                bytes.replace(qsizetype(pagina - 1) * tamano, tamano, QByteArray(tamano, '\0'));
                workdir().WriteBytes(quelvar, bytes);
                break;
            }
        }
    }
    // Starts the program on the damaged file (with its client rows read ahead from the
    // start, or not): one warning that names it, the program ends, and every file is as it
    // was.
    void ArrancarYComprobar(const CasoArchivoDatos& c, bool leidosAntes) {
        const auto antes = Archivos();
        if (leidosAntes) frame::IniciarPrecargaClientes();
        cuadros().Answer(forms::vbOK, QString::fromUtf8(c.textoAviso));

        Arrancar();

        ASSERT_EQ(cuadros().Shown().size(), 1u);
        EXPECT_EQ(cuadros().Shown()[0].style, 48);
        EXPECT_TRUE(cuadros().Shown()[0].text.contains(QStringLiteral("Quelvar.mdb")))
            << cuadros().Shown()[0].text.toStdString();
        EXPECT_NE(frame::Arrancar::CodigoSalida(), 0);
        EXPECT_GE(forms::testing::EndCount(), 1);
        EXPECT_EQ(Archivos(), antes);
    }
    std::map<QString, QByteArray> Archivos() {
        std::map<QString, QByteArray> archivos;
        for (const QString& nombre : QDir(workdir().Path()).entryList(QDir::Files))
            archivos[nombre] = workdir().ReadBytes(nombre);
        return archivos;
    }
};

TEST_P(ArchivoDatosTest, EndsWithAClearMessageAndChangesNothing) {
    const CasoArchivoDatos& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Danar(c));
    ArrancarYComprobar(c, false);
}

// The client rows read ahead from the program's start, on the same file: whatever that
// read met, the program tells the same and changes nothing.
TEST_P(ArchivoDatosTest, TellsTheSameWhenTheClientsWereReadAhead) {
    const CasoArchivoDatos& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Danar(c));
    ArrancarYComprobar(c, true);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoDatosTest,
    ::testing::Values(
        CasoArchivoDatos{"Missing", CasoArchivoDatos::Falla::Falta, "No se encuentra"},
        CasoArchivoDatos{"RandomBytes", CasoArchivoDatos::Falla::Danado, "No se puede abrir"},
        CasoArchivoDatos{"WithoutClientTable", CasoArchivoDatos::Falla::SinClientes,
                         "No se puede usar"},
        CasoArchivoDatos{"TextFile", CasoArchivoDatos::Falla::Fijo, "No se puede abrir",
                         "danados/Texto.mdb"},
        CasoArchivoDatos{"EmptyFile", CasoArchivoDatos::Falla::Fijo, "No se puede abrir",
                         "danados/Vacio.mdb"},
        // A file cut short still opens and reads: the structure check finds it.
        CasoArchivoDatos{"CutOneByte", CasoArchivoDatos::Falla::Cortado, "No se puede abrir",
                         nullptr, 1},
        CasoArchivoDatos{"CutOnePage", CasoArchivoDatos::Falla::Cortado, "No se puede abrir",
                         nullptr, 4096},
        CasoArchivoDatos{"CutInHalf", CasoArchivoDatos::Falla::Cortado, "No se puede abrir",
                         nullptr, -2},
        // The picker's reading fails on damage that the check of the pages finds: the
        // damage is what is told.
        CasoArchivoDatos{"ClientPageZeroed", CasoArchivoDatos::Falla::PaginaClientes,
                         "No se puede abrir"},
        // A table or field that a screen reads only later is missed at start-up already.
        CasoArchivoDatos{"WithoutAnimalTable", CasoArchivoDatos::Falla::Sql,
                         "falta la tabla ANIMALES", nullptr, 0, "DROP TABLE ANIMALES"},
        CasoArchivoDatos{"WithoutVaccineTable", CasoArchivoDatos::Falla::Sql,
                         "falta la tabla Vacunas", nullptr, 0, "DROP TABLE Vacunas"},
        CasoArchivoDatos{"WithoutHistoryField", CasoArchivoDatos::Falla::Sql,
                         "falta el campo Historia", nullptr, 0,
                         "ALTER TABLE ANIMALES DROP COLUMN Historia"},
        CasoArchivoDatos{"WithoutNotesField", CasoArchivoDatos::Falla::Sql, "falta el campo Notas",
                         nullptr, 0, "ALTER TABLE CLIENTES DROP COLUMN Notas"},
        CasoArchivoDatos{"WithoutTaxCodeField", CasoArchivoDatos::Falla::Sql, "falta el campo cif",
                         nullptr, 0, "ALTER TABLE GENERAL DROP COLUMN cif"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace frametest
