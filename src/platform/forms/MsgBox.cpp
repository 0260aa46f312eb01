#include "forms/MsgBox.h"

#include "forms/FormRegistry.h"
#include "forms/MDIForm.h"
#include "forms/Testing.h"
#include "forms/detail/Internal.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace forms {

namespace {

testing::MsgBoxHook& Hook() {
    static testing::MsgBoxHook hook;
    return hook;
}

// The answers of a style's buttons, in their order on the box.
std::vector<int> AnswersOf(int style) {
    // 292 is 256 + 32 + 4: & 7 leaves 4, the Yes/No pair.
    switch (style & 7) {
        case vbOKCancel:
            return {vbOK, vbCancel};
        case vbAbortRetryIgnore:
            return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel:
            return {vbYes, vbNo, vbCancel};
        case vbYesNo:
            return {vbYes, vbNo};
        case vbRetryCancel:
            return {vbRetry, vbCancel};
        default:
            return {vbOK};
    }
}

// The toolkit's own buttons, whose texts it gives in the desktop's language.
QMessageBox::StandardButton ButtonOf(int answer) {
    switch (answer) {
        case vbOK:
            return QMessageBox::Ok;
        case vbCancel:
            return QMessageBox::Cancel;
        case vbAbort:
            return QMessageBox::Abort;
        case vbRetry:
            return QMessageBox::Retry;
        case vbIgnore:
            return QMessageBox::Ignore;
        case vbYes:
            return QMessageBox::Yes;
        default:
            return QMessageBox::No;
    }
}

QMessageBox::Icon IconOf(int style) {
    // The mask cuts out the icon: 292 leaves 32, the question mark.
    switch (style & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int ShowReal(const QString& text, int style, const QString& title) {
    QWidget* parent = QApplication::activeWindow();
    if (!parent && MainWindow()) parent = MainWindow()->Widget();
    QMessageBox box(IconOf(style), title, text, QMessageBox::NoButton, parent);
    // The texts hold typed names: a name that looks like markup is shown as typed.
    box.setTextFormat(Qt::PlainText);
    const std::vector<int> answers = AnswersOf(style);
    std::vector<std::pair<QPushButton*, int>> buttons;
    for (int answer : answers) {
        buttons.emplace_back(box.addButton(ButtonOf(answer)), answer);
    }
    const std::size_t defaultAt = static_cast<std::size_t>((style >> 8) & 3);
    box.setDefaultButton(buttons[defaultAt < buttons.size() ? defaultAt : 0].first);
    // Esc answers Cancel where there is one, and OK on a box with OK alone.
    for (auto& [button, answer] : buttons) {
        if (answer == vbCancel || answers.size() == 1) box.setEscapeButton(button);
    }
    // Under the offscreen platform nobody sees the box: its text goes to the error output
    // too, so that a run without a display says what it is waiting for.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "Quelvar: %s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        std::fflush(stderr);
    }
    detail::LoopScope loop;
    box.exec();
    for (auto& [button, answer] : buttons) {
        if (box.clickedButton() == button) return answer;
    }
    return answers.size() == 1 ? answers.front() : vbCancel;
}

// What the box takes from the screen behind it and gives back when it closes: the active
// window, its focus and the focused box's selection. Without a window manager nobody else
// gives them back, and the next keys would go nowhere or run on from an unselected text.
class ScreenBehind {
  public:
    ScreenBehind() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {
        if (auto* line = qobject_cast<QLineEdit*>(focus_.data())) {
            text_ = line->text();
            cursor_ = line->cursorPosition();
            selStart_ = line->selectionStart();
            selLength_ = line->selectionLength();
        }
    }

    void GiveBack() const {
        if (!window_ || !window_->isVisible() || !focus_ || !focus_->isVisible()) return;
        if (focus_->window() != window_) return;
        if (QApplication::activeWindow() != window_) {
            window_->activateWindow();
            QApplication::setActiveWindow(window_);
        }
        if (QApplication::focusWidget() != focus_) focus_->setFocus(Qt::ActiveWindowFocusReason);
        auto* line = qobject_cast<QLineEdit*>(focus_.data());
        if (!line || line->text() != text_) return;  // the text changed meanwhile: left as is
        if (selStart_ >= 0 && selLength_ > 0) {
            // The cursor stays at the end of the selection it was at.
            if (cursor_ == selStart_)
                line->setSelection(selStart_ + selLength_, -selLength_);
            else
                line->setSelection(selStart_, selLength_);
        } else {
            line->deselect();
            line->setCursorPosition(cursor_);
        }
    }

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
    QString text_;
    int cursor_ = 0;
    int selStart_ = -1;
    int selLength_ = 0;
};

}  // namespace

int MsgBox(const QString& text, int style, const QString& title) {
    const QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
    const ScreenBehind behind;
    int answer = 0;
    if (Hook()) {
        // As a real box, the hook stands for a nested loop.
        detail::LoopScope loop;
        answer = Hook()(testing::ShownBox{text, style, shownTitle});
    } else {
        answer = ShowReal(text, style, shownTitle);
    }
    behind.GiveBack();
    return answer;
}

namespace testing {

void SetMsgBoxHook(MsgBoxHook hook) { Hook() = std::move(hook); }

bool HasMsgBoxHook() { return static_cast<bool>(Hook()); }

// Style 36 has Yes and No, so AnswerFits(36, vbCancel) is false.
bool AnswerFits(int style, int answer) {
    for (int fits : AnswersOf(style)) {
        if (fits == answer) return true;
    }
    return false;
}

int DefaultAnswer(int style) {
    // Same rule as in ShowReal: 292 gives vbNo and 0 gives vbOK.
    const std::vector<int> answers = AnswersOf(style);
    const std::size_t at = static_cast<std::size_t>((style >> 8) & 3);
    return answers[at < answers.size() ? at : 0];
}

}  // namespace testing

}  // namespace forms
