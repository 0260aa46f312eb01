// The client screens against what happens to a data file in a clinic: another workstation
// saving the same client meanwhile, a copy killed with the save question open, a full
// disk, another program's lock held for a moment, and a client screen that cannot load.

#include "clients/Cliente.h"
#include "clients/Notascli.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "support/BloqueoBreve.h"
#include "support/DiscoLleno.h"
#include "support/ProgramaClientes.h"
#include "support/Sembrar.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

using clients::Cliente;
using clients::Notascli;

using testsupport::kQuelvar;

class FallosDatosTest : public testsupport::ProgramaClientes {
  protected:
    void Sembrar() override {
        testsupport::SembrarCliente({.Codigo = 1,
                                     .Nombre = QStringLiteral("ANA"),
                                     .Apellidos = QStringLiteral("RUIZ"),
                                     .Prefijo = QStringLiteral("91"),
                                     .Telefono_A = QStringLiteral("5551234"),
                                     .NIF = QStringLiteral("-"),
                                     .Via = QStringLiteral("C/"),
                                     .NombreVia = QStringLiteral("MAYOR"),
                                     .NumeroVia = QStringLiteral("12"),
                                     .PisoVia = QStringLiteral("-"),
                                     .poblacion = QStringLiteral("MADRID"),
                                     .CP = QStringLiteral("28013"),
                                     .provincia = QStringLiteral("MADRID"),
                                     .FechaAlta = QStringLiteral("1998-03-05"),
                                     .Notas = QStringLiteral("Antes")});
    }
    QVariant Guardado(const QString& campo) {
        return Leer(kQuelvar,
                    QStringLiteral("SELECT %1 FROM CLIENTES WHERE Codigo = 1").arg(campo));
    }
    // Another workstation's save, committed while this screen is open.
    void OtraCopia(const QString& campo, const QString& valor) {
        Ejecutar(kQuelvar, QStringLiteral("UPDATE CLIENTES SET %1 = %2 WHERE Codigo = 1")
                               .arg(campo, testsupport::Literal(valor)));
    }
};

// Two copies: the row behind the open screen changes, as another workstation's save does.
struct CasoDosCopias {
    const char* nombre;
    const char* campoOtro;  // the field the other copy changed to "OTRO"
    int caja;               // the box this screen changes to "MIO"
    bool conflicto;         // the same field: nothing is written, a warning names it
};

void PrintTo(const CasoDosCopias& c, std::ostream* os) { *os << c.nombre; }

class DosCopiasTest : public FallosDatosTest,
                      public ::testing::WithParamInterface<CasoDosCopias> {};

TEST_P(DosCopiasTest, AFieldTheOtherCopyChangedIsNeverWrittenOver) {
    const CasoDosCopias& c = GetParam();
    Cliente& cliente = AbrirCliente(1);
    OtraCopia(QString::fromUtf8(c.campoOtro), QStringLiteral("OTRO"));
    Escribir(cliente.Caja(c.caja), QStringLiteral("MIO"));
    const QString campoMio = c.caja == 1 ? QStringLiteral("Nombre") : QStringLiteral("poblacion");

    if (c.conflicto) {
        cuadros().Answer(forms::vbOK, QStringLiteral("Otro equipo ha cambiado"));
        Pulsar(cliente.Command5);
        ASSERT_EQ(cuadros().Shown().size(), 1u);
        EXPECT_TRUE(cuadros().Shown()[0].text.contains(campoMio))
            << cuadros().Shown()[0].text.toStdString();
        EXPECT_EQ(Guardado(campoMio), "OTRO");
        ASSERT_TRUE(forms::IsLoaded<Cliente>());
        EXPECT_EQ(cliente.Caja(c.caja).Text(), "MIO");
        EXPECT_FALSE(dao::Workspace::Default().InTransaction());
        // Saving again, now that the user has been told, puts the typing in its place.
        cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
        Pulsar(cliente.Command5);
        EXPECT_EQ(Guardado(campoMio), "MIO");
    } else {
        cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
        Pulsar(cliente.Command5);
        EXPECT_EQ(Guardado(campoMio), "MIO");
        EXPECT_EQ(Guardado(QString::fromUtf8(c.campoOtro)), "OTRO");
        EXPECT_FALSE(forms::IsLoaded<Cliente>());
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, DosCopiasTest,
                         ::testing::Values(CasoDosCopias{"OtroCampo", "Telefono_A", 1, false},
                                           CasoDosCopias{"OtroCampoConGuion", "PisoVia", 12, false},
                                           CasoDosCopias{"MismoCampo", "Nombre", 1, true},
                                           CasoDosCopias{"MismaPoblacion", "poblacion", 12, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// This screen changes nothing: the notes another copy stored stay.
TEST_F(FallosDatosTest, NotesAnotherCopyChangedStayWhenThisScreenChangedNothing) {
    Notascli& notas = AbrirNotas();
    OtraCopia(QStringLiteral("Notas"), QStringLiteral("De la otra"));
    Pulsar(notas.Command3);
    EXPECT_EQ(Guardado(QStringLiteral("Notas")), "De la otra");
    EXPECT_EQ(frame::Modulo1().ClienteActual.NotasCliente, "De la otra");
    EXPECT_FALSE(forms::IsLoaded<Notascli>());
}

// Two workstations on one client's notes ("Antes"): the other copy stores its notes while
// this one types its own. Nothing is written over: the box shows both, and saving again
// stores both.
struct CasoDosNotas {
    const char* nombre;
    const char* otra;      // what the other copy stored (line feeds)
    bool alFinal;          // typed after the text (else the text is typed anew)
    const char* tecleado;  // "\n" is Enter
    const char* fusion;    // what the box shows, and the second save stores
};

void PrintTo(const CasoDosNotas& c, std::ostream* os) { *os << c.nombre; }

class DosNotasTest : public FallosDatosTest, public ::testing::WithParamInterface<CasoDosNotas> {};

TEST_P(DosNotasTest, NoLineOfEitherCopyIsLost) {
    const CasoDosNotas& c = GetParam();
    Notascli& notas = AbrirNotas();
    if (c.alFinal) {
        AlFinal(notas.Text1);
        Teclear(notas.Text1, QString::fromUtf8(c.tecleado));
    } else {
        Escribir(notas.Text1, QString::fromUtf8(c.tecleado));
    }
    OtraCopia(QStringLiteral("Notas"), QString::fromUtf8(c.otra));

    cuadros().Answer(forms::vbOK, QStringLiteral("Otro equipo ha grabado cambios en este texto"));
    Pulsar(notas.Command3);
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Errores");
    ASSERT_TRUE(forms::IsLoaded<Notascli>());
    EXPECT_EQ(notas.Text1.Text(), QString::fromUtf8(c.fusion));
    EXPECT_EQ(Guardado(QStringLiteral("Notas")), QString::fromUtf8(c.otra));
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());

    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(notas.Command3);
    EXPECT_EQ(Guardado(QStringLiteral("Notas")), QString::fromUtf8(c.fusion));
    EXPECT_FALSE(forms::IsLoaded<Notascli>());
    EXPECT_EQ(frame::Modulo1().ClienteActual.NotasCliente, QString::fromUtf8(c.fusion));
    // The client screen's own save, later, does not count the merge as another copy's.
    EXPECT_EQ(PantallaCliente().NotasCargadas(), QString::fromUtf8(c.fusion));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DosNotasTest,
    ::testing::Values(CasoDosNotas{"BothAddALineAtTheEnd", "Antes\nDe la otra", true, "\nMias",
                                   "Antes\r\nDe la otra\r\nMias"},
                      CasoDosNotas{"TheOtherAboveThisBelow", "De la otra\nAntes", true, "\nMias",
                                   "De la otra\r\nAntes\r\nMias"},
                      CasoDosNotas{"BothRewroteTheLine", "De la otra", false, "Mias",
                                   "De la otra\r\nMias"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A copy of the program killed with the save question open leaves the file and its
// journal as they are at that moment: a copy of both opens, is intact and lacks the change.
struct CasoMuerte {
    const char* nombre;
    enum class Que { EditarCliente, NuevoCliente, Notas } que;
    int largo;  // characters typed (notes); more than the engine's cache for the large case
};

void PrintTo(const CasoMuerte& c, std::ostream* os) { *os << c.nombre; }

class MuerteTest : public FallosDatosTest, public ::testing::WithParamInterface<CasoMuerte> {};

TEST_P(MuerteTest, WhatAKillAtTheQuestionLeavesOpensIntactWithoutTheChange) {
    const CasoMuerte& c = GetParam();
    const QString copia = workdir().FilePath(QStringLiteral("copia"));
    QDir().mkpath(copia);
    auto copiar = [&] {
        for (const QString& n : {kQuelvar, kQuelvar + QStringLiteral("-journal")}) {
            if (QFile::exists(workdir().FilePath(n)))
                QFile::copy(workdir().FilePath(n), copia + QLatin1Char('/') + n);
        }
    };
    QString consulta;
    QVariant antes;
    switch (c.que) {
        case CasoMuerte::Que::EditarCliente: {
            Cliente& cliente = AbrirCliente(1);
            Escribir(cliente.Text1, QStringLiteral("PEDRO"));
            cuadros().Answer(forms::vbNo, QStringLiteral("¿Desea actualizar"), copiar);
            Pulsar(cliente.Command5);
            consulta = QStringLiteral("SELECT Nombre FROM CLIENTES WHERE Codigo = 1");
            antes = QStringLiteral("ANA");
            break;
        }
        case CasoMuerte::Que::NuevoCliente: {
            Cliente& cliente = AbrirNuevo();
            Escribir(cliente.Text1, QStringLiteral("PEDRO"));
            Escribir(cliente.Text2, QStringLiteral("GIL"));
            Escribir(cliente.Text9, QStringLiteral("SOL"));
            Escribir(cliente.Text10, QStringLiteral("1"));
            cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"), copiar);
            Pulsar(cliente.Command5);
            consulta = QStringLiteral("SELECT count(*) FROM CLIENTES");
            antes = 1;
            break;
        }
        case CasoMuerte::Que::Notas: {
            Notascli& notas = AbrirNotas();
            // Text this long reaches the box as a paste would; typing it key by key adds
            // nothing to what is tested.
            QString texto;
            while (texto.size() < c.largo) texto += QStringLiteral("Revisión anual sin novedad.\n");
            notas.Text1.SetText(texto);
            cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"), copiar);
            Pulsar(notas.Command3);
            consulta = QStringLiteral("SELECT Notas FROM CLIENTES WHERE Codigo = 1");
            antes = QStringLiteral("Antes");
            break;
        }
    }
    ASSERT_TRUE(QFile::exists(copia + QLatin1Char('/') + kQuelvar + QStringLiteral("-journal")));
    auto base =
        dao::Workspace::Default().OpenDatabase(copia + QStringLiteral("/Quelvar.mdb"), true);
    EXPECT_EQ(base->OpenRecordset(consulta)->Fields(0).Value(), antes);
    base->CheckIntegrity();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MuerteTest,
    ::testing::Values(CasoMuerte{"EditarCliente", CasoMuerte::Que::EditarCliente, 0},
                      CasoMuerte{"NuevoCliente", CasoMuerte::Que::NuevoCliente, 0},
                      CasoMuerte{"NotasCortas", CasoMuerte::Que::Notas, 200},
                      CasoMuerte{"NotasMayoresQueLaCache", CasoMuerte::Que::Notas, 3000000}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The disk fills up while the journal is written or while the commit writes the file: the
// warning says so in Spanish, the screen keeps the typing, and the file what it had.
struct CasoDisco {
    const char* nombre;
    testsupport::DiscoLleno::Donde donde;
    bool notas;
};

void PrintTo(const CasoDisco& c, std::ostream* os) { *os << c.nombre; }

class DiscoLlenoTest : public FallosDatosTest, public ::testing::WithParamInterface<CasoDisco> {};

TEST_P(DiscoLlenoTest, IsWarnedAboutAndNothingIsKept) {
    const CasoDisco& c = GetParam();
    forms::TextBox* caja = nullptr;
    forms::CommandButton* boton = nullptr;
    if (c.notas) {
        Notascli& notas = AbrirNotas();
        caja = &notas.Text1;
        boton = &notas.Command3;
    } else {
        Cliente& cliente = AbrirCliente(1);
        caja = &cliente.Text1;
        boton = &cliente.Command5;
    }
    Escribir(*caja, QStringLiteral("NUEVO"));
    const QByteArray antes = workdir().ReadBytes(kQuelvar);
    {
        testsupport::DiscoLleno disco(c.donde, 0);
        if (c.donde == testsupport::DiscoLleno::Donde::Archivo)
            cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
        cuadros().Answer(forms::vbOK, QStringLiteral("disco del archivo de datos está lleno"));
        Pulsar(*boton);
    }
    const auto& avisos = cuadros().Shown();
    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos.back().title, "Quelvar - Errores");
    if (c.notas) EXPECT_TRUE(avisos.back().text.startsWith("Las notas no se han guardado"));
    EXPECT_FALSE(avisos.back().text.contains("disk")) << avisos.back().text.toStdString();
    EXPECT_EQ(caja->Text(), "NUEVO");
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    EXPECT_EQ(Guardado(c.notas ? QStringLiteral("Notas") : QStringLiteral("Nombre")),
              c.notas ? "Antes" : "ANA");
    EXPECT_EQ(workdir().ReadBytes(kQuelvar), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DiscoLlenoTest,
    ::testing::Values(
        CasoDisco{"ClienteAlEscribirElDiario", testsupport::DiscoLleno::Donde::Diario, false},
        CasoDisco{"ClienteAlConfirmar", testsupport::DiscoLleno::Donde::Archivo, false},
        CasoDisco{"NotasAlEscribirElDiario", testsupport::DiscoLleno::Donde::Diario, true},
        CasoDisco{"NotasAlConfirmar", testsupport::DiscoLleno::Donde::Archivo, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Another workstation finishing its save holds the file for a moment after the user
// answered Yes: the save waits for it instead of failing.
TEST_F(FallosDatosTest, ASaveWaitsForAnotherProgramsMomentaryLock) {
    dao::Workspace::Default().SetLockWait(5000);
    Cliente& cliente = AbrirCliente(1);
    Escribir(cliente.Text1, QStringLiteral("PEDRO"));
    {
        testsupport::BloqueoBreve otro(workdir().FilePath(kQuelvar), 300);
        cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
        Pulsar(cliente.Command5);
    }
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(Guardado(QStringLiteral("Nombre")), "PEDRO");
}

// Held longer than the wait: the warning gives the lock as the cause, the typing stays, and
// once it is let go the same O.K. saves.
TEST_F(FallosDatosTest, ALockHeldLongerIsWarnedAboutAndARetrySaves) {
    Cliente& cliente = AbrirCliente(1);
    Escribir(cliente.Text1, QStringLiteral("PEDRO"));
    {
        testsupport::BloqueoBreve otro(workdir().FilePath(kQuelvar), 1000);
        cuadros().Answer(forms::vbOK, QStringLiteral("bloqueado por otro equipo o programa"));
        Pulsar(cliente.Command5);
    }
    EXPECT_EQ(cliente.Text1.Text(), "PEDRO");
    EXPECT_EQ(Guardado(QStringLiteral("Nombre")), "ANA");
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(cliente.Command5);
    EXPECT_EQ(Guardado(QStringLiteral("Nombre")), "PEDRO");
}

// A read-only file and a read-only folder (where no journal can be made) are told apart in
// the warning. Root ignores permission bits, which is how the CI runs.
TEST_F(FallosDatosTest, AReadOnlyFileAndAReadOnlyFolderAreToldApart) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
    struct Caso {
        const char* aviso;
        std::function<void(bool)> soloLectura;
    };
    const QString archivo = workdir().FilePath(kQuelvar);
    const Caso casos[] = {
        {"el archivo de datos es de sólo lectura",
         [&](bool si) {
             QFile::setPermissions(archivo,
                                   si ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
         }},
        {"la carpeta del archivo de datos es de sólo lectura",
         [&](bool si) {
             QFile::setPermissions(workdir().Path(),
                                   si ? QFile::ReadOwner | QFile::ExeOwner
                                      : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
    };
    Cliente& cliente = AbrirCliente(1);
    Escribir(cliente.Text1, QStringLiteral("PEDRO"));
    for (const Caso& c : casos) {
        c.soloLectura(true);
        cuadros().Answer(forms::vbOK, QString::fromUtf8(c.aviso));
        Pulsar(cliente.Command5);
        c.soloLectura(false);
        EXPECT_EQ(cliente.Text1.Text(), "PEDRO");
        EXPECT_EQ(Guardado(QStringLiteral("Nombre")), "ANA");
    }
}

// A client screen that cannot load (its table is gone) leaves the picker in front and the
// caption without its segment.
TEST_F(FallosDatosTest, AClientScreenThatCannotLoadLeavesNoSegmentInTheCaption) {
    frame::Inicial& picker = Picker();
    const QString antes = Caption();
    Ejecutar(kQuelvar, QStringLiteral("DROP TABLE CLIENTES"));
    cuadros().Answer(forms::vbOK);
    Pulsar(picker.Command1);
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(Caption(), antes);
    EXPECT_FALSE(Caption().contains("Datos Cliente"));
    EXPECT_TRUE(Visible(&picker));
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.ClienteAbierto, 0);
}

}  // namespace
