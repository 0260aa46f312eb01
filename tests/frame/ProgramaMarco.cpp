#include "ProgramaMarco.h"

#include "Dao.h"
#include "Enlaces.h"
#include "Forms.h"
#include "Inicial.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace frametest {

void ProgramaMarco::TearDown() {
    frame::Enlaces().MostrarCliente = nullptr;
    testsupport::ProgramaTest::TearDown();
}

std::vector<int> ProgramaMarco::AgregarClientes(const std::vector<ClientePrueba>& clientes) {
    std::vector<int> codigos;
    auto& ws = dao::Workspace::Default();
    auto base = ws.OpenDatabase(QStringLiteral("Quelvar.mdb"));
    auto tabla = base->OpenTable(QStringLiteral("CLIENTES"));
    ws.BeginTrans();
    for (const ClientePrueba& c : clientes) {
        tabla->AddNew();
        codigos.push_back(tabla->Fields(QStringLiteral("Codigo")).Value().toInt());
        tabla->Fields(QStringLiteral("Apellidos")).SetValue(c.apellidos);
        tabla->Fields(QStringLiteral("Nombre")).SetValue(c.nombre);
        tabla->Update();
    }
    ws.CommitTrans();
    tabla->Close();
    base->Close();
    return codigos;
}

std::vector<int> ProgramaMarco::AgregarClientesNumerados(int n) {
    std::vector<ClientePrueba> clientes;
    for (int i = 0; i < n; ++i)
        clientes.push_back(
            {QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("ANA")});
    return AgregarClientes(clientes);
}

frame::Inicial& ProgramaMarco::Picker() const {
    auto* inicial = forms::IfLoaded<frame::Inicial>();
    if (!inicial) throw std::runtime_error("the picker is not loaded");
    return *inicial;
}

void ProgramaMarco::Teclear(forms::Control& control, const QString& texto) {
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

void ProgramaMarco::Tecla(forms::Control& control, int qtKey) {
    QTest::keyClick(control.Widget(), static_cast<Qt::Key>(qtKey));
    Procesar();
}

void ProgramaMarco::Vaciar(forms::Control& caja) {
    caja.SetFocus();
    Procesar();
    // Keys without text, which no key filter of a box turns into a typed letter.
    QTest::keyClick(caja.Widget(), Qt::Key_End);
    QTest::keyClick(caja.Widget(), Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(caja.Widget(), Qt::Key_Backspace);
    Procesar();
}

void ProgramaMarco::Pulsar(forms::Control& control) {
    QTest::mouseClick(control.Widget(), Qt::LeftButton);
    Procesar();
}

namespace {

QAbstractItemView& Vista(forms::ListBox& lista) {
    auto* vista = qobject_cast<QAbstractItemView*>(lista.Widget());
    if (!vista) throw std::runtime_error("the list has no item view");
    return *vista;
}

QPoint CentroFila(QAbstractItemView& vista, int fila) {
    vista.scrollTo(vista.model()->index(fila, 0));
    return vista.visualRect(vista.model()->index(fila, 0)).center();
}

}  // namespace

void ProgramaMarco::ClicFila(forms::ListBox& lista, int fila) {
    QAbstractItemView& vista = Vista(lista);
    const QPoint punto = CentroFila(vista, fila);
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    Procesar();
}

void ProgramaMarco::DobleClicFila(forms::ListBox& lista, int fila) {
    QAbstractItemView& vista = Vista(lista);
    const QPoint punto = CentroFila(vista, fila);
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    QTest::mouseDClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    Procesar();
}

void ProgramaMarco::PulsarBarra(const QString& tag) {
    forms::ToolbarButton* boton = Principal().Toolbar1.ButtonByKey(tag);
    if (!boton) throw std::runtime_error("no toolbar button " + tag.toStdString());
    QTest::mouseClick(boton->Widget(), Qt::LeftButton);
    Procesar();
}

QVariant ProgramaMarco::Leer(const QString& archivo, const QString& sql,
                             const std::vector<QVariant>& params) {
    auto base = dao::Workspace::Default().OpenDatabase(archivo, true);
    auto rs = base->OpenRecordset(sql, params);
    QVariant valor;
    if (!rs->Eof()) valor = rs->Fields(0).Value();
    rs->Close();
    base->Close();
    return valor;
}

QStringList ProgramaMarco::Tablas(const QString& archivo) {
    auto base = dao::Workspace::Default().OpenDatabase(archivo, true);
    QStringList nombres;
    for (const auto& t : base->TableDefs()) nombres << t.name;
    base->Close();
    return nombres;
}

}  // namespace frametest
