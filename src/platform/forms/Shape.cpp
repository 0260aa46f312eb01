/*
 * Draws a geometric outline, filled or not, in a widget that reads its settings from the Shape at
 * each paint. The setters store a value and ask the widget to repaint, so there is no second copy
 * to keep in step. Settings made before Create show at the first paint, except the kind, which
 * Create sets.
 */
#include "forms/Shape.h"

#include "forms/Colors.h"
#include "forms/Container.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace forms {

class ShapeWidget : public QWidget {
  public:
    explicit ShapeWidget(const Shape& shape) : shape_(shape) {
        // Mouse presses go to whatever lies under the shape.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int w = shape_.borderWidth_;
        painter.setPen(QPen(detail::ToQColor(shape_.borderColor_), w));
        if (shape_.backStyle_ == BackStyle::Opaque) {
            painter.setBrush(detail::ToQColor(shape_.BackColor()));
        } else {
            painter.setBrush(Qt::NoBrush);
        }
        // The pen is centred on its path, so half its width comes off each side to keep the
        // outline inside the widget: 100 x 60 pixels with a width of 2 leave 97.5 x 57.5, starting
        // at 1, 1.
        QRectF r = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0 - 0.5, -w / 2.0 - 0.5);
        const ShapeKind kind = shape_.kind_;
        if (kind == ShapeKind::Square || kind == ShapeKind::Circle) {
            // The shorter side decides and the figure is centred: 97.5 x 57.5 gives a side of
            // 57.5, starting at x = 21.
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        switch (kind) {
            case ShapeKind::Oval:
            case ShapeKind::Circle:
                painter.drawEllipse(r);
                break;
            case ShapeKind::RoundedRectangle: {
                const double radius = std::min(r.width(), r.height()) / 4;
                painter.drawRoundedRect(r, radius, radius);
                break;
            }
            // A square needs no case of its own, as r is already square.
            default:
                painter.drawRect(r);
                break;
        }
    }

  private:
    // Not owned; the Shape must be alive whenever the widget paints.
    const Shape& shape_;
};

Shape::Shape() = default;
Shape::~Shape() = default;

void Shape::Create(Container* parent, int left, int top, int width, int height, ShapeKind kind) {
    kind_ = kind;
    Attach(parent, new ShapeWidget(*this), left, top, width, height);
}

ShapeKind Shape::Kind() const { return kind_; }

void Shape::SetKind(ShapeKind kind) {
    kind_ = kind;
    if (Widget()) Widget()->update();
}

Color Shape::BorderColor() const { return borderColor_; }

void Shape::SetBorderColor(Color color) {
    borderColor_ = color;
    if (Widget()) Widget()->update();
}

int Shape::BorderWidth() const { return borderWidth_; }

void Shape::SetBorderWidth(int width) {
    // A width of 0 or less becomes 1.
    borderWidth_ = std::max(1, width);
    if (Widget()) Widget()->update();
}

BackStyle Shape::GetBackStyle() const { return backStyle_; }

void Shape::SetBackStyle(BackStyle style) {
    backStyle_ = style;
    if (Widget()) Widget()->update();
}

}  // namespace forms
