#pragma once
// A combo box: an editable drop-down combo (the user may type) or a drop-down list.
// Picking a row from the list raises Click; typing or SetText raises Change (not for the
// same text). Its ListIndex follows the text: the first row equal to it, or -1.

#include "forms/ListControl.h"

namespace forms {

class ComboBox : public ListControl {
  public:
    ComboBox();
    ~ComboBox() override;

    void Create(Container* parent, int left, int top, int width, int height,
                ComboStyle style = ComboStyle::DropDownCombo, bool sorted = false);

    std::function<void()> Change;

    ComboStyle Style() const;
    QString Text() const;
    // In a drop-down list only a listed text can be set (throws std::invalid_argument).
    void SetText(const QString& text);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    void SelectAll();
    // Selecting a row also shows its text (Change follows when the text changes).
    void SetListIndex(int index, bool raiseClick = true) override;
    // Empties the list and the text.
    void Clear() override;

  protected:
    QWidget* FocusWidget() const override;
    void ShowSelection(int row) override;
    void RowsChanged() override;
    bool ClickOnRelease() const override { return false; }

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    friend struct Impl;
};

}  // namespace forms
