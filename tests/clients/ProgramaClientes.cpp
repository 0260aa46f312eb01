#include "ProgramaClientes.h"

#include "BuscarCli.h"
#include "CargarCliente.h"
#include "Cliente.h"
#include "Dao.h"
#include "EnlacesClientes.h"
#include "Forms.h"
#include "Inicial.h"
#include "Modulo1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace testsupport {

void ProgramaClientes::SetUp() {
    ProgramaTest::SetUp();
    clients::EnlazarClientes();
    Arrancar();
}

void ProgramaClientes::TearDown() {
    clients::BuscarCli::CerrarPantallasAnimales = nullptr;
    ProgramaTest::TearDown();
}

clients::Cliente& ProgramaClientes::AbrirCliente(int codigo) {
    auto& m = frame::Modulo1();
    m.Selecciones.ClienteSeleccionado = codigo;
    EXPECT_TRUE(frame::CargarCliente(codigo));
    m.EstadoNavegacion.ClienteNuevo = 0;
    if (auto* inicial = forms::IfLoaded<frame::Inicial>()) inicial->Hide();
    auto& cliente = forms::Get<clients::Cliente>();
    cliente.Show();
    Procesar();
    return cliente;
}

void ProgramaClientes::Pulsar(forms::Control& control) {
    QTest::mouseClick(control.Widget(), Qt::LeftButton);
    Procesar();
}

void ProgramaClientes::DobleClic(forms::Control& control) {
    QWidget* w = control.Widget();
    // The rows of a list take the mouse in its viewport; the first row is at the top.
    QWidget* destino = w;
    for (QObject* hijo : w->children()) {
        if (auto* vista = qobject_cast<QWidget*>(hijo);
            vista && vista->objectName() == QLatin1String("qt_scrollarea_viewport"))
            destino = vista;
    }
    const QPoint fila(10, 5);
    QTest::mouseClick(destino, Qt::LeftButton, Qt::NoModifier, fila);
    QTest::mouseDClick(destino, Qt::LeftButton, Qt::NoModifier, fila);
    Procesar();
}

void ProgramaClientes::PulsarBarra(const QString& tag) {
    forms::ToolbarButton* boton = Principal().Toolbar1.ButtonByKey(tag);
    ASSERT_NE(boton, nullptr) << tag.toStdString();
    QTest::mouseClick(boton->Widget(), Qt::LeftButton);
    Procesar();
}

void ProgramaClientes::Teclear(forms::Control& control, const QString& texto) {
    control.SetFocus();
    Procesar();
    QWidget* w = control.Widget();
    for (const QChar ch : texto) {
        if (ch == QLatin1Char('\n')) {
            QTest::keyClick(w, Qt::Key_Return);
        } else if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F) {
            QTest::keyClick(w, static_cast<char>(ch.unicode()));
        } else {
            // QTest refuses characters outside ASCII: a key event carrying the text.
            QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &pulsada);
            QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &soltada);
        }
    }
    Procesar();
}

void ProgramaClientes::Tecla(forms::Control& control, int qtKey) {
    QTest::keyClick(control.Widget(), static_cast<Qt::Key>(qtKey));
    Procesar();
}

void ProgramaClientes::Vaciar(forms::TextBox& caja) {
    caja.SetFocus();
    Procesar();
    QTest::keyClick(caja.Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caja.Widget(), Qt::Key_Backspace);
    Procesar();
}

void ProgramaClientes::AlFinal(forms::TextBox& caja) {
    caja.SetFocus();
    Procesar();
    QTest::keyClick(caja.Widget(), Qt::Key_End, Qt::ControlModifier);
    Procesar();
}

QVariant ProgramaClientes::Leer(const QString& sql, const std::vector<QVariant>& params) {
    auto base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"), true);
    auto rs = base->OpenRecordset(sql, params);
    QVariant valor;
    if (!rs->Eof()) valor = rs->Fields(0).Value();
    rs->Close();
    base->Close();
    return valor;
}

QString Literal(const QString& texto) {
    if (texto.isNull()) return QStringLiteral("NULL");
    QString s = texto;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

}  // namespace testsupport
