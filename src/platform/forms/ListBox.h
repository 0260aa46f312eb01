#pragma once
// A list box over an item model. The user's selection (click, arrow and page keys) and a
// selection set from code raise Click; a double click raises Click then DblClick. The
// right button does not change the selection. TopIndex is the first visible row; setting
// it clamps to the scroll range, so the last rows stay in view. The tabs of a row put its
// parts in columns at the list's tab stops.

#include "forms/ListControl.h"

#include <vector>

namespace forms {

class ListBox : public ListControl {
  public:
    ListBox();
    ~ListBox() override;

    void Create(Container* parent, int left, int top, int width, int height, bool sorted = false);

    // The selected row's text, or empty.
    QString Text() const;
    int TopIndex() const;
    void SetTopIndex(int index);
    // How many whole rows the list shows at once.
    int VisibleRows() const;
    // Where each tab of a row moves its text on to, in twips from the start of the row's
    // text; past the last stop, or with none, a tab moves on to the next 80 pixels.
    void SetTabStops(std::vector<int> twips);
    const std::vector<int>& TabStops() const;

    void SetListIndex(int index, bool raiseClick = true) override;

  protected:
    QWidget* MouseWidget() const override;
    void ShowSelection(int row) override;
    void RowsChanged() override;
    void FontChanged() override;
    int FittedHeight(int pixels) const override;
    void ModelChange(bool starting) override;
    bool ClickOnRelease() const override { return false; }
    bool PassesPress(int button) const override { return button == vbLeftButton; }

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    friend struct Impl;
};

}  // namespace forms
