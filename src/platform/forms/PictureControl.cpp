/*
 * Holds the picture for its subclasses and has them show it and then fit themselves to it whenever
 * it is set or cleared.
 */
#include "forms/PictureControl.h"

#include "forms/Screen.h"
#include "forms/detail/Internal.h"

namespace forms {

bool PictureControl::LoadPicture(const QString& path) {
    const QImage image = detail::ReadPicture(path);
    // A failed read gives a null image, so setting it clears the old picture.
    SetPicture(image);
    return !image.isNull();
}

void PictureControl::SetPicture(const QImage& picture) {
    picture_ = picture;
    if (Widget()) ShowPicture(picture);
    // Comes after picture_ is stored, since fitting may measure it.
    Fit();
}

void PictureControl::ClearPicture() { SetPicture(QImage()); }

bool PictureControl::HasPicture() const { return !picture_.isNull(); }

QImage PictureControl::Picture() const { return picture_; }

int PictureControl::PictureWidth() const { return PixelsToTwips(picture_.width()); }

int PictureControl::PictureHeight() const { return PixelsToTwips(picture_.height()); }

}  // namespace forms
