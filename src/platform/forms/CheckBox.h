#pragma once
// Value 0 (clear) or 1 (ticked); Click is raised on every change, by the user or by code.

#include "forms/Control.h"

namespace forms {

class CheckBox : public Control {
  public:
    CheckBox();
    ~CheckBox() override;

    void Create(Container* parent, int left, int top, int width, int height,
                const QString& caption = QString());

    QString Caption() const;
    void SetCaption(const QString& caption);
    int Value() const;
    void SetValue(int value);

  protected:
    bool ClickOnRelease() const override { return false; }
};

}  // namespace forms
