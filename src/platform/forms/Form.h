#pragma once
// The base of a screen: an MDI child window of the main window (fixed size unless
// Sizable), or a top-level dialog shown modally with ShowModal(). Controls are members,
// created in the constructor; handlers are wired there too. Form_Load runs when the form
// is loaded, before it is visible.

#include "forms/Window.h"

namespace forms {

class Form : public Window {
  public:
    enum class Style { MdiChild, Dialog };
    explicit Form(Style style = Style::MdiChild);
    ~Form() override;

    // Design properties, set in the constructor.
    void SetBorderStyle(FormBorder border);
    FormBorder BorderStyle() const;
    void SetControlBox(bool on);
    void SetMinButton(bool on);
    void SetMaxButton(bool on);
    void SetShowInTaskbar(bool on);

    // For a Dialog: shown modal above the active window; returns once the dialog has been
    // hidden or unloaded. Loads it when needed.
    void ShowModal();
    bool IsModal() const;

    // Shown again in front, after a screen opened from it closed: visible, raised and active.
    void ShowInFront();

  protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Paint() {}
    // unloadMode: vbFormControlMenu (closed by the user) or vbFormCode.
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {
        (void)cancel;
        (void)unloadMode;
    }
    virtual void Form_Unload(int& cancel) { (void)cancel; }

  private:
    void RaiseLoad() final;
    void RaiseActivate() final;
    void RaisePaint() final;
    void RaiseQueryUnload(int& cancel, int unloadMode) final;
    void RaiseUnload(int& cancel) final;
    void CaptionChanged() final;
};

}  // namespace forms
