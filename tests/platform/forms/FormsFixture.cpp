/*
 * Drives real widgets with made-up focus, mouse and key events for the forms tests. The helpers
 * that act on a window finish with Settle, so deferred work has run before the caller checks a
 * result. Forms state is reset at both ends of a test, and TearDown settles first so that pending
 * work does not outlast the reset.
 */
#include "FormsFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace formstest {

void FormsTest::SetUp() { forms::testing::Reset(); }

void FormsTest::TearDown() {
    Settle();
    forms::testing::Reset();
}

TestMain& FormsTest::ShowMain() {
    TestMain& main = forms::Get<TestMain>();
    main.Show();
    QApplication::setActiveWindow(main.Widget());
    Settle();
    return main;
}

void Settle() { forms::testing::ProcessDeferred(); }

void Focus(QWidget* widget) {
    QWidget* window = widget->window();
    // Keyboard focus takes effect only in a visible, active window, so both are arranged before
    // setFocus.
    if (!window->isVisible()) window->show();
    QApplication::setActiveWindow(window);
    widget->setFocus(Qt::OtherFocusReason);
    Settle();
}

void FocusByClick(QWidget* widget) {
    QWidget* window = widget->window();
    QApplication::setActiveWindow(window);
    // Clicks near the left edge at mid-height, and the widget's own click handler runs too.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, widget->height() / 2));
    Settle();
}

void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        int key = Qt::Key_unknown;
        // Letters share one key code in either case: "a" and "A" both give 65. An accented letter
        // keeps Key_unknown and is carried by the event's text alone.
        if (c.unicode() < 128 && c.isLetterOrNumber()) key = c.toUpper().unicode();
        if (c == QLatin1Char(' ')) key = Qt::Key_Space;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
    Settle();
}

void PressKey(QWidget* widget, int qtKey, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, static_cast<Qt::Key>(qtKey), modifiers);
    Settle();
}

}  // namespace formstest
