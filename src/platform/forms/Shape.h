#pragma once
// A drawn rectangle, square, oval, circle or rounded rectangle. An opaque shape is filled
// with its back colour inside its outline only.

#include "forms/Control.h"

namespace forms {

class Shape : public Control {
  public:
    Shape();
    ~Shape() override;

    void Create(Container* parent, int left, int top, int width, int height,
                ShapeKind kind = ShapeKind::Rectangle);

    ShapeKind Kind() const;
    void SetKind(ShapeKind kind);
    Color BorderColor() const;
    void SetBorderColor(Color color);
    int BorderWidth() const;
    void SetBorderWidth(int width);
    forms::BackStyle GetBackStyle() const;
    void SetBackStyle(forms::BackStyle style);

  protected:
    bool PaintsOwnBack() const override { return true; }

  private:
    friend class ShapeWidget;
    ShapeKind kind_ = ShapeKind::Rectangle;
    Color borderColor_ = 0x80000008;
    int borderWidth_ = 1;
    forms::BackStyle backStyle_ = forms::BackStyle::Transparent;
};

}  // namespace forms
