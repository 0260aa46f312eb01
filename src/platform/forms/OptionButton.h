#pragma once
// Option buttons are exclusive within their container (form, frame or picture box). Click
// is raised when one becomes selected, by the user or by SetValue(true).

#include "forms/Control.h"

namespace forms {

class OptionButton : public Control {
  public:
    OptionButton();
    ~OptionButton() override;

    void Create(Container* parent, int left, int top, int width, int height,
                const QString& caption = QString());

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Value() const;
    void SetValue(bool selected);

  protected:
    bool ClickOnRelease() const override { return false; }
};

}  // namespace forms
