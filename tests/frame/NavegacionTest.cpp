// The caption trail of the main window, hiding the screens and coming back to the last
// one, and the toolbar's dispatch.
#include "ProgramaMarco.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/General.h"
#include "frame/IdiomaF.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"

#include <gtest/gtest.h>

#include <vector>

namespace frametest {
namespace {

// A case sets principal as the main title, adds segmentos in order, removes quitar once and
// compares the whole caption with esperado.
struct CasoTitulo {
    const char* nombre;
    const char* principal;
    std::vector<const char*> segmentos;
    const char* quitar;
    const char* esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoTitulo& c) { return os << c.nombre; }

class TituloVentanaTest : public ProgramaMarco, public ::testing::WithParamInterface<CasoTitulo> {};

// The caption is the main title followed by its segments, each preceded by " - ". Removal works on
// whole segments after the main title and takes out one at most.
TEST_P(TituloVentanaTest, RemovesTheFirstSegmentOfThatTitle) {
    const CasoTitulo& c = GetParam();
    Arrancar();
    // Replaces the title given at the start, so the trail begins from the case's own text. It has
    // to come before the segments are added.
    frame::FijarTituloPrincipal(QString::fromUtf8(c.principal));
    for (const char* s : c.segmentos) frame::AgregarTituloVentana(QString::fromUtf8(s));
    frame::QuitarTituloVentana(QString::fromUtf8(c.quitar));
    EXPECT_EQ(Caption(), QString::fromUtf8(c.esperado));
}

// Vacunas added twice and removed once leaves one. An empty or unknown title removes nothing. When
// the main title is itself "Quelvar - Vacunas", only the added segment goes, although both look
// the same in the caption.
INSTANTIATE_TEST_SUITE_P(
    Casos, TituloVentanaTest,
    ::testing::Values(
        CasoTitulo{"Appends", "Quelvar", {"Datos Generales"}, "Otro", "Quelvar - Datos Generales"},
        CasoTitulo{
            "TitleAbsent", "Quelvar", {"Datos Cliente"}, "Vacunas", "Quelvar - Datos Cliente"},
        CasoTitulo{"EmptyTitle", "Quelvar", {"Datos Cliente"}, "", "Quelvar - Datos Cliente"},
        CasoTitulo{"LastOfTwo",
                   "Quelvar",
                   {"Datos Cliente", "Vacunas"},
                   "Vacunas",
                   "Quelvar - Datos Cliente"},
        CasoTitulo{"FirstOfTwo",
                   "Quelvar",
                   {"Datos Cliente", "Animal"},
                   "Datos Cliente",
                   "Quelvar - Animal"},
        CasoTitulo{
            "SameSegmentTwice", "Quelvar", {"Vacunas", "Vacunas"}, "Vacunas", "Quelvar - Vacunas"},
        // The main title is never cut, though the title occurs in it.
        CasoTitulo{"TitleInsideMainTitleOnly", "Quelvar Vacunas", {}, "Vacunas", "Quelvar Vacunas"},
        CasoTitulo{"TitleInsideMainTitleAndSegment",
                   "Quelvar - Vacunas",
                   {"Vacunas"},
                   "Vacunas",
                   "Quelvar - Vacunas"},
        // Only a whole segment goes: a title that begins a longer one is not cut out of it.
        CasoTitulo{"TitleThatBeginsAnotherSegment",
                   "Quelvar",
                   {"Vacunas del animal", "Vacunas"},
                   "Vacunas",
                   "Quelvar - Vacunas del animal"},
        CasoTitulo{"TitleThatBeginsTheOnlySegment",
                   "Quelvar",
                   {"Vacunas del animal"},
                   "Vacunas",
                   "Quelvar - Vacunas del animal"}),
    [](const auto& info) { return std::string(info.param.nombre); });

class NavegacionTest : public ProgramaMarco {};

TEST_F(NavegacionTest, HidingWithOnlyThePickerRemembersThePicker) {
    Arrancar();
    // Hiding affects the screens but not the main window, and it does not unload them.
    // FormularioAnterior points at the form itself, so that form must stay loaded until it is
    // shown again.
    frame::OcultarFormularios();
    EXPECT_FALSE(Picker().Visible());
    EXPECT_TRUE(Picker().IsLoaded());
    EXPECT_TRUE(Principal().Visible());
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.FormularioAnterior, &Picker());

    frame::MostrarFormularioAnterior();
    EXPECT_TRUE(Picker().Visible());
}

TEST_F(NavegacionTest, HidingRemembersTheLastLoadedAndKeepsEveryScreenLoaded) {
    Arrancar();
    PulsarBarra(QStringLiteral("G"));
    auto* general = forms::IfLoaded<frame::General>();
    ASSERT_NE(general, nullptr);
    ASSERT_TRUE(general->Visible());

    // With two screens loaded, the one loaded last is remembered. General was opened after the
    // picker, so the pointer goes to General.
    frame::OcultarFormularios();
    EXPECT_FALSE(general->Visible());
    EXPECT_FALSE(Picker().Visible());
    // Three forms are still loaded, the picker and General among them, though both are hidden.
    EXPECT_EQ(forms::LoadedForms().size(), 3u);
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.FormularioAnterior, general);

    frame::MostrarFormularioAnterior();
    EXPECT_TRUE(general->Visible());
    // Coming back shows only the remembered screen; the picker does not reappear with it.
    EXPECT_FALSE(Picker().Visible());
}

// The hiding has to happen before the language choice is loaded. In the other order the choice
// would be the last form loaded and would be remembered in place of the picker.
TEST_F(NavegacionTest, LanguageButtonHidesEverythingThenOpensTheLanguageChoice) {
    Arrancar();
    PulsarBarra(QStringLiteral("L"));
    auto* idioma = forms::IfLoaded<frame::IdiomaF>();
    ASSERT_NE(idioma, nullptr);
    EXPECT_TRUE(idioma->Visible());
    EXPECT_FALSE(Picker().Visible());
    EXPECT_TRUE(Picker().IsLoaded());
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.FormularioAnterior, &Picker());
    // The language choice adds nothing to the trail.
    EXPECT_EQ(Caption(), frame::Modulo1().EstadoPrograma.TituloPrincipal);
}

TEST_F(NavegacionTest, ExitButtonEndsAtOnce) {
    Arrancar();
    // Starting from 0 ties the later count of 1 to the button. The end of the program is counted
    // here rather than carried out, so the test can go on.
    ASSERT_EQ(forms::testing::EndCount(), 0);
    PulsarBarra(QStringLiteral("S"));
    EXPECT_EQ(forms::testing::EndCount(), 1);
    EXPECT_EQ(forms::IfLoaded<frame::IdiomaF>(), nullptr);
}

}  // namespace
}  // namespace frametest
