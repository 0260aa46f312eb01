#pragma once
// The main window: a multiple-document frame that opens maximised, with a toolbar aligned
// to its top edge and a hidden picture box holding a hidden, automatically sizing label
// (Etiqueta) that printing uses to measure text. There is one per run; it is the first
// entry of LoadedForms() and forms::MainWindow() returns it.

#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Toolbar.h"
#include "forms/Window.h"

namespace forms {

class MDIForm : public Window {
  public:
    MDIForm();
    ~MDIForm() override;

    // Toolbar aligned to the top edge; the subclass adds its buttons.
    Toolbar Toolbar1;
    // Aligned to the top below the toolbar, 495 twips high, never visible.
    PictureBox Picture1;
    // In Picture1: design caption "Label1", 975 x 375 twips at 360, 120, hidden.
    Label Etiqueta;

    // Shows maximised; MDIForm_Activate follows once, after the window first shows.
    void Show() override;

  protected:
    virtual void MDIForm_Load() {}
    // Raised once per run, the first time the main window is shown.
    virtual void MDIForm_Activate() {}
    virtual void MDIForm_QueryUnload(int& cancel, int unloadMode) {
        (void)cancel;
        (void)unloadMode;
    }
    virtual void MDIForm_Unload(int& cancel) { (void)cancel; }

  private:
    void RaiseLoad() final;
    void RaiseActivate() final;
    void RaiseQueryUnload(int& cancel, int unloadMode) final;
    void RaiseUnload(int& cancel) final;
};

}  // namespace forms
