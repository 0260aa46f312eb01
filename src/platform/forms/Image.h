#pragma once
// An image control: shows a picture, stretched to its own size when Stretch is on, at its
// natural size (the control then takes that size) when it is off.

#include "forms/PictureControl.h"

namespace forms {

class Image : public PictureControl {
  public:
    Image();
    ~Image() override;

    void Create(Container* parent, int left, int top, int width, int height);

    bool Stretch() const;
    void SetStretch(bool on);

    void Move(int left, int top, int width, int height) override;
    using Control::Move;

  protected:
    void ShowPicture(const QImage& picture) override;
    void Fit() override;

  private:
    bool stretch_ = false;
};

}  // namespace forms
