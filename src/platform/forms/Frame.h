#pragma once
// A captioned frame that holds controls: Text1.Create(&Frame1, ...) places Text1 counting
// from the frame's corner. Option buttons inside it form their own group.

#include "forms/Container.h"
#include "forms/Control.h"

namespace forms {

class Frame : public Control, public Container {
  public:
    Frame();
    ~Frame() override;

    void Create(Container* parent, int left, int top, int width, int height,
                const QString& caption = QString());

    QString Caption() const;
    void SetCaption(const QString& caption);

    QWidget* ClientWidget() const override;
    Window* OwnerWindow() const override;
};

}  // namespace forms
