#include "support/Programa.h"

#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Arrancar.h"
#include "frame/Enlaces.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "frame/PrecargaClientes.h"
#include "support/Enlaces.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace testsupport {

namespace {

bool MultiLinea(QWidget* w) { return qobject_cast<QPlainTextEdit*>(w) != nullptr; }

// Rows are not widgets, so clicks on them need the item view behind the list. A list whose widget
// is missing or of another kind throws.
QAbstractItemView& Vista(forms::ListBox& lista) {
    auto* vista = qobject_cast<QAbstractItemView*>(lista.Widget());
    if (!vista) throw std::runtime_error("the list has no item view");
    return *vista;
}

// The point is in viewport coordinates, so the click must go to the viewport. Scrolling comes
// first because visualRect depends on the scroll position. A row outside the model has no valid
// index and gets the fixed point near the top.
QPoint CentroFila(QAbstractItemView& vista, int fila) {
    const QModelIndex indice = vista.model()->index(fila, 0);
    if (!indice.isValid()) return QPoint(10, 5);
    vista.scrollTo(indice);
    return vista.visualRect(indice).center();
}

}  // namespace

void ProgramaTest::SetUp() {
    // copiarArchivos is virtual and is asked here, not in a constructor, so a derived fixture's
    // override takes effect.
    workdir_ = std::make_unique<Workdir>(copiarArchivos());
    frame::ReiniciarModulo1();
    frame::Arrancar::ReiniciarCodigoSalida();
    frame::EnlazarMarco();
    // The callback captures nothing and looks the workspace up when it runs, so it does not depend
    // on this fixture object staying alive.
    forms::SetErrorRollback([] { dao::Workspace::Default().RollbackAll(); });
    // A lock that nothing will let go is not worth the real wait; the tests of the wait
    // set their own.
    dao::Workspace::Default().SetLockWait(100);
    guard_ = std::make_unique<MsgBoxGuard>();
}

void ProgramaTest::TearDown() {
    frame::DescartarPrecargaClientes();
    dao::StopFileCheck();
    guard_.reset();
    forms::testing::Reset();
    ReiniciarEnlaces();
    dao::Workspace::Default().RollbackAll();
    dao::Workspace::Default().SetLockWait(dao::Workspace::kDefaultLockWait);
    frame::ReiniciarModulo1();
    workdir_.reset();
}

void ProgramaTest::Arrancar() {
    forms::Get<frame::Arrancar>().Show();
    Procesar();
    // The check of the data file's pages goes on beside the picker: its verdict, and what
    // the program does on it, are part of every start.
    dao::WaitFileCheck(dao::Workspace::Default().CheckWait());
    Procesar();
}

QString ProgramaTest::Caption() const { return Principal().Caption(); }

forms::MDIForm& ProgramaTest::Principal() const {
    forms::MDIForm* principal = forms::MainWindow();
    if (!principal) throw std::runtime_error("the main window is not loaded");
    return *principal;
}

frame::Inicial& ProgramaTest::Picker() const {
    auto* inicial = forms::IfLoaded<frame::Inicial>();
    if (!inicial) throw std::runtime_error("the picker is not loaded");
    return *inicial;
}

// The first pass delivers waiting events, which may defer work; that work then runs and may post
// events of its own, which the second pass delivers. This is one fixed round, not a loop until
// nothing is left.
void ProgramaTest::Procesar() const {
    QApplication::processEvents(QEventLoop::AllEvents);
    forms::testing::ProcessDeferred();
    QApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// One typed character as the keyboard sends it.
void TeclearCaracter(QWidget* w, QChar ch) {
    // Enter and Backspace are picked out first because their codes lie below 0x20 and would
    // otherwise reach the last branch as plain text. A tab does go there, as does "ñ" (0xF1): both
    // arrive as text with an unknown key.
    if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
        QTest::keyClick(w, Qt::Key_Return);
    } else if (ch == QLatin1Char('\b')) {
        QTest::keyClick(w, Qt::Key_Backspace);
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

}  // namespace

// The focus is set once, and every key then goes to this same control, even if an earlier key
// moved the focus elsewhere. TeclearAlFoco is the one that follows the focus.
void ProgramaTest::Teclear(forms::Control& control, const QString& texto) {
    control.SetFocus();
    Procesar();
    for (const QChar ch : texto) {
        // Asked for every key: a key that unloads the screen takes the widget with it.
        QWidget* w = control.Widget();
        if (!w) throw std::runtime_error("typing into a control whose screen has unloaded");
        TeclearCaracter(w, ch);
        // A user's keys come one by one, with what each one caused run in between.
        Procesar();
    }
}

void ProgramaTest::TeclearAlFoco(const QString& texto) {
    Procesar();
    for (const QChar ch : texto) {
        // Asked again for each key, so after an Enter that moves the focus the remaining
        // characters land in the newly focused control.
        QWidget* w = QApplication::focusWidget();
        if (!w) throw std::runtime_error("typing with no control holding the focus");
        TeclearCaracter(w, ch);
        Procesar();
    }
}

// Does not set the focus first: the key is sent straight to the control's widget, whose screen
// must be loaded.
void ProgramaTest::Tecla(forms::Control& control, int qtKey) {
    QTest::keyClick(control.Widget(), static_cast<Qt::Key>(qtKey));
    Procesar();
}

void ProgramaTest::Vaciar(forms::Control& caja) {
    caja.SetFocus();
    Procesar();
    QWidget* w = caja.Widget();
    // Select-all by Ctrl+A would send the text "a", which an upper-casing filter turns into
    // a typed letter; End and Home carry none. A box of several lines needs Ctrl with them.
    const Qt::KeyboardModifiers lineas = MultiLinea(w) ? Qt::ControlModifier : Qt::NoModifier;
    // End moves the cursor behind the text, Shift+Home selects back to the start, and Backspace
    // deletes the selection. In an empty box nothing is selected, but the box still receives the
    // Backspace.
    QTest::keyClick(w, Qt::Key_End, lineas);
    QTest::keyClick(w, Qt::Key_Home, lineas | Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    Procesar();
}

// A line break in the text is sent as Enter and sets off whatever Enter does in that box; Poner
// sets such a text whole instead.
void ProgramaTest::Escribir(forms::Control& caja, const QString& texto) {
    Vaciar(caja);
    Teclear(caja, texto);
}

void ProgramaTest::Poner(forms::TextBox& caja, const QString& texto) {
    // A text of 100 printable ASCII characters is still typed, one of 101 is set whole, and so is
    // "año" because of its "ñ". An empty text counts as typeable and sends no keys, which leaves
    // the box emptied.
    const bool tecleable =
        texto.size() <= 100 && std::all_of(texto.begin(), texto.end(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7f;
        });
    Vaciar(caja);
    if (tecleable)
        Teclear(caja, texto);
    else
        caja.SetText(texto);
}

void ProgramaTest::AlFinal(forms::Control& caja) {
    caja.SetFocus();
    Procesar();
    // In a box of several lines End alone would stop at the end of the current line.
    QTest::keyClick(caja.Widget(), Qt::Key_End, Qt::ControlModifier);
    Procesar();
}

namespace {

// The mark is always part of the clickable area; the middle of a wide button with a short
// caption is not.
QPoint PuntoDeClic(QWidget* w) {
    const bool marca = qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
    return marca ? QPoint(6, w->height() / 2) : w->rect().center();
}

}  // namespace

void ProgramaTest::Pulsar(forms::Control& control) {
    QWidget* w = control.Widget();
    const QPoint punto = PuntoDeClic(w);
    // A user's click: what the press sets off (the box left checking itself) runs before the
    // release.
    QPointer<QWidget> vivo = w;
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, punto);
    Procesar();
    if (vivo) QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, punto);
    Procesar();
}

void ProgramaTest::PulsarDeGolpe(forms::Control& control) {
    QWidget* w = control.Widget();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, PuntoDeClic(w));
    Procesar();
}

void ProgramaTest::ClicFila(forms::ListBox& lista, int fila) {
    QAbstractItemView& vista = Vista(lista);
    const QPoint punto = CentroFila(vista, fila);
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    Procesar();
}

void ProgramaTest::DobleClicFila(forms::ListBox& lista, int fila) {
    QAbstractItemView& vista = Vista(lista);
    const QPoint punto = CentroFila(vista, fila);
    // A double click starts with the click of its first press.
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    // Both presses use the same point, and Procesar runs only after the second, so work the forms
    // layer deferred on the first click waits until the double click has been sent.
    QTest::mouseDClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    Procesar();
}

void ProgramaTest::PulsarBarra(const QString& tag) {
    for (forms::ToolbarButton* boton : Principal().Toolbar1.Buttons()) {
        if (boton->Tag() != tag) continue;
        QTest::mouseClick(boton->Widget(), Qt::LeftButton);
        Procesar();
        // Leaves at once after the first match, so the loop never goes back to a button list that
        // the click may have changed.
        return;
    }
    throw std::runtime_error("no toolbar button " + tag.toStdString());
}

void ProgramaTest::Ejecutar(const QString& archivo, const QString& sql,
                            const std::vector<QVariant>& params) {
    auto base = dao::Workspace::Default().OpenDatabase(archivo);
    base->Execute(sql, params);
    base->Close();
}

// The value is copied out before the recordset and the database close.
QVariant ProgramaTest::Leer(const QString& archivo, const QString& sql,
                            const std::vector<QVariant>& params) {
    auto base = dao::Workspace::Default().OpenDatabase(archivo, true);
    auto rs = base->OpenRecordset(sql, params);
    QVariant valor;
    if (!rs->Eof()) valor = rs->Fields(0).Value();
    rs->Close();
    base->Close();
    return valor;
}

// Unlike Leer, this does not test for the end of the rows, so the table must hold at least one.
QVariant ProgramaTest::Campo(const QString& archivo, const QString& tabla, const QString& campo) {
    auto base = dao::Workspace::Default().OpenDatabase(archivo, true);
    auto rs = base->OpenTable(tabla);
    const QVariant valor = rs->Fields(campo).Value();
    rs->Close();
    base->Close();
    return valor;
}

QStringList ProgramaTest::Tablas(const QString& archivo) {
    auto base = dao::Workspace::Default().OpenDatabase(archivo, true);
    QStringList nombres;
    for (const auto& t : base->TableDefs()) nombres << t.name;
    base->Close();
    return nombres;
}

bool ProgramaTest::TieneFoco(forms::Window& pantalla, forms::Control& control) {
    return pantalla.ActiveControl() == &control;
}

// The tests run left to right, so a null pointer or an unloaded window gives false without being
// asked for its visibility.
bool ProgramaTest::Visible(forms::Window* pantalla) {
    return pantalla && pantalla->IsLoaded() && pantalla->Visible();
}

// D'Or becomes 'D''Or'. A null text gives the bare word NULL, while an empty one that is not null
// gives two quotes.
QString Literal(const QString& texto) {
    if (texto.isNull()) return QStringLiteral("NULL");
    QString s = texto;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

}  // namespace testsupport
