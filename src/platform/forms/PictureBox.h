#pragma once
// A picture box: holds a picture loaded from a bitmap file and can contain controls.
// With AutoSize it takes its picture's natural size.

#include "forms/Container.h"
#include "forms/Control.h"

#include <QImage>

namespace forms {

class PictureBox : public Control, public Container {
  public:
    PictureBox();
    ~PictureBox() override;

    void Create(Container* parent, int left, int top, int width, int height);

    // Loads a .BMP (or any picture Qt reads) by path, the file name matched without regard
    // to case. On failure the picture is cleared and false returned.
    bool LoadPicture(const QString& path);
    void SetPicture(const QImage& picture);
    void ClearPicture();
    bool HasPicture() const;
    QImage Picture() const;
    // The picture's natural size in twips (0 without a picture).
    int PictureWidth() const;
    int PictureHeight() const;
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

  private:
    void Fit();
    QImage picture_;
    bool autoSize_ = false;
    forms::Align align_ = forms::Align::None;
};

}  // namespace forms
