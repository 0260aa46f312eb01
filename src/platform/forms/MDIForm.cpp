/*
 * Sets up the main window's own controls and refuses a second main window. Load, activate and
 * unload events are passed on to the MDIForm_ virtuals, which a subclass overrides. Show raises a
 * loaded window and, the first time only, defers the activate event, with s_->mainActivated as its
 * mark.
 */
#include "forms/MDIForm.h"

#include "forms/Dispatch.h"
#include "forms/FormRegistry.h"
#include "forms/detail/Internal.h"
#include "forms/detail/WindowState.h"

#include <QWidget>

#include <stdexcept>

namespace forms {

MDIForm::MDIForm() : Window(Kind::Main) {
    if (FormRegistry::Main()) throw std::logic_error("Solo puede haber una ventana principal");
    Toolbar1.Create(this);
    // SetAlign takes the fixed height from here: 495 twips / 15 = 33 pixels.
    Picture1.Create(this, 0, 0, 0, 495);
    Picture1.SetAlign(Align::Top);
    Picture1.SetVisible(false);
    Etiqueta.Create(&Picture1, 360, 120, 975, 375, QStringLiteral("Label1"));
    Etiqueta.SetVisible(false);
    SetBackColor(0x8000000C);
}

MDIForm::~MDIForm() = default;

void MDIForm::Show() {
    if (!IsLoaded()) return;  // the main window is loaded once per run
    SetVisible(true);
    if (Widget()) {
        Widget()->raise();
        Widget()->activateWindow();
    }
    if (!s_->mainActivated) {
        s_->mainActivated = true;
        detail::Defer(Widget(), [this] {
            // The window may be unloaded before the deferred call runs, so its state is tested
            // again.
            if (IsLoaded()) Dispatch([this] { RaiseActivate(); });
        });
    }
}

void MDIForm::RaiseLoad() { MDIForm_Load(); }
void MDIForm::RaiseActivate() { MDIForm_Activate(); }
void MDIForm::RaiseQueryUnload(int& cancel, int unloadMode) {
    MDIForm_QueryUnload(cancel, unloadMode);
}
void MDIForm::RaiseUnload(int& cancel) { MDIForm_Unload(cancel); }

}  // namespace forms
