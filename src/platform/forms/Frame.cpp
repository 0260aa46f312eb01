#include "Frame.h"

#include <QGroupBox>

namespace forms {

Frame::Frame() = default;
Frame::~Frame() = default;

void Frame::Create(Container* parent, int left, int top, int width, int height,
                   const QString& caption) {
    auto* box = new QGroupBox(caption);
    Attach(parent, box, left, top, width, height);
}

QString Frame::Caption() const {
    return Widget() ? static_cast<QGroupBox*>(Widget())->title() : QString();
}

void Frame::SetCaption(const QString& caption) {
    if (Widget()) static_cast<QGroupBox*>(Widget())->setTitle(caption);
}

QWidget* Frame::ClientWidget() const { return Widget(); }

Window* Frame::OwnerWindow() const { return Parent(); }

}  // namespace forms
