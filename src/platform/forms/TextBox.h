#pragma once
// A text box, single-line or multi-line with scroll bars. Change is raised on every change
// of the text, typed or set by code; setting the same text again raises nothing. A
// multi-line box gives and takes its lines joined by "\r\n".

#include "forms/Control.h"

namespace forms {

class TextBox : public Control {
  public:
    TextBox();
    ~TextBox() override;

    void Create(Container* parent, int left, int top, int width, int height, bool multiLine = false,
                ScrollBars scrollBars = ScrollBars::None);

    std::function<void()> Change;

    QString Text() const;
    void SetText(const QString& text);
    bool MultiLine() const;
    // 0 = no limit. Typing beyond it is refused; SetText keeps the text whole.
    int MaxLength() const;
    void SetMaxLength(int length);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    // Replaces the selection (inserts at the cursor when nothing is selected).
    void SetSelText(const QString& text);
    // Selects the whole text, also when called from GotFocus of a click into the box.
    void SelectAll();
    bool Locked() const;
    void SetLocked(bool locked);
    Alignment GetAlignment() const;
    void SetAlignment(Alignment alignment);

  protected:
    QWidget* FocusWidget() const override;
    bool TakesEnter() const override { return MultiLine(); }

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    friend struct Impl;
};

}  // namespace forms
