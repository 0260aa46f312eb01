// The road through the animal screens and back, the caption trail at each step, and the
// client search closing every animal screen when it opens a found client.

#include "animals/Animals.h"
#include "animals/Historia.h"
#include "animals/VacunasA.h"
#include "clients/BuscarCli.h"
#include "clients/Cliente.h"
#include "forms/Forms.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "support/ProgramaAnimales.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

namespace {

using animals::Animals;
using animals::Historia;
using animals::VacunasA;
using clients::BuscarCli;

using testsupport::U;

class NavegacionAnimalesTest : public testsupport::ProgramaAnimales {
  protected:
    // Opens the search from the toolbar, looks for the animal name and opens the one client
    // found with Enter.
    void AbrirPorBusqueda(const QString& animal) {
        // The ASSERT lines need a void function. They stop the helper when the search screen is
        // missing or the search finds other than one client, since Enter acts on the row found.
        PulsarBarra(U("B"));
        auto* b = forms::IfLoaded<BuscarCli>();
        ASSERT_NE(b, nullptr);
        Escribir(b->Text1(4), animal);
        Pulsar(b->Command1);
        ASSERT_EQ(b->List1.ListCount(), 1);
        Tecla(b->List1, Qt::Key_Return);
    }
};

TEST_F(NavegacionAnimalesTest, TheCaptionTrailFollowsEveryStepAndComesBack) {
    EXPECT_EQ(Caption(), U("Quelvar"));
    // The client's screen stays loaded while the animal screens are used, so c still serves for
    // the last steps.
    clients::Cliente& c = AbrirCliente(kAlonso);
    EXPECT_EQ(Caption(), U("Quelvar - Datos Cliente"));
    DobleClicFila(c.List1, 0);
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
    Pulsar(Animal().Command3);
    EXPECT_EQ(Caption(), U("Quelvar - Animal - Historia"));
    Pulsar(forms::Get<Historia>().Command2);
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
    // Enter anywhere but on a button presses "VACUNAS".
    Teclear(Animal().Text5, U("\r"));
    ASSERT_TRUE(forms::IsLoaded<VacunasA>());
    EXPECT_EQ(Caption(), U("Quelvar - Animal - Vacunas"));
    Pulsar(forms::Get<VacunasA>().Command2);
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
    EXPECT_TRUE(Animal().Visible());
    // The animal's segment stood in place of the client's, so leaving the animal puts "Datos
    // Cliente" back instead of shortening the caption to "Quelvar".
    Pulsar(Animal().Command2);
    EXPECT_EQ(Caption(), U("Quelvar - Datos Cliente"));
    EXPECT_TRUE(c.Visible());
    EXPECT_FALSE(Picker().Visible());
    Pulsar(c.Command4);
    EXPECT_EQ(Caption(), U("Quelvar"));
}

// Says which screen is open above the animal when the search starts; with both flags false the
// animal screen itself is in front.
struct CasoCierre {
    const char* nombre;
    bool historia;
    bool vacunas;
};
class CierreTest : public NavegacionAnimalesTest,
                   public ::testing::WithParamInterface<CasoCierre> {};

TEST_P(CierreTest, TheSearchClosesEveryAnimalScreenWithItsSegment) {
    const CasoCierre& caso = GetParam();
    Animals& a = AbrirAnimal(kAlonso, 0);
    // This typing is never saved: the search drops it without a question, so the name in the file
    // is still "TOBY" at the end.
    Escribir(a.Text1, U("sin grabar"));
    if (caso.historia) Pulsar(a.Command3);
    if (caso.vacunas) Pulsar(a.Command4);
    // From here on a refers to a closed screen and must not be used; the later steps ask for the
    // screens again.
    AbrirPorBusqueda(U("misi"));

    const auto& nav = frame::Modulo1().EstadoNavegacion;
    EXPECT_FALSE(forms::IsLoaded<Animals>());
    EXPECT_FALSE(forms::IsLoaded<Historia>());
    EXPECT_FALSE(forms::IsLoaded<VacunasA>());
    // Both flags are 0 in each case, including those where the history was never opened.
    EXPECT_EQ(nav.AnimalAbierto, 0);
    EXPECT_EQ(nav.HistoriaAbierta, 0);
    EXPECT_EQ(Caption(), U("Quelvar - Datos Cliente"));
    EXPECT_TRUE(PantallaCliente().Visible());
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(Leer(testsupport::kQuelvar, U("SELECT Nombre FROM ANIMALES WHERE Codigo = 10")),
              QVariant(U("TOBY")));

    // The next animal's vaccinations are its own, read by a fresh loading.
    DobleClicFila(PantallaCliente().List1, 1);
    Pulsar(Animal().Command4);
    ASSERT_TRUE(forms::IsLoaded<VacunasA>());
    // The first animal was TOBY on row 0; this one is on row 1, so a screen kept from before would
    // still show "TOBY".
    EXPECT_EQ(forms::Get<VacunasA>().Label2.Caption(), U("MISI"));
    EXPECT_EQ(Caption(), U("Quelvar - Animal - Vacunas"));
}
INSTANTIATE_TEST_SUITE_P(Pantallas, CierreTest,
                         ::testing::Values(CasoCierre{"Animal", false, false},
                                           CasoCierre{"Historia", true, false},
                                           CasoCierre{"Vacunas", false, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
