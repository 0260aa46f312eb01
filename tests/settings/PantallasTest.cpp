// What the practice data and default values screens share: the caption trail and the way
// back, the refusal of a text too long for its field, and a write the engine refuses.
#include "AjustesTest.h"

#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Defectos.h"
#include "frame/General.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "support/BloqueoEscritura.h"
#include "support/DiscoLleno.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <tuple>

namespace settingstest {
namespace {

// One of the two screens, reached through what they have in common.
struct Pantalla {
    // Also tells the screens apart in VueltaTest and forms part of the test names, so it must be
    // unique and made of letters and digits.
    const char* nombre;
    const char* tag;
    // The tests in this file start with the catalogue off, so this text is enough for the caption
    // checks.
    const char* segmento;  // built-in
    // Null when the screen is not loaded, which the tests use as proof that it has closed. The two
    // functions below use the form without that check, so they may be called only while it is
    // open.
    std::function<forms::Window*()> buscar;
    std::function<forms::TextBox&(int)> caja;
    std::function<forms::CommandButton&(int)> boton;  // 1 O.K., 2 Cancelar
};

void PrintTo(const Pantalla& p, std::ostream* os) { *os << p.nombre; }

// Fits a form with an indexed Text1 and the buttons Command1 and Command2. The functions look the
// form up at each call and store no pointer, so one Pantalla can be built before the program
// starts and used again after the screen is reopened.
template <class T>
Pantalla Describir(const char* nombre, const char* tag, const char* segmento) {
    return Pantalla{
        nombre,
        tag,
        segmento,
        [] { return static_cast<forms::Window*>(forms::IfLoaded<T>()); },
        [](int i) -> forms::TextBox& { return forms::IfLoaded<T>()->Text1(i); },
        [](int i) -> forms::CommandButton& {
            T* p = forms::IfLoaded<T>();
            // A number other than 1 gives the Cancel button.
            return i == 1 ? p->Command1 : p->Command2;
        },
    };
}

// These two must stay above kLargos and kRechazos, which copy them while the file's constants are
// being initialised, and that happens in order of definition.
const Pantalla kGeneral = Describir<frame::General>("General", "G", "Datos Generales");
const Pantalla kDefectos = Describir<frame::Defectos>("Defectos", "D", "Valores por defecto");

class PantallasTest : public AjustesTest {
  protected:
    forms::Window* Picker() { return forms::IfLoaded<frame::Inicial>(); }
    // After a return this must be the screen now in view: the picker, or the other settings screen
    // if that was behind.
    forms::Window* Anterior() { return frame::Modulo1().EstadoNavegacion.FormularioAnterior; }
};

class VueltaTest : public PantallasTest,
                   public ::testing::WithParamInterface<std::tuple<Pantalla, int>> {};

// Nothing is typed, so O.K. has nothing to save and must take the same way back as Cancel, without
// a question.
TEST_P(VueltaTest, LeavingRemovesTheSegmentAndShowsThePicker) {
    const auto& [p, boton] = GetParam();
    Iniciar();
    PulsarBarra(QString::fromUtf8(p.tag));
    ASSERT_TRUE(Visible(p.buscar()));
    EXPECT_FALSE(Visible(Picker()));
    EXPECT_EQ(Caption(), QStringLiteral("Quelvar - ") + QString::fromUtf8(p.segmento));

    Pulsar(p.boton(boton));
    // Null means that the screen was unloaded, not just hidden.
    EXPECT_EQ(p.buscar(), nullptr);
    EXPECT_EQ(Caption(), "Quelvar");
    EXPECT_TRUE(Visible(Picker()));
    EXPECT_EQ(Anterior(), Picker());
    EXPECT_TRUE(cuadros().Shown().empty());
}

TEST_P(VueltaTest, TheScreenBehindComesBackWithItsTypingAndSegment) {
    const auto& [p, boton] = GetParam();
    // Picks the screen that is not under test. The name is turned into a std::string because
    // comparing two character pointers with == would compare addresses, not letters.
    const Pantalla& otra = std::string(p.nombre) == kGeneral.nombre ? kDefectos : kGeneral;
    Iniciar();
    PulsarBarra(QString::fromUtf8(otra.tag));
    Escribir(otra.caja(2), QStringLiteral("A MEDIO ESCRIBIR"));
    PulsarBarra(QString::fromUtf8(p.tag));
    // The first screen is hidden but stays loaded; that is how its unsaved typing can come back
    // later.
    EXPECT_FALSE(Visible(otra.buscar()));
    EXPECT_EQ(Caption(), QStringLiteral("Quelvar - %1 - %2")
                             .arg(QString::fromUtf8(otra.segmento), QString::fromUtf8(p.segmento)));

    // The half-typed text belongs to the other screen. This one was not touched, so its O.K.
    // closes it without a question and leaves that text unsaved.
    Pulsar(p.boton(boton));
    ASSERT_TRUE(Visible(otra.buscar()));
    EXPECT_EQ(Anterior(), otra.buscar());
    EXPECT_EQ(otra.caja(2).Text(), "A MEDIO ESCRIBIR");
    EXPECT_EQ(Caption(), QStringLiteral("Quelvar - ") + QString::fromUtf8(otra.segmento));

    // Cancel drops the unsaved text without asking, so no answer has to be queued.
    Pulsar(otra.boton(2));
    EXPECT_EQ(Caption(), "Quelvar");
    EXPECT_TRUE(Visible(Picker()));
}

INSTANTIATE_TEST_SUITE_P(Casos, VueltaTest,
                         ::testing::Combine(::testing::Values(kGeneral, kDefectos),
                                            ::testing::Values(1, 2)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) +
                                    (std::get<1>(info.param) == 1 ? "_OK" : "_Cancelar");
                         });

class OtraVezTest : public PantallasTest, public ::testing::WithParamInterface<Pantalla> {};

TEST_P(OtraVezTest, TheButtonAgainShowsTheSameScreenWithoutASecondSegment) {
    const Pantalla& p = GetParam();
    Iniciar();
    PulsarBarra(QString::fromUtf8(p.tag));
    // Kept to compare addresses: a second form with the same content would pass the other checks
    // but not this one.
    forms::Window* primera = p.buscar();
    // Unsaved text, which would be lost if the second press reloaded the row into the boxes.
    Escribir(p.caja(0), QStringLiteral("12"));
    PulsarBarra(QString::fromUtf8(p.tag));
    EXPECT_EQ(p.buscar(), primera);
    EXPECT_TRUE(Visible(primera));
    EXPECT_EQ(p.caja(0).Text(), "12");
    EXPECT_EQ(Caption(), QStringLiteral("Quelvar - ") + QString::fromUtf8(p.segmento));
}

INSTANTIATE_TEST_SUITE_P(Casos, OtraVezTest, ::testing::Values(kGeneral, kDefectos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// One box with the field behind it, the value it holds at the start and the name the warning gives
// it, which is the label and not the field name.
struct CasoLargo {
    const char* nombre;
    Pantalla pantalla;
    int caja;
    const char* tabla;
    const char* campo;
    const char* guardado;  // what the field holds
    const char* etiqueta;  // as the warning names it
    // In characters: this many are accepted and one more is refused.
    int maximo;
    bool anterior = false;  // in a file made when the practice data's fields were narrower
};

// GENERAL as files made before its fields were widened hold it, with its row.
const char* const kGeneralAnterior =
    "ALTER TABLE GENERAL RENAME TO GENERAL_ANTES;"
    "CREATE TABLE GENERAL (\"Nombre-compañia\" VARCHAR(50) COLLATE ES, "
    "\"Nombre-titular\" VARCHAR(50) COLLATE ES, \"Numero-colegiado\" VARCHAR(25) COLLATE ES, "
    "cif VARCHAR(25) COLLATE ES, direccion VARCHAR(100) COLLATE ES, "
    "\"Telefono-A\" VARCHAR(25) COLLATE ES, \"telefono-B\" VARCHAR(25) COLLATE ES, "
    "\"telefono-C\" VARCHAR(25) COLLATE ES, poblacion VARCHAR(50) COLLATE ES, "
    "\"Distrito-Postal\" VARCHAR(10) COLLATE ES, provincia VARCHAR(50) COLLATE ES);"
    "INSERT INTO GENERAL SELECT * FROM GENERAL_ANTES;"
    "DROP TABLE GENERAL_ANTES;";

void PrintTo(const CasoLargo& caso, std::ostream* os) { *os << caso.nombre; }

// The same box appears with two limits, such as 255 and 50 for the company name, so the limit must
// follow the table in the opened file and cannot be a constant of the screen.
const CasoLargo kLargos[] = {
    // The supplied file takes any practice data its screen accepts, up to a field's longest.
    {"Company", kGeneral, 0, "GENERAL", "Nombre-compañia", "CLÍNICA EL PRADO",
     "Nombre de la compañía", 255},
    {"District", kGeneral, 8, "GENERAL", "Distrito-Postal", "28013", "Distrito Postal", 255},
    {"OlderFileCompany", kGeneral, 0, "GENERAL", "Nombre-compañia", "CLÍNICA EL PRADO",
     "Nombre de la compañía", 50, true},
    {"OlderFileDistrict", kGeneral, 8, "GENERAL", "Distrito-Postal", "28013", "Distrito Postal", 10,
     true},
    {"OlderFileTaxCode", kGeneral, 10, "GENERAL", "cif", "B28123456", "C.I.F.", 25, true},
    {"Street", kDefectos, 1, "Defectos", "Via", "C/", "Tipo de la Via Pública", 5},
    {"Prefix", kDefectos, 0, "Defectos", "Prefijo", "91", "Prefijo telefónico", 7},
};

class LargoTest : public PantallasTest, public ::testing::WithParamInterface<CasoLargo> {
  protected:
    // Must run before Iniciar, so that the program opens the narrow table. The script is cut at
    // every semicolon, so no statement may hold one inside a text. Its INSERT copies the columns
    // by position, so the new table must list them in the same order as the old one.
    void HacerGeneralAnterior() {
        for (const QString& sql :
             QString::fromUtf8(kGeneralAnterior).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            Ejecutar(kQuelvar, sql);
    }
};

TEST_P(LargoTest, ATextLongerThanItsFieldIsRefusedAtTheCheck) {
    const CasoLargo& caso = GetParam();
    const Pantalla& p = caso.pantalla;
    if (caso.anterior) HacerGeneralAnterior();
    Iniciar();
    PulsarBarra(QString::fromUtf8(p.tag));
    const QString caption = Caption();
    // One letter over the limit: 6 for the street type, which takes 5, and 256 for the company
    // name in the supplied file.
    const QString largo(caso.maximo + 1, QLatin1Char('X'));
    Escribir(p.caja(caso.caja), largo);
    // Moves the focus away from the long text, so that finding it there again is the work of the
    // warning.
    p.caja(caso.caja == 0 ? 1 : 0).SetFocus();
    Procesar();

    cuadros().Answer(forms::vbOK);
    Pulsar(p.boton(1));

    ASSERT_NO_FATAL_FAILURE(EsperarAviso(
        QStringLiteral("El campo «%1» admite como máximo %2 caracteres. No se ha grabado nada.")
            .arg(QString::fromUtf8(caso.etiqueta))
            .arg(caso.maximo)));
    forms::Window* pantalla = p.buscar();
    ASSERT_TRUE(Visible(pantalla));
    EXPECT_TRUE(TieneFoco(*pantalla, p.caja(caso.caja)));
    EXPECT_EQ(p.caja(caso.caja).Text(), largo);
    // The whole text is selected, so the next key typed replaces it.
    EXPECT_EQ(p.caja(caso.caja).SelLength(), largo.size());
    EXPECT_EQ(Caption(), caption);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    EXPECT_EQ(
        Campo(kQuelvar, QString::fromUtf8(caso.tabla), QString::fromUtf8(caso.campo)).toString(),
        QString::fromUtf8(caso.guardado));
}

// The size counts letters, not bytes: a full field of accented capitals fits.
TEST_P(LargoTest, ATextAsLongAsItsFieldIsSaved) {
    const CasoLargo& caso = GetParam();
    const Pantalla& p = caso.pantalla;
    if (caso.anterior) HacerGeneralAnterior();
    Iniciar();
    PulsarBarra(QString::fromUtf8(p.tag));
    // This letter takes two bytes in UTF-8. Five of them fill the street type with 10 bytes, which
    // a limit counted in bytes would refuse.
    const QString lleno(caso.maximo, QChar(0x00D1));  // Ñ
    Escribir(p.caja(caso.caja), lleno);

    cuadros().Answer(forms::vbYes);
    Pulsar(p.boton(1));

    EXPECT_EQ(p.buscar(), nullptr);
    EXPECT_EQ(
        Campo(kQuelvar, QString::fromUtf8(caso.tabla), QString::fromUtf8(caso.campo)).toString(),
        lleno);
}

INSTANTIATE_TEST_SUITE_P(Casos, LargoTest, ::testing::ValuesIn(kLargos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Shared by the three suites below on failed saves. The field must start out different from
// SEGOVIA, or typing that would be no change.
struct CasoRechazo {
    Pantalla pantalla;
    int caja;
    const char* tabla;
    const char* campo;
    const char* guardado;
};

void PrintTo(const CasoRechazo& caso, std::ostream* os) { *os << caso.pantalla.nombre; }

class RechazoTest : public PantallasTest, public ::testing::WithParamInterface<CasoRechazo> {};

// Another user holds the file for writing: the save is refused by the engine.
TEST_P(RechazoTest, AWriteTheEngineRefusesKeepsTheScreenAsTyped) {
    const CasoRechazo& caso = GetParam();
    const Pantalla& p = caso.pantalla;
    Iniciar();
    PulsarBarra(QString::fromUtf8(p.tag));
    const QString caption = Caption();
    Escribir(p.caja(caso.caja), QStringLiteral("SEGOVIA"));

    // Taken after the screen has loaded and been filled in, so only the save meets the lock.
    testsupport::BloqueoEscritura otro(workdir().FilePath(kQuelvar));
    // Only the warning is answered: the engine refuses the write before the save question is
    // reached, which is why a single box is expected below.
    cuadros().Answer(forms::vbOK, QStringLiteral("No se ha modificado nada"));
    Pulsar(p.boton(1));
    // Released here so that the second save below can go through.
    otro.Soltar();

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    // 48 is the exclamation icon of a Visual Basic message box.
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Errores");
    ASSERT_TRUE(Visible(p.buscar()));
    EXPECT_EQ(p.caja(caso.caja).Text(), "SEGOVIA");
    EXPECT_EQ(Caption(), caption);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    const QString tabla = QString::fromUtf8(caso.tabla);
    const QString campo = QString::fromUtf8(caso.campo);
    EXPECT_EQ(Campo(kQuelvar, tabla, campo).toString(), QString::fromUtf8(caso.guardado));

    // Once the file is free, the same typing saves.
    cuadros().ClearShown();
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(p.boton(1));
    EXPECT_EQ(p.buscar(), nullptr);
    EXPECT_EQ(Caption(), "Quelvar");
    EXPECT_EQ(Campo(kQuelvar, tabla, campo).toString(), "SEGOVIA");
}

// The same town field sits in box 7 of one screen and box 2 of the other.
const CasoRechazo kRechazos[] = {
    CasoRechazo{kGeneral, 7, "GENERAL", "poblacion", "MADRID"},
    CasoRechazo{kDefectos, 2, "Defectos", "poblacion", "MADRID"},
};

INSTANTIATE_TEST_SUITE_P(Casos, RechazoTest, ::testing::ValuesIn(kRechazos),
                         [](const auto& info) { return std::string(info.param.pantalla.nombre); });

// What other workstations and the disk do to a save of the settings.
class FallosGuardadoTest : public RechazoTest {
  protected:
    // Writes to the data file behind the screen's back. Names are in double quotes because some
    // fields have a hyphen; the value has no quotes here, so Literal has to supply the complete
    // SQL text.
    void OtraCopia(const CasoRechazo& caso, const char* campo, const QString& valor) {
        Ejecutar(kQuelvar, QStringLiteral("UPDATE \"%1\" SET \"%2\" = %3")
                               .arg(QString::fromUtf8(caso.tabla), QString::fromUtf8(campo),
                                    testsupport::Literal(valor)));
    }
    QString Guardado(const CasoRechazo& caso, const char* campo) {
        return Campo(kQuelvar, QString::fromUtf8(caso.tabla), QString::fromUtf8(campo)).toString();
    }
};

TEST_P(FallosGuardadoTest, AnotherFieldTheOtherCopyChangedStays) {
    const CasoRechazo& caso = GetParam();
    Iniciar();
    PulsarBarra(QString::fromUtf8(caso.pantalla.tag));
    // Changed after the screen loaded its row. A save that wrote back every box would restore the
    // province loaded earlier; this one must write the town and leave OTRA alone.
    OtraCopia(caso, "provincia", QStringLiteral("OTRA"));
    Escribir(caso.pantalla.caja(caso.caja), QStringLiteral("SEGOVIA"));
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(caso.pantalla.boton(1));
    EXPECT_EQ(Guardado(caso, caso.campo), "SEGOVIA");
    EXPECT_EQ(Guardado(caso, "provincia"), "OTRA");
}

TEST_P(FallosGuardadoTest, TheSameFieldIsWarnedAboutThenSavedAgainOnRequest) {
    const CasoRechazo& caso = GetParam();
    const Pantalla& p = caso.pantalla;
    Iniciar();
    PulsarBarra(QString::fromUtf8(p.tag));
    const QString caption = Caption();
    // Three values now differ: MADRID as loaded, OTRA as stored and SEGOVIA as typed. Saving
    // without a word would lose the other copy's change.
    OtraCopia(caso, caso.campo, QStringLiteral("OTRA"));
    Escribir(p.caja(caso.caja), QStringLiteral("SEGOVIA"));
    cuadros().Answer(forms::vbOK, QStringLiteral("Otro equipo ha cambiado"));
    Pulsar(p.boton(1));
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    // Here the warning must contain the field's name in the table.
    EXPECT_TRUE(cuadros().Shown()[0].text.contains(QString::fromUtf8(caso.campo)));
    EXPECT_EQ(Guardado(caso, caso.campo), "OTRA");
    ASSERT_TRUE(Visible(p.buscar()));
    EXPECT_EQ(p.caja(caso.caja).Text(), "SEGOVIA");
    EXPECT_EQ(Caption(), caption);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());

    // The user has been told, so the second O.K. asks the usual question and a Yes replaces OTRA.
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(p.boton(1));
    EXPECT_EQ(Guardado(caso, caso.campo), "SEGOVIA");
}

// googletest instantiates by suite name, so the list given to RechazoTest does not reach this
// derived suite. The test defined further down is also covered, because tests and instantiations
// are matched only when the run starts.
INSTANTIATE_TEST_SUITE_P(Casos, FallosGuardadoTest, ::testing::ValuesIn(kRechazos),
                         [](const auto& info) { return std::string(info.param.pantalla.nombre); });

// A copy killed with the save question open leaves the file and its journal as they are:
// a copy of both opens, is intact and lacks the change.
TEST_P(FallosGuardadoTest, WhatAKillAtTheQuestionLeavesOpensIntactWithoutTheChange) {
    const CasoRechazo& caso = GetParam();
    Iniciar();
    PulsarBarra(QString::fromUtf8(caso.pantalla.tag));
    Escribir(caso.pantalla.caja(caso.caja), QStringLiteral("SEGOVIA"));
    const QString copia = workdir().FilePath(QStringLiteral("copia"));
    QDir().mkpath(copia);
    // The copy is made from the callback of the answer, when the change has been written inside
    // the transaction but not committed. The two copies keep their names, so that the journal
    // still belongs to its file.
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"), [&] {
        for (const QString& n : {kQuelvar, kQuelvar + QStringLiteral("-journal")})
            QFile::copy(workdir().FilePath(n), copia + QLatin1Char('/') + n);
    });
    Pulsar(caso.pantalla.boton(1));
    // Proves that the copy was taken in mid-transaction. Without a journal the old value below
    // would say nothing about recovery.
    ASSERT_TRUE(QFile::exists(copia + QStringLiteral("/Quelvar.mdb-journal")));
    auto base =
        dao::Workspace::Default().OpenDatabase(copia + QStringLiteral("/Quelvar.mdb"), true);
    auto fila = base->OpenTable(QString::fromUtf8(caso.tabla));
    // Opening the copy must undo the unfinished write, so the value from before the typing is
    // read.
    EXPECT_EQ(fila->Fields(QString::fromUtf8(caso.campo)).Text(), QString::fromUtf8(caso.guardado));
    base->CheckIntegrity();
}

// The disk fills up while the journal is written, before the question, or while the
// commit writes the file itself: the warning gives that cause, the screen keeps the typing
// and the file is as it was, byte for byte.
class DiscoLlenoTest : public PantallasTest,
                       public ::testing::WithParamInterface<
                           std::tuple<CasoRechazo, testsupport::DiscoLleno::Donde>> {
  protected:
    QString Guardado(const CasoRechazo& caso) {
        return Campo(kQuelvar, QString::fromUtf8(caso.tabla), QString::fromUtf8(caso.campo))
            .toString();
    }
};

TEST_P(DiscoLlenoTest, AFullDiskIsWarnedAboutAndNothingIsKept) {
    const auto& [caso, donde] = GetParam();
    Iniciar();
    PulsarBarra(QString::fromUtf8(caso.pantalla.tag));
    const QString caption = Caption();
    Escribir(caso.pantalla.caja(caso.caja), QStringLiteral("SEGOVIA"));
    // Read before the save starts, as the reference for the comparison of the whole file below.
    const QByteArray antes = workdir().ReadBytes(kQuelvar);
    {
        // The full disk lasts as long as this object. The block ends it before the file is read
        // again and the save is repeated.
        testsupport::DiscoLleno disco(donde, 0);
        // When the file itself is what fails, the question has already been answered Yes, so that
        // answer is queued ahead of the warning's. When the journal fails, the question is never
        // reached.
        if (donde == testsupport::DiscoLleno::Donde::Archivo)
            cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
        cuadros().Answer(forms::vbOK, QStringLiteral("disco del archivo de datos está lleno"));
        Pulsar(caso.pantalla.boton(1));
        // Makes sure that a write really met the full disk; otherwise the test could pass on a
        // save that failed for another reason.
        EXPECT_TRUE(disco.Rechazado());
    }
    const auto& avisos = cuadros().Shown();
    // Two boxes, question and warning, when the commit fails; the warning alone when the journal
    // does. The warning is the last one in both cases, hence back().
    ASSERT_EQ(avisos.size(), donde == testsupport::DiscoLleno::Donde::Archivo ? 2u : 1u);
    EXPECT_EQ(avisos.back().title, "Quelvar - Errores");
    EXPECT_EQ(avisos.back().style, 48);
    ASSERT_TRUE(Visible(caso.pantalla.buscar()));
    EXPECT_EQ(caso.pantalla.caja(caso.caja).Text(), "SEGOVIA");
    EXPECT_EQ(Caption(), caption);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    EXPECT_EQ(Guardado(caso), QString::fromUtf8(caso.guardado));
    // Stricter than reading the field: a page left half written elsewhere in the file would show
    // here.
    EXPECT_EQ(workdir().ReadBytes(kQuelvar), antes);

    // With room again, the same typing saves.
    cuadros().ClearShown();
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(caso.pantalla.boton(1));
    EXPECT_EQ(caso.pantalla.buscar(), nullptr);
    EXPECT_EQ(Guardado(caso), "SEGOVIA");
}

// Two screens by two places of failure make four tests.
INSTANTIATE_TEST_SUITE_P(
    Casos, DiscoLlenoTest,
    ::testing::Combine(::testing::ValuesIn(kRechazos),
                       ::testing::Values(testsupport::DiscoLleno::Donde::Diario,
                                         testsupport::DiscoLleno::Donde::Archivo)),
    [](const auto& info) {
        // Gives names such as General_AlConfirmar, for a failure at the commit, and
        // Defectos_AlEscribirElDiario, for one in the journal.
        return std::string(std::get<0>(info.param).pantalla.nombre) +
               (std::get<1>(info.param) == testsupport::DiscoLleno::Donde::Diario
                    ? "_AlEscribirElDiario"
                    : "_AlConfirmar");
    });

}  // namespace
}  // namespace settingstest
