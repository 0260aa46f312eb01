/*
 * Keeps the design values of a control beside its Qt widget and carries each change over to the
 * widget. Attach joins the two: it puts the widget into its container, installs the event filter,
 * applies the geometry and registers the control with its window. Setters record the value as
 * given, so that getters return it rather than what the toolkit made of it. Derived controls steer
 * this through virtual methods such as FocusWidget, MouseWidget, FittedHeight and FontChanged. The
 * widget can go before the control does, so code that touches it checks for null.
 */
#include "forms/Control.h"

#include "forms/Colors.h"
#include "forms/Container.h"
#include "forms/FontMap.h"
#include "forms/Screen.h"
#include "forms/Window.h"
#include "forms/detail/ControlEvents.h"
#include "forms/detail/Internal.h"

#include <QPointer>
#include <QWidget>

namespace forms {

struct Control::State {
    // Clears itself when the window deletes the widget, which may happen before the control is
    // destroyed.
    QPointer<QWidget> widget;
    Container* container = nullptr;
    Window* window = nullptr;  // outlives its controls, unlike a frame they may sit in
    int left = 0, top = 0, width = 0, height = 0;  // twips as set
    QRect applied;                                 // pixels as applied
    int index = -1;
    int tabIndex = -1;
    bool tabStop = true;
    // The widget's own policy as found by Attach, which SetTabStop needs to turn tabbing on again.
    Qt::FocusPolicy focusPolicy = Qt::NoFocus;
    QString tag;
    QString fontName;       // design name, empty: the window's
    double fontPoints = 0;  // design size, 0: the window's
    Color fore = 0, back = 0;
    // Needed because 0 is a colour too (black) and can't stand for "not set".
    bool foreSet = false, backSet = false;
    bool visible = true;
    bool enabled = true;
};

Control::Control() : s_(std::make_unique<State>()) {}

Control::~Control() {
    // The control is struck from the event code and the window before its widget goes, so neither
    // is left with a pointer to it. The window is taken from the state and not through Parent,
    // which would call a container that may be gone. Deleting a widget that is already null does
    // nothing.
    detail::ForgetControl(this);
    if (s_->window) s_->window->ForgetControl(this);
    delete s_->widget.data();
}

QWidget* Control::Widget() const { return s_->widget.data(); }

bool Control::IsCreated() const { return !s_->widget.isNull(); }

Window* Control::Parent() const { return s_->container ? s_->container->OwnerWindow() : nullptr; }

int Control::Index() const { return s_->index; }

void Control::SetArrayIndex(int index) { s_->index = index; }

void Control::SetDefaultTabIndex(int index) {
    // Fills in only a missing index: one given earlier by SetTabIndex, even 0, stays.
    if (s_->tabIndex < 0) s_->tabIndex = index;
}

QWidget* Control::TabFocusWidget() const {
    QWidget* focus = FocusWidget();
    // Tests the policy saved by Attach, not the present one, so a control whose TabStop is off is
    // still returned.
    if (!focus || !(s_->focusPolicy & Qt::TabFocus)) return nullptr;
    return focus;
}

void Control::Attach(Container* parent, QWidget* widget, int left, int top, int width, int height) {
    s_->container = parent;
    s_->window = parent ? parent->OwnerWindow() : nullptr;
    // Stored before the first FocusWidget call, whose base version returns this very widget. A
    // derived class that returns another one must have it ready before calling Attach.
    s_->widget = widget;
    widget->setParent(parent ? parent->ClientWidget() : nullptr);
    s_->focusPolicy = FocusWidget() ? FocusWidget()->focusPolicy() : Qt::NoFocus;
    detail::MarkControlWidget(widget, this);
    // Made as a child of the widget, so it lives as long as the widget and WatchWidget can find it
    // there.
    auto* events = new ControlEvents(*this, widget);
    if (QWidget* focus = FocusWidget()) {
        focus->installEventFilter(events);
        if (focus != widget) detail::MarkControlWidget(focus, this);
    }
    // A control that takes no focus still gets its mouse events this way; if both are the same
    // widget, the filter is already in place.
    if (QWidget* mouse = MouseWidget(); mouse && mouse != FocusWidget()) {
        mouse->installEventFilter(events);
    }
    s_->left = left;
    s_->top = top;
    s_->width = width;
    s_->height = height;
    ApplyGeometry();
    if (Window* window = Parent()) window->AdoptControl(this);
    // Needed even for a visible control, because setParent hides the widget. It comes last, so the
    // widget appears in its final place.
    widget->setVisible(s_->visible);
}

void Control::WatchWidget(QWidget* widget) {
    if (!widget || !s_->widget) return;
    detail::MarkControlWidget(widget, this);
    // Direct children only: a frame's widget also holds other controls, and a deeper search could
    // return the filter of one of them.
    auto* events = s_->widget->findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly);
    if (events) widget->installEventFilter(events);
}

QWidget* Control::FocusWidget() const { return s_->widget.data(); }

QWidget* Control::MouseWidget() const { return s_->widget.data(); }

void Control::FontChanged() {}

void Control::ApplyGeometry() {
    if (!s_->widget) return;
    // Only the pixels are clamped and fitted; the twips stay as set. If 15 twips make a pixel, a
    // left of 1000 falls on pixel 66 or 67, which would read back as 990 or 1005, so Left returns
    // the stored 1000 while the widget is still there.
    s_->applied = QRect(TwipsToPixels(s_->left), TwipsToPixels(s_->top),
                        std::max(0, TwipsToPixels(s_->width)),
                        std::max(0, FittedHeight(TwipsToPixels(s_->height))));
    s_->widget->setGeometry(s_->applied);
}

// A widget still where we put it reads back the twips as set; one that Qt or the user
// moved reads its pixels.
int Control::Left() const {
    if (s_->widget && s_->widget->x() != s_->applied.x()) return PixelsToTwips(s_->widget->x());
    return s_->left;
}
int Control::Top() const {
    if (s_->widget && s_->widget->y() != s_->applied.y()) return PixelsToTwips(s_->widget->y());
    return s_->top;
}
int Control::Width() const {
    // Each side is compared on its own: a widget that was only moved still reads its width as set.
    if (s_->widget && s_->widget->width() != s_->applied.width())
        return PixelsToTwips(s_->widget->width());
    return s_->width;
}
int Control::Height() const {
    if (s_->widget && s_->widget->height() != s_->applied.height())
        return PixelsToTwips(s_->widget->height());
    return s_->height;
}

// The single setters pass through the virtual four-value Move, so an override of it sees them too.
// The other three values come from the getters, so a place the toolkit or the user gave the widget
// is kept and becomes the set one.
void Control::SetLeft(int twips) { Move(twips, Top(), Width(), Height()); }
void Control::SetTop(int twips) { Move(Left(), twips, Width(), Height()); }
void Control::SetWidth(int twips) { Move(Left(), Top(), twips, Height()); }
void Control::SetHeight(int twips) { Move(Left(), Top(), Width(), twips); }
void Control::Move(int left, int top) { Move(left, top, Width(), Height()); }

void Control::Move(int left, int top, int width, int height) {
    s_->left = left;
    s_->top = top;
    s_->width = width;
    s_->height = height;
    ApplyGeometry();
}

// The value as set, whereas the widget's own isVisible is also false while its window is hidden.
bool Control::Visible() const { return s_->visible; }

void Control::SetVisible(bool visible) {
    s_->visible = visible;
    if (s_->widget) s_->widget->setVisible(visible);
}

// Likewise the control's own setting, even inside a disabled container, where the widget counts as
// disabled.
bool Control::Enabled() const { return s_->enabled; }

void Control::SetEnabled(bool enabled) {
    s_->enabled = enabled;
    if (s_->widget) s_->widget->setEnabled(enabled);
}

void Control::SetFocus() {
    QWidget* focus = FocusWidget();
    if (!focus) return;
    // A hidden window keeps it as its focus child and gives it the focus when shown.
    focus->setFocus(Qt::OtherFocusReason);
    detail::RequestFocusSync();
}

bool Control::HasFocus() const {
    QWidget* focus = FocusWidget();
    return focus && focus->hasFocus();
}

int Control::TabIndex() const { return s_->tabIndex; }

void Control::SetTabIndex(int index) {
    s_->tabIndex = index;
    // Reorders at once; before Attach there is no window, and the index just waits in the state.
    if (Window* window = Parent()) window->OrderTabs();
}

bool Control::TabStop() const { return s_->tabStop; }

void Control::SetTabStop(bool stop) {
    s_->tabStop = stop;
    QWidget* focus = FocusWidget();
    if (!focus) return;
    if (stop) {
        focus->setFocusPolicy(s_->focusPolicy);
    } else if (s_->focusPolicy & Qt::ClickFocus) {
        focus->setFocusPolicy(Qt::ClickFocus);
    }
}

QString Control::ToolTipText() const { return s_->widget ? s_->widget->toolTip() : QString(); }

void Control::SetToolTipText(const QString& text) {
    if (s_->widget) s_->widget->setToolTip(text);
}

QString Control::Tag() const { return s_->tag; }

void Control::SetTag(const QString& tag) { s_->tag = tag; }

void Control::SetFont(const QString& name, double size, bool bold, bool italic) {
    if (!s_->widget) return;
    s_->fontName = name;
    s_->fontPoints = size;
    // Starts from the present font, so what isn't passed here, such as underlining, is kept.
    QFont font = s_->widget->font();
    ApplyDesignFont(font, name, size);
    font.setBold(bold);
    font.setItalic(italic);
    s_->widget->setFont(font);
    FontChanged();
}

QString Control::FontName() const {
    // The control's own name wins, then the window's, then a fixed default for a control without a
    // window.
    if (!s_->fontName.isEmpty()) return s_->fontName;
    if (Window* window = Parent()) return window->FontName();
    return QStringLiteral("MS Sans Serif");
}

void Control::SetFontName(const QString& name) {
    if (!s_->widget) return;
    // Used for drawing but not stored, so a control without a size of its own goes on reporting
    // the window's.
    const double points = FontSize();
    s_->fontName = name;
    QFont font = s_->widget->font();
    // The stand-in of another design font may be drawn at another size for the same points.
    ApplyDesignFont(font, name, points);
    s_->widget->setFont(font);
    FontChanged();
}

double Control::FontSize() const {
    if (!s_->widget) return 0.0;
    if (s_->fontPoints > 0) return s_->fontPoints;
    if (Window* window = Parent()) return window->FontSize();
    return 8.25;
}

void Control::SetFontSize(double points) {
    if (!s_->widget) return;
    s_->fontPoints = points;
    QFont font = s_->widget->font();
    ApplyDesignFont(font, FontName(), points);
    s_->widget->setFont(font);
    FontChanged();
}

bool Control::FontBold() const { return s_->widget && s_->widget->font().bold(); }

void Control::SetFontBold(bool bold) {
    if (!s_->widget) return;
    QFont font = s_->widget->font();
    font.setBold(bold);
    s_->widget->setFont(font);
    FontChanged();
}

bool Control::FontItalic() const { return s_->widget && s_->widget->font().italic(); }

void Control::SetFontItalic(bool italic) {
    if (!s_->widget) return;
    QFont font = s_->widget->font();
    font.setItalic(italic);
    s_->widget->setFont(font);
    FontChanged();
}

bool Control::FontUnderline() const { return s_->widget && s_->widget->font().underline(); }

void Control::SetFontUnderline(bool underline) {
    if (!s_->widget) return;
    QFont font = s_->widget->font();
    font.setUnderline(underline);
    s_->widget->setFont(font);
    FontChanged();
}

QString Control::FontFamily() const {
    // QFontInfo tells the family that was matched; the font itself would only repeat the one
    // requested.
    return s_->widget ? QFontInfo(s_->widget->font()).family() : QString();
}

Color Control::ForeColor() const {
    // Returned exactly as set, so a system colour index comes back as that index and not as the
    // colour it resolves to.
    if (s_->foreSet) return s_->fore;
    return s_->widget ? detail::FromQColor(s_->widget->palette().color(QPalette::WindowText))
                      : Color{0};
}

void Control::SetForeColor(Color color) {
    s_->fore = color;
    s_->foreSet = true;
    if (!s_->widget) return;
    QPalette palette = s_->widget->palette();
    const QColor qcolor = detail::ToQColor(color);
    // Different widgets draw their text with different roles, so all three are set. The disabled
    // group is left out, so disabled text keeps its usual look.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, qcolor);
        palette.setColor(QPalette::Inactive, role, qcolor);
    }
    s_->widget->setPalette(palette);
}

Color Control::BackColor() const {
    if (s_->backSet) return s_->back;
    return s_->widget ? detail::FromQColor(s_->widget->palette().color(QPalette::Window))
                      : Color{0};
}

void Control::SetBackColor(Color color) {
    s_->back = color;
    s_->backSet = true;
    if (!s_->widget) return;
    QPalette palette = s_->widget->palette();
    const QColor qcolor = detail::ToQColor(color);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        // Without a colour group this covers the disabled state as well, unlike the text colour.
        palette.setColor(role, qcolor);
    }
    s_->widget->setPalette(palette);
    // A child widget otherwise lets its parent show through. A control that paints its own back is
    // excepted, or its whole rectangle would be filled.
    s_->widget->setAutoFillBackground(!PaintsOwnBack());
    s_->widget->update();
}

void Control::ZOrder(int position) {
    if (!s_->widget) return;
    // Values other than 0 all send the control to the back.
    if (position == 0) {
        s_->widget->raise();
    } else {
        s_->widget->lower();
    }
}

void Control::Refresh() {
    // repaint draws at once, so the change shows even while a handler keeps the event loop
    // waiting; update would only ask for a later paint.
    if (s_->widget) s_->widget->repaint();
}

}  // namespace forms
