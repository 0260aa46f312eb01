/*
 * Keeps a menu's caption, owner and items and runs it as a pop-up. MenuItem::Create adds an item
 * to items_ and to the QMenu; PopupMenu offers the visible ones, to a test hook or in the real
 * QMenu, and raises the chosen item's Click. Create must come first, as PopupMenu does nothing
 * without the QMenu.
 */
#include "forms/Menu.h"

#include "forms/MenuItem.h"
#include "forms/Testing.h"
#include "forms/Window.h"
#include "forms/detail/Internal.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>

namespace forms {

namespace {

testing::PopupHook& PopupHookSlot() {
    static testing::PopupHook hook;
    return hook;
}

}  // namespace

Menu::Menu() = default;

Menu::~Menu() {
    // Items may outlive the menu; with menu_ null their destructors leave the dead items_ alone.
    for (MenuItem* item : items_) item->menu_ = nullptr;
    delete menu_.data();
}

void Menu::Create(Window* owner, const QString& caption) {
    owner_ = owner;
    caption_ = caption;
    menu_ = new QMenu(caption, owner ? owner->Widget() : nullptr);
}

QString Menu::Caption() const { return caption_; }

void Menu::SetCaption(const QString& caption) {
    caption_ = caption;
    if (menu_) menu_->setTitle(caption);
}

bool Menu::Visible() const { return visible_; }

void Menu::SetVisible(bool visible) { visible_ = visible; }

const std::vector<MenuItem*>& Menu::Items() const { return items_; }

Window* Menu::Parent() const { return owner_; }

QWidget* Menu::Widget() const { return menu_; }

void Window::PopupMenu(Menu& menu) {
    if (!menu.Widget()) return;
    std::vector<MenuItem*> shown;
    QStringList captions;
    for (MenuItem* item : menu.Items()) {
        if (!item->Visible()) continue;
        shown.push_back(item);
        captions << item->Caption();
    }
    MenuItem* chosen = nullptr;
    if (PopupHookSlot()) {
        // The hook's answer counts visible items only: with A, a hidden B and C, answer 1 picks C.
        const int at = PopupHookSlot()(testing::ShownPopup{menu.Caption(), captions});
        if (at >= 0 && at < static_cast<int>(shown.size()))
            chosen = shown[static_cast<std::size_t>(at)];
    } else {
        QAction* picked = nullptr;
        {
            detail::LoopScope loop;
            picked = static_cast<QMenu*>(menu.Widget())->exec(QCursor::pos());
        }
        // A menu closed without a choice gives null, which no shown item's action equals.
        for (MenuItem* item : shown) {
            if (item->Action() == picked) chosen = item;
        }
    }
    // The form can be unloaded while the menu is open, so IsLoaded is asked after the loop.
    if (!chosen || !chosen->Enabled() || !IsLoaded()) return;
    if (chosen->Click) detail::Raise(chosen->Click);
}

namespace testing {

void SetPopupMenuHook(PopupHook hook) { PopupHookSlot() = std::move(hook); }

}  // namespace testing

}  // namespace forms
