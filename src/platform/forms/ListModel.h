#pragma once
// The rows of a list or combo box: text, its sort key (computed once) and a 32-bit row
// datum. One item model, no object per row. A sorted model keeps its rows in the order of
// TextOrder.h: an insert is a binary search plus one insert, a bulk load sorts once and
// resets the model once, and a type-ahead lookup is a binary search. The keys of all rows
// live end to end in one store, so that a list of many thousand rows holds one allocation
// of keys rather than one a row, and a sort reads them from one block of memory.

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

class ListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    struct Row {
        QString text;
        int itemData = 0;
        // Where the row's sort key is in the model's key store.
        std::uint32_t keyAt = 0;
        std::uint32_t keySize = 0;
    };

    explicit ListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    bool Sorted() const { return sorted_; }
    // Sorts the rows already there (a design-time property).
    void SetSorted(bool sorted);
    // Height of every row in pixels (uniform rows).
    void SetRowHeight(int pixels);

    int Count() const { return static_cast<int>(rows_.size()); }
    const Row& At(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // index -1: its sorted place (a sorted list), or the end. Returns where it went.
    // A sorted list puts a row after the rows equal to it.
    int Insert(const QString& text, int index = -1, int itemData = 0);
    // Appends many rows (a sorted list then sorts once); one model reset. Returns where
    // the last row of rows went, or -1 when rows is empty. follow: a row index before the
    // load, updated to where that row is afterwards.
    int InsertMany(const std::vector<std::pair<QString, int>>& rows, int* follow = nullptr);
    // The same, taking the texts over instead of sharing them.
    int InsertMany(std::vector<std::pair<QString, int>>&& rows, int* follow = nullptr);
    void Remove(int index);
    void Clear();
    // Text in place (the row may then be out of order: see Ordered()).
    void SetText(int index, const QString& text);
    // Renames a row and moves it to its sorted place; returns its new index.
    int Resort(int index, const QString& text);
    void SetItemData(int index, int value);

    // The first row whose text is at or after text in the list order, without regard to
    // case or accents; -1 when every row is before it.
    int FindFirstAtOrAfter(const QString& text) const;
    // The first row whose text is exactly text, or -1.
    int FindExact(const QString& text) const;
    // Whether the rows are in order (a rename in place may break it; searches then scan).
    bool Ordered() const { return inversions_ == 0; }

  signals:
    // Emitted after a row was inserted at index / removed from index.
    void RowInserted(int index);
    void RowRemoved(int index);
    void RowMoved(int from, int to);
    void Reset();

  private:
    template <class Rows>
    int InsertRows(Rows& incoming, int* follow);
    std::string_view KeyOf(const Row& row) const {
        return std::string_view(keys_.data() + row.keyAt, row.keySize);
    }
    // Adds a key to the store; returns where it went.
    std::uint32_t StoreKey(std::string_view key);
    Row MakeRow(const QString& text, int itemData);
    // A row's key is no longer used (the row went or has a new key).
    void Discard(const Row& row) { discarded_ += row.keySize; }
    void CompactKeysIfWasteful();
    int SortedPlace(std::string_view key) const;
    int InversionsAround(int index) const;
    void CountAllInversions();

    std::vector<Row> rows_;
    std::string keys_;
    std::size_t discarded_ = 0;  // bytes of keys_ that no row uses
    std::string scratch_;        // where a key is built before it is stored
    bool sorted_ = false;
    int rowHeight_ = 0;
    int inversions_ = 0;
};

}  // namespace forms
