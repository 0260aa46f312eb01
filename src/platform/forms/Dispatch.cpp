#include "forms/Dispatch.h"

#include "forms/Control.h"
#include "forms/FormRegistry.h"
#include "forms/MsgBox.h"
#include "forms/Window.h"
#include "forms/detail/Internal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <memory>

namespace forms {

namespace {

std::function<void()>& Rollback() {
    static std::function<void()> rollback;
    return rollback;
}

QString& ErrorTitle() {
    static QString title;
    return title;
}

bool g_ending = false;

// Rethrows the stored exception to find its type. An empty what() and a type outside
// std::exception both give the generic text.
QString TextOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        return text.isEmpty() ? QStringLiteral("Error inesperado") : text;
    } catch (...) {
        return QStringLiteral("Error inesperado");
    }
}

void Report(const std::exception_ptr& error) {
    // The rollback comes before the box, so that the transaction is not left open while the user
    // reads the message.
    if (Rollback()) {
        try {
            Rollback()();
        } catch (...) {
            // Nothing better can be done about a failed rollback than reporting the error
            // that caused it.
        }
    }
    const QString title =
        ErrorTitle().isEmpty() ? QCoreApplication::applicationName() : ErrorTitle();
    try {
        MsgBox(TextOf(error), vbExclamation, title);
    } catch (...) {
    }
}

}  // namespace

void Dispatch(const std::function<void()>& handler) {
    if (!handler) return;
    detail::EnterHandler();
    try {
        handler();
    } catch (...) {
        if (std::exception_ptr* carry = detail::CarrySlot()) {
            *carry = std::current_exception();
        } else {
            Report(std::current_exception());
        }
    }
    // Reached after a failure too, since the catch above absorbs every exception, so each
    // EnterHandler gets its LeaveHandler.
    detail::LeaveHandler();
}

void SetErrorRollback(std::function<void()> rollback) { Rollback() = std::move(rollback); }

void SetErrorTitle(const QString& title) { ErrorTitle() = title; }

void Beep() {
    ++detail::BeepCounter();
    QApplication::beep();
}

int Run() { return QApplication::exec(); }

void AtFirstIdle(std::function<void()> fn) {
    if (!qApp || !fn) return;
    // A zero timer runs once the loop has handled the events waiting, those of the window
    // system and those posted: it is the loop's first moment with nothing to do.
    QTimer::singleShot(0, qApp, std::move(fn));
}

void End() {
    ++detail::EndCounter();
    // Set before the windows are hidden, so that control events caused by the hiding are already
    // dropped.
    g_ending = true;
    // No closing behaviour runs: the windows are only hidden before the loop ends.
    for (Window* window : FormRegistry::Loaded()) {
        if (window->Widget()) window->Widget()->hide();
    }
    // This only asks the event loop to return; the handler that called End still runs to its own
    // end.
    QCoreApplication::exit(0);
}

namespace detail {

bool Ending() { return g_ending; }
void ClearEnding() { g_ending = false; }
void ClearRollback() {
    Rollback() = nullptr;
    ErrorTitle().clear();
}

void RaiseControlEvent(const Control& control, const std::function<void()>& handler) {
    if (!handler || g_ending) return;
    Window* window = control.Parent();
    // A window counts as loaded only after its constructor has returned, so a control changed in
    // the constructor raises nothing even when its handler is already wired.
    if (!window || !window->IsLoaded()) return;
    Dispatch(handler);
}

}  // namespace detail

}  // namespace forms

namespace forms::detail {

void Raise(const std::function<void()>& handler) {
    if (!handler || g_ending) return;
    RaiseScope scope;
    Dispatch(handler);
    scope.Finish();
}

void RaiseFor(const Control& control, const std::function<void()>& handler) {
    if (!handler || g_ending) return;
    Window* window = control.Parent();
    if (!window || !window->IsLoaded()) return;
    Raise(handler);
}

}  // namespace forms::detail
