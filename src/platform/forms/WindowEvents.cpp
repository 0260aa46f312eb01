#include "forms/detail/WindowEvents.h"

#include "forms/Dispatch.h"
#include "forms/MDIForm.h"
#include "forms/Window.h"
#include "forms/detail/Internal.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

namespace forms {

// Reaches the window's protected events for the layer.
class WindowEventsAccess {
  public:
    static void Activate(Window& w) { w.RaiseActivate(); }
    static void Paint(Window& w) { w.RaisePaint(); }
    static void Close(Window& w) { w.UnloadWithMode(vbFormControlMenu); }
};

WindowEvents::WindowEvents(Window& window, QObject* parent) : QObject(parent), window_(window) {}

bool WindowEvents::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Close:
            if (watched == window_.Widget()) {
                // The window goes through Unload (or stays when a handler cancels).
                event->ignore();
                if (!detail::Ending()) UserClose(window_);
                return true;
            }
            return false;
        case QEvent::Paint:
            // Only a window that needs drawing paints: shown, or uncovered by one of ours. A
            // box taking the focus repaints the window around it, which is no paint of its own.
            if (watched == window_.ClientWidget() && NeedsDrawing(window_.ClientWidget()) &&
                PaintsOwnArea(window_.ClientWidget(), static_cast<QPaintEvent*>(event)->region())) {
                SetNeedsDrawing(window_.ClientWidget(), false);
                QueuePaint(window_);
            }
            return false;
        case QEvent::Show:
            if (watched == window_.Widget()) SetNeedsDrawing(window_.ClientWidget(), true);
            return false;
        case QEvent::Hide:
            if (watched == window_.Widget())
                Uncover(window_.Widget(), window_.Widget()->geometry());
            return false;
        case QEvent::Move:
            // Placed before it shows, it covered nothing yet.
            if (watched == window_.Widget() && window_.Widget()->isVisible()) {
                Uncover(window_.Widget(),
                        QRect(static_cast<QMoveEvent*>(event)->oldPos(), window_.Widget()->size()));
            }
            return false;
        case QEvent::Resize:
            if (watched == window_.Widget() && window_.Widget()->isVisible()) {
                const auto* resize = static_cast<QResizeEvent*>(event);
                Uncover(window_.Widget(), QRect(window_.Widget()->pos(), resize->oldSize()));
                // Grown, it has new area to draw.
                if (resize->size().width() > resize->oldSize().width() ||
                    resize->size().height() > resize->oldSize().height()) {
                    SetNeedsDrawing(window_.ClientWidget(), true);
                }
            }
            return false;
        case QEvent::WindowActivate:
            // The main window raises its own activation once, when it first shows.
            if (watched == window_.Widget() && window_.Widget()->isWindow() &&
                !dynamic_cast<MDIForm*>(&window_)) {
                QueueActivate(window_);
            }
            return false;
        default:
            return false;
    }
}

// A control that redraws itself (a blinking cursor) has the window paint what lies under it;
// that is no paint of the window's own: only a region not covered by controls is.
bool WindowEvents::PaintsOwnArea(QWidget* client, const QRegion& region) {
    QRegion own = region;
    for (QObject* child : client->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isVisible() && !widget->isWindow()) own -= widget->geometry();
        if (own.isEmpty()) return false;
    }
    return !own.isEmpty();
}

bool WindowEvents::NeedsDrawing(QWidget* client) {
    return client && client->property("forms.needsDrawing").toBool();
}

void WindowEvents::SetNeedsDrawing(QWidget* client, bool needs) {
    if (client) client->setProperty("forms.needsDrawing", needs);
}

// A child window hidden, moved or shrunk uncovers what lay under it of the windows below.
void WindowEvents::Uncover(QWidget* outer, const QRect& was) {
    auto* sub = qobject_cast<QMdiSubWindow*>(outer);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || was.isEmpty()) return;
    for (QMdiSubWindow* below : area->subWindowList(QMdiArea::StackingOrder)) {
        if (below == sub) break;
        if (below->isVisible() && below->geometry().intersects(was))
            SetNeedsDrawing(below->widget(), true);
    }
}

void WindowEvents::UserClose(Window& window) {
    Dispatch([&window] { WindowEventsAccess::Close(window); });
}

void WindowEvents::QueueActivate(Window& window) {
    QWidget* guard = window.Widget();
    detail::Defer(guard, [&window] {
        if (window.IsLoaded()) Dispatch([&window] { WindowEventsAccess::Activate(window); });
    });
}

void WindowEvents::QueuePaint(Window& window) {
    QWidget* guard = window.ClientWidget();
    if (!guard || guard->property("forms.paintQueued").toBool()) return;
    guard->setProperty("forms.paintQueued", true);
    detail::Defer(guard, [&window, guard] {
        guard->setProperty("forms.paintQueued", false);
        if (window.IsLoaded()) Dispatch([&window] { WindowEventsAccess::Paint(window); });
    });
}

}  // namespace forms
