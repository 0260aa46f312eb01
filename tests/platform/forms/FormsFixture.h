#pragma once
// What the forms tests share: small forms, a main window, and driving widgets as a user.

#include "forms/Forms.h"
#include "support/MsgBoxGuard.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

class QWidget;

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace formstest {

class TestMain : public forms::MDIForm {
  public:
    TestMain() { SetCaption(QStringLiteral("Principal")); }
    int activations = 0;

  protected:
    void MDIForm_Activate() override { ++activations; }
};

// Every test starts with no window loaded and ends destroying what it loaded.
class FormsTest : public testsupport::MsgBoxTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Loads and shows the main window, so that screens are its child windows.
    TestMain& ShowMain();
};

// Lets deferred work run (focus events, destruction of unloaded forms).
void Settle();
// Gives the widget the keyboard focus as a click would, its window made active first.
void FocusByClick(QWidget* widget);
void Focus(QWidget* widget);
// Types text as key events with their text (accented letters included).
void Type(QWidget* widget, const QString& text);
void PressKey(QWidget* widget, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace formstest
