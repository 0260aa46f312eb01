// The real message box, shown and answered as a user would: its text is shown as written.
#include "FormsFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace formstest {
namespace {

// Shows a real box whose text holds markup or entities, and checks that its label keeps the text
// unchanged and is set to plain text. As MsgBox blocks, a timer reads the label and clicks the
// button from within the box's event loop.
struct CasoTexto {
    const char* nombre;
    QString texto;
};

void PrintTo(const CasoTexto& c, std::ostream* out) { *out << c.nombre; }

class MsgBoxTextTest : public FormsTest, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(MsgBoxTextTest, ShowsItsTextAsPlainText) {
    const QString texto = GetParam().texto;
    ShowMain();
    // Real boxes for this test only; the guard's hook comes back with the next guard.
    forms::testing::SetMsgBoxHook(nullptr);
    QString visto;
    // Starts at a value other than the expected one, so a label that is not found fails the format
    // check.
    Qt::TextFormat formato = Qt::AutoText;
    bool respondida = false;
    QTimer reloj;
    reloj.setInterval(10);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja) return;
        reloj.stop();
        // This is the object name Qt itself gives the label with the box's main text.
        if (auto* etiqueta = caja->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            visto = etiqueta->text();
            formato = etiqueta->textFormat();
        }
        respondida = true;
        caja->buttons().first()->click();
    });
    reloj.start();
    EXPECT_EQ(forms::MsgBox(texto, forms::vbExclamation, QStringLiteral("Quelvar")), forms::vbOK);
    EXPECT_TRUE(respondida);
    // QLabel's text() gives back the string as it was set even when it is drawn as rich text, so
    // only the format shows that "a &lt; b" is not drawn as "a < b".
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(visto, texto);
}

INSTANTIATE_TEST_SUITE_P(
    Textos, MsgBoxTextTest,
    ::testing::Values(CasoTexto{"Encabezado", QStringLiteral("¿Desea dar de alta la especie "
                                                             "'<h1>GRANDE</h1>'  ?")},
                      CasoTexto{"Enlace", QStringLiteral("<a href=\"x\">PERRO</a> & <b>")},
                      CasoTexto{"Entidad", QStringLiteral("a &lt; b &amp; c")}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace formstest
