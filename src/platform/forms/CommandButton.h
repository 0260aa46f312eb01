#pragma once
// A push button. Enter anywhere on the form but in a multi-line box presses the Default
// button; Esc presses the Cancel button. Click also follows Enter or Space on the button.

#include "forms/Control.h"

namespace forms {

class CommandButton : public Control {
  public:
    CommandButton();
    ~CommandButton() override;

    void Create(Container* parent, int left, int top, int width, int height,
                const QString& caption = QString());

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Default() const;
    void SetDefault(bool on);
    bool Cancel() const;
    void SetCancel(bool on);
    // As a click by the user (Value = True).
    void Press();

  protected:
    bool ClickOnRelease() const override { return false; }
    bool TakesEnter() const override { return true; }

  private:
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace forms
