#pragma once
// An image control: shows a picture, stretched to its own size when Stretch is on, at its
// natural size (the control then takes that size) when it is off.

#include "forms/Control.h"

#include <QImage>

namespace forms {

class Image : public Control {
  public:
    Image();
    ~Image() override;

    void Create(Container* parent, int left, int top, int width, int height);

    bool LoadPicture(const QString& path);
    void SetPicture(const QImage& picture);
    void ClearPicture();
    bool HasPicture() const;
    QImage Picture() const;
    int PictureWidth() const;
    int PictureHeight() const;
    bool Stretch() const;
    void SetStretch(bool on);

    void Move(int left, int top, int width, int height) override;
    using Control::Move;

  private:
    void Fit();
    QImage picture_;
    bool stretch_ = false;
};

}  // namespace forms
