// The default values screen: its texts, its checks, the date order, and what a save keeps.
#include "AjustesTest.h"

#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Defectos.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"

#include <gtest/gtest.h>

#include <QDate>

#include <map>
#include <ostream>
#include <tuple>
#include <vector>

namespace settingstest {
namespace {

// Used for the reads through Campo; the UPDATE statements below spell the table name out in their
// SQL, so a rename has to reach both.
const QString kTabla = QStringLiteral("Defectos");

// Field of Defectos shown by boxes 0 to 6.
const auto& kCampos = kCamposDefectos;

// The supplied row.
const std::map<int, QString> kGuardados = {
    {0, QStringLiteral("91")},      {1, QStringLiteral("C/")},    {2, QStringLiteral("MADRID")},
    {3, QStringLiteral("MADRID")},  {4, QStringLiteral("28013")}, {5, QStringLiteral("PERRO")},
    {6, QStringLiteral("MESTIZO")},
};
// Day and month are equal, so this date reads 01/01/2000 in either order. Tests about the order
// therefore store or type another one, such as 5 March 1998.
const QDate kNacimientoGuardado(2000, 1, 1);

// Reads the stored row straight from the data file, not through the screen, so a test can compare
// three things separately: the boxes, the values the program keeps in Modulo1, and the file.
class DefectosTest : public AjustesTest {
  protected:
    // Needs Iniciar first. It throws because a googletest ASSERT cannot be used in a function that
    // returns a value; the exception still fails the test. Once the screen has closed, the tests
    // call this again for a new reference instead of using the old one.
    frame::Defectos& AbrirDefectos() {
        PulsarBarra(QStringLiteral("D"));
        auto* d = forms::IfLoaded<frame::Defectos>();
        if (!d) throw std::runtime_error("the default values screen did not open");
        return *d;
    }
    // The stored row; a Null field reads "<Null>", never as an empty text.
    std::map<int, QString> FilaGuardada() {
        std::map<int, QString> fila;
        // Covers boxes 0 to 6 only. The date in box 7 and its order are checked through
        // FechaGuardada and TipoGuardado.
        for (const auto& [indice, campo] : kCampos) {
            const QVariant valor = Campo(kQuelvar, kTabla, campo);
            fila[indice] = valor.isNull() ? QStringLiteral("<Null>") : valor.toString();
        }
        return fila;
    }
    // Called before Iniciar, so that the program meets this order and date from the start. The
    // date is given as year-month-day text, whatever order tipo selects. There is no WHERE clause,
    // so the update is not tied to a particular row.
    void GuardarFecha(int tipo, const QString& fecha) {
        Ejecutar(testsupport::kQuelvar,
                 QStringLiteral("UPDATE Defectos SET tipofecha = %1, Nacimiento = '%2'")
                     .arg(tipo)
                     .arg(fecha));
    }
    int TipoGuardado() { return Campo(kQuelvar, kTabla, QStringLiteral("tipofecha")).toInt(); }
    // Compared as a QDate, so the result does not depend on the order in which the screen shows or
    // takes the date.
    QDate FechaGuardada() { return Campo(kQuelvar, kTabla, QStringLiteral("Nacimiento")).toDate(); }
};

TEST_F(DefectosTest, ShowsTheDefaultsUnderTheHeader) {
    Iniciar();
    auto& d = AbrirDefectos();
    for (const auto& [indice, texto] : kGuardados) EXPECT_EQ(d.Text1(indice).Text(), texto);
    EXPECT_EQ(d.Text1(7).Text(), "01/01/2000");
    // Button 0 is day first and button 1 month first; the same numbers are stored in tipofecha.
    EXPECT_TRUE(d.Option1(0).Value());
    EXPECT_FALSE(d.Option1(1).Value());
    EXPECT_EQ(d.Label1.Caption(), "CLÍNICA EL PRADO");
    EXPECT_EQ(d.Label2.Caption(), "DRA. ANA GIL RUIZ");
    EXPECT_EQ(d.Label4.Caption(), "Col. 2815");
    EXPECT_TRUE(TieneFoco(d, d.Text1(0)));
}

class DefectosTextosTest : public DefectosTest, public ::testing::WithParamInterface<bool> {};

// The texts are compared exactly, with the uneven endings of the built-in ones: "Cliente: " ends
// in a space, and "Nacimiento" has no colon although its English text has one.
TEST_P(DefectosTextosTest, CaptionsComeFromTheCatalogueWhileItIsOn) {
    const bool catalogo = GetParam();
    Iniciar(catalogo);
    auto& d = AbrirDefectos();
    EXPECT_EQ(d.Frame1.Caption(), catalogo ? "Client Data" : "Cliente: ");
    EXPECT_EQ(d.Frame2.Caption(), catalogo ? "Animal Data" : "Animales: ");
    EXPECT_EQ(d.Label9(0).Caption(), catalogo ? "Phone prefix:" : "Prefijo telefónico:");
    EXPECT_EQ(d.Label8.Caption(), catalogo ? "Street type:" : "Tipo de la Via Pública:");
    EXPECT_EQ(d.Label6.Caption(), catalogo ? "Postal code:" : "Código Postal:");
    EXPECT_EQ(d.Label9(3).Caption(), catalogo ? "Date of birth:" : "Nacimiento");
    // The date-order buttons never come from the catalogue.
    EXPECT_EQ(d.Option1(0).Caption(), "dd/mm/aaaa");
    EXPECT_EQ(d.Option1(1).Caption(), "mm/dd/aaaa");
    EXPECT_EQ(d.Command2.Caption(), catalogo ? "Cancel" : "Cancelar");
    EXPECT_EQ(Caption(), catalogo ? "Quelvar - Default Values" : "Quelvar - Valores por defecto");

    // Leaving takes the screen's segment off the main caption, and what remains is the same in
    // both languages.
    Pulsar(d.Command2);
    EXPECT_EQ(Caption(), "Quelvar");
}

INSTANTIATE_TEST_SUITE_P(Catalogo, DefectosTextosTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// One failed check: what is typed, which box must be reported and focused, and the warning in each
// language. When two boxes are wrong, aviso says which of them is reported.
struct CasoComprobacion {
    const char* nombre;
    std::map<int, QString> escribir;
    int aviso;  // the box reported
    const char* ingles;
    const char* espanol;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failure messages then show the case name instead of the bytes of the struct.
void PrintTo(const CasoComprobacion& caso, std::ostream* os) { *os << caso.nombre; }

const char* const kFechaIngles = "The date of Birth must be a valid date.";
const char* const kFechaEspanol = "La fecha de Nacimiento debe ser una fecha válida.";

// The first seven cases blank one box each and the next four give a date that is refused. The last
// two break two boxes at once to fix the order of the checks: the lower box is reported first, and
// the date comes after the texts.
const CasoComprobacion kComprobaciones[] = {
    {"Prefix",
     {{0, ""}},
     0,
     "The Phone prefix cannot be left blank.",
     "El Prefijo telefónico no puede quedar en blanco."},
    {"Street",
     {{1, ""}},
     1,
     "The Street type cannot be left blank.",
     "El Tipo de Via no puede quedar en blanco."},
    {"Town",
     {{2, ""}},
     2,
     "The Town cannot be left blank.",
     "La Población no puede quedar en blanco."},
    {"Province",
     {{3, ""}},
     3,
     "The Province cannot be left blank.",
     "La Provincia no puede quedar en blanco."},
    {"PostalCode",
     {{4, ""}},
     4,
     "The Postal Code cannot be left blank.",
     "El Código Postal no puede quedar en blanco."},
    {"Species",
     {{5, ""}},
     5,
     "The Species cannot be left blank.",
     "La Especie no puede quedar en blanco."},
    {"Breed",
     {{6, ""}},
     6,
     "The Breed cannot be left blank.",
     "La Raza no puede quedar en blanco."},
    {"DateEmpty", {{7, ""}}, 7, kFechaIngles, kFechaEspanol},
    {"DateNotInTheCalendar", {{7, "31/02/1999"}}, 7, kFechaIngles, kFechaEspanol},
    {"DateWithATime", {{7, "5/3/1998 10:00"}}, 7, kFechaIngles, kFechaEspanol},
    // Day first is selected: a month-first date is no date at all.
    {"DateInTheOtherOrder", {{7, "12/25/1998"}}, 7, kFechaIngles, kFechaEspanol},
    {"TownBeforeBreed",
     {{2, ""}, {6, ""}},
     2,
     "The Town cannot be left blank.",
     "La Población no puede quedar en blanco."},
    {"BoxesBeforeDate",
     {{6, ""}, {7, ""}},
     6,
     "The Breed cannot be left blank.",
     "La Raza no puede quedar en blanco."},
};

// Each case runs with the catalogue off and on, so 13 cases make 26 tests.
class DefectosComprobacionTest
    : public DefectosTest,
      public ::testing::WithParamInterface<std::tuple<bool, CasoComprobacion>> {};

TEST_P(DefectosComprobacionTest, AFailedCheckIsReportedAndNothingIsWritten) {
    const auto& [catalogo, caso] = GetParam();
    Iniciar(catalogo);
    auto& d = AbrirDefectos();
    const QString caption = Caption();
    for (const auto& [indice, texto] : caso.escribir) Escribir(d.Text1(indice), texto);
    // The focus is first put on a box other than the one to be reported: box 1 when that is box 0,
    // otherwise box 0. Without this step the focus check below could pass although the warning had
    // moved nothing.
    d.Text1(caso.aviso == 0 ? 1 : 0).SetFocus();
    Procesar();

    // The answer is queued before the click because the warning is shown and closed while Pulsar
    // is still running.
    cuadros().Answer(forms::vbOK);
    Pulsar(d.Command1);

    // A fatal failure inside a helper only returns from that helper. This macro ends the test as
    // well, so the checks below do not run after a wrong or absent warning.
    ASSERT_NO_FATAL_FAILURE(
        EsperarAviso(QString::fromUtf8(catalogo ? caso.ingles : caso.espanol), catalogo));
    ASSERT_TRUE(Visible(&d));
    EXPECT_TRUE(TieneFoco(d, d.Text1(caso.aviso)));
    for (const auto& [indice, texto] : caso.escribir) EXPECT_EQ(d.Text1(indice).Text(), texto);
    EXPECT_EQ(Caption(), caption);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    // The whole row is compared, not just the reported field, so a write made before the failing
    // check was reached would show up here.
    EXPECT_EQ(FilaGuardada(), kGuardados);
    EXPECT_EQ(FechaGuardada(), kNacimientoGuardado);
}

INSTANTIATE_TEST_SUITE_P(Casos, DefectosComprobacionTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::ValuesIn(kComprobaciones)),
                         [](const auto& info) {
                             // The left operand must be a std::string, since two character
                             // pointers cannot be added. The names come out as On_TownBeforeBreed
                             // or Off_TownBeforeBreed.
                             return std::string(std::get<0>(info.param) ? "On_" : "Off_") +
                                    std::get<1>(info.param).nombre;
                         });

struct CasoOrden {
    const char* nombre;
    // 0 is day first and 1 month first. The test also uses this number as the index of the button
    // that must be selected at opening.
    int tipoGuardado;
    const char* fechaGuardada;  // as the file holds it
    const char* mostrada;       // what the box shows at opening
    const char* escribir;       // typed into the birth date box, or nullptr
    // Empty when only the typing is tested; {1, 0} switches to month first and back again.
    std::vector<int> clics;     // date-order buttons clicked, in turn
    const char* trasClics;      // what the box shows then
    int tipoEsperado;
    QDate fechaEsperada;
};

void PrintTo(const CasoOrden& caso, std::ostream* os) { *os << caso.nombre; }

// Day and month are 12 or less, so that reading in the wrong order gives another date.
const CasoOrden kOrdenes[] = {
    {"DayFirstToMonthFirst",
     0,
     "1998-03-05",
     "05/03/1998",
     nullptr,
     {1},
     "03/05/1998",
     1,
     QDate(1998, 3, 5)},
    {"MonthFirstToDayFirst",
     1,
     "1998-03-05",
     "03/05/1998",
     nullptr,
     {0},
     "05/03/1998",
     0,
     QDate(1998, 3, 5)},
    {"TypedDayFirst",
     0,
     "2000-01-01",
     "01/01/2000",
     "5/3/1998",
     {},
     "5/3/1998",
     0,
     QDate(1998, 3, 5)},
    {"TypedMonthFirst",
     1,
     "2000-01-01",
     "01/01/2000",
     "03/05/1998",
     {},
     "03/05/1998",
     1,
     QDate(1998, 3, 5)},
    {"TypedThenSwitched",
     0,
     "2000-01-01",
     "01/01/2000",
     "07/04/2002",
     {1},
     "04/07/2002",
     1,
     QDate(2002, 4, 7)},
    // Day and month equal: the switch leaves the text as it was.
    {"TypedSameDayAndMonthThenSwitched",
     0,
     "2000-01-01",
     "01/01/2000",
     "05/05/2001",
     {1},
     "05/05/2001",
     1,
     QDate(2001, 5, 5)},
    {"TypedThenSwitchedAndBack",
     0,
     "2000-01-01",
     "01/01/2000",
     "07/04/2002",
     {1, 0},
     "07/04/2002",
     0,
     QDate(2002, 4, 7)},
};

class DefectosOrdenTest : public DefectosTest, public ::testing::WithParamInterface<CasoOrden> {};

TEST_P(DefectosOrdenTest, TheStoredDateIsTheOneTheBoxShowed) {
    const CasoOrden& caso = GetParam();
    // Done before the program starts, so that the screen opens on this order and date.
    GuardarFecha(caso.tipoGuardado, QString::fromUtf8(caso.fechaGuardada));
    Iniciar();
    auto& d = AbrirDefectos();
    EXPECT_EQ(d.Text1(7).Text(), caso.mostrada);
    EXPECT_TRUE(d.Option1(caso.tipoGuardado).Value());

    if (caso.escribir) Escribir(d.Text1(7), QString::fromUtf8(caso.escribir));
    // Each click reads the box in the order that was selected and writes it in the new one. In
    // TypedThenSwitched, 07/04/2002 is read as 7 April and becomes 04/07/2002;
    // TypedThenSwitchedAndBack returns it to 07/04/2002 and the stored date is still 7 April.
    for (int clic : caso.clics) Pulsar(d.Option1(clic));
    EXPECT_EQ(d.Text1(7).Text(), caso.trasClics);
    // The choice waits for the save.
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.TipoFecha, caso.tipoGuardado);
    EXPECT_EQ(TipoGuardado(), caso.tipoGuardado);

    cuadros().Answer(forms::vbYes);
    Pulsar(d.Command1);

    // Just the save question: an accepted date brings no warning with it.
    EXPECT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_FALSE(forms::IsLoaded<frame::Defectos>());
    EXPECT_EQ(TipoGuardado(), caso.tipoEsperado);
    EXPECT_EQ(FechaGuardada(), caso.fechaEsperada);
    const auto& v = frame::Modulo1().ValoresDefecto;
    EXPECT_EQ(v.TipoFecha, caso.tipoEsperado);
    // The program keeps the text of the box, not a tidied date. In TypedDayFirst it holds 5/3/1998
    // while the file holds 5 March 1998 as a date.
    EXPECT_EQ(v.NacimientoDefecto, caso.trasClics);

    // Opened again, the date shows in the saved order, with leading zeros.
    auto& otra = AbrirDefectos();
    EXPECT_TRUE(otra.Option1(caso.tipoEsperado).Value());
    // The format letters matter: in Qt, MM is the month and mm would be minutes.
    EXPECT_EQ(otra.Text1(7).Text(),
              caso.fechaEsperada.toString(caso.tipoEsperado == 0 ? "dd/MM/yyyy" : "MM/dd/yyyy"));
}

INSTANTIATE_TEST_SUITE_P(Casos, DefectosOrdenTest, ::testing::ValuesIn(kOrdenes),
                         [](const auto& info) { return std::string(info.param.nombre); });

// "1998" is not a full date, so there is nothing to turn round: the button changes, the text
// stays, and the program's own copy of the date is not replaced. A valid date would be copied
// there by the same click.
TEST_F(DefectosTest, AClickOnAnInvalidDateOnlyChangesTheButton) {
    Iniciar();
    auto& d = AbrirDefectos();
    Escribir(d.Text1(7), QStringLiteral("1998"));
    Pulsar(d.Option1(1));
    EXPECT_TRUE(d.Option1(1).Value());
    EXPECT_EQ(d.Text1(7).Text(), "1998");
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.NacimientoDefecto, "01/01/2000");

    cuadros().Answer(forms::vbOK, QString::fromUtf8(kFechaEspanol));
    Pulsar(d.Command1);
    EXPECT_TRUE(Visible(&d));
    EXPECT_TRUE(TieneFoco(d, d.Text1(7)));
    // The month-first button was selected, but the save stopped at the date check, so the stored
    // order is still day first.
    EXPECT_EQ(TipoGuardado(), 0);
}

class DefectosAbandonoTest : public DefectosTest, public ::testing::WithParamInterface<bool> {};

// The click keeps the box's date in the program at once; the row keeps the stored one.
TEST_P(DefectosAbandonoTest, TheClickedDateOutlivesCancelAndNo) {
    // True leaves through O.K. and a No to the question, false through Cancel. Both must end in
    // the same state.
    const bool conNo = GetParam();
    Iniciar();
    auto& d = AbrirDefectos();
    // Read day first, this is 5 March 1998. The click on the month-first button is what hands that
    // date to the program.
    Escribir(d.Text1(7), QStringLiteral("05/03/1998"));
    Pulsar(d.Option1(1));
    if (conNo) {
        cuadros().Answer(forms::vbNo);
        Pulsar(d.Command1);
    } else {
        Pulsar(d.Command2);
    }
    EXPECT_FALSE(forms::IsLoaded<frame::Defectos>());
    EXPECT_EQ(TipoGuardado(), 0);
    EXPECT_EQ(FechaGuardada(), kNacimientoGuardado);
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.TipoFecha, 0);

    auto& otra = AbrirDefectos();
    // Order and date part ways here: the clicked order is forgotten, so day first is selected
    // again, but the date is still 5 March and shows as 05/03/1998 instead of the stored
    // 01/01/2000.
    EXPECT_TRUE(otra.Option1(0).Value());
    EXPECT_EQ(otra.Text1(7).Text(), "05/03/1998");
}

INSTANTIATE_TEST_SUITE_P(Saliendo, DefectosAbandonoTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "No" : "Cancel"; });

// Only the boxes to change are listed; the rest are expected to keep their values from kGuardados.
struct CasoGuardado {
    const char* nombre;
    std::map<int, QString> escribir;
};

void PrintTo(const CasoGuardado& caso, std::ostream* os) { *os << caso.nombre; }

// BlanksAreKept shows that three spaces pass the blank check and are stored untrimmed. CaseOnly
// shows that Madrid over MADRID counts as a change: if the comparison ignored case, no question
// would appear.
const CasoGuardado kGuardadosCasos[] = {
    {"EveryBox",
     {{0, QStringLiteral("972")},
      {1, QStringLiteral("AV.")},
      {2, QStringLiteral("GIRONA")},
      {3, QStringLiteral("GIRONA")},
      {4, QStringLiteral("17001")},
      {5, QStringLiteral("GATO")},
      {6, QStringLiteral("SIAMÉS")}}},
    {"BlanksAreKept", {{6, QStringLiteral("   ")}}},
    {"CaseOnly", {{2, QStringLiteral("Madrid")}}},
};

// The flags are the catalogue and the answer, so three cases make 2 x 2 x 3 = 12 tests.
class DefectosGuardadoTest
    : public DefectosTest,
      public ::testing::WithParamInterface<std::tuple<bool, bool, CasoGuardado>> {};

TEST_P(DefectosGuardadoTest, YesKeepsTheBoxesAndNoKeepsNothing) {
    const auto& [catalogo, si, caso] = GetParam();
    Iniciar(catalogo);
    auto& d = AbrirDefectos();
    for (const auto& [indice, texto] : caso.escribir) Escribir(d.Text1(indice), texto);
    std::map<int, QString> esperado = kGuardados;
    for (const auto& [indice, texto] : caso.escribir) esperado[indice] = texto;

    cuadros().Answer(si ? forms::vbYes : forms::vbNo);
    Pulsar(d.Command1);

    ASSERT_NO_FATAL_FAILURE(EsperarPregunta(catalogo));
    // Yes and No must both end the transaction.
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());

    // After a No, the file and the program's values must both still be the supplied ones, so a
    // single expected map serves for the two comparisons.
    const std::map<int, QString> guardado = si ? esperado : kGuardados;
    EXPECT_EQ(FilaGuardada(), guardado);
    EXPECT_EQ(FechaGuardada(), kNacimientoGuardado);
    const auto& v = frame::Modulo1().ValoresDefecto;
    // The program's values are put under their box numbers so that they compare with the stored
    // row in one step. A field saved to the file but not refreshed in memory, or the reverse,
    // fails here.
    const std::map<int, QString> memoria = {
        {0, v.PrefijoDefecto},   {1, v.ViaDefecto}, {2, v.PoblacionDefecto},
        {3, v.ProvinciaDefecto}, {4, v.CPDefecto},  {5, v.EspecieDefecto},
        {6, v.RazaDefecto},
    };
    EXPECT_EQ(memoria, guardado);

    EXPECT_FALSE(forms::IsLoaded<frame::Defectos>());
    EXPECT_TRUE(Visible(forms::IfLoaded<frame::Inicial>()));
    EXPECT_EQ(Caption(), "Quelvar");
    auto& otra = AbrirDefectos();
    for (const auto& [indice, texto] : guardado) EXPECT_EQ(otra.Text1(indice).Text(), texto);
}

INSTANTIATE_TEST_SUITE_P(Casos, DefectosGuardadoTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(),
                                            ::testing::ValuesIn(kGuardadosCasos)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "On_" : "Off_") +
                                    (std::get<1>(info.param) ? "Yes_" : "No_") +
                                    std::get<2>(info.param).nombre;
                         });

TEST_F(DefectosTest, NothingChangedAsksNothingAndLeavesNoTransaction) {
    Iniciar();
    auto& d = AbrirDefectos();
    // The box is altered and then put back, so what counts is the text at the time of saving, not
    // that something was typed.
    Escribir(d.Text1(7), QStringLiteral("02/02/2002"));
    Escribir(d.Text1(7), QStringLiteral("01/01/2000"));
    // No button is clicked: the line end typed in the date box is what sets off the save and
    // closes the screen.
    Teclear(d.Text1(7), QStringLiteral("\n"));
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    EXPECT_FALSE(forms::IsLoaded<frame::Defectos>());
    EXPECT_TRUE(Visible(forms::IfLoaded<frame::Inicial>()));
    EXPECT_EQ(Caption(), "Quelvar");
    EXPECT_EQ(FilaGuardada(), kGuardados);
}

// 5 is neither of the two known orders. The program takes it as 1 in memory, and 12/25/1998 shows
// that the date is really read and written month first.
TEST_F(DefectosTest, AnyOtherStoredOrderIsMonthFirstAndIsNotRewritten) {
    GuardarFecha(5, QStringLiteral("1998-12-25"));
    Iniciar();
    auto& d = AbrirDefectos();
    EXPECT_TRUE(d.Option1(1).Value());
    EXPECT_EQ(d.Text1(7).Text(), "12/25/1998");
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.TipoFecha, 1);

    // The program holds 1 and the file 5, yet this difference must not count as a change made by
    // the user: nothing is asked and the 5 stays.
    Pulsar(d.Command1);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(TipoGuardado(), 5);
}

// What is saved as typed shows again with its leading zeros, and counts then as a change.
TEST_F(DefectosTest, ADateSavedWithoutLeadingZerosIsAskedAboutAgain) {
    Iniciar();
    auto& d = AbrirDefectos();
    Escribir(d.Text1(7), QStringLiteral("5/3/1998"));
    cuadros().Answer(forms::vbYes);
    Pulsar(d.Command1);

    // The program still holds 5/3/1998 as typed, while the reopened box shows 05/03/1998. The
    // texts differ, so O.K. asks again although both mean 5 March; the No leaves the date of the
    // first save.
    auto& otra = AbrirDefectos();
    EXPECT_EQ(otra.Text1(7).Text(), "05/03/1998");
    cuadros().Answer(forms::vbNo, QStringLiteral("¿Desea actualizar"));
    Pulsar(otra.Command1);
    EXPECT_EQ(FechaGuardada(), QDate(1998, 3, 5));
}

}  // namespace
}  // namespace settingstest

namespace settingstest {
namespace {

// Another workstation stores a birth date while this screen is open: it is not written
// over, whichever order each side shows it in.
struct CasoNacimientoAjeno {
    const char* nombre;
    const char* escrita;    // typed into the date box; nullptr: the postcode is typed instead
    bool mesPrimero;        // the month-first order is clicked before the save
    const char* mostrada;   // what the date box shows after the first O.K.
    bool conflicto;         // warned about, nothing written until O.K. again
    QDate guardadaAlFinal;  // the stored date after the last save
};

void PrintTo(const CasoNacimientoAjeno& c, std::ostream* os) { *os << c.nombre; }

class NacimientoAjenoTest : public DefectosTest,
                            public ::testing::WithParamInterface<CasoNacimientoAjeno> {};

TEST_P(NacimientoAjenoTest, TheOtherCopysBirthDateIsNeverWrittenOver) {
    const CasoNacimientoAjeno& c = GetParam();
    // 8 September: both numbers are below 13, so 08/09/1999 and 09/08/1999 tell which order the
    // box uses.
    const QDate ajena(1999, 9, 8);
    Iniciar();
    auto& d = AbrirDefectos();
    if (c.escrita)
        Escribir(d.Text1(7), QString::fromUtf8(c.escrita));
    else
        Escribir(d.Text1(4), QStringLiteral("28999"));
    if (c.mesPrimero) Pulsar(d.Option1(1));
    // Written after the screen has been opened and filled in, so the screen still takes 1 January
    // 2000 for the stored date when O.K. is clicked.
    Ejecutar(kQuelvar, QStringLiteral("UPDATE Defectos SET Nacimiento = '1999-09-08'"));

    // A conflict needs a date changed on both sides. The first O.K. then brings only the warning,
    // not the question, and the box keeps its date in the chosen order: 02/03/2002 after the click
    // on month first reads 03/02/2002, still 2 March.
    if (c.conflicto) {
        cuadros().Answer(forms::vbOK, QStringLiteral("Otro equipo ha cambiado"));
        Pulsar(d.Command1);
        ASSERT_EQ(cuadros().Shown().size(), 1u);
        EXPECT_TRUE(cuadros().Shown()[0].text.contains(QStringLiteral("Nacimiento")));
        EXPECT_EQ(FechaGuardada(), ajena);
        ASSERT_TRUE(forms::IsLoaded<frame::Defectos>());
        EXPECT_EQ(d.Text1(7).Text(), c.mostrada);
        EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    }
    // In a conflict this is the second O.K., which replaces the other copy's date after the user
    // has seen the warning. In the other cases it is the first, and the question comes at once.
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(d.Command1);
    EXPECT_FALSE(forms::IsLoaded<frame::Defectos>());
    EXPECT_EQ(FechaGuardada(), c.guardadaAlFinal);
    // The postcode must be saved by the very update that leaves the other copy's date alone.
    if (!c.escrita) EXPECT_EQ(FilaGuardada()[4], "28999");
    // The screen has closed, so the box is read on a new one. It shows the other copy's date, in
    // the order just saved: 09/08/1999 after the click on month first.
    if (!c.conflicto) {
        auto& otra = AbrirDefectos();
        EXPECT_EQ(otra.Text1(7).Text(), c.mostrada);
    }
}

// The first three cases leave the day as it was, so 8 September survives. TheSameDayRetyped
// differs from 01/01/2000 as text and is asked about, but it is the same date and must not be
// written. The last two really change the date and so meet the conflict.
INSTANTIATE_TEST_SUITE_P(
    Casos, NacimientoAjenoTest,
    ::testing::Values(CasoNacimientoAjeno{"AnotherFieldTyped", nullptr, false, "08/09/1999", false,
                                          QDate(1999, 9, 8)},
                      CasoNacimientoAjeno{"OnlyTheOrderClicked", nullptr, true, "09/08/1999", false,
                                          QDate(1999, 9, 8)},
                      // Typed again as the same day, which is no change of the date.
                      CasoNacimientoAjeno{"TheSameDayRetyped", "1/1/2000", false, "08/09/1999",
                                          false, QDate(1999, 9, 8)},
                      CasoNacimientoAjeno{"TheDateTyped", "02/03/2002", false, "02/03/2002", true,
                                          QDate(2002, 3, 2)},
                      CasoNacimientoAjeno{"TheDateTypedThenTheOrderClicked", "02/03/2002", true,
                                          "03/02/2002", true, QDate(2002, 3, 2)}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace settingstest
