#pragma once
// What an image and a picture box do alike with the picture they show: loading it from a
// file, holding it, telling its natural size. Each control shows it in its own widget and
// fits itself to it its own way.

#include "forms/Control.h"

#include <QImage>

namespace forms {

class PictureControl : public Control {
  public:
    // Loads a .BMP (or any picture Qt reads) by path, the file name matched without regard
    // to case. On failure the picture is cleared and false returned.
    bool LoadPicture(const QString& path);
    void SetPicture(const QImage& picture);
    void ClearPicture();
    bool HasPicture() const;
    QImage Picture() const;
    // The picture's natural size in twips (0 without a picture).
    int PictureWidth() const;
    int PictureHeight() const;

  protected:
    // The control's widget shows the picture (and repaints); called on every change.
    virtual void ShowPicture(const QImage& picture) = 0;
    // The control takes the size its rules give it for the picture.
    virtual void Fit() = 0;
    const QImage& HeldPicture() const { return picture_; }

  private:
    QImage picture_;
};

}  // namespace forms
