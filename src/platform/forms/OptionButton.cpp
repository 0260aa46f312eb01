/*
 * Wraps a QRadioButton and raises Click when it becomes selected. Qt's toggled signal drives this
 * for the user and for SetValue alike. Before Create there is no widget: Value is false and the
 * setters do nothing.
 */
#include "forms/OptionButton.h"

#include "forms/Container.h"
#include "forms/detail/Internal.h"

#include <QRadioButton>

namespace forms {

OptionButton::OptionButton() = default;
OptionButton::~OptionButton() = default;

void OptionButton::Create(Container* parent, int left, int top, int width, int height,
                          const QString& caption) {
    auto* button = new QRadioButton(caption);
    QObject::connect(button, &QRadioButton::toggled, button, [this](bool on) {
        // Selecting one button also toggles its neighbour off; skipping that signal keeps one
        // choice to one Click.
        if (!on) return;
        detail::RaiseControlEvent(*this, [this] {
            if (Click) Click();
        });
    });
    Attach(parent, button, left, top, width, height);
}

QString OptionButton::Caption() const {
    return Widget() ? static_cast<QRadioButton*>(Widget())->text() : QString();
}

void OptionButton::SetCaption(const QString& caption) {
    if (Widget()) static_cast<QRadioButton*>(Widget())->setText(caption);
}

bool OptionButton::Value() const {
    return Widget() && static_cast<QRadioButton*>(Widget())->isChecked();
}

void OptionButton::SetValue(bool selected) {
    auto* button = static_cast<QRadioButton*>(Widget());
    if (!button || button->isChecked() == selected) return;
    detail::RaiseScope scope;
    if (selected) {
        button->setChecked(true);
    } else {
        // The checked button of a group cannot be cleared while the group is exclusive.
        button->setAutoExclusive(false);
        // Clearing toggles to off, so no Click follows; exclusivity comes back at once for later
        // choices.
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    scope.Finish();
}

}  // namespace forms
