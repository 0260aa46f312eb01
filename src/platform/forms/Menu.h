#pragma once
// A menu of a form, normally hidden and shown as a pop-up with Window::PopupMenu.
//     forms::Menu Borrar;  forms::MenuItem Eliminar;
//     Borrar.Create(this, "Borrar");  Eliminar.Create(Borrar, "¿Eliminar?");
//     Eliminar.Click = [this] { Eliminar_Click(); };
//     ... PopupMenu(Borrar);

#include <QPointer>
#include <QString>

#include <vector>

class QMenu;
class QWidget;

namespace forms {

class MenuItem;
class Window;

class Menu {
  public:
    Menu();
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    void Create(Window* owner, const QString& caption);
    QString Caption() const;
    void SetCaption(const QString& caption);
    // A menu of the menu bar (never shown here: the screens only pop menus up).
    bool Visible() const;
    void SetVisible(bool visible);
    const std::vector<MenuItem*>& Items() const;
    Window* Parent() const;
    QWidget* Widget() const;

  private:
    friend class MenuItem;
    QPointer<QMenu> menu_;
    Window* owner_ = nullptr;
    QString caption_;
    bool visible_ = true;
    std::vector<MenuItem*> items_;
};

}  // namespace forms
