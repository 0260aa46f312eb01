/*
 * Shows a picture inside a sunken frame and serves as the parent of child controls. PictureControl
 * holds the picture and calls ShowPicture, which hands it to the widget and repaints, then Fit,
 * which resizes the box when AutoSize is on. SetAlign works apart from this: it moves the widget
 * within its parent's box layout and gives it a fixed height.
 */
#include "forms/PictureBox.h"

#include "forms/Screen.h"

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
        // contentsRect lies inside the frame, so the picture does not cover the border.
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

void PictureBox::ShowPicture(const QImage& picture) {
    // No null test: SetPicture calls this only when the widget exists.
    auto* widget = static_cast<PictureWidget*>(Widget());
    widget->picture = picture;
    widget->update();
}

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
    // Taken out first, so that a repeated call places the widget anew instead of adding it twice.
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
    // Clearing the picture leaves the box at its last size.
    if (!autoSize_ || !HasPicture() || !Widget()) return;
    auto* widget = static_cast<QFrame*>(Widget());
    // The frame takes its width on both sides: a 100 x 50 picture with a frame of 1 needs 102 x 52
    // pixels, or 1530 x 780 twips.
    const int frame = widget->frameWidth() * 2;
    Move(Left(), Top(), PixelsToTwips(HeldPicture().width() + frame),
         PixelsToTwips(HeldPicture().height() + frame));
}

}  // namespace forms
