// The language choice: what it lists and shows, applying a language, and the cases in
// which nothing may change.
#include "ProgramaMarco.h"
#include "forms/Forms.h"
#include "frame/IdiomaF.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "support/BloqueoEscritura.h"

#include <QFile>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace frametest {
namespace {

using testsupport::kQuelvar;
const QString kIdioma = QStringLiteral("Idioma.mdb");
const QString kNoExiste = QStringLiteral("El idioma seleccionado no existe");

// A language choice shows in three places: the Idioma column of REGISTRO, EstadoPrograma in
// memory, and the captions on screen. The tests drive the screen through the toolbar and keyboard,
// then check that these places changed together or not at all.
class IdiomaFTest : public ProgramaMarco {
  protected:
    // It throws because a GoogleTest ASSERT cannot be used in a function that returns a value. The
    // reference is good only while the screen is loaded, so it must not be used after a successful
    // change or a close.
    frame::IdiomaF& AbrirIdioma() {
        PulsarBarra(QStringLiteral("L"));
        auto* idioma = forms::IfLoaded<frame::IdiomaF>();
        if (!idioma) throw std::runtime_error("the language screen did not open");
        return *idioma;
    }
    QStringList Lista(const frame::IdiomaF& f) const {
        QStringList nombres;
        for (int i = 0; i < f.Combo1.ListCount(); ++i) nombres << f.Combo1.List(i);
        return nombres;
    }
    // The box opens with the first language already in it, so it is emptied before typing. Typing,
    // rather than picking from the list, lets a test enter names that are not listed.
    void Elegir(frame::IdiomaF& f, const QString& texto) {
        Vaciar(f.Combo1);
        Teclear(f.Combo1, texto);
    }
    // Reads the data file itself, so a change made only in memory does not count as stored.
    QString IdiomaGuardado() {
        return Leer(kQuelvar, QStringLiteral("SELECT Idioma FROM REGISTRO")).toString();
    }
};

TEST_F(IdiomaFTest, ListsEveryLanguageAndShowsTheFirstInTheStoredLanguage) {
    // The stored language is changed before Arrancar because start-up is when it is read.
    Ejecutar(kQuelvar, QStringLiteral("UPDATE REGISTRO SET Idioma = 'English'"));
    Arrancar();
    frame::IdiomaF& f = AbrirIdioma();
    EXPECT_EQ(Lista(f), (QStringList{"Español", "English"}));
    // The first listed language, whatever the current one is.
    EXPECT_EQ(f.Combo1.Text(), "Español");
    EXPECT_EQ(f.Caption(), "Quelvar Language");
    EXPECT_EQ(f.Command1.Caption(), "O.K.");
    // Command2 is "Salir", which appears only when the catalogue had to be created on opening the
    // screen.
    EXPECT_FALSE(f.Command2.Visible());
    EXPECT_EQ(f.Width(), 3870);
    EXPECT_EQ(f.Height(), 2900);
}

TEST_F(IdiomaFTest, ApplyingALanguageStoresItAndRetitlesOnlyTheMainWindow) {
    // Message 8 is the main window's title. A text of its own in the English table proves that the
    // new caption was read from there.
    Ejecutar(kIdioma, QStringLiteral(
                          "UPDATE \"English\" SET mensaje = 'Quelvar (English)' WHERE Numero = 8"));
    Arrancar();
    // The picker's captions are kept in order to show later that a screen already loaded is not
    // retitled.
    const QString nuevoAntes = Picker().Command1.Caption();
    const QString instruccionesAntes = Picker().Label1.Caption();
    // Puts a trail in the caption first, so that the later check for a bare title has something to
    // lose.
    frame::AgregarTituloVentana(QStringLiteral("Datos Cliente"));

    frame::IdiomaF& f = AbrirIdioma();
    EXPECT_EQ(f.Caption(), "Idioma de Quelvar");
    Elegir(f, QStringLiteral("English"));
    // The box opens during the click on Command1, so its answer must be waiting beforehand.
    cuadros().Answer(forms::vbOK, QStringLiteral("The language has been changed to English."));
    Pulsar(f.Command1);

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar Language");
    EXPECT_EQ(cuadros().Shown()[0].style, 0);
    EXPECT_EQ(IdiomaGuardado(), "English");
    EXPECT_EQ(frame::Modulo1().EstadoPrograma.IdiomaActual, "English");
    EXPECT_TRUE(frame::IdiomaCargado());
    EXPECT_EQ(Caption(), "Quelvar (English)");  // no trail
    EXPECT_EQ(Principal().Toolbar1.ButtonByKey(QStringLiteral("S"))->ToolTipText(), "Exit");
    EXPECT_EQ(Principal().Toolbar1.ButtonByKey(QStringLiteral("B"))->ToolTipText(),
              "Find a Client");

    // The screen has gone and the picker is back with the captions it was loaded with.
    EXPECT_EQ(forms::IfLoaded<frame::IdiomaF>(), nullptr);
    EXPECT_TRUE(Picker().Visible());
    // Its search box has the focus again, never "Baja de un Cliente".
    EXPECT_TRUE(TieneFoco(Picker(), Picker().Text1));
    EXPECT_EQ(Picker().Command1.Caption(), nuevoAntes);
    EXPECT_EQ(Picker().Label1.Caption(), instruccionesAntes);

    // The next loading of a screen reads the new language.
    frame::IdiomaF& otra = AbrirIdioma();
    // The first opening, under Spanish, was captioned "Idioma de Quelvar"; the new caption comes
    // from loading the screen again, not from changing a live one.
    EXPECT_EQ(otra.Caption(), "Quelvar Language");
}

struct CasoNoEncontrado {
    const char* nombre;
    const char* texto;
    bool catalogoVacio;  // Idioma.mdb is gone when the screen opens
};

std::ostream& operator<<(std::ostream& os, const CasoNoEncontrado& c) { return os << c.nombre; }

class IdiomaNoEncontradoTest : public IdiomaFTest,
                               public ::testing::WithParamInterface<CasoNoEncontrado> {};

TEST_P(IdiomaNoEncontradoTest, ShowsTheBuiltInBoxAndStoresNothing) {
    const CasoNoEncontrado& c = GetParam();
    Arrancar();
    // The file goes after start-up and before the screen opens: start-up has already loaded
    // Spanish normally, and only the filling of the list meets the missing catalogue.
    if (c.catalogoVacio) workdir().Remove(kIdioma);
    const QString captionAntes = Caption();
    frame::IdiomaF& f = AbrirIdioma();
    if (c.catalogoVacio) EXPECT_EQ(f.Combo1.ListCount(), 0);
    Elegir(f, QString::fromUtf8(c.texto));
    cuadros().Answer(forms::vbOK, kNoExiste);
    Pulsar(f.Command1);

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].text, kNoExiste);
    // This title does not follow the current language: Spanish is in use, under which the screen's
    // own caption is "Idioma de Quelvar".
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar Language");
    EXPECT_EQ(cuadros().Shown()[0].style, 0);
    EXPECT_EQ(IdiomaGuardado(), "Español");
    EXPECT_EQ(frame::Modulo1().EstadoPrograma.IdiomaActual, "Español");
    EXPECT_EQ(Caption(), captionAntes);
    // The screen stays, in front, with what was typed.
    ASSERT_EQ(forms::IfLoaded<frame::IdiomaF>(), &f);
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(Picker().Visible());
    EXPECT_EQ(f.Combo1.Text(), QString::fromUtf8(c.texto));
}

// The typed name must match a listed one exactly, so "english" and "English " are both refused.
// The nombre values become part of the test names, so they must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, IdiomaNoEncontradoTest,
                         ::testing::Values(CasoNoEncontrado{"OtherCapitals", "english", false},
                                           CasoNoEncontrado{"TrailingBlank", "English ", false},
                                           CasoNoEncontrado{"NotListed", "Klingon", false},
                                           CasoNoEncontrado{"EmptyList", "English", true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(IdiomaFTest, MissingCatalogueIsCreatedEmptyAndTheScreenKeepsItsDesignTexts) {
    Arrancar();
    // Removed only after start-up, so that opening the screen is what creates the file again.
    workdir().Remove(kIdioma);
    frame::IdiomaF& f = AbrirIdioma();
    EXPECT_TRUE(QFile::exists(workdir().FilePath(kIdioma)));
    EXPECT_TRUE(Tablas(kIdioma).isEmpty());
    // The new file has no language tables, so the catalogue is switched off and the screen keeps
    // the texts it was designed with.
    EXPECT_FALSE(frame::IdiomaCargado());
    EXPECT_EQ(f.Caption(), "Idioma de Quelvar");
    EXPECT_EQ(f.Command1.Caption(), "Aceptar");
    EXPECT_TRUE(f.Command2.Visible());
    EXPECT_EQ(f.Combo1.Text(), "");

    // "Salir" asks, and neither answer changes anything.
    for (int respuesta : {forms::vbYes, forms::vbNo}) {
        cuadros().Answer(respuesta, QStringLiteral("¿Desea abandonar la instalación?"));
        Pulsar(f.Command2);
        // Boxes from both rounds pile up in Shown(), so the last one belongs to the current
        // answer.
        EXPECT_EQ(cuadros().Shown().back().title, "Instalar Quelvar");
        EXPECT_EQ(cuadros().Shown().back().style, 36);
        EXPECT_EQ(forms::IfLoaded<frame::IdiomaF>(), &f);
        EXPECT_TRUE(f.Visible());
    }
    EXPECT_EQ(IdiomaGuardado(), "Español");
}

TEST_F(IdiomaFTest, StoredLanguageWithoutTableShowsDesignTextsAndKeepsTheCatalogueOff) {
    Ejecutar(kQuelvar, QStringLiteral("UPDATE REGISTRO SET Idioma = 'Klingon'"));
    // This box appears during start-up, so the answer has to be in place before Arrancar.
    cuadros().Answer(forms::vbOK, QStringLiteral("El idioma solocitado no está presente"));
    Arrancar();
    ASSERT_FALSE(frame::IdiomaCargado());

    frame::IdiomaF& f = AbrirIdioma();
    EXPECT_EQ(f.Caption(), "Idioma de Quelvar");
    EXPECT_EQ(f.Command1.Caption(), "Aceptar");
    EXPECT_FALSE(f.Command2.Visible());
    // The list comes from the tables in the catalogue file, so both languages are offered even
    // though the stored one has none.
    EXPECT_EQ(Lista(f), (QStringList{"Español", "English"}));
    // No screen may look for texts in a table that is not there.
    EXPECT_FALSE(frame::IdiomaCargado());

    // A listed language is known to exist: choosing it turns the catalogue on again.
    Elegir(f, QStringLiteral("English"));
    // Part of the message is enough to match a box; the full text is "The language has been
    // changed to English."
    cuadros().Answer(forms::vbOK, QStringLiteral("changed to English"));
    Pulsar(f.Command1);
    EXPECT_TRUE(frame::IdiomaCargado());
    EXPECT_EQ(frame::Modulo1().EstadoPrograma.IdiomaActual, "English");
    EXPECT_EQ(IdiomaGuardado(), "English");
    // The toolbar tips change at once, which shows that the catalogue is being read again and not
    // merely marked as on.
    EXPECT_EQ(Principal().Toolbar1.ButtonByKey(QStringLiteral("S"))->ToolTipText(), "Exit");
}

TEST_F(IdiomaFTest, RefusedWriteIsAWarningAndChangesNothing) {
    Arrancar();
    const QString captionAntes = Caption();
    frame::IdiomaF& f = AbrirIdioma();
    Elegir(f, QStringLiteral("English"));
    {
        // The lock lasts only for this block: it makes the write fail during the click and is gone
        // before IdiomaGuardado reads the file below.
        testsupport::BloqueoEscritura otro(workdir().FilePath(kQuelvar));
        cuadros().Answer(forms::vbOK, QStringLiteral("No se ha podido guardar el idioma"));
        Pulsar(f.Command1);
    }
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    EXPECT_EQ(IdiomaGuardado(), "Español");
    // The language in memory, the title and the tips must all still match the stored one;
    // otherwise the program would show English now and Spanish after the next start.
    EXPECT_EQ(frame::Modulo1().EstadoPrograma.IdiomaActual, "Español");
    EXPECT_EQ(Caption(), captionAntes);
    EXPECT_EQ(Principal().Toolbar1.ButtonByKey(QStringLiteral("S"))->ToolTipText(), "Salir");
    ASSERT_EQ(forms::IfLoaded<frame::IdiomaF>(), &f);
    EXPECT_TRUE(f.Visible());
    // The typed choice stays in the box, so the user can press the button again once the file is
    // free.
    EXPECT_EQ(f.Combo1.Text(), "English");
}

TEST_F(IdiomaFTest, RegistroWithoutRowGetsTheChosenLanguage) {
    // With no row there is no stored language, and start-up reports it with the same box as a
    // language that has no table.
    Ejecutar(kQuelvar, QStringLiteral("DELETE FROM REGISTRO"));
    cuadros().Answer(forms::vbOK, QStringLiteral("El idioma solocitado no está presente"));
    Arrancar();
    frame::IdiomaF& f = AbrirIdioma();
    Elegir(f, QStringLiteral("English"));
    cuadros().Answer(forms::vbOK, QStringLiteral("changed to English"));
    Pulsar(f.Command1);
    // An UPDATE on an empty table matches nothing and raises no error, so reading the language
    // back is what proves that a row was added.
    EXPECT_EQ(IdiomaGuardado(), "English");
    EXPECT_TRUE(frame::IdiomaCargado());
}

TEST_F(IdiomaFTest, CloseBoxLeavesEveryScreenHidden) {
    Arrancar();
    frame::IdiomaF& f = AbrirIdioma();
    // Closing the window unloads the screen, so f is not used after this line.
    f.Widget()->close();
    Procesar();
    EXPECT_EQ(forms::IfLoaded<frame::IdiomaF>(), nullptr);
    EXPECT_TRUE(Picker().IsLoaded());
    // After an accepted change the picker is shown again; after the close box it stays loaded but
    // hidden, and the stored language is untouched.
    EXPECT_FALSE(Picker().Visible());
    EXPECT_EQ(IdiomaGuardado(), "Español");
}

}  // namespace
}  // namespace frametest
