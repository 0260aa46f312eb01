#pragma once

#include "forms/Control.h"

namespace forms {

class Label : public Control {
  public:
    Label();
    ~Label() override;

    void Create(Container* parent, int left, int top, int width, int height,
                const QString& caption = QString());

    QString Caption() const;
    void SetCaption(const QString& caption);
    Alignment GetAlignment() const;
    void SetAlignment(Alignment alignment);
    // With AutoSize the label takes the size of its caption in its font: Width() is then
    // the caption's measured width in twips (with WordWrap only the height grows).
    bool AutoSize() const;
    void SetAutoSize(bool on);
    bool WordWrap() const;
    void SetWordWrap(bool on);
    forms::BackStyle GetBackStyle() const;
    void SetBackStyle(forms::BackStyle style);
    // 0 none, 1 fixed single.
    int BorderStyle() const;
    void SetBorderStyle(int style);

  protected:
    void FontChanged() override;

  private:
    void Measure();
    bool autoSize_ = false;
    bool wordWrap_ = false;
};

}  // namespace forms
