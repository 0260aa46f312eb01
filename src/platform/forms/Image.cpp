/*
 * Shows a picture on a widget that paints itself, either stretched over the whole control or at
 * natural size from the top left corner. SetStretch passes the mode to the widget, asks for a
 * repaint and lets Fit adjust the control's size.
 */
#include "forms/Image.h"

#include "forms/Screen.h"

#include <QPainter>
#include <QWidget>

namespace forms {

namespace {

class ImageWidget : public QWidget {
  public:
    QImage picture;
    bool stretch = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        if (picture.isNull()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch) {
            // Proportions are not kept: a 100 by 50 picture in a 200 by 200 widget fills all of
            // it.
            painter.drawImage(rect(), picture);
        } else {
            painter.drawImage(QPoint(0, 0), picture);
        }
    }
};

}  // namespace

Image::Image() = default;
Image::~Image() = default;

void Image::Create(Container* parent, int left, int top, int width, int height) {
    Attach(parent, new ImageWidget, left, top, width, height);
}

// Needs the widget that Create attaches.
void Image::ShowPicture(const QImage& picture) {
    auto* widget = static_cast<ImageWidget*>(Widget());
    widget->picture = picture;
    widget->update();
}

bool Image::Stretch() const { return stretch_; }

void Image::SetStretch(bool on) {
    stretch_ = on;
    if (auto* widget = static_cast<ImageWidget*>(Widget())) {
        widget->stretch = on;
        widget->update();
    }
    Fit();
}

void Image::Move(int left, int top, int width, int height) {
    Control::Move(left, top, width, height);
    if (Widget()) Widget()->update();
}

// Without Stretch the control takes its picture's natural size.
void Image::Fit() {
    // With stretching on or no picture, the size stays as set.
    if (stretch_ || !HasPicture()) return;
    Control::Move(Left(), Top(), PictureWidth(), PictureHeight());
}

}  // namespace forms
