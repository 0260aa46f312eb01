/*
 * Declares a menu entry that registers itself with a Menu and carries the handler run when it is
 * picked.
 */
#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QAction;

namespace forms {

class Menu;

class MenuItem {
  public:
    MenuItem();
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    void Create(Menu& menu, const QString& caption);

    // May stay empty; PopupMenu then ignores the choice.
    std::function<void()> Click;

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    bool Checked() const;
    void SetChecked(bool checked);
    QAction* Action() const;

  private:
    friend class Menu;
    // Goes null by itself when the QMenu deletes its actions.
    QPointer<QAction> action_;
    // Not owned; null before Create and after the menu's destruction.
    Menu* menu_ = nullptr;
};

}  // namespace forms
