#pragma once
// A picture box: holds a picture loaded from a bitmap file and can contain controls.
// With AutoSize it takes its picture's natural size.

#include "forms/Container.h"
#include "forms/PictureControl.h"

namespace forms {

class PictureBox : public PictureControl, public Container {
  public:
    PictureBox();
    ~PictureBox() override;

    void Create(Container* parent, int left, int top, int width, int height);

    bool AutoSize() const;
    void SetAutoSize(bool on);
    // On the main window: aligned to its top edge, as wide as it.
    forms::Align GetAlign() const;
    void SetAlign(forms::Align align);
    // 0 none, 1 fixed single.
    int BorderStyle() const;
    void SetBorderStyle(int style);

    QWidget* ClientWidget() const override;
    Window* OwnerWindow() const override;

  protected:
    void ShowPicture(const QImage& picture) override;
    void Fit() override;

  private:
    bool autoSize_ = false;
    forms::Align align_ = forms::Align::None;
};

}  // namespace forms
