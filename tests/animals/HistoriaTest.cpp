/*
 * Checks an animal's history screen from three sides: the text in its box, the Historia column in
 * the file, and the program's global record and navigation flag. The fixture opens the screen as a
 * user does, through the client's list and the animal screen. Each answer to a message box is
 * queued before the button press, because the box appears during that press. SQL run while the
 * screen is open plays a second workstation, and a write lock plays a file that refuses the save.
 */
#include "animals/Historia.h"

#include "animals/Animals.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Modulo1.h"
#include "support/BloqueoEscritura.h"
#include "support/ProgramaAnimales.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

namespace {

using animals::Animals;
using animals::Historia;
using testsupport::kQuelvar;
using testsupport::kTituloAviso;
using testsupport::kTituloPregunta;

using testsupport::U;

// Rows count from 0: in these tests row 0 is the animal with Codigo 10 (TOBY, history "Sano") and
// row 1 is Codigo 11, whose history is Null.
class HistoriaTest : public testsupport::ProgramaAnimales {
  protected:
    // The history of that row of ALONSO's list, opened from its animal screen.
    Historia& AbrirHistoria(int fila) {
        Animals& a = AbrirAnimal(kAlonso, fila);
        Pulsar(a.Command3);
        return Pantalla();
    }
    // Looks the screen up at each call, so it also serves after a reopening. The reference must
    // not be used once that screen has unloaded.
    Historia& Pantalla() {
        auto* h = forms::IfLoaded<Historia>();
        if (!h) throw std::runtime_error("the history screen is not loaded");
        return *h;
    }
    // Reads the file, not the screen or the global record. The QVariant keeps a Null apart from a
    // text.
    QVariant Guardada(int codigo) {
        return Leer(kQuelvar, U("SELECT Historia FROM ANIMALES WHERE Codigo = ?"), {codigo});
    }
};

TEST_F(HistoriaTest, ANewAnimalHasNoHistoryYet) {
    Animals& a = NuevoAnimal(kAlonso);
    cuadros().Answer(forms::vbOK, U("Antes debe grabar los datos del nuevo Animal."));
    Pulsar(a.Command3);
    EXPECT_EQ(cuadros().Shown().back().title, kTituloAviso);
    EXPECT_FALSE(forms::IsLoaded<Historia>());
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
}

TEST_F(HistoriaTest, ShowsTheHistoryWithTheClientAndTheAnimal) {
    Historia& h = AbrirHistoria(0);
    EXPECT_EQ(Caption(), U("Quelvar - Animal - Historia"));
    EXPECT_FALSE(Animal().Visible());
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.HistoriaAbierta, 1);
    EXPECT_EQ(h.Text1.Text(), U("Sano"));
    EXPECT_EQ(h.Label5.Caption(), U("ALONSO, Ana"));
    EXPECT_EQ(h.Label2.Caption(), U("1"));
    EXPECT_EQ(h.Label6.Caption(), U("TOBY"));
    EXPECT_EQ(h.Label8.Caption(), U("10"));
    EXPECT_EQ(h.Label1(15).Caption(), frame::Modulo1().DatosGenerales.NombreCompania);
}

class NulaTest : public HistoriaTest, public ::testing::WithParamInterface<int> {};

// A Null history shows "-", and its first "Actualizar" writes that "-".
TEST_P(NulaTest, TheDashOfANullHistoryIsWrittenOnItsFirstSave) {
    Historia& h = AbrirHistoria(1);
    EXPECT_EQ(h.Text1.Text(), U("-"));
    cuadros().Answer(GetParam(), U("¿Desea actualizar los Datos?"));
    Pulsar(h.Command3);
    EXPECT_EQ(cuadros().Shown().back().title, kTituloPregunta);
    // Nothing was typed, yet the question comes, because the shown "-" differs from the stored
    // Null. Yes turns the Null into "-"; No leaves it Null, and the screen closes in both cases.
    const QVariant guardada = Guardada(11);
    if (GetParam() == forms::vbYes) {
        EXPECT_EQ(guardada, QVariant(U("-")));
    } else {
        EXPECT_TRUE(guardada.isNull());
    }
    EXPECT_FALSE(forms::IsLoaded<Historia>());
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.HistoriaAbierta, 0);
}
INSTANTIATE_TEST_SUITE_P(Respuestas, NulaTest, ::testing::Values(forms::vbYes, forms::vbNo),
                         [](const auto& info) { return info.param == forms::vbYes ? "Si" : "No"; });

TEST_F(HistoriaTest, AnUnchangedHistoryAsksNothingAndWritesNothing) {
    // Run before the screen opens, so this is the text it starts from and not a change by another
    // copy. SQLite's char(10) puts a bare line feed between the two lines.
    Ejecutar(kQuelvar, U("UPDATE ANIMALES SET Historia = 'Vacunado.' || char(10) || 'Sano' "
                         "WHERE Codigo = 10"));
    Historia& h = AbrirHistoria(0);
    // Stored with bare line feeds, it is the same text the box shows.
    Pulsar(h.Command3);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_FALSE(forms::IsLoaded<Historia>());
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
}

TEST_F(HistoriaTest, ATypedHistoryIsStoredAfterYes) {
    Historia& h = AbrirHistoria(0);
    AlFinal(h.Text1);
    Teclear(h.Text1, U("\notitis: gotas"));
    cuadros().Answer(forms::vbYes, U("actualizar"));
    Pulsar(h.Command3);
    // Line ends are brought to bare line feeds before comparing, so this test accepts either form;
    // the tests with two copies check the carriage returns exactly.
    EXPECT_EQ(Guardada(10).toString().replace(U("\r\n"), U("\n")), U("Sano\notitis: gotas"));
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
    EXPECT_TRUE(Animal().Visible());
}

TEST_F(HistoriaTest, AfterNoTheTypedTextStaysInTheRecordAndIsAskedAgain) {
    Historia& h = AbrirHistoria(0);
    Escribir(h.Text1, U("Cojea"));
    cuadros().Answer(forms::vbNo, U("actualizar"));
    Pulsar(h.Command3);
    // After No the file still holds "Sano" while the global record holds "Cojea"; the reopened
    // screen fills its box from that record.
    EXPECT_EQ(Guardada(10), QVariant(U("Sano")));
    EXPECT_EQ(frame::Modulo1().AnimalActual.HistoriaAnimal, U("Cojea"));

    // The comma operator finishes the press before Pantalla looks for the newly loaded screen. h
    // belongs to the closed one and is not used again.
    Historia& otra = (Pulsar(Animal().Command3), Pantalla());
    EXPECT_EQ(otra.Text1.Text(), U("Cojea"));
    cuadros().Answer(forms::vbYes, U("actualizar"));
    Pulsar(otra.Command3);
    EXPECT_EQ(Guardada(10), QVariant(U("Cojea")));
}

TEST_F(HistoriaTest, CancelarKeepsTheStoredTextAndTheAnimalScreensTyping) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    Escribir(a.Text5, U("parda"));
    Pulsar(a.Command3);
    Historia& h = Pantalla();
    Escribir(h.Text1, U("otra cosa"));
    // Command2 leaves without a question: the typed text is dropped, and both the file and the
    // global record keep "Sano".
    Pulsar(h.Command2);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(Guardada(10), QVariant(U("Sano")));
    EXPECT_EQ(frame::Modulo1().AnimalActual.HistoriaAnimal, U("Sano"));
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.HistoriaAbierta, 0);
    ASSERT_TRUE(a.Visible());
    EXPECT_EQ(a.Text5.Text(), U("PARDA"));

    // The animal's own save still takes what was typed before.
    cuadros().Answer(forms::vbYes, U("actualizar"));
    Pulsar(a.Command1);
    EXPECT_EQ(Leer(kQuelvar, U("SELECT Piel FROM ANIMALES WHERE Codigo = 10")),
              QVariant(U("PARDA")));
}

TEST_F(HistoriaTest, AHistoryAnotherCopyChangedMeanwhileIsNotWrittenOver) {
    Historia& h = AbrirHistoria(0);
    // Changed after the screen has read "Sano", this stands for the other copy. As nothing was
    // typed here, the press takes the newer text into the global record and leaves the file alone.
    Ejecutar(kQuelvar, U("UPDATE ANIMALES SET Historia = 'Vacunado' WHERE Codigo = 10"));
    Pulsar(h.Command3);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(Guardada(10), QVariant(U("Vacunado")));
    EXPECT_EQ(frame::Modulo1().AnimalActual.HistoriaAnimal, U("Vacunado"));
}

// Two workstations on one history ("Sano"): the other copy stores its entry while this
// one types its own. Nothing is written over: the box shows both, and saving again stores
// both.
struct CasoDosHistorias {
    const char* nombre;
    const char* otra;      // what the other copy stored (line feeds)
    bool alFinal;          // typed after the text (else the text is typed anew)
    const char* tecleado;  // "\n" is Enter
    const char* fusion;    // what the box shows, and the second save stores
};

// GoogleTest finds this function by the type of its argument and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const CasoDosHistorias& c, std::ostream* os) { *os << c.nombre; }

class DosHistoriasTest : public HistoriaTest,
                         public ::testing::WithParamInterface<CasoDosHistorias> {};

TEST_P(DosHistoriasTest, NoEntryOfEitherCopyIsLost) {
    const CasoDosHistorias& c = GetParam();
    Historia& h = AbrirHistoria(0);
    if (c.alFinal) {
        AlFinal(h.Text1);
        Teclear(h.Text1, U(c.tecleado));
    } else {
        Escribir(h.Text1, U(c.tecleado));
    }
    // Comes after the screen has read "Sano" and before its save, so the two versions part from a
    // common text. The parameter binding carries the line feeds as they are.
    Ejecutar(kQuelvar, U("UPDATE ANIMALES SET Historia = ? WHERE Codigo = 10"), {U(c.otra)});

    cuadros().Answer(forms::vbOK, U("Otro equipo ha grabado cambios en este texto"));
    Pulsar(h.Command3);
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].title, kTituloAviso);
    EXPECT_TRUE(cuadros().Shown()[0].text.contains(U("grabe otra vez para guardar los dos")));
    ASSERT_TRUE(forms::IsLoaded<Historia>());
    EXPECT_EQ(h.Text1.Text(), U(c.fusion));
    // The first press writes nothing: the file keeps the other copy's text and the global record
    // keeps "Sano". The merged text lives in the box alone until the second press.
    EXPECT_EQ(Guardada(10), QVariant(U(c.otra)));
    EXPECT_EQ(frame::Modulo1().AnimalActual.HistoriaAnimal, U("Sano"));
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());

    cuadros().Answer(forms::vbYes, U("actualizar"));
    Pulsar(h.Command3);
    EXPECT_EQ(cuadros().Shown().back().title, kTituloPregunta);
    EXPECT_EQ(Guardada(10), QVariant(U(c.fusion)));
    EXPECT_FALSE(forms::IsLoaded<Historia>());
    EXPECT_EQ(frame::Modulo1().AnimalActual.HistoriaAnimal, U(c.fusion));
}

// The other copy's entry comes before this copy's in the merged text. When the other adds A below
// "Sano" and this one adds B, the result is Sano, A, B; with A above, it is A, Sano, B; when both
// replaced "Sano", the two new lines remain without it.
INSTANTIATE_TEST_SUITE_P(
    Casos, DosHistoriasTest,
    ::testing::Values(CasoDosHistorias{"BothAddAnEntryAtTheEnd", "Sano\nVACUNA RABIA PUESTA POR A",
                                       true, "\nDIAGNOSTICO DE B",
                                       "Sano\r\nVACUNA RABIA PUESTA POR A\r\nDIAGNOSTICO DE B"},
                      CasoDosHistorias{"TheOtherAboveThisBelow", "VACUNA RABIA PUESTA POR A\nSano",
                                       true, "\nDIAGNOSTICO DE B",
                                       "VACUNA RABIA PUESTA POR A\r\nSano\r\nDIAGNOSTICO DE B"},
                      CasoDosHistorias{"BothRewroteTheLine", "Vacunado", false, "Cojea",
                                       "Vacunado\r\nCojea"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// What was typed here the other copy had already stored: nothing to merge or to ask.
TEST_F(HistoriaTest, AnEntryTheOtherCopyStoredAlikeIsKeptOnce) {
    Historia& h = AbrirHistoria(0);
    AlFinal(h.Text1);
    Teclear(h.Text1, U("\nVacunado"));
    Ejecutar(
        kQuelvar,
        U("UPDATE ANIMALES SET Historia = 'Sano' || char(10) || 'Vacunado' WHERE Codigo = 10"));
    Pulsar(h.Command3);
    EXPECT_TRUE(cuadros().Shown().empty());
    // The file keeps the bare line feed the other copy wrote, so "Vacunado" is there once and was
    // not merged a second time.
    EXPECT_EQ(Guardada(10), QVariant(U("Sano\nVacunado")));
    EXPECT_FALSE(forms::IsLoaded<Historia>());
}

// A Null history is shown as "-": another copy's entry is taken as it stands, with no "-"
// added to it, when nothing was typed here.
TEST_F(HistoriaTest, ANullHistoryAnotherCopyFilledIsTakenAsItStands) {
    Historia& h = AbrirHistoria(1);
    Ejecutar(kQuelvar, U("UPDATE ANIMALES SET Historia = 'Vacunado' WHERE Codigo = 11"));
    Pulsar(h.Command3);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(Guardada(11), QVariant(U("Vacunado")));
    EXPECT_EQ(frame::Modulo1().AnimalActual.HistoriaAnimal, U("Vacunado"));
}

// The animal was deleted from another workstation while its history was open.
TEST_F(HistoriaTest, AHistoryWhoseAnimalHasGoneIsWarnedAboutAndTheTypingStays) {
    Historia& h = AbrirHistoria(0);
    Escribir(h.Text1, U("Alergia"));
    Ejecutar(kQuelvar, U("DELETE FROM ANIMALES WHERE Codigo = 10"));
    cuadros().Answer(forms::vbOK, U("No se ha encontrado el animal"));
    Pulsar(h.Command3);
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].title, kTituloAviso);
    ASSERT_TRUE(forms::IsLoaded<Historia>());
    EXPECT_EQ(h.Text1.Text(), U("Alergia"));
    EXPECT_EQ(frame::Modulo1().AnimalActual.HistoriaAnimal, U("Sano"));
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
}

TEST_F(HistoriaTest, ASaveTheFileRefusesIsRolledBackWarnedAndTheTypingStays) {
    Historia& h = AbrirHistoria(0);
    Escribir(h.Text1, U("Alergia"));
    {
        // The lock lasts for this inner block, so the save meets it while the read of the file
        // further down runs after its release.
        testsupport::BloqueoEscritura otro(workdir().FilePath(kQuelvar));
        cuadros().Answer(forms::vbOK, U("La historia no se ha grabado: "));
        Pulsar(h.Command3);
    }
    // A failed save must close its transaction, or later work would go on inside it.
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    ASSERT_TRUE(forms::IsLoaded<Historia>());
    EXPECT_EQ(h.Text1.Text(), U("Alergia"));
    EXPECT_EQ(frame::Modulo1().AnimalActual.HistoriaAnimal, U("Sano"));
    EXPECT_EQ(Guardada(10), QVariant(U("Sano")));
    EXPECT_EQ(Caption(), U("Quelvar - Animal - Historia"));
}

}  // namespace
