#pragma once
// What a control can be created in: a form, a frame or a picture box.

class QWidget;

namespace forms {

class Window;

class Container {
  public:
    virtual ~Container() = default;
    // The widget that holds the children; positions count from its top-left corner.
    virtual QWidget* ClientWidget() const = 0;
    // The window the container belongs to.
    virtual Window* OwnerWindow() const = 0;
};

}  // namespace forms
