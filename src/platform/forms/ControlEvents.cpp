#include "forms/detail/ControlEvents.h"

#include "forms/CommandButton.h"
#include "forms/Control.h"
#include "forms/Dispatch.h"
#include "forms/Screen.h"
#include "forms/Window.h"
#include "forms/detail/Internal.h"
#include "forms/detail/KeyCodes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace detail {

namespace {

const char* const kControlProperty = "forms.control";
const char* const kWindowProperty = "forms.window";

Control* g_logical = nullptr;  // the control whose GotFocus was raised last
// Set while a SyncFocus is waiting, so a FocusOut and FocusIn pair leads to one run.
bool g_syncQueued = false;

void SyncFocus();

}  // namespace

void MarkControlWidget(QWidget* widget, Control* control) {
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(control)));
}

void MarkWindowWidget(QWidget* widget, Window* window) {
    widget->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(window)));
}

// Walks up from widget to the nearest mark. A control's mark gives that control, a window's mark
// gives nullptr with inside true, and no mark gives nullptr with inside false. SyncFocus needs
// that difference to tell a bare form from a foreign message box.
Control* ControlOf(QWidget* widget, bool* inside) {
    if (inside) *inside = false;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant control = w->property(kControlProperty);
        if (control.isValid() && control.value<void*>()) {
            if (inside) *inside = true;
            return static_cast<Control*>(control.value<void*>());
        }
        const QVariant window = w->property(kWindowProperty);
        if (window.isValid() && window.value<void*>()) {
            if (inside) *inside = true;
            return nullptr;
        }
    }
    return nullptr;
}

// Unlike ControlOf, it walks past control marks until it meets a window's.
Window* WindowOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant window = w->property(kWindowProperty);
        if (window.isValid() && window.value<void*>())
            return static_cast<Window*>(window.value<void*>());
    }
    return nullptr;
}

void RequestFocusSync() {
    if (g_syncQueued) return;
    g_syncQueued = true;
    DeferGlobal([] {
        // Cleared before the run, so a focus change made by a handler can queue another.
        g_syncQueued = false;
        SyncFocus();
    });
}

bool SettleFocusBeforeInput() {
    if (!g_syncQueued) return true;
    QWidget* before = QApplication::focusWidget();
    const int loops = LoopsOpened();
    g_syncQueued = false;  // the queued sync then finds the focus followed already
    SyncFocus();
    return LoopsOpened() == loops && QApplication::focusWidget() == before;
}

void ForgetControl(Control* control) {
    // Without this, the next SyncFocus would raise LostFocus on a destroyed control.
    if (g_logical == control) g_logical = nullptr;
}

namespace {

bool Raisable(Control* control) {
    return control && control->Parent() && control->Parent()->IsLoaded();
}

// The focus as the handlers see it follows the real one: LostFocus of the control that had
// it, then GotFocus of the one that has it now. A focus that moves while LostFocus runs
// (a handler that puts it back) is followed again before any GotFocus.
void SyncFocus() {
    // The limit stops two handlers that keep sending the focus to each other from looping forever.
    for (int round = 0; round < 8; ++round) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return;  // no active window: wait for the focus to come back
        bool inside = false;
        Control* target = ControlOf(focus, &inside);
        if (!inside) return;  // a message box or a menu: the focus comes back
        if (target && !Raisable(target)) target = nullptr;
        if (target == g_logical) return;
        Control* old = g_logical;
        // Cleared before the handler runs, so a sync nested inside it cannot raise the same
        // LostFocus again.
        g_logical = nullptr;
        if (Raisable(old) && old->LostFocus) Dispatch(old->LostFocus);
        // Say the focus goes from A to B and A's LostFocus puts it back. ControlOf now gives A,
        // not B, so the next round takes A as target and raises its GotFocus; B hears nothing.
        if (ControlOf(QApplication::focusWidget()) != target) continue;
        g_logical = target;
        if (target && target->GotFocus) Dispatch(target->GotFocus);
        return;
    }
}

int CharCodeOf(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 0;
        default:
            break;
    }
    const QString text = event->text();
    // Arrow and function keys have no text and give 0, so they raise no KeyPress. Shift+A has the
    // text "A" and gives 65.
    if (text.size() != 1) return 0;
    return text.at(0).unicode();
}

// Enter or Esc pressing a form's button moves the focus to it first, as a click does, so that
// the box being left runs its LostFocus before the button acts.
void PressByKey(CommandButton& button) {
    QWidget* widget = button.Widget();
    if (widget && widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
        widget->window() == QApplication::activeWindow()) {
        widget->setFocus(Qt::OtherFocusReason);
        if (!SettleFocusBeforeInput()) return;
    }
    button.Press();
}

CommandButton* FindButton(Window* window, bool wantDefault) {
    if (!window) return nullptr;
    for (Control* control : window->Controls()) {
        auto* button = dynamic_cast<CommandButton*>(control);
        // Hidden and disabled buttons are passed over; of several that qualify, the first in the
        // window's list wins.
        if (!button || !button->Visible() || !button->Enabled()) continue;
        if (wantDefault ? button->Default() : button->Cancel()) return button;
    }
    return nullptr;
}

}  // namespace
}  // namespace detail

// parent is the control's widget, which the control deletes in its destructor, so the reference to
// the control stays valid for the filter's life.
ControlEvents::ControlEvents(Control& control, QObject* parent)
    : QObject(parent), control_(control) {}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (!resending_ && !detail::SettleFocusBeforeInput()) return Drop(watched);
            return OnKeyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!resending_ && !detail::SettleFocusBeforeInput()) return Drop(watched);
            if (resending_ || !control_.KeyUp) return false;
            int code = detail::KeyCodeOf(key->key(), key->modifiers());
            if (!code) return false;
            const int shift = detail::ShiftOf(key->modifiers());
            detail::RaiseControlEvent(control_, [&] { control_.KeyUp(code, shift); });
            return code == 0;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The press has moved the focus already: the box it left runs its LostFocus
            // now, before the control under the mouse sees the press, however quick the click.
            if (!detail::SettleFocusBeforeInput()) return Drop(watched);
            return OnMouse(watched, static_cast<QMouseEvent*>(event));
        case QEvent::Shortcut:
            // An access key moves the focus to its control before the control acts.
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus) {
                widget->setFocus(Qt::ShortcutFocusReason);
                if (!detail::SettleFocusBeforeInput()) return Drop(watched);
            }
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            detail::RequestFocusSync();
            return false;
        default:
            return false;
    }
}

// A button held down when its press is dropped comes back up without clicking.
bool ControlEvents::Drop(QObject* watched) {
    if (auto* button = qobject_cast<QAbstractButton*>(watched); button && button->isDown())
        button->setDown(false);
    return true;
}

bool ControlEvents::OnKeyPress(QObject* watched, QKeyEvent* event) {
    if (resending_) return false;
    Control& control = control_;
    const int key = event->key();
    // Enter and Esc belong to the form's Default and Cancel buttons first.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !control.TakesEnter()) {
        if (CommandButton* button = detail::FindButton(control.Parent(), true)) {
            detail::PressByKey(*button);
            return true;
        }
    }
    if (key == Qt::Key_Escape) {
        if (CommandButton* button = detail::FindButton(control.Parent(), false)) {
            detail::PressByKey(*button);
            return true;
        }
    }
    QPointer<QObject> alive = watched;
    if (control.KeyDown) {
        int code = detail::KeyCodeOf(key, event->modifiers());
        if (code) {
            const int shift = detail::ShiftOf(event->modifiers());
            detail::RaiseControlEvent(control, [&] { control.KeyDown(code, shift); });
            if (!alive) return true;
            if (code == 0) return true;
        }
    }
    // A paste is no typed character: its text goes through KeyPress when it enters the box.
    if (event->matches(QKeySequence::Paste)) return false;
    const int typed = detail::CharCodeOf(event);
    if (!typed || !control.KeyPress) return false;
    int ascii = typed;
    detail::RaiseControlEvent(control, [&] { control.KeyPress(ascii); });
    if (!alive) return true;
    if (ascii == typed) return false;
    if (ascii <= 0 || ascii > 0xFFFF) return true;  // dropped
    // Another character: the widget receives that one instead.
    int newKey = Qt::Key_unknown;
    if (ascii == 8)
        newKey = Qt::Key_Backspace;
    else if (ascii == 13)
        newKey = Qt::Key_Return;
    else if (ascii == 27)
        newKey = Qt::Key_Escape;
    QKeyEvent replacement(QEvent::KeyPress, newKey, Qt::NoModifier,
                          QString(QChar(static_cast<char16_t>(ascii))));
    resending_ = true;
    QCoreApplication::sendEvent(watched, &replacement);
    resending_ = false;
    return true;
}

bool ControlEvents::OnMouse(QObject* watched, QMouseEvent* event) {
    Control& control = control_;
    auto* from = qobject_cast<QWidget*>(watched);
    QWidget* to = control.Widget();
    if (!from || !to) return false;
    const int button = detail::ButtonOf(event->button());
    const int shift = detail::ShiftOf(event->modifiers());
    // The event may come from an inner widget such as a viewport, so its position is moved into
    // the control's own coordinates before the change to twips.
    const QPointF local =
        from == to ? event->position() : QPointF(from->mapTo(to, event->position().toPoint()));
    const double x = local.x() * kTwipsPerPixel;
    const double y = local.y() * kTwipsPerPixel;
    QPointer<QObject> alive = watched;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (control.MouseDown && button) {
                detail::RaiseControlEvent(control, [&] { control.MouseDown(button, shift, x, y); });
            }
            if (!alive) return true;
            // True stops the press, so the widget does not react to a button the control refuses,
            // though MouseDown has been raised.
            return !control.PassesPress(button);
        case QEvent::MouseButtonDblClick:
            // Qt sends the second press of a double click as this event instead of a
            // MouseButtonPress, so MouseDown is raised here too, ahead of DblClick.
            if (control.MouseDown && button) {
                detail::RaiseControlEvent(control, [&] { control.MouseDown(button, shift, x, y); });
            }
            if (!alive) return true;
            if (!control.PassesPress(button)) return true;
            if (button == vbLeftButton && control.DblClick) {
                detail::RaiseControlEvent(control, [&] { control.DblClick(); });
            }
            return false;
        case QEvent::MouseButtonRelease: {
            if (control.MouseUp && button) {
                detail::RaiseControlEvent(control, [&] { control.MouseUp(button, shift, x, y); });
            }
            if (!alive) return true;
            // Qt sends the release to the widget that was pressed, even when the mouse has left
            // it. On a control 100 pixels wide, a release at x = 120 raises MouseUp but no Click,
            // so the user can back out by dragging away.
            if (button == vbLeftButton && control.ClickOnRelease() && control.Click &&
                to->rect().contains(local.toPoint())) {
                detail::RaiseControlEvent(control, [&] { control.Click(); });
            }
            return false;
        }
        default:
            return false;
    }
}

}  // namespace forms
