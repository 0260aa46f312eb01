/*
 * Draws a straight line with a small child widget of its own. The end points are kept in twips as
 * given, in any direction; Place converts them to pixels and fits the widget around both. Changes
 * of points or width go through Place, while a new colour only repaints.
 */
#include "forms/Line.h"

#include "forms/Colors.h"
#include "forms/Container.h"
#include "forms/Screen.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace forms {

namespace {

// Paints a line from one corner of its rectangle to another; clicks go through it.
class LineWidget : public QWidget {
  public:
    LineWidget() { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QPoint from, to;
    QColor color = Qt::black;
    int width = 1;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // With a flat cap a thick pen adds no length beyond the end points.
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
    }
};

}  // namespace

Line::Line() = default;
Line::~Line() = default;

void Line::Create(Container* parent, int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    auto* widget = new LineWidget;
    widget->color = detail::ToQColor(borderColor_);
    // This rectangle is provisional, as it leaves no room for the pen; Place sets the real one.
    Attach(parent, widget, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1),
           std::abs(y2 - y1));
    Place();
}

int Line::X1() const { return x1_; }
int Line::Y1() const { return y1_; }
int Line::X2() const { return x2_; }
int Line::Y2() const { return y2_; }

void Line::SetPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Place();
}

Color Line::BorderColor() const { return borderColor_; }

void Line::SetBorderColor(Color color) {
    borderColor_ = color;
    if (auto* widget = static_cast<LineWidget*>(Widget())) {
        widget->color = detail::ToQColor(color);
        widget->update();
    }
}

int Line::BorderWidth() const { return borderWidth_; }

void Line::SetBorderWidth(int width) {
    // A width below 1 is raised to 1, which also keeps the padding in Place at 1 pixel or more.
    borderWidth_ = std::max(1, width);
    Place();
}

// The widget covers the line and its pen, so that a horizontal line is not zero high.
void Line::Place() {
    auto* widget = static_cast<LineWidget*>(Widget());
    if (!widget) return;
    // With width 3 the pad is 2: a line from pixel (10,20) to (50,20) gets its origin at (8,18)
    // and a size of 45 by 5, and is drawn from (2,2) to (42,2) inside the widget.
    const int pad = (borderWidth_ + 1) / 2;
    const QPoint a(TwipsToPixels(x1_), TwipsToPixels(y1_));
    const QPoint b(TwipsToPixels(x2_), TwipsToPixels(y2_));
    const QPoint origin(std::min(a.x(), b.x()) - pad, std::min(a.y(), b.y()) - pad);
    widget->from = a - origin;
    widget->to = b - origin;
    widget->width = borderWidth_;
    widget->setGeometry(QRect(origin, QSize(std::abs(b.x() - a.x()) + 2 * pad + 1,
                                            std::abs(b.y() - a.y()) + 2 * pad + 1)));
    widget->update();
}

}  // namespace forms
