#pragma once
// Machinery shared by the layer's own files; screens never include it.

#include <QString>

#include <QImage>
#include <exception>
#include <functional>

class QWidget;

namespace forms {

class Control;
class Window;

namespace detail {

// Handlers running now (Dispatch nesting).
int DispatchDepth();
void EnterHandler();
void LeaveHandler();
// Where the error of the handler now ending is carried to, or nullptr to report it.
std::exception_ptr* CarrySlot();

// Inside a nested event loop (a modal box, a modal dialog, a pop-up menu): errors of the
// handlers it runs are reported there, not carried out of the loop. Also keeps windows
// unloaded in the loop alive until it ends.
class LoopScope {
  public:
    LoopScope();
    ~LoopScope();
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
};

// Around a call of ours that raises an event synchronously (SetText raising Change):
// an error of that event's handler is kept and thrown again by Finish() to our caller.
class RaiseScope {
  public:
    RaiseScope();
    ~RaiseScope();
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
    // Rethrows a kept error.
    void Finish();

  private:
    std::exception_ptr saved_;
};

// How many nested loops (boxes, dialogs, menus) have opened so far.
int LoopsOpened();

// Whether the layer is busy (a handler runs or a nested loop is open): destruction waits.
bool Busy();
// Runs fn after the current event has been processed, unless guard has been destroyed.
void Defer(QWidget* guard, std::function<void()> fn);
void DeferGlobal(std::function<void()> fn);

// Raises an event of a control: skipped when the control's window is not loaded.
void RaiseControlEvent(const Control& control, const std::function<void()>& handler);

// Destruction after the current handler.
void ScheduleDestroy(Window* window);
void FlushDestroyed();
void DestroyAllNow();

// A picture file read by path (name matched without regard to case); null when unreadable.
QImage ReadPicture(const QString& path);

int& BeepCounter();
int& EndCounter();
bool Ending();
void ClearEnding();
void ClearRollback();

}  // namespace detail
}  // namespace forms

namespace forms::detail {

// Raises an event from within one of our calls: an error of its handler travels on to
// the handler that made the call.
void Raise(const std::function<void()>& handler);
// As Raise, for a control's event (skipped while its window is not loaded).
void RaiseFor(const Control& control, const std::function<void()>& handler);

// The control a widget belongs to (walking up its parents). inside: whether the widget
// is within one of our windows at all.
Control* ControlOf(QWidget* widget, bool* inside = nullptr);
Window* WindowOf(QWidget* widget);
void MarkControlWidget(QWidget* widget, Control* control);
void MarkWindowWidget(QWidget* widget, Window* window);

// Focus events follow from the real focus, after the event that moved it.
void RequestFocusSync();
// Raises now the focus events still due, ahead of an input event. False when their handlers
// moved the focus or opened a box: the input that followed the focus move is then dropped,
// as the user's click or key went to a screen that is no longer as it was.
bool SettleFocusBeforeInput();
void ForgetControl(Control* control);

}  // namespace forms::detail
