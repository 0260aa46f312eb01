/*
 * Wraps a QPushButton as a control, so that a click by the user and a call to Press both end in
 * the Click handler. Default and Cancel are flags that the form's Enter and Esc handling looks up.
 */
#include "forms/CommandButton.h"

#include "forms/Container.h"
#include "forms/detail/Internal.h"

#include <QPushButton>

namespace forms {

CommandButton::CommandButton() = default;
CommandButton::~CommandButton() = default;

void CommandButton::Create(Container* parent, int left, int top, int width, int height,
                           const QString& caption) {
    auto* button = new QPushButton(caption);
    // Enter on the focused button presses it.
    button->setAutoDefault(true);
    // Click is read when the button is pressed, not now, so a handler wired after Create still
    // runs.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        detail::RaiseControlEvent(*this, [this] {
            if (Click) Click();
        });
    });
    Attach(parent, button, left, top, width, height);
}

QString CommandButton::Caption() const {
    return Widget() ? static_cast<QPushButton*>(Widget())->text() : QString();
}

void CommandButton::SetCaption(const QString& caption) {
    if (Widget()) static_cast<QPushButton*>(Widget())->setText(caption);
}

bool CommandButton::Default() const { return default_; }

void CommandButton::SetDefault(bool on) {
    default_ = on;
    if (Widget()) static_cast<QPushButton*>(Widget())->setDefault(on);
}

bool CommandButton::Cancel() const { return cancel_; }

// QPushButton has no cancel role to set; FindButton reads this flag when Esc arrives.
void CommandButton::SetCancel(bool on) { cancel_ = on; }

void CommandButton::Press() {
    detail::RaiseFor(*this, [this] {
        if (Click) Click();
    });
}

}  // namespace forms
