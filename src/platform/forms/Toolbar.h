#pragma once
// The main window's toolbar, aligned to its top edge. ButtonClick receives the clicked
// button; the handler decides by its Tag.

#include "forms/Constants.h"
#include "forms/ToolbarButton.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QToolBar;
class QWidget;

namespace forms {

class MDIForm;

class Toolbar {
  public:
    Toolbar();
    ~Toolbar();
    Toolbar(const Toolbar&) = delete;
    Toolbar& operator=(const Toolbar&) = delete;

    void Create(MDIForm* owner);

    std::function<void(ToolbarButton& button)> ButtonClick;

    ToolbarButton& AddButton(const QString& key, const QString& tag, const QString& toolTip,
                             StockIcon icon = StockIcon::None);
    int ButtonCount() const;
    // From 1, in bar order.
    ToolbarButton& Button(int index);
    // nullptr when no button has that key.
    ToolbarButton* ButtonByKey(const QString& key);
    std::vector<ToolbarButton*> Buttons() const;

    bool Visible() const;
    void SetVisible(bool visible);
    // Height in twips.
    int Height() const;
    QWidget* Widget() const;

  private:
    friend class ToolbarButton;
    QToolBar* bar_ = nullptr;
    std::vector<std::unique_ptr<ToolbarButton>> buttons_;
};

}  // namespace forms
