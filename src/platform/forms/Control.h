#pragma once
// The base of every control: geometry in twips relative to its container, the common
// properties and the common events. Each control is a member of its form, created in the
// form's constructor with its design values; its widget is owned by the form's window.
//
// Events are std::function members, wired in the form's constructor:
//     Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
// A handler runs through forms::Dispatch. Events of a control on an unloaded form are not
// raised. Focus events are raised after the focus has moved, once the event that moved it
// has been processed.

#include "forms/Constants.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace forms {

class Container;
class Window;

class Control {
  public:
    Control();
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // keyCode as in Constants.h; a handler that sets it to 0 swallows the key.
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    // The typed character's code (Backspace 8, Enter 13, Esc 27 included); the handler may
    // replace it (that character is entered instead) or set it to 0 (nothing is entered).
    std::function<void(int& keyAscii)> KeyPress;
    // button: vbLeftButton/vbRightButton/vbMiddleButton; x, y in twips within the control.
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int button, int shift, double x, double y)> MouseUp;

    // The underlying widget, for tests that drive it.
    QWidget* Widget() const;
    bool IsCreated() const;
    // The window the control belongs to.
    Window* Parent() const;
    // Position in its control array, or -1.
    int Index() const;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int twips);
    void SetTop(int twips);
    virtual void SetWidth(int twips);
    virtual void SetHeight(int twips);
    void Move(int left, int top);
    virtual void Move(int left, int top, int width, int height);

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Moves the input focus here; GotFocus follows once the current handler has returned.
    void SetFocus();
    bool HasFocus() const;
    int TabIndex() const;
    void SetTabIndex(int index);
    bool TabStop() const;
    void SetTabStop(bool stop);
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);
    QString Tag() const;
    void SetTag(const QString& tag);

    // Font as designed: the design name ("MS Sans Serif") is kept, the widget gets its
    // stand-in (FontMap.h). Sizes in points (8.25, 9.75, 13.5, 28.5...).
    void SetFont(const QString& name, double size, bool bold = false, bool italic = false);
    QString FontName() const;
    void SetFontName(const QString& name);
    double FontSize() const;
    void SetFontSize(double points);
    bool FontBold() const;
    void SetFontBold(bool bold);
    bool FontItalic() const;
    void SetFontItalic(bool italic);
    bool FontUnderline() const;
    void SetFontUnderline(bool underline);
    // The family the widget really uses (for tests that measure).
    QString FontFamily() const;

    Color ForeColor() const;
    void SetForeColor(Color color);
    Color BackColor() const;
    void SetBackColor(Color color);

    // Brings the control in front of its siblings (0) or sends it behind them (1).
    void ZOrder(int position = 0);
    void Refresh();

    // Set by ControlArray.
    void SetArrayIndex(int index);
    // Set by the window: the creation order gives the tab order until SetTabIndex.
    void SetDefaultTabIndex(int index);
    // The widget that Tab reaches, or nullptr.
    QWidget* TabFocusWidget() const;

  protected:
    // Puts widget into parent at the design place; the control owns it through the parent.
    void Attach(Container* parent, QWidget* widget, int left, int top, int width, int height);
    // The widget that takes focus and keys (a combo's edit box, a list's viewport for mice).
    virtual QWidget* FocusWidget() const;
    virtual QWidget* MouseWidget() const;
    // After a font change (a label with AutoSize measures again).
    virtual void FontChanged();
    // Click on a left-button release over the control (buttons and lists raise their own).
    virtual bool ClickOnRelease() const { return true; }
    // Whether a press of that button reaches the widget (a list ignores the right one).
    virtual bool PassesPress(int button) const {
        (void)button;
        return true;
    }
    // The height in pixels the control takes for a height asked for (a list's whole rows).
    virtual int FittedHeight(int pixels) const { return pixels; }
    // Whether the control paints its own back colour (a shape fills only its outline).
    virtual bool PaintsOwnBack() const { return false; }
    // Whether Enter belongs to the control rather than to the form's Default button.
    virtual bool TakesEnter() const { return false; }
    void ApplyGeometry();
    // Registers a widget whose focus counts as the control's (a combo's edit box).
    void WatchWidget(QWidget* widget);

  private:
    friend class ControlEvents;
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace forms
