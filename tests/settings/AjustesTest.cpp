#include "AjustesTest.h"

#include "Dao.h"
#include "Forms.h"
#include "Modulo1.h"
#include "RegistrosConfiguracion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace settingstest {

void AjustesTest::Iniciar(bool catalogo) {
    if (catalogo) {
        Ejecutar(QStringLiteral("Quelvar.mdb"),
                 QStringLiteral("UPDATE REGISTRO SET Idioma = 'English'"));
    }
    Arrancar();
    // The records as the picker's loading leaves them (reading them again changes nothing).
    {
        auto base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"), true);
        frame::CargarDatosGenerales(*base);
        frame::CargarValoresDefecto(*base);
    }
    if (!catalogo) frame::Modulo1().EstadoPrograma.IdiomaCargado = 0;
}

void AjustesTest::Barra(const QString& tag) {
    for (forms::ToolbarButton* boton : Principal().Toolbar1.Buttons()) {
        if (boton->Tag() == tag) {
            QTest::mouseClick(boton->Widget(), Qt::LeftButton);
            Procesar();
            return;
        }
    }
    ADD_FAILURE() << "no toolbar button " << tag.toStdString();
}

void AjustesTest::Escribir(forms::TextBox& caja, const QString& texto) {
    caja.SetFocus();
    Procesar();
    QWidget* w = caja.Widget();
    caja.SetSelStart(0);
    caja.SetSelLength(static_cast<int>(caja.Text().size()));
    if (!caja.Text().isEmpty()) QTest::keyClick(w, Qt::Key_Delete);
    // Key events with their text, as a keyboard sends them; QTest::keyClicks refuses
    // letters outside ASCII.
    for (const QChar c : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
    Procesar();
}

void AjustesTest::Pulsar(forms::CommandButton& boton) {
    QTest::mouseClick(boton.Widget(), Qt::LeftButton);
    Procesar();
}

void AjustesTest::Pulsar(forms::OptionButton& boton) {
    // On the round mark, which is always part of the button's clickable area.
    QWidget* w = boton.Widget();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    Procesar();
}

void AjustesTest::Intro(forms::TextBox& caja) {
    caja.SetFocus();
    Procesar();
    QTest::keyClick(caja.Widget(), Qt::Key_Return);
    Procesar();
}

QVariant AjustesTest::Campo(const QString& tabla, const QString& campo) {
    auto base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"), true);
    auto rs = base->OpenTable(tabla);
    return rs->Fields(campo).Value();
}

bool AjustesTest::TieneFoco(forms::Window& pantalla, forms::Control& control) {
    return pantalla.ActiveControl() == &control;
}

bool AjustesTest::Visible(forms::Window* pantalla) {
    return pantalla && pantalla->IsLoaded() && pantalla->Visible();
}

}  // namespace settingstest
