// The message boxes' standard buttons speak the desktop's language through the toolkit's own
// translations; a language the system has none for leaves them in English.
#include "forms/Application.h"
#include "forms/MsgBox.h"
#include "forms/Testing.h"
#include "support/Utf8.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Opens a real message box for each language and style, reads its buttons while it is on screen,
// clicks one, and checks both the texts and the answer MsgBox returns. MsgBox does not return
// until the box is closed, so a timer started beforehand does the reading and clicking from inside
// the box's event loop. It leaves what it saw in locals of the test, which are checked once the
// call is back. The translations loaded for a case stay in force after it, so the fixture puts
// English back.
struct CasoBotones {
    const char* nombre;
    const char* locale;
    bool traducido;  // the system has the toolkit's translations of that language
    int estilo;
    QStringList botones;  // their texts, sorted
    int pulsar;           // the answer of the button clicked
};

void PrintTo(const CasoBotones& caso, std::ostream* os) { *os << caso.nombre; }

using testsupport::U;

class MsgBoxButtonsTest : public ::testing::TestWithParam<CasoBotones> {
  protected:
    // With no hook set, MsgBox shows a real box, which the timer needs to find as the active modal
    // widget.
    void SetUp() override { forms::testing::SetMsgBoxHook(nullptr); }
    void TearDown() override { forms::UseToolkitTranslations(QLocale(QLocale::English)); }
};

TEST_P(MsgBoxButtonsTest, TheStandardButtonsReadInTheDesktopsLanguage) {
    const CasoBotones& caso = GetParam();
    // Another language loaded before is replaced, not added to.
    forms::UseToolkitTranslations(QLocale(U("de_DE")));
    // For eu_ES this returns false, yet the German loaded just before must be gone as well: that
    // case expects "Cancel" and "OK", not "Abbrechen".
    EXPECT_EQ(forms::UseToolkitTranslations(QLocale(U(caso.locale))), caso.traducido);

    QStringList leidos;
    bool visto = false;
    // Polled: the box is on screen once its own event loop runs.
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick can come before the box is up or after it was answered. Both are passed over, so
        // the texts are gathered once and no button is clicked twice.
        if (!caja || visto) return;
        visto = true;
        QAbstractButton* pulsado = nullptr;
        for (QAbstractButton* boton : caja->buttons()) {
            // An ampersand marks the shortcut letter in a button's text: "&Yes" is compared as
            // "Yes".
            leidos << boton->text().remove(QLatin1Char('&'));
            const QMessageBox::StandardButton cual = caja->standardButton(boton);
            // The button is picked by its standard role, not its text, so the choice works in any
            // language: the one reading "Aceptar" is still Ok and answers vbOK.
            const bool esEse = (caso.pulsar == forms::vbYes && cual == QMessageBox::Yes) ||
                               (caso.pulsar == forms::vbNo && cual == QMessageBox::No) ||
                               (caso.pulsar == forms::vbOK && cual == QMessageBox::Ok) ||
                               (caso.pulsar == forms::vbCancel && cual == QMessageBox::Cancel);
            if (esEse) pulsado = boton;
        }
        if (pulsado) {
            pulsado->click();
        } else {
            // When no button matches the case, the box is closed all the same; otherwise MsgBox
            // would wait for ever and the checks below would not run.
            caja->reject();
        }
    });
    sondeo.start(10);
    const int respuesta = forms::MsgBox(U("¿Desea actualizar los Datos?"), caso.estilo, U("Q"));
    sondeo.stop();
    ASSERT_TRUE(visto) << "no box was shown";
    // The order of buttons in a box depends on the platform's layout, so the texts are compared
    // sorted. The lists in the cases must be written in that order too, such as "Cancelar", "No",
    // "Sí".
    std::sort(leidos.begin(), leidos.end());
    EXPECT_EQ(leidos, caso.botones);
    EXPECT_EQ(respuesta, caso.pulsar);
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, MsgBoxButtonsTest,
    ::testing::Values(CasoBotones{"EspanolSiNo",
                                  "es_ES",
                                  true,
                                  forms::vbYesNo | forms::vbQuestion,
                                  {U("No"), U("Sí")},
                                  forms::vbNo},
                      CasoBotones{"EspanolAceptar",
                                  "es_ES",
                                  true,
                                  forms::vbOKOnly | forms::vbExclamation,
                                  {U("Aceptar")},
                                  forms::vbOK},
                      CasoBotones{"EspanolSiNoCancelar",
                                  "es_ES",
                                  true,
                                  forms::vbYesNoCancel,
                                  {U("Cancelar"), U("No"), U("Sí")},
                                  forms::vbYes},
                      CasoBotones{"InglesYesNo",
                                  "en_GB",
                                  true,
                                  forms::vbYesNo | forms::vbQuestion,
                                  {U("No"), U("Yes")},
                                  forms::vbYes},
                      CasoBotones{
                          "InglesOk", "en_US", true, forms::vbOKOnly, {U("OK")}, forms::vbOK},
                      // No translations of Basque on the system: the toolkit's own English.
                      CasoBotones{"SinTraduccion",
                                  "eu_ES",
                                  false,
                                  forms::vbOKCancel,
                                  {U("Cancel"), U("OK")},
                                  forms::vbCancel}),
    [](const ::testing::TestParamInfo<CasoBotones>& info) { return info.param.nombre; });

}  // namespace
