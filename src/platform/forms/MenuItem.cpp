/*
 * Wraps one QAction, which itself holds the item's caption and states. Create registers the item
 * with its Menu and gives the action to the QMenu. Before that, the getters give an empty text or
 * false and the setters do nothing.
 */
#include "forms/MenuItem.h"

#include "forms/Menu.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace forms {

MenuItem::MenuItem() = default;

MenuItem::~MenuItem() {
    // A null menu_ means that Create never ran or that the menu went first, taking its child
    // action with it.
    if (menu_) {
        auto& items = menu_->items_;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
        delete action_.data();
    }
}

void MenuItem::Create(Menu& menu, const QString& caption) {
    menu_ = &menu;
    action_ = new QAction(caption, menu.menu_);
    if (menu.menu_) menu.menu_->addAction(action_);
    menu.items_.push_back(this);
}

QString MenuItem::Caption() const { return action_ ? action_->text() : QString(); }

void MenuItem::SetCaption(const QString& caption) {
    if (action_) action_->setText(caption);
}

bool MenuItem::Enabled() const { return action_ && action_->isEnabled(); }

void MenuItem::SetEnabled(bool enabled) {
    if (action_) action_->setEnabled(enabled);
}

bool MenuItem::Visible() const { return action_ && action_->isVisible(); }

void MenuItem::SetVisible(bool visible) {
    if (action_) action_->setVisible(visible);
}

bool MenuItem::Checked() const { return action_ && action_->isChecked(); }

void MenuItem::SetChecked(bool checked) {
    if (!action_) return;
    // An action that is not checkable never reads as checked.
    action_->setCheckable(true);
    action_->setChecked(checked);
}

QAction* MenuItem::Action() const { return action_; }

}  // namespace forms
