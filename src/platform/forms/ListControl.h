#pragma once
// What list boxes and combo boxes share: rows with a text and a 32-bit datum, sorted or
// not, the selected row ListIndex (-1 = none) and the row last added NewIndex.
//
// Index arguments out of range throw std::out_of_range (reported by Dispatch like any
// error), except List(i), which gives empty text past the end as the original did.

#include "forms/Control.h"

#include <QString>

#include <utility>
#include <vector>

namespace forms {

class ListModel;
class ListRows;
class SortedRows;

class ListControl : public Control {
  public:
    ListControl();
    ~ListControl() override;

    // Returns the index where the row went (its sorted place in a sorted list; index -1 or
    // ListCount() appends), which NewIndex() then also gives.
    int AddItem(const QString& text, int index = -1);
    // Many rows with their data at once; sorts once and resets the view once.
    void AddItems(const std::vector<std::pair<QString, int>>& rows);
    // The same from rows already in UTF-8 (a loader that reads many thousand rows).
    void AddItems(const ListRows& rows);
    // Rows made ready for it (forms/SortedRows.h), taken whole when this is a sorted list
    // without rows: then it holds what AddItems would have given it, and rows is left
    // empty. False, and nothing changes, for any other list.
    bool TakeRows(SortedRows& rows);
    int NewIndex() const;
    void RemoveItem(int index);
    virtual void Clear();
    int ListCount() const;
    QString List(int index) const;
    // Changes the text in place (the original did not sort again).
    void SetList(int index, const QString& text);
    // Changes the text and moves the row to its sorted place, keeping its datum and its
    // selection; returns its new index.
    int SetListSorted(int index, const QString& text);
    int ItemData(int index) const;
    void SetItemData(int index, int value);
    int ListIndex() const;
    // Selects a row (-1: none). Click follows, also when the row was already selected,
    // unless raiseClick is false.
    virtual void SetListIndex(int index, bool raiseClick = true);
    bool Sorted() const;
    // Design-time: sorts the rows already present.
    void SetSorted(bool sorted);
    // The type-ahead: the first row at or after text in the list's order, without regard
    // to case or accents; -1 when every row is before it. A binary search on a sorted list.
    int FindFirstAtOrAfter(const QString& text) const;

    // For tests and benchmarks.
    ListModel& Model() const;

  protected:
    void CreateModel();
    // The view shows the selection of row (or none).
    virtual void ShowSelection(int row) = 0;
    // Runs Click now (through Dispatch).
    void RaiseClick();
    // The user selected row; Click follows.
    void UserSelected(int row);
    void SetListIndexValue(int row) { listIndex_ = row; }
    int ListIndexValue() const { return listIndex_; }
    virtual void RowsChanged() {}
    // Around every change of the rows: the view's own reactions to it are no selection.
    virtual void ModelChange(bool starting) { (void)starting; }
    void CheckIndex(int index, const char* what) const;

  private:
    struct Changing {
        explicit Changing(ListControl& list) : list_(list) { list_.ModelChange(true); }
        ~Changing() { list_.ModelChange(false); }
        ListControl& list_;
    };
    template <class Rows>
    void AddRows(const Rows& rows);
    void OnInserted(int index);
    void OnRemoved(int index);
    void OnMoved(int from, int to);
    ListModel* model_ = nullptr;
    int listIndex_ = -1;
    int newIndex_ = -1;
};

}  // namespace forms
