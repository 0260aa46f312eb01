// The practice data screen: its texts, its checks, and what a save keeps.
#include "AjustesTest.h"

#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Defectos.h"
#include "frame/General.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"

#include <gtest/gtest.h>

#include <QTest>

#include <map>
#include <ostream>
#include <tuple>
#include <vector>

namespace settingstest {
namespace {

// Field of GENERAL shown by each box.
const auto& kCampos = kCamposGeneral;

// The supplied row.
const std::map<int, QString> kGuardados = {
    {0, QStringLiteral("CLÍNICA EL PRADO")},
    {1, QStringLiteral("DRA. ANA GIL RUIZ")},
    {2, QStringLiteral("Col. 2815")},
    {3, QStringLiteral("C/ MAYOR, 12")},
    {4, QStringLiteral("91 555 12 34")},
    {5, QStringLiteral("91 555 12 35")},
    {6, QStringLiteral("")},
    {7, QStringLiteral("MADRID")},
    {8, QStringLiteral("28013")},
    {9, QStringLiteral("MADRID")},
    {10, QStringLiteral("B28123456")},
};

// Adds to the shared fixture a way to open the screen and a way to read its row back from the
// file. The tests below compare up to three places with kGuardados: the boxes on screen, the
// stored row and the copy the program holds in memory.
class GeneralTest : public AjustesTest {
  protected:
    // The result is a reference, and gtest's ASSERT_ macros need a void function, so a screen that
    // did not open is reported by throwing. The reference serves only while the screen stays
    // loaded: after O.K. or Cancel has closed it, call this again for a new one.
    frame::General& AbrirGeneral() {
        PulsarBarra(QStringLiteral("G"));
        auto* g = forms::IfLoaded<frame::General>();
        if (!g) throw std::runtime_error("the practice data screen did not open");
        return *g;
    }
    // The stored row; a Null field reads "<Null>", never as an empty text.
    std::map<int, QString> FilaGuardada() {
        // Keyed by box index, like kGuardados, so that one EXPECT_EQ compares the whole row and a
        // failure prints both.
        std::map<int, QString> fila;
        for (const auto& [indice, campo] : kCampos) {
            const QVariant valor = Campo(kQuelvar, QStringLiteral("GENERAL"), campo);
            // Box 6 shows why the marker matters: its supplied value is an empty text, and
            // toString() on a Null would also give an empty text, so a save that turned the field
            // into Null would pass unseen.
            fila[indice] = valor.isNull() ? QStringLiteral("<Null>") : valor.toString();
        }
        return fila;
    }
};

// The header labels repeat boxes 0, 1 and 2, so the expected texts are the first three of the
// supplied row.
TEST_F(GeneralTest, ShowsThePracticeDataUnderTheHeader) {
    Iniciar();
    auto& g = AbrirGeneral();
    for (const auto& [indice, texto] : kGuardados) EXPECT_EQ(g.Text1(indice).Text(), texto);
    EXPECT_EQ(g.Label1(11).Caption(), "CLÍNICA EL PRADO");
    EXPECT_EQ(g.Label2.Caption(), "DRA. ANA GIL RUIZ");
    EXPECT_EQ(g.Label4.Caption(), "Col. 2815");
    // The screen opens with the focus in the first box and its whole text selected, 16 letters for
    // the supplied name, so typing replaces it.
    EXPECT_TRUE(TieneFoco(g, g.Text1(0)));
    EXPECT_EQ(g.Text1(0).SelLength(), g.Text1(0).Text().size());
}

// The tax code, box 10, stands fourth.
TEST_F(GeneralTest, TabFollowsTheScreenOrder) {
    Iniciar();
    auto& g = AbrirGeneral();
    const std::vector<int> orden = {0, 1, 2, 10, 3, 4, 5, 6, 7, 8, 9};
    // Eleven boxes give ten hops. Each hop sets the focus itself before pressing Tab, so one wrong
    // hop fails alone and does not shift the ones after it.
    for (std::size_t i = 0; i + 1 < orden.size(); ++i) {
        g.Text1(orden[i]).SetFocus();
        Procesar();
        QTest::keyClick(g.Text1(orden[i]).Widget(), Qt::Key_Tab);
        Procesar();
        EXPECT_TRUE(TieneFoco(g, g.Text1(orden[i + 1]))) << "after box " << orden[i];
    }
    // The last hop of the loop left the focus in box 9, and from there Tab must leave the boxes
    // for the O.K. button.
    QTest::keyClick(g.Text1(9).Widget(), Qt::Key_Tab);
    Procesar();
    EXPECT_TRUE(TieneFoco(g, g.Command1));
}

// The parameter says whether the catalogue is on. WithParamInterface is used because the fixture
// already brings in gtest's Test class; TestWithParam would bring it in a second time.
class GeneralTextosTest : public GeneralTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GeneralTextosTest, CaptionsComeFromTheCatalogueWhileItIsOn) {
    // True expects the English texts of the catalogue, false the Spanish ones built into the
    // program.
    const bool catalogo = GetParam();
    Iniciar(catalogo);
    auto& g = AbrirGeneral();
    EXPECT_EQ(g.Label1(0).Caption(), catalogo ? "Company name:" : "Nombre de la compañía:");
    EXPECT_EQ(g.Label1(10).Caption(), catalogo ? "Tax code" : "C.I.F.");
    EXPECT_EQ(g.Label1(8).Caption(), catalogo ? "Postal code:" : "Distrito Postal");
    EXPECT_EQ(g.Label1(9).Caption(), catalogo ? "Province:" : "Provincia:");
    // This caption reads the same in both languages, so it has no second text.
    EXPECT_EQ(g.Command1.Caption(), "O.K.");
    EXPECT_EQ(g.Command2.Caption(), catalogo ? "Cancel" : "Cancelar");
    EXPECT_EQ(Caption(), catalogo ? "Quelvar - General Data" : "Quelvar - Datos Generales");

    // The segment goes with the screen in either language.
    Pulsar(g.Command2);
    EXPECT_EQ(Caption(), "Quelvar");
}

// Bool() gives false and then true, and the lambda turns them into the test names Off and On.
INSTANTIATE_TEST_SUITE_P(Catalogo, GeneralTextosTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// One way to leave the screen incomplete. Several boxes may be emptied, but a single one is
// reported: the first required one in screen order.
struct CasoComprobacion {
    const char* nombre;
    std::vector<int> vaciar;  // boxes left empty
    int aviso;                // the box reported
    // The full warning in each language; the catalogue parameter picks which one is expected.
    const char* ingles;
    const char* espanol;
};

// gtest finds this by the argument's type and prints the case name in place of a dump of the
// struct's bytes.
void PrintTo(const CasoComprobacion& caso, std::ostream* os) { *os << caso.nombre; }

// The first nine cases empty one required box each; the last three empty several to fix the order.
// TaxCodeBeforeAddress empties 3 and 10 and expects 10, as the tax code is fourth on screen and
// the address fifth. In the last case boxes 5 and 6 come before 9, so if either were required it
// would be reported in place of the province.
const CasoComprobacion kComprobaciones[] = {
    {"Company",
     {0},
     0,
     "The company name cannot be left blank.",
     "El nombre de la compañia no puede estar en blanco."},
    {"Holder",
     {1},
     1,
     "The holder's name cannot be left blank.",
     "El nombre del Propietario no puede estar en blanco."},
    {"Number",
     {2},
     2,
     "The registration number cannot be left blank.",
     "El número de colegiado no puede estar en blanco."},
    {"TaxCode",
     {10},
     10,
     "The tax code cannot be left blank.",
     "El código de C.I.F. no puede estar en blanco."},
    {"Address",
     {3},
     3,
     "The address cannot be left blank.",
     "La dirección no puede estar en blanco."},
    {"PhoneA",
     {4},
     4,
     "The phone number cannot be left blank.",
     "El número de teléfono no puede estar en blanco."},
    {"Town", {7}, 7, "The Town cannot be left blank.", "La población no puede estar en blanco."},
    {"District",
     {8},
     8,
     "The Postal Code cannot be left blank.",
     "El distrito postal no puede estar en blanco."},
    {"Province",
     {9},
     9,
     "The Province cannot be left blank.",
     "La provincia no puede estar en blanco."},
    // Screen order, not index order, decides which comes first.
    {"CompanyBeforeProvince",
     {0, 9},
     0,
     "The company name cannot be left blank.",
     "El nombre de la compañia no puede estar en blanco."},
    {"TaxCodeBeforeAddress",
     {3, 10},
     10,
     "The tax code cannot be left blank.",
     "El código de C.I.F. no puede estar en blanco."},
    // Phones B and C may stay empty.
    {"PhonesBAndCAreOptional",
     {5, 6, 9},
     9,
     "The Province cannot be left blank.",
     "La provincia no puede estar en blanco."},
};

// Each of the 12 cases runs with the catalogue off and on, 24 tests in all.
class GeneralComprobacionTest
    : public GeneralTest,
      public ::testing::WithParamInterface<std::tuple<bool, CasoComprobacion>> {};

TEST_P(GeneralComprobacionTest, AnEmptyRequiredBoxIsReportedAndNothingIsWritten) {
    const auto& [catalogo, caso] = GetParam();
    Iniciar(catalogo);
    auto& g = AbrirGeneral();
    // Kept to show at the end that a refused save leaves the window's caption alone.
    const QString caption = Caption();
    for (int i : caso.vaciar) Escribir(g.Text1(i), QString());
    // Phone C is never reported, so the focus must move to tell the box at fault.
    g.Text1(6).SetFocus();
    Procesar();

    // The answer is set before the press because the warning comes up during it.
    cuadros().Answer(forms::vbOK);
    Pulsar(g.Command1);

    // A fatal failure inside a helper only leaves the helper. The wrapper ends the test here too,
    // so the checks below do not run after a missing or wrong warning.
    ASSERT_NO_FATAL_FAILURE(
        EsperarAviso(QString::fromUtf8(catalogo ? caso.ingles : caso.espanol), catalogo));
    ASSERT_TRUE(Visible(&g));
    EXPECT_TRUE(TieneFoco(g, g.Text1(caso.aviso)));
    // The check must not put the old text back into the emptied boxes.
    for (int i : caso.vaciar) EXPECT_EQ(g.Text1(i).Text(), "");
    EXPECT_EQ(Caption(), caption);
    // A refused save leaves no trace in three places: no open transaction, the same row in the
    // file and the same name in memory.
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    EXPECT_EQ(FilaGuardada(), kGuardados);
    EXPECT_EQ(frame::Modulo1().DatosGenerales.NombreCompania, "CLÍNICA EL PRADO");
}

INSTANTIATE_TEST_SUITE_P(Casos, GeneralComprobacionTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::ValuesIn(kComprobaciones)),
                         [](const auto& info) {
                             // Gives names such as On_TaxCode. gtest wants them unique and made of
                             // letters, digits and underscores.
                             return std::string(std::get<0>(info.param) ? "On_" : "Off_") +
                                    std::get<1>(info.param).nombre;
                         });

// What to type before pressing O.K. Boxes that are not listed keep their supplied text.
struct CasoGuardado {
    const char* nombre;
    std::map<int, QString> escribir;
};

void PrintTo(const CasoGuardado& caso, std::ostream* os) { *os << caso.nombre; }

// EveryBox swaps the optional phones, emptying box 5 and filling box 6, so both directions are
// covered. An emptied phone must be stored as an empty text: a Null would read back as "<Null>"
// and not match. BlanksAreKept shows that three spaces pass the required check and are not
// trimmed.
const CasoGuardado kGuardadosCasos[] = {
    {"EveryBox",
     {{0, QStringLiteral("CLÍNICA ÑANDÚ")},
      {1, QStringLiteral("DÑA. ANA MUÑOZ")},
      {2, QStringLiteral("Col. 9")},
      {3, QStringLiteral("AV. SOL, 3")},
      {4, QStringLiteral("987 11 22 33")},
      {5, QString()},
      {6, QStringLiteral("987 11 22 34")},
      {7, QStringLiteral("LEÓN")},
      {8, QStringLiteral("24001")},
      {9, QStringLiteral("LEÓN")},
      {10, QStringLiteral("B24000000")}}},
    // Blanks are text like any other, and only the case of a letter is a change too.
    {"BlanksAreKept", {{0, QStringLiteral("   ")}}},
    {"CaseOnly", {{0, QStringLiteral("Clínica Veterinaria")}}},
    {"PhoneBEmptied", {{5, QString()}}},
};

// The parameters are the catalogue, the answer to the question (true for Yes) and the case: 2 x 2
// x 4 makes 16 tests.
class GeneralGuardadoTest
    : public GeneralTest,
      public ::testing::WithParamInterface<std::tuple<bool, bool, CasoGuardado>> {};

TEST_P(GeneralGuardadoTest, YesKeepsTheBoxesAndNoKeepsNothing) {
    const auto& [catalogo, si, caso] = GetParam();
    Iniciar(catalogo);
    auto& g = AbrirGeneral();
    for (const auto& [indice, texto] : caso.escribir) Escribir(g.Text1(indice), texto);
    std::map<int, QString> esperado = kGuardados;
    // The expected row is the supplied one with the typed boxes laid over it. PhoneBEmptied, for
    // example, changes entry 5 and leaves the other ten.
    for (const auto& [indice, texto] : caso.escribir) esperado[indice] = texto;

    cuadros().Answer(si ? forms::vbYes : forms::vbNo);
    Pulsar(g.Command1);

    ASSERT_NO_FATAL_FAILURE(EsperarPregunta(catalogo));
    // Yes and No must both end the transaction, or a later save would start inside it.
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());

    const std::map<int, QString> guardado = si ? esperado : kGuardados;
    EXPECT_EQ(FilaGuardada(), guardado);
    // The program keeps its own copy of the row, which must follow the file: new after Yes,
    // untouched after No. A save that updated only one of the two fails one of these comparisons.
    const auto& d = frame::Modulo1().DatosGenerales;
    const std::map<int, QString> memoria = {
        {0, d.NombreCompania},   {1, d.NombreTitular},    {2, d.NumeroColegiado},
        {3, d.DireccionEntidad}, {4, d.TelefonoA},        {5, d.TelefonoB},
        {6, d.TelefonoC},        {7, d.PoblacionEntidad}, {8, d.DistritoPostal},
        {9, d.ProvinciaEntidad}, {10, d.CifEntidad},
    };
    EXPECT_EQ(memoria, guardado);

    // The screen closes whatever the answer, and the picker is in front again.
    EXPECT_FALSE(forms::IsLoaded<frame::General>());
    EXPECT_TRUE(Visible(forms::IfLoaded<frame::Inicial>()));
    EXPECT_EQ(Caption(), "Quelvar");

    // Opened again, it shows what is kept.
    auto& otra = AbrirGeneral();
    // The form behind g was unloaded above, so the boxes are read through the new reference.
    for (const auto& [indice, texto] : guardado) EXPECT_EQ(otra.Text1(indice).Text(), texto);
}

INSTANTIATE_TEST_SUITE_P(Casos, GeneralGuardadoTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(),
                                            ::testing::ValuesIn(kGuardadosCasos)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "On_" : "Off_") +
                                    (std::get<1>(info.param) ? "Yes_" : "No_") +
                                    std::get<2>(info.param).nombre;
                         });

// The parameter picks how O.K. is reached: true for Enter inside a box, false for a click on the
// button.
class GeneralSinCambiosTest : public GeneralTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GeneralSinCambiosTest, NothingChangedAsksNothingAndLeavesNoTransaction) {
    Iniciar();
    auto& g = AbrirGeneral();
    // Typed and typed back: the same text as the program holds.
    Escribir(g.Text1(3), QStringLiteral("OTRA"));
    // What counts as a change is the text at the moment of the press, not whether a box was
    // touched.
    Escribir(g.Text1(3), QStringLiteral("C/ MAYOR, 12"));
    if (GetParam()) {
        // The line feed stands for Enter typed in a text box, which must lead to the same result
        // as the click.
        Teclear(g.Text1(3), QStringLiteral("\n"));
    } else {
        Pulsar(g.Command1);
    }
    // No answer was set up because no box may appear, neither a question nor a warning.
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    EXPECT_FALSE(forms::IsLoaded<frame::General>());
    EXPECT_TRUE(Visible(forms::IfLoaded<frame::Inicial>()));
    EXPECT_EQ(Caption(), "Quelvar");
    EXPECT_EQ(FilaGuardada(), kGuardados);
}

INSTANTIATE_TEST_SUITE_P(Pulsando, GeneralSinCambiosTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Enter" : "Click"; });

// Follows a saved header into the next screens opened, first the default values screen and then
// this one again.
TEST_F(GeneralTest, ScreensOpenedAfterAConfirmedSaveShowTheNewHeader) {
    Iniciar();
    auto& g = AbrirGeneral();
    Escribir(g.Text1(0), QStringLiteral("HOSPITAL ÁGUILA"));
    Escribir(g.Text1(1), QStringLiteral("DRA. EVA SÁNCHEZ"));
    Escribir(g.Text1(2), QStringLiteral("Col. 77"));
    cuadros().Answer(forms::vbYes);
    Pulsar(g.Command1);

    PulsarBarra(QStringLiteral("D"));
    auto* d = forms::IfLoaded<frame::Defectos>();
    ASSERT_TRUE(Visible(d));
    EXPECT_EQ(d->Label1.Caption(), "HOSPITAL ÁGUILA");
    EXPECT_EQ(d->Label2.Caption(), "DRA. EVA SÁNCHEZ");
    EXPECT_EQ(d->Label4.Caption(), "Col. 77");
    // Cancel closes the default values screen, so the practice data screen opens next from the
    // picker.
    Pulsar(d->Command2);

    auto& otra = AbrirGeneral();
    EXPECT_EQ(otra.Label1(11).Caption(), "HOSPITAL ÁGUILA");
}

}  // namespace
}  // namespace settingstest
