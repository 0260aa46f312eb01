#include "ListModel.h"

#include "TextOrder.h"

#include <QSize>

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace forms {

namespace {

std::uint64_t Prefix(const std::string& key, std::size_t from) {
    std::uint64_t value = 0;
    for (std::size_t i = from; i < from + 8; ++i) {
        value = (value << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    }
    return value;
}

// The rows' positions in key order, equal keys in arrival order. The first sixteen bytes of
// each key, held as two integers beside its position, decide most comparisons without
// reaching the keys themselves.
std::vector<std::size_t> SortedOrder(const std::vector<ListModel::Row>& rows) {
    struct Entry {
        std::uint64_t high;
        std::uint64_t low;
        std::size_t at;
    };
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        entries.push_back(Entry{Prefix(rows[i].key, 0), Prefix(rows[i].key, 8), i});
    }
    std::sort(entries.begin(), entries.end(), [&rows](const Entry& a, const Entry& b) {
        if (a.high != b.high) return a.high < b.high;
        if (a.low != b.low) return a.low < b.low;
        const int c = rows[a.at].key.compare(rows[b.at].key);
        return c != 0 ? c < 0 : a.at < b.at;
    });
    std::vector<std::size_t> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries) order.push_back(entry.at);
    return order;
}

}  // namespace

ListModel::ListModel(QObject* parent) : QAbstractListModel(parent) {}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !Valid(index.row())) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return At(index.row()).text;
    if (role == Qt::SizeHintRole && rowHeight_ > 0) return QSize(-1, rowHeight_);
    return {};
}

void ListModel::SetRowHeight(int pixels) {
    if (rowHeight_ == pixels) return;
    rowHeight_ = pixels;
    if (!rows_.empty()) emit layoutChanged();
}

void ListModel::SetSorted(bool sorted) {
    if (sorted_ == sorted) return;
    sorted_ = sorted;
    if (!sorted_) return;
    beginResetModel();
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& a, const Row& b) { return a.key < b.key; });
    inversions_ = 0;
    endResetModel();
    emit Reset();
}

int ListModel::InversionsAround(int index) const {
    int count = 0;
    if (index > 0 && Valid(index) && rows_[index - 1].key > rows_[index].key) ++count;
    if (Valid(index) && Valid(index + 1) && rows_[index].key > rows_[index + 1].key) ++count;
    return count;
}

void ListModel::CountAllInversions() {
    inversions_ = 0;
    for (std::size_t i = 1; i < rows_.size(); ++i) {
        if (rows_[i - 1].key > rows_[i].key) ++inversions_;
    }
}

// After the rows equal to it, so that rows of equal text keep their arrival order.
int ListModel::SortedPlace(const std::string& key) const {
    if (Ordered()) {
        auto place =
            std::upper_bound(rows_.begin(), rows_.end(), key,
                             [](const std::string& k, const Row& row) { return k < row.key; });
        return static_cast<int>(place - rows_.begin());
    }
    for (int i = 0; i < Count(); ++i) {
        if (rows_[static_cast<std::size_t>(i)].key > key) return i;
    }
    return Count();
}

int ListModel::Insert(const QString& text, int index, int itemData) {
    Row row{text, SortKey(text), itemData};
    int place;
    if (index < 0 || index > Count()) {
        place = sorted_ ? SortedPlace(row.key) : Count();
    } else {
        place = index;
    }
    if (sorted_ && place > 0 && place < Count() &&
        rows_[static_cast<std::size_t>(place - 1)].key >
            rows_[static_cast<std::size_t>(place)].key) {
        --inversions_;
    }
    beginInsertRows(QModelIndex(), place, place);
    rows_.insert(rows_.begin() + place, std::move(row));
    endInsertRows();
    if (sorted_) inversions_ += InversionsAround(place);
    emit RowInserted(place);
    return place;
}

int ListModel::InsertMany(const std::vector<std::pair<QString, int>>& incoming, int* follow) {
    if (incoming.empty()) return -1;
    std::vector<Row> fresh;
    fresh.reserve(incoming.size());
    for (const auto& [text, itemData] : incoming)
        fresh.push_back(Row{text, SortKey(text), itemData});
    const std::size_t lastIncoming = fresh.size() - 1;
    beginResetModel();
    int lastPlace;
    if (!sorted_) {
        lastPlace = Count() + static_cast<int>(lastIncoming);
        rows_.insert(rows_.end(), std::make_move_iterator(fresh.begin()),
                     std::make_move_iterator(fresh.end()));
    } else {
        // Sort the newcomers once, by position so the rows themselves move once, then merge
        // them after the rows already there that equal them.
        std::vector<std::size_t> order = SortedOrder(fresh);
        if (!Ordered()) {
            // Rows renamed in place go back to their order first; the followed row with them.
            std::vector<std::size_t> old(rows_.size());
            std::iota(old.begin(), old.end(), std::size_t{0});
            std::stable_sort(old.begin(), old.end(), [this](std::size_t a, std::size_t b) {
                return rows_[a].key < rows_[b].key;
            });
            std::vector<Row> sortedRows;
            sortedRows.reserve(rows_.size());
            const int before = follow ? *follow : -1;
            for (std::size_t at = 0; at < old.size(); ++at) {
                if (follow && static_cast<int>(old[at]) == before) *follow = static_cast<int>(at);
                sortedRows.push_back(std::move(rows_[old[at]]));
            }
            rows_.swap(sortedRows);
        }
        std::vector<Row> merged;
        merged.reserve(rows_.size() + fresh.size());
        std::size_t i = 0, j = 0;
        const int followed = follow ? *follow : -1;
        lastPlace = -1;
        while (i < rows_.size() || j < order.size()) {
            const bool takeOld =
                j == order.size() || (i < rows_.size() && !(fresh[order[j]].key < rows_[i].key));
            if (takeOld) {
                if (static_cast<int>(i) == followed && follow)
                    *follow = static_cast<int>(merged.size());
                merged.push_back(std::move(rows_[i++]));
            } else {
                if (order[j] == lastIncoming) lastPlace = static_cast<int>(merged.size());
                merged.push_back(std::move(fresh[order[j++]]));
            }
        }
        rows_.swap(merged);
        inversions_ = 0;
    }
    endResetModel();
    emit Reset();
    return lastPlace;
}

void ListModel::Remove(int index) {
    if (!Valid(index)) return;
    if (sorted_) inversions_ -= InversionsAround(index);
    beginRemoveRows(QModelIndex(), index, index);
    rows_.erase(rows_.begin() + index);
    endRemoveRows();
    if (sorted_ && index > 0 && index < Count() &&
        rows_[static_cast<std::size_t>(index - 1)].key >
            rows_[static_cast<std::size_t>(index)].key) {
        ++inversions_;
    }
    emit RowRemoved(index);
}

void ListModel::Clear() {
    beginResetModel();
    rows_.clear();
    inversions_ = 0;
    endResetModel();
    emit Reset();
}

void ListModel::SetText(int index, const QString& text) {
    if (!Valid(index)) return;
    if (sorted_) inversions_ -= InversionsAround(index);
    Row& row = rows_[static_cast<std::size_t>(index)];
    row.text = text;
    row.key = SortKey(text);
    if (sorted_) inversions_ += InversionsAround(index);
    const QModelIndex changed = createIndex(index, 0);
    emit dataChanged(changed, changed);
}

int ListModel::Resort(int index, const QString& text) {
    if (!Valid(index)) return index;
    if (!sorted_) {
        SetText(index, text);
        return index;
    }
    Row row = rows_[static_cast<std::size_t>(index)];
    row.text = text;
    row.key = SortKey(text);
    // Its place among the other rows.
    Row old = std::move(rows_[static_cast<std::size_t>(index)]);
    rows_.erase(rows_.begin() + index);
    CountAllInversions();
    const int place = SortedPlace(row.key);
    rows_.insert(rows_.begin() + index, std::move(old));
    if (place == index) {
        rows_[static_cast<std::size_t>(index)] = std::move(row);
        CountAllInversions();
        const QModelIndex changed = createIndex(index, 0);
        emit dataChanged(changed, changed);
        return index;
    }
    beginMoveRows(QModelIndex(), index, index, QModelIndex(), place > index ? place + 1 : place);
    rows_.erase(rows_.begin() + index);
    rows_.insert(rows_.begin() + place, std::move(row));
    endMoveRows();
    CountAllInversions();
    emit RowMoved(index, place);
    return place;
}

void ListModel::SetItemData(int index, int value) {
    if (Valid(index)) rows_[static_cast<std::size_t>(index)].itemData = value;
}

int ListModel::FindFirstAtOrAfter(const QString& text) const {
    const std::string probe = SearchKey(text);
    if (sorted_ && Ordered()) {
        auto found =
            std::lower_bound(rows_.begin(), rows_.end(), probe,
                             [](const Row& row, const std::string& k) { return row.key < k; });
        return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
    }
    for (int i = 0; i < Count(); ++i) {
        if (!(rows_[static_cast<std::size_t>(i)].key < probe)) return i;
    }
    return -1;
}

int ListModel::FindExact(const QString& text) const {
    if (sorted_ && Ordered()) {
        const std::string key = SortKey(text);
        auto found =
            std::lower_bound(rows_.begin(), rows_.end(), key,
                             [](const Row& row, const std::string& k) { return row.key < k; });
        return found != rows_.end() && found->key == key ? static_cast<int>(found - rows_.begin())
                                                         : -1;
    }
    for (int i = 0; i < Count(); ++i) {
        if (rows_[static_cast<std::size_t>(i)].text == text) return i;
    }
    return -1;
}

}  // namespace forms
