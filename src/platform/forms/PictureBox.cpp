#include "forms/PictureBox.h"

#include "forms/Screen.h"
#include "forms/detail/Internal.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPainter>

namespace forms {

namespace {

// Shows its picture at its top-left corner, unscaled, and holds child controls.
class PictureWidget : public QFrame {
  public:
    QImage picture;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (picture.isNull()) return;
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), picture);
    }
};

}  // namespace

PictureBox::PictureBox() = default;
PictureBox::~PictureBox() = default;

void PictureBox::Create(Container* parent, int left, int top, int width, int height) {
    auto* widget = new PictureWidget;
    widget->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    widget->setLineWidth(1);
    Attach(parent, widget, left, top, width, height);
}

bool PictureBox::LoadPicture(const QString& path) {
    const QImage image = detail::ReadPicture(path);
    SetPicture(image);
    return !image.isNull();
}

void PictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    if (auto* widget = static_cast<PictureWidget*>(Widget())) {
        widget->picture = picture;
        widget->update();
    }
    Fit();
}

void PictureBox::ClearPicture() { SetPicture(QImage()); }

bool PictureBox::HasPicture() const { return !picture_.isNull(); }

QImage PictureBox::Picture() const { return picture_; }

int PictureBox::PictureWidth() const { return PixelsToTwips(picture_.width()); }

int PictureBox::PictureHeight() const { return PixelsToTwips(picture_.height()); }

bool PictureBox::AutoSize() const { return autoSize_; }

void PictureBox::SetAutoSize(bool on) {
    autoSize_ = on;
    Fit();
}

Align PictureBox::GetAlign() const { return align_; }

void PictureBox::SetAlign(Align align) {
    align_ = align;
    QWidget* widget = Widget();
    if (!widget || !widget->parentWidget()) return;
    auto* layout = qobject_cast<QBoxLayout*>(widget->parentWidget()->layout());
    if (!layout) return;
    layout->removeWidget(widget);
    if (align == Align::None) return;
    widget->setFixedHeight(TwipsToPixels(Height()));
    if (align == Align::Top) {
        layout->addWidget(widget);
    } else {
        layout->insertWidget(0, widget);
    }
}

int PictureBox::BorderStyle() const {
    auto* widget = static_cast<QFrame*>(Widget());
    return widget && widget->frameShape() != QFrame::NoFrame ? 1 : 0;
}

void PictureBox::SetBorderStyle(int style) {
    if (auto* widget = static_cast<QFrame*>(Widget())) {
        widget->setFrameStyle(style ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    }
}

QWidget* PictureBox::ClientWidget() const { return Widget(); }

Window* PictureBox::OwnerWindow() const { return Parent(); }

void PictureBox::Fit() {
    if (!autoSize_ || picture_.isNull() || !Widget()) return;
    auto* widget = static_cast<QFrame*>(Widget());
    const int frame = widget->frameWidth() * 2;
    Move(Left(), Top(), PixelsToTwips(picture_.width() + frame),
         PixelsToTwips(picture_.height() + frame));
}

}  // namespace forms
