/*
 * Wraps a QCheckBox and translates its three states to the numbers 0, 1 and 2. The widget's
 * stateChanged signal is the single route to Click, so a user's tick and a SetValue call raise it
 * the same way. Before Create there is no widget: getters return empty or 0 and setters do
 * nothing.
 */
#include "forms/CheckBox.h"

#include "forms/Container.h"
#include "forms/detail/Internal.h"

#include <QCheckBox>

namespace forms {

CheckBox::CheckBox() = default;
CheckBox::~CheckBox() = default;

void CheckBox::Create(Container* parent, int left, int top, int width, int height,
                      const QString& caption) {
    auto* box = new QCheckBox(caption);
    QObject::connect(box, &QCheckBox::stateChanged, box, [this](int) {
        detail::RaiseControlEvent(*this, [this] {
            if (Click) Click();
        });
    });
    Attach(parent, box, left, top, width, height);
}

QString CheckBox::Caption() const {
    return Widget() ? static_cast<QCheckBox*>(Widget())->text() : QString();
}

void CheckBox::SetCaption(const QString& caption) {
    if (Widget()) static_cast<QCheckBox*>(Widget())->setText(caption);
}

int CheckBox::Value() const {
    auto* box = static_cast<QCheckBox*>(Widget());
    if (!box) return 0;
    switch (box->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

void CheckBox::SetValue(int value) {
    auto* box = static_cast<QCheckBox*>(Widget());
    if (!box) return;
    // Values other than 1 and 2 clear the box, so -1 ends up as 0.
    const Qt::CheckState state =
        value == 1 ? Qt::Checked : (value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    // Tristate is not switched off again here, so after SetValue(2) the user's own clicks can
    // reach the partial state too.
    if (state == Qt::PartiallyChecked) box->setTristate(true);
    detail::RaiseScope scope;
    // The signal fires inside this call, within the scope; setting the state the box already has
    // emits nothing, so no Click follows.
    box->setCheckState(state);
    scope.Finish();
}

}  // namespace forms
