/*
 * Wraps a QLabel as a text control. Caption, alignment, frame and fill live in the Qt widget and
 * are read back from it, while the auto-size and word-wrap flags are kept here. Changes that can
 * alter the space the text needs end in Measure, which resizes the control when auto-size is on.
 * Without a widget the getters of Qt's state give defaults.
 */
#include "forms/Label.h"

#include "forms/Container.h"
#include "forms/Screen.h"

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

namespace forms {

namespace {

// The cast is unchecked; it holds because Create attaches a QLabel and nothing else.
QLabel* LabelOf(const Control& control) { return static_cast<QLabel*>(control.Widget()); }

Qt::Alignment QtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        default:
            return Qt::AlignLeft | Qt::AlignTop;
    }
}

}  // namespace

Label::Label() = default;
Label::~Label() = default;

void Label::Create(Container* parent, int left, int top, int width, int height,
                   const QString& caption) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);  // a name with "<" is text, not markup
    label->setAlignment(QtAlignment(Alignment::Left));
    // Measure adds only the frame to the text's size, so indent and margin must stay 0. Left
    // automatic, the indent would take extra room once a frame is shown.
    label->setIndent(0);
    label->setMargin(0);
    label->setText(caption);
    Attach(parent, label, left, top, width, height);
}

QString Label::Caption() const { return Widget() ? LabelOf(*this)->text() : QString(); }

void Label::SetCaption(const QString& caption) {
    if (!Widget()) return;
    LabelOf(*this)->setText(caption);
    Measure();
}

Alignment Label::GetAlignment() const {
    if (!Widget()) return Alignment::Left;
    const Qt::Alignment a = LabelOf(*this)->alignment();
    if (a & Qt::AlignRight) return Alignment::Right;
    if (a & Qt::AlignHCenter) return Alignment::Center;
    return Alignment::Left;
}

void Label::SetAlignment(Alignment alignment) {
    if (Widget()) LabelOf(*this)->setAlignment(QtAlignment(alignment));
}

bool Label::AutoSize() const { return autoSize_; }

void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    Measure();
}

bool Label::WordWrap() const { return wordWrap_; }

void Label::SetWordWrap(bool on) {
    wordWrap_ = on;
    if (Widget()) LabelOf(*this)->setWordWrap(on);
    Measure();
}

BackStyle Label::GetBackStyle() const {
    return Widget() && Widget()->autoFillBackground() ? BackStyle::Opaque : BackStyle::Transparent;
}

void Label::SetBackStyle(BackStyle style) {
    if (Widget()) Widget()->setAutoFillBackground(style == BackStyle::Opaque);
}

int Label::BorderStyle() const {
    return Widget() && LabelOf(*this)->frameShape() != QFrame::NoFrame ? 1 : 0;
}

void Label::SetBorderStyle(int style) {
    if (!Widget()) return;
    // A frame changes the room needed around the text, so the size is measured again.
    LabelOf(*this)->setFrameStyle(style ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    Measure();
}

void Label::FontChanged() { Measure(); }

// The measured size is what printing reads back, so it is kept in twips unrounded to
// pixels: Width() is the caption's width in the label's font.
void Label::Measure() {
    if (!autoSize_ || !Widget()) return;
    QLabel* label = LabelOf(*this);
    const QFontMetricsF metrics(label->font());
    const int frame = label->frameWidth() * 2;
    if (wordWrap_) {
        const int height = label->heightForWidth(label->width());
        // Only the height follows the text; the width stays as set. Qt gives -1 when it has no
        // height for a width, hence the floor of 0.
        Move(Left(), Top(), Width(), PixelsToTwips(std::max(height, 0)));
        return;
    }
    const double width = metrics.horizontalAdvance(label->text()) + frame;
    const double height = metrics.height() + frame;
    // Rounding comes after the scaling: at 15 twips a pixel, 40.4 pixels give 606 twips, where
    // rounding to whole pixels first would give 600.
    Move(Left(), Top(), static_cast<int>(std::lround(width * kTwipsPerPixel)),
         static_cast<int>(std::lround(height * kTwipsPerPixel)));
}

}  // namespace forms
