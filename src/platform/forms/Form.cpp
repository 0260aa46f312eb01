/*
 * Keeps a form's border, buttons and modal state in s_ and applies them to the Qt widget behind
 * it. The button setters and a caption change all go through SetBorderStyle, which rebuilds the
 * whole set of window flags. ShowModal waits in a nested event loop, and IsModal reports whether
 * s_->modalLoop points to one. The Raise functions forward to the Form_ handlers that a screen
 * overrides.
 */
#include "forms/Form.h"

#include "forms/FormRegistry.h"
#include "forms/detail/Internal.h"
#include "forms/detail/WindowState.h"

#include <QEventLoop>
#include <QMdiSubWindow>
#include <QWidget>

#include <stdexcept>

namespace forms {

Form::Form(Style style) : Window(style == Style::MdiChild ? Kind::MdiChild : Kind::Dialog) {
    SetBorderStyle(FormBorder::Sizable);
}

Form::~Form() = default;

void Form::SetBorderStyle(FormBorder border) {
    s_->border = border;
    QWidget* outer = s_->outer;
    if (!outer) return;
    Qt::WindowFlags flags = s_->sub ? Qt::SubWindow : (outer->isWindow() ? Qt::Dialog : Qt::Widget);
    if (!outer->isWindow() && !s_->sub) return;
    // One button flag is enough to keep the bar: with no caption and no control box but minButton
    // on, it stays, though without a minimize button.
    const bool titleBar =
        !(Caption().isEmpty() && !s_->controlBox && !s_->minButton && !s_->maxButton);
    if (border == FormBorder::None || !titleBar) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (s_->controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (s_->controlBox && s_->minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (s_->controlBox && s_->maxButton && border == FormBorder::Sizable) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    // setWindowFlags hides a visible widget, so its visibility is read first and restored after.
    const bool wasVisible = outer->isVisible();
    outer->setWindowFlags(flags);
    if (wasVisible) outer->show();
    if (s_->width > 0 && s_->height > 0) Move(s_->left, s_->top, s_->width, s_->height);
}

FormBorder Form::BorderStyle() const { return s_->border; }

void Form::SetControlBox(bool on) {
    s_->controlBox = on;
    SetBorderStyle(s_->border);
}

void Form::SetMinButton(bool on) {
    s_->minButton = on;
    SetBorderStyle(s_->border);
}

void Form::SetMaxButton(bool on) {
    s_->maxButton = on;
    SetBorderStyle(s_->border);
}

void Form::SetShowInTaskbar(bool on) {
    // Child windows are never in the task bar; a dialog stays a dialog either way.
    (void)on;
}

void Form::ShowModal() {
    // An unloaded form stays as it is; a newly loaded instance of its class is shown instead.
    if (!IsLoaded()) {
        if (auto* fresh = dynamic_cast<Form*>(FormRegistry::Reload(*this))) fresh->ShowModal();
        return;
    }
    if (WindowKind() != Kind::Dialog) {
        throw std::logic_error("Un formulario hijo no se puede mostrar como modal");
    }
    QWidget* outer = s_->outer;
    if (!outer) return;
    outer->setWindowModality(Qt::ApplicationModal);
    Show();
    // Handlers run by Show may already have hidden or unloaded the form; the loop would then wait
    // for a closing that is past.
    if (!IsLoaded() || !Visible()) return;
    QEventLoop loop;
    s_->modalLoop = &loop;
    {
        detail::LoopScope scope;
        loop.exec();
    }
    s_->modalLoop = nullptr;
    // Unloading during the loop may have cleared outer.
    if (s_->outer) s_->outer->setWindowModality(Qt::NonModal);
}

bool Form::IsModal() const { return s_->modalLoop != nullptr; }

void Form::ShowInFront() {
    SetVisible(true);
    Show();
}

void Form::RaiseLoad() { Form_Load(); }
void Form::RaiseActivate() { Form_Activate(); }
void Form::RaisePaint() { Form_Paint(); }
void Form::RaiseQueryUnload(int& cancel, int unloadMode) { Form_QueryUnload(cancel, unloadMode); }
void Form::RaiseUnload(int& cancel) { Form_Unload(cancel); }

// Gaining or losing a caption can add or remove the title bar.
void Form::CaptionChanged() { SetBorderStyle(s_->border); }

}  // namespace forms
