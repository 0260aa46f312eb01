#include "forms/Window.h"

#include "forms/Colors.h"
#include "forms/Control.h"
#include "forms/FontMap.h"
#include "forms/FormRegistry.h"
#include "forms/MDIForm.h"
#include "forms/Screen.h"
#include "forms/detail/Internal.h"
#include "forms/detail/WindowEvents.h"
#include "forms/detail/WindowState.h"

#include <QApplication>
#include <QEventLoop>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <typeindex>

namespace forms {

Window::Window(Kind kind) : s_(std::make_unique<State>()) {
    s_->kind = kind;
    switch (kind) {
        case Kind::Main: {
            auto* main = new QMainWindow;
            auto* central = new QWidget(main);
            auto* layout = new QVBoxLayout(central);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            auto* strip = new QWidget(central);
            auto* stripLayout = new QVBoxLayout(strip);
            stripLayout->setContentsMargins(0, 0, 0, 0);
            stripLayout->setSpacing(0);
            auto* area = new QMdiArea(central);
            layout->addWidget(strip);
            layout->addWidget(area, 1);
            main->setCentralWidget(central);
            s_->outer = main;
            s_->client = strip;
            s_->strip = strip;
            s_->area = area;
            area->setBackground(QBrush(detail::ToQColor(0x8000000C)));
            QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
                if (!sub) return;
                if (Window* window = detail::WindowOf(sub->widget())) {
                    WindowEvents::QueueActivate(*window);
                }
            });
            break;
        }
        case Kind::MdiChild: {
            auto* client = new QWidget;
            s_->client = client;
            MDIForm* main = FormRegistry::Main();
            if (main && main->s_->area) {
                auto* sub = new QMdiSubWindow;
                sub->setWidget(client);
                sub->setAttribute(Qt::WA_DeleteOnClose, false);
                main->s_->area->addSubWindow(sub);
                sub->hide();
                s_->sub = sub;
                s_->outer = sub;
            } else {
                // Without a main window (a test of one screen) the form stands alone.
                s_->outer = client;
            }
            break;
        }
        case Kind::Dialog: {
            MDIForm* main = FormRegistry::Main();
            auto* client = new QWidget(main ? main->Widget() : nullptr, Qt::Dialog);
            s_->client = client;
            s_->outer = client;
            break;
        }
    }
    s_->outer->setAttribute(Qt::WA_DeleteOnClose, false);
    detail::MarkWindowWidget(s_->outer, this);
    if (s_->client != s_->outer) detail::MarkWindowWidget(s_->client, this);
    auto* events = new WindowEvents(*this, s_->outer);
    s_->outer->installEventFilter(events);
    if (s_->client != s_->outer) s_->client->installEventFilter(events);
    QFont font = s_->client->font();
    ApplyDesignFont(font, s_->fontName, s_->fontPoints);
    s_->client->setFont(font);
}

// Removal from the registry is repeated here for a window destroyed without Unload. A modal loop
// still waiting on the window is told to end, and deleting the outer widget takes the client and
// the event filter along.
Window::~Window() {
    FormRegistry::Remove(this);
    if (s_->modalLoop) s_->modalLoop->quit();
    delete s_->outer.data();
}

Window::Kind Window::WindowKind() const { return s_->kind; }

QWidget* Window::Widget() const { return s_->outer.data(); }

QWidget* Window::ClientWidget() const { return s_->client.data(); }

Window* Window::OwnerWindow() const { return const_cast<Window*>(this); }

QString Window::Caption() const { return s_->outer ? s_->outer->windowTitle() : QString(); }

void Window::SetCaption(const QString& caption) {
    if (s_->outer) s_->outer->setWindowTitle(caption);
    CaptionChanged();
}

namespace {

// A top-level window is measured with its frame, in screen coordinates; an embedded one by its
// place in its parent.
QRect OuterRect(QWidget* outer) {
    if (!outer) return {};
    if (outer->isWindow()) return outer->frameGeometry();
    return outer->geometry();
}

}  // namespace

// Gives back the exact twips last set as long as the widget still stands at the applied pixel,
// since converting back from pixels could differ by rounding. Once the user has moved the window,
// the real position is converted instead. Top, Width and Height work the same way.
int Window::Left() const {
    const QRect r = OuterRect(s_->outer);
    if (r.x() != s_->applied.x()) return PixelsToTwips(r.x());
    return s_->left;
}
int Window::Top() const {
    const QRect r = OuterRect(s_->outer);
    if (r.y() != s_->applied.y()) return PixelsToTwips(r.y());
    return s_->top;
}
int Window::Width() const {
    const QRect r = OuterRect(s_->outer);
    if (r.width() != s_->applied.width()) return PixelsToTwips(r.width());
    return s_->width;
}
int Window::Height() const {
    const QRect r = OuterRect(s_->outer);
    if (r.height() != s_->applied.height()) return PixelsToTwips(r.height());
    return s_->height;
}

// The single setters pass the current values of the other three through the getters, so a window
// the user has dragged keeps its place when, say, its width is set.
void Window::SetLeft(int twips) { Move(twips, Top(), Width(), Height()); }
void Window::SetTop(int twips) { Move(Left(), twips, Width(), Height()); }
void Window::SetWidth(int twips) { Move(Left(), Top(), twips, Height()); }
void Window::SetHeight(int twips) { Move(Left(), Top(), Width(), twips); }
void Window::Move(int left, int top) { Move(left, top, Width(), Height()); }

void Window::Move(int left, int top, int width, int height) {
    s_->left = left;
    s_->top = top;
    s_->width = width;
    s_->height = height;
    QWidget* outer = s_->outer;
    // The main window just remembers the numbers; its real size is set when it is shown.
    if (!outer || s_->kind == Kind::Main) return;
    // A width or height of zero or less ends up as 1 pixel.
    const QSize size(std::max(1, TwipsToPixels(width)), std::max(1, TwipsToPixels(height)));
    const QPoint place(TwipsToPixels(left), TwipsToPixels(top));
    if (s_->border != FormBorder::Sizable) {
        outer->setFixedSize(size);
    } else {
        // Lifts the limits an earlier setFixedSize left behind; with them in place resize would be
        // held to the old size.
        outer->setMinimumSize(0, 0);
        outer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        outer->resize(size);
    }
    outer->move(place);
    // Lays out the contents now rather than at a later event, so that ScaleWidth and ScaleHeight
    // read straight after a move see the new size.
    if (outer->layout()) outer->layout()->activate();
    s_->applied = QRect(place, size);
    if (outer->isWindow()) {
        // A top-level window's frame is the window manager's: what counts is the outer size
        // the frame reports, once it is known.
        const QRect frame = outer->frameGeometry();
        s_->applied = QRect(frame.topLeft(), frame.size());
    }
}

// For the main window the client is the strip above the MDI area, so these two measure the strip.
int Window::ScaleWidth() const { return s_->client ? PixelsToTwips(s_->client->width()) : 0; }

int Window::ScaleHeight() const { return s_->client ? PixelsToTwips(s_->client->height()) : 0; }

bool Window::Visible() const { return s_->visible; }

void Window::SetVisible(bool visible) {
    if (visible && !s_->loaded) {
        // Showing an unloaded window is handed to the instance Reload returns; this object stays
        // as it is. Without one, nothing happens.
        if (Window* fresh = FormRegistry::Reload(*this)) fresh->SetVisible(true);
        return;
    }
    s_->visible = visible;
    if (!s_->outer) return;
    if (s_->kind == Kind::Main) {
        if (visible) {
            // Without a window manager (a bare X display) maximising does nothing: take
            // the screen's available area ourselves first.
            if (QScreen* screen = s_->outer->screen())
                s_->outer->setGeometry(screen->availableGeometry());
            s_->outer->showMaximized();
        } else {
            s_->outer->hide();
        }
    } else {
        // Must come before the hide, which moves the focus. The isVisible test keeps a second Hide
        // from overwriting the remembered widget.
        if (!visible && s_->outer->isVisible()) s_->focusAtHide = FocusWithin();
        s_->outer->setVisible(visible);
    }
    if (visible) {
        s_->everShown = true;
    } else if (s_->modalLoop) {
        // Hiding a modal window is what ends the wait of the code that showed it.
        s_->modalLoop->quit();
    }
}

bool Window::Enabled() const { return s_->outer && s_->outer->isEnabled(); }

void Window::SetEnabled(bool enabled) {
    if (s_->outer) s_->outer->setEnabled(enabled);
}

Color Window::BackColor() const { return s_->back; }

void Window::SetBackColor(Color color) {
    s_->back = color;
    if (s_->kind == Kind::Main) {
        if (s_->area) s_->area->setBackground(QBrush(detail::ToQColor(color)));
        return;
    }
    if (!s_->client) return;
    QPalette palette = s_->client->palette();
    palette.setColor(QPalette::Window, detail::ToQColor(color));
    s_->client->setPalette(palette);
    // A plain child widget does not paint its palette's background unless it is told to fill it.
    s_->client->setAutoFillBackground(true);
}

void Window::SetFont(const QString& name, double size, bool bold, bool italic) {
    s_->fontName = name;
    s_->fontPoints = size;
    if (!s_->client) return;
    QFont font = s_->client->font();
    ApplyDesignFont(font, name, size);
    font.setBold(bold);
    font.setItalic(italic);
    s_->client->setFont(font);
}

QString Window::FontName() const { return s_->fontName; }

double Window::FontSize() const { return s_->fontPoints; }

bool Window::IsLoaded() const { return s_->loaded; }

void Window::Show() {
    if (!s_->loaded) {
        if (Window* fresh = FormRegistry::Reload(*this)) fresh->Show();
        return;
    }
    SetVisible(true);
    if (s_->sub && s_->sub->mdiArea()) {
        // An MDI child is activated through its area, which also signals subWindowActivated and so
        // queues the Activate event; other windows are activated directly.
        s_->sub->mdiArea()->setActiveSubWindow(s_->sub);
        s_->sub->raise();
    } else if (s_->outer) {
        s_->outer->raise();
        s_->outer->activateWindow();
    }
    // While the window was hidden the toolkit moved its focus to some other control; it
    // comes back where it was (the screen's own rules, at its paint, may move it on).
    if (QWidget* back = s_->focusAtHide.data()) {
        s_->focusAtHide = nullptr;
        if (back->isVisible() && back->isEnabled()) back->setFocus(Qt::OtherFocusReason);
    }
}

// Takes the application's focus widget if it lies inside this window, otherwise the one the client
// remembers from when it last had the focus. The outer widget itself does not count, as it is not
// its own ancestor.
QWidget* Window::FocusWithin() const {
    QWidget* outer = s_->outer;
    if (!outer) return nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (focus && outer->isAncestorOf(focus)) return focus;
    focus = s_->client ? s_->client->focusWidget() : nullptr;
    return focus && outer->isAncestorOf(focus) ? focus : nullptr;
}

void Window::Hide() { SetVisible(false); }

bool Window::Unload() { return UnloadWithMode(vbFormCode); }

bool Window::UnloadWithMode(int unloadMode) {
    if (!s_->loaded) return true;
    // A handler that calls Unload again while these events run gets false instead of raising them
    // a second time.
    if (s_->unloading) return false;
    s_->unloading = true;
    int cancel = 0;
    try {
        detail::Raise([&] { RaiseQueryUnload(cancel, unloadMode); });
        // Any non-zero cancel from the first event stops here, so the second is not raised.
        if (cancel == 0) detail::Raise([&] { RaiseUnload(cancel); });
    } catch (...) {
        // Without this reset a handler's error would leave the window refusing every later Unload.
        s_->unloading = false;
        throw;
    }
    s_->unloading = false;
    if (cancel != 0) return false;
    if (s_->kind == Kind::Main) {
        // The main window takes every screen with it, then the program ends.
        std::vector<Window*> others = FormRegistry::Loaded();
        // Goes from the end of the list, over a copy, because each Unload removes an entry from
        // the registry. If one window refuses, the main window stays, but those already unloaded
        // do not come back: with A, B and C listed and B refusing, C is gone and A remains.
        for (auto it = others.rbegin(); it != others.rend(); ++it) {
            if (*it != this && !(*it)->Unload()) return false;
        }
    }
    // Cleared before the hide, so activations and paints still queued find the window unloaded and
    // are dropped.
    s_->loaded = false;
    s_->visible = false;
    if (s_->outer) s_->outer->hide();
    FormRegistry::Remove(this);
    if (s_->modalLoop) s_->modalLoop->quit();
    // A handler of this very object may still be running further up the stack, so it is not
    // deleted here.
    detail::ScheduleDestroy(this);
    if (s_->kind == Kind::Main) QCoreApplication::exit(0);
    return true;
}

Control* Window::ActiveControl() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus && detail::WindowOf(focus) == this) return detail::ControlOf(focus);
    // With the focus in another window, the answer is the control that last had it here.
    if (s_->client && s_->client->focusWidget())
        return detail::ControlOf(s_->client->focusWidget());
    return nullptr;
}

void Window::AdoptControl(Control* control) {
    if (std::find(s_->controls.begin(), s_->controls.end(), control) == s_->controls.end()) {
        s_->controls.push_back(control);
    }
    // A control without a tab index gets the running number, which moves on even for one that has
    // its own. Starting at 4, a control without an index gets 4, one with its own uses up 5, and
    // the next without gets 6.
    if (control->TabIndex() < 0) control->SetDefaultTabIndex(s_->nextSeq);
    ++s_->nextSeq;
}

void Window::ForgetControl(Control* control) {
    s_->controls.erase(std::remove(s_->controls.begin(), s_->controls.end(), control),
                       s_->controls.end());
}

const std::vector<Control*>& Window::Controls() const { return s_->controls; }

void Window::OrderTabs() {
    std::vector<Control*> order;
    for (Control* control : s_->controls) {
        if (control->TabFocusWidget()) order.push_back(control);
    }
    // Controls with equal tab indexes keep the order in which they were adopted.
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Qt chains the order pair by pair, so the pairs must run from front to back: indexes 2,
        // 0, 1 give 0 to 1, then 1 to 2.
        QWidget::setTabOrder(order[i - 1]->TabFocusWidget(), order[i]->TabFocusWidget());
    }
}

}  // namespace forms
