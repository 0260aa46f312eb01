/*
 * Keeps the selected and last-added row indices in step with a list model while rows come, go and
 * move. Single-row changes return through the model's signals, which shift the indices and refresh
 * the view; bulk loads, clearing and sorting reset the model, so those methods set the selection
 * themselves. CreateModel must run before rows are changed.
 */
#include "forms/ListControl.h"

#include "forms/ListModel.h"
#include "forms/ListRows.h"
#include "forms/SortedRows.h"
#include "forms/detail/Internal.h"

#include <stdexcept>
#include <string>

namespace forms {

namespace {

std::size_t RowCount(const std::vector<std::pair<QString, int>>& rows) { return rows.size(); }
std::size_t RowCount(const ListRows& rows) { return rows.Count(); }

}  // namespace

ListControl::ListControl() = default;

ListControl::~ListControl() { delete model_; }

void ListControl::CreateModel() {
    model_ = new ListModel;
    // The model is also the context object, so these connections end with it.
    QObject::connect(model_, &ListModel::RowInserted, model_, [this](int i) { OnInserted(i); });
    QObject::connect(model_, &ListModel::RowRemoved, model_, [this](int i) { OnRemoved(i); });
    QObject::connect(model_, &ListModel::RowMoved, model_,
                     [this](int from, int to) { OnMoved(from, to); });
}

ListModel& ListControl::Model() const { return *model_; }

void ListControl::CheckIndex(int index, const char* what) const {
    if (index < 0 || index >= ListCount()) {
        throw std::out_of_range(std::string("Índice de lista no válido en ") + what + ": " +
                                std::to_string(index));
    }
}

int ListControl::AddItem(const QString& text, int index) {
    // Both -1 and ListCount() pass: with 3 rows, 3 appends, while 4 and -2 reach CheckIndex and
    // throw.
    if (index < -1 || index > ListCount()) CheckIndex(index, "AddItem");
    Changing changing(*this);
    // OnInserted has already shifted the selection by the time Insert returns, since the signal is
    // emitted inside it.
    newIndex_ = model_->Insert(text, index);
    return newIndex_;
}

void ListControl::AddItems(const std::vector<std::pair<QString, int>>& rows) { AddRows(rows); }

void ListControl::AddItems(const ListRows& rows) { AddRows(rows); }

template <class Rows>
void ListControl::AddRows(const Rows& rows) {
    if (RowCount(rows) == 0) return;
    Changing changing(*this);
    // A bulk load emits no RowInserted, so InsertMany carries the selected row's index along. With
    // B and D sorted and D selected, follow starts at 1; adding A and C gives A, B, C, D and
    // follow becomes 3.
    int follow = listIndex_;
    newIndex_ = model_->InsertMany(rows, listIndex_ >= 0 ? &follow : nullptr);
    // Unsorted rows are appended, so the selected row stays where it was.
    if (listIndex_ >= 0 && !model_->Sorted()) follow = listIndex_;
    listIndex_ = follow;
    ShowSelection(listIndex_);
    RowsChanged();
}

bool ListControl::TakeRows(SortedRows& rows) {
    if (!model_ || !model_->CanTake(rows)) return false;
    // Taking no rows succeeds without resetting the model.
    if (rows.Count() == 0) return true;
    Changing changing(*this);
    // As AddRows on a list without rows, where no row is selected.
    newIndex_ = model_->Take(rows);
    ShowSelection(listIndex_);
    RowsChanged();
    return true;
}

int ListControl::NewIndex() const { return newIndex_; }

void ListControl::RemoveItem(int index) {
    CheckIndex(index, "RemoveItem");
    Changing changing(*this);
    model_->Remove(index);
}

void ListControl::Clear() {
    Changing changing(*this);
    model_->Clear();
    // The model's reset emits no RowRemoved, so both indices are cleared by hand.
    listIndex_ = -1;
    newIndex_ = -1;
    ShowSelection(-1);
    RowsChanged();
}

int ListControl::ListCount() const { return model_ ? model_->Count() : 0; }

QString ListControl::List(int index) const {
    return model_ && model_->Valid(index) ? model_->Text(index) : QString();
}

void ListControl::SetList(int index, const QString& text) {
    CheckIndex(index, "List");
    Changing changing(*this);
    model_->SetText(index, text);
    RowsChanged();
}

int ListControl::SetListSorted(int index, const QString& text) {
    CheckIndex(index, "List");
    Changing changing(*this);
    // If the row moves, OnMoved updates the selection before Resort returns; if its place is
    // unchanged, the indices already hold.
    const int place = model_->Resort(index, text);
    RowsChanged();
    return place;
}

int ListControl::ItemData(int index) const {
    CheckIndex(index, "ItemData");
    return model_->ItemData(index);
}

void ListControl::SetItemData(int index, int value) {
    CheckIndex(index, "ItemData");
    model_->SetItemData(index, value);
}

int ListControl::ListIndex() const { return listIndex_; }

void ListControl::SetListIndex(int index, bool raiseClick) {
    if (index != -1) CheckIndex(index, "ListIndex");
    // Stored before the click is raised, so a Click handler reads the new selection.
    listIndex_ = index;
    ShowSelection(index);
    if (raiseClick) RaiseClick();
}

bool ListControl::Sorted() const { return model_ && model_->Sorted(); }

void ListControl::SetSorted(bool sorted) {
    Changing changing(*this);
    model_->SetSorted(sorted);
    // Sorting reorders rows without reporting where each went, so the old index could name another
    // row.
    listIndex_ = -1;
    ShowSelection(-1);
    RowsChanged();
}

int ListControl::FindFirstAtOrAfter(const QString& text) const {
    return model_ ? model_->FindFirstAtOrAfter(text) : -1;
}

void ListControl::RaiseClick() {
    detail::RaiseFor(*this, [this] {
        if (Click) Click();
    });
}

void ListControl::UserSelected(int row) {
    // The view is not told, because the selection came from it.
    listIndex_ = row;
    detail::RaiseControlEvent(*this, [this] {
        if (Click) Click();
    });
}

void ListControl::OnInserted(int index) {
    // A row inserted at or above the selection pushes it down: with 2 selected, inserting at 2
    // gives 3, at 3 leaves 2. No selection (-1) stays -1.
    if (listIndex_ >= index) ++listIndex_;
    ShowSelection(listIndex_);
    RowsChanged();
}

void ListControl::OnRemoved(int index) {
    // Removing the selected row leaves none selected; no neighbour takes over, and no Click is
    // raised here.
    if (listIndex_ == index) {
        listIndex_ = -1;
    } else if (listIndex_ > index) {
        --listIndex_;
    }
    if (newIndex_ == index) {
        newIndex_ = -1;
    } else if (newIndex_ > index) {
        --newIndex_;
    }
    ShowSelection(listIndex_);
    RowsChanged();
}

void ListControl::OnMoved(int from, int to) {
    if (listIndex_ == from) {
        listIndex_ = to;
    } else if (from < listIndex_ && listIndex_ <= to) {
        --listIndex_;
    } else if (to <= listIndex_ && listIndex_ < from) {
        ++listIndex_;
    }
    ShowSelection(listIndex_);
}

}  // namespace forms
