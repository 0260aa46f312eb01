#pragma once
// The rows of a list or combo box: text, its sort key (computed once) and a 32-bit row
// datum. One item model, no object per row. A sorted model keeps its rows in the order of
// TextOrder.h: an insert is a binary search plus one insert, a bulk load sorts once and
// resets the model once, and a type-ahead lookup is a binary search. The keys and texts of
// all rows live end to end in one store (a row's text in UTF-8 ends its key), so that a list
// of many thousand rows holds one allocation rather than one or two a row, a sort reads the
// keys from one block of memory, and a text is made only for the rows a view shows.

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

class ListRows;
class SortedRows;

class ListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    // A row as callers see it.
    struct Row {
        QString text;
        int itemData = 0;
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
    // The row's text is made from its stored UTF-8 on each call: a view asks only for the
    // rows it shows.
    Row At(int index) const { return Row{Text(index), ItemData(index)}; }
    QString Text(int index) const;
    int ItemData(int index) const { return rows_[static_cast<std::size_t>(index)].itemData; }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // index -1: its sorted place (a sorted list), or the end. Returns where it went.
    // A sorted list puts a row after the rows equal to it.
    int Insert(const QString& text, int index = -1, int itemData = 0);
    // Appends many rows (a sorted list then sorts once); one model reset. Returns where
    // the last row of rows went, or -1 when rows is empty. follow: a row index before the
    // load, updated to where that row is afterwards.
    int InsertMany(const std::vector<std::pair<QString, int>>& rows, int* follow = nullptr);
    // The same from rows already in UTF-8, which the model copies once into its store.
    int InsertMany(const ListRows& rows, int* follow = nullptr);
    // Whether Take would take rows: a sorted model without rows.
    bool CanTake(const SortedRows& rows) const;
    // Takes rows made ready for a sorted list, which CanTake, as InsertMany would have
    // loaded them; returns where the last row of the rows they were made from went (-1
    // when there were none).
    int Take(SortedRows& rows);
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
    friend class SortedRows;
    // A row in the store: its key (the folded part, a separator, then the text's UTF-8),
    // whose last bytes are the row's text.
    struct Stored {
        std::uint32_t at = 0;
        std::uint32_t foldedSize = 0;  // the separator not included
        std::uint32_t textSize = 0;
        int itemData = 0;
        std::uint32_t KeySize() const { return foldedSize + 1 + textSize; }
    };

    std::string_view KeyOf(const Stored& row) const {
        return std::string_view(store_.data() + row.at, row.KeySize());
    }
    std::string_view BytesOf(const Stored& row) const {
        return std::string_view(store_.data() + row.at + row.foldedSize + 1, row.textSize);
    }
    // Adds a row's key and text to the store.
    Stored StoreRow(std::string_view utf8, int itemData) {
        return StoreRowIn(store_, utf8, itemData);
    }
    static Stored StoreRowIn(std::string& store, std::string_view utf8, int itemData);
    Stored MakeRow(const QString& text, int itemData);
    // A row's bytes are no longer used (the row went or has a new text).
    void Discard(const Stored& row) { discarded_ += row.KeySize(); }
    void CompactIfWasteful();
    int SortedPlace(std::string_view key) const;
    int InversionsAround(int index) const;
    void CountAllInversions();

    std::vector<Stored> rows_;
    // The rows' keys and texts end to end: one allocation for a list of many thousand rows.
    std::string store_;
    std::size_t discarded_ = 0;  // bytes of store_ that no row uses
    bool sorted_ = false;
    int rowHeight_ = 0;
    int inversions_ = 0;
};

}  // namespace forms
