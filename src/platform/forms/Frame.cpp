#include "forms/Frame.h"

#include <QGroupBox>
#include <QResizeEvent>

namespace forms {

namespace {

// The frame's own font and colour are its caption's: the controls inside stand on a
// plain client area that takes the font and colours of the frame's container instead,
// as they would in the original, where a frame's font never reached its controls.
class FrameBox : public QGroupBox {
  public:
    FrameBox(const QString& caption, QWidget* container) : QGroupBox(caption) {
        client_ = new QWidget(this);
        if (container) {
            // Marked as set in full, so that nothing of the frame's own is inherited.
            QFont font = container->font();
            font.setResolveMask(QFont::AllPropertiesResolved);
            client_->setFont(font);
            QPalette palette = container->palette();
            palette.setResolveMask(~QPalette::ResolveMask(0));
            client_->setPalette(palette);
        }
    }
    QWidget* Client() const { return client_; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QGroupBox::resizeEvent(event);
        client_->setGeometry(rect());
    }

  private:
    QWidget* client_;
};

}  // namespace

Frame::Frame() = default;
Frame::~Frame() = default;

void Frame::Create(Container* parent, int left, int top, int width, int height,
                   const QString& caption) {
    auto* box = new FrameBox(caption, parent ? parent->ClientWidget() : nullptr);
    Attach(parent, box, left, top, width, height);
    box->Client()->setGeometry(box->rect());
}

QString Frame::Caption() const {
    return Widget() ? static_cast<QGroupBox*>(Widget())->title() : QString();
}

void Frame::SetCaption(const QString& caption) {
    if (Widget()) static_cast<QGroupBox*>(Widget())->setTitle(caption);
}

QWidget* Frame::ClientWidget() const {
    return Widget() ? static_cast<FrameBox*>(Widget())->Client() : nullptr;
}

Window* Frame::OwnerWindow() const { return Parent(); }

}  // namespace forms
