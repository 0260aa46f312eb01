#pragma once
// What the main window and the screens share: caption, geometry in twips, visibility, the
// load/show/hide/unload lifetime, and the list of loaded windows they belong to.
//
// A window object is made by forms::Get<T>() (FormRegistry.h), never directly. Unload()
// takes it out of the loaded list at once and destroys it only after the current event
// handler has returned, so code that goes on after Unload() in the same handler is safe;
// Show() on such an unloaded object loads a fresh instance of its class and shows that.

#include "forms/Constants.h"
#include "forms/Container.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace forms {

class Control;
class Menu;

class Window : public Container {
  public:
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The outermost widget (the main window, an MDI child's frame or a dialog).
    QWidget* Widget() const;
    QWidget* ClientWidget() const override;
    Window* OwnerWindow() const override;

    QString Caption() const;
    void SetCaption(const QString& caption);

    // Outer size and place in twips; an MDI child counts from the MDI area's corner.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);
    // The inner (client) size in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    Color BackColor() const;
    void SetBackColor(Color color);
    // The font of controls that have none of their own.
    void SetFont(const QString& name, double size, bool bold = false, bool italic = false);

    // Loaded: in the list of loaded windows (from Get<T>() until Unload()).
    bool IsLoaded() const;
    // Makes it visible and brings it to the front (activates it).
    virtual void Show();
    // Hidden, still loaded.
    void Hide();
    // QueryUnload and Unload run (either may cancel: returns false); then the window is
    // hidden and leaves the loaded list. Returns true when it was unloaded.
    bool Unload();

    // The control that has the focus, or nullptr.
    Control* ActiveControl() const;
    // Shows the menu at the pointer and waits; the chosen item's Click runs before it returns.
    void PopupMenu(Menu& menu);

    // The design name of the window's font.
    QString FontName() const;
    double FontSize() const;

    // Bookkeeping of the layer's controls.
    void AdoptControl(Control* control);
    void ForgetControl(Control* control);
    void OrderTabs();
    const std::vector<Control*>& Controls() const;

  protected:
    enum class Kind { Main, MdiChild, Dialog };
    explicit Window(Kind kind);
    Kind WindowKind() const;

    // Raised by the layer; the MDIForm and Form classes map them to their named events.
    virtual void RaiseLoad() = 0;
    virtual void RaiseActivate() = 0;
    virtual void RaisePaint() {}
    virtual void RaiseQueryUnload(int& cancel, int unloadMode) = 0;
    virtual void RaiseUnload(int& cancel) = 0;
    virtual void CaptionChanged() {}

  private:
    bool UnloadWithMode(int unloadMode);
    // The widget of this window that has (or last had) the focus.
    QWidget* FocusWithin() const;
    friend class FormRegistry;
    friend class WindowEvents;
    friend class WindowEventsAccess;
    friend class MDIForm;
    friend class Form;
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace forms
