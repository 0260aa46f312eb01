#pragma once
// A drawn line between two points of its container, in twips.

#include "forms/Control.h"

namespace forms {

class Line : public Control {
  public:
    Line();
    ~Line() override;

    void Create(Container* parent, int x1, int y1, int x2, int y2);

    int X1() const;
    int Y1() const;
    int X2() const;
    int Y2() const;
    void SetPoints(int x1, int y1, int x2, int y2);
    Color BorderColor() const;
    void SetBorderColor(Color color);
    // In pixels, as designed.
    int BorderWidth() const;
    void SetBorderWidth(int width);

  private:
    void Place();
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderWidth_ = 1;
    Color borderColor_ = 0x80000008;
};

}  // namespace forms
