/*
 * Puts a fixed, icon-only tool bar at the top of the owner's main window and passes its buttons'
 * clicks on to ButtonClick. Create must come before AddButton, which throws without a bar, while
 * the visibility and height calls accept its absence. Button objects live in buttons_, and their
 * actions belong to the Qt bar.
 */
#include "forms/Toolbar.h"

#include "forms/Dispatch.h"
#include "forms/FormRegistry.h"
#include "forms/MDIForm.h"
#include "forms/Screen.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

#include <stdexcept>
#include <string>

namespace forms {

Toolbar::Toolbar() = default;
Toolbar::~Toolbar() = default;

void Toolbar::Create(MDIForm* owner) {
    // With no owner, or a widget that is not a QMainWindow, the bar is made without a parent and
    // docked nowhere.
    auto* main = owner ? qobject_cast<QMainWindow*>(owner->Widget()) : nullptr;
    bar_ = new QToolBar(main);
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The main window's context menu lists this action; hidden, it gives the user no way to switch
    // the bar off there.
    bar_->toggleViewAction()->setVisible(false);
    if (main) main->addToolBar(Qt::TopToolBarArea, bar_);
}

ToolbarButton& Toolbar::AddButton(const QString& key, const QString& tag, const QString& toolTip,
                                  StockIcon icon) {
    if (!bar_) throw std::logic_error("La barra de herramientas no está creada");
    auto* action = bar_->addAction(QString());
    action->setToolTip(toolTip);
    // Indexes count from 1: the first button gets 0 + 1, and Button(1) reads buttons_[0].
    buttons_.push_back(std::make_unique<ToolbarButton>(*this, static_cast<int>(buttons_.size()) + 1,
                                                       action, key, tag));
    ToolbarButton* button = buttons_.back().get();
    button->SetPicture(icon);
    // The captured pointer survives growth of buttons_, since the vector moves only the
    // unique_ptrs.
    QObject::connect(action, &QAction::triggered, bar_, [this, button] {
        MDIForm* main = MainWindow();
        if (!main || !main->IsLoaded() || !ButtonClick) return;
        Dispatch([this, button] { ButtonClick(*button); });
    });
    return *button;
}

int Toolbar::ButtonCount() const { return static_cast<int>(buttons_.size()); }

ToolbarButton& Toolbar::Button(int index) {
    if (index < 1 || index > ButtonCount()) {
        throw std::out_of_range("Botón de la barra de herramientas no válido: " +
                                std::to_string(index));
    }
    return *buttons_[static_cast<std::size_t>(index - 1)];
}

ToolbarButton* Toolbar::ButtonByKey(const QString& key) {
    for (auto& button : buttons_) {
        if (button->Key() == key) return button.get();
    }
    return nullptr;
}

std::vector<ToolbarButton*> Toolbar::Buttons() const {
    std::vector<ToolbarButton*> out;
    for (const auto& button : buttons_) out.push_back(button.get());
    return out;
}

// Asks for the bar's own state, so a main window not yet shown does not make it false.
bool Toolbar::Visible() const { return bar_ && !bar_->isHidden(); }

void Toolbar::SetVisible(bool visible) {
    if (bar_) bar_->setVisible(visible);
}

int Toolbar::Height() const { return bar_ ? PixelsToTwips(bar_->sizeHint().height()) : 0; }

QWidget* Toolbar::Widget() const { return bar_; }

}  // namespace forms
