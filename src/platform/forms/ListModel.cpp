#include "forms/ListModel.h"

#include "forms/ListRows.h"
#include "forms/SortedRows.h"
#include "forms/TextOrder.h"

#include <QByteArray>
#include <QStringDecoder>

#include <QSize>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <type_traits>

namespace forms {

namespace {

// A bulk load sorts small fixed-size entries, never the keys themselves: the first bytes of
// each key packed into integers whose order is the bytes' order (bytes past a key's end
// count as 0), and a hash of the whole key. Rows of equal text, common in a client file,
// then meet in the sort as equal integers, and the key store is read only afterwards, to
// confirm them and to order the few keys that share all the packed bytes yet differ.
constexpr std::size_t kWords = 3;
constexpr std::size_t kPacked = kWords * 8;

std::uint64_t Word(std::string_view key, std::size_t from) {
    std::uint64_t value;
    if (from + 8 <= key.size()) {
        std::memcpy(&value, key.data() + from, 8);
        if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
        return value;
    }
    unsigned char bytes[8] = {};
    if (from < key.size())
        std::memcpy(bytes, key.data() + from, std::min<std::size_t>(8, key.size() - from));
    std::memcpy(&value, bytes, 8);
    if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
    return value;
}

// Of the bytes after the packed ones, and the length: what entries of equal packed bytes
// may still differ in.
std::uint64_t Hash(std::string_view key) {
    std::uint64_t h = key.size() * 0x9E3779B97F4A7C15ull;
    for (std::size_t from = kPacked; from < key.size(); from += 8) {
        h = (h ^ Word(key, from)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    return h;
}

struct Entry {
    std::uint64_t words[kWords];
    std::uint64_t hash;
    std::uint32_t keySize;
    std::uint32_t at;  // the newcomer's position among the rows loaded
};

Entry MakeEntry(std::string_view key, std::uint32_t at) {
    Entry entry{};
    for (std::size_t w = 0; w < kWords; ++w) entry.words[w] = Word(key, w * 8);
    entry.hash = Hash(key);
    entry.keySize = static_cast<std::uint32_t>(key.size());
    entry.at = at;
    return entry;
}

bool SamePacked(const Entry& a, const Entry& b) {
    for (std::size_t w = 0; w < kWords; ++w) {
        if (a.words[w] != b.words[w]) return false;
    }
    return true;
}

bool PackedLess(const Entry& a, const Entry& b) {
    for (std::size_t w = 0; w < kWords; ++w) {
        if (a.words[w] != b.words[w]) return a.words[w] < b.words[w];
    }
    if (a.hash != b.hash) return a.hash < b.hash;
    if (a.keySize != b.keySize) return a.keySize < b.keySize;
    return a.at < b.at;
}

// Sorts n entries by PackedLess, which share their first `depth` packed bytes: bucketed by
// the next byte while they are many, compared once they are few. The entries are in `from`;
// the sorted ones end in `to` when into is true, else in `from`, and the other block is
// scratch. Each bucketing moves the entries once, into the other block.
void SortPacked(Entry* from, Entry* to, std::size_t n, std::size_t depth, bool into) {
    constexpr std::size_t kSmall = 64;
    while (n >= kSmall && depth < kPacked) {
        const std::size_t word = depth / 8;
        const unsigned shift = static_cast<unsigned>(56 - 8 * (depth % 8));
        const auto digit = [&](const Entry& e) { return (e.words[word] >> shift) & 0xFF; };
        std::uint32_t count[256] = {};
        for (std::size_t i = 0; i < n; ++i) ++count[digit(from[i])];
        if (count[digit(from[0])] == n) {
            ++depth;  // one byte for all: the next one decides
            continue;
        }
        std::uint32_t start[256];
        std::uint32_t next[256];
        std::uint32_t sum = 0;
        for (std::size_t b = 0; b < 256; ++b) {
            start[b] = next[b] = sum;
            sum += count[b];
        }
        for (std::size_t i = 0; i < n; ++i) to[next[digit(from[i])]++] = from[i];
        // The buckets are in `to` now: sorted there, or back into `from`.
        for (std::size_t b = 0; b < 256; ++b) {
            if (count[b] == 0) continue;
            SortPacked(to + start[b], from + start[b], count[b], depth + 1, !into);
        }
        return;
    }
    std::sort(from, from + n, PackedLess);
    if (into) std::copy(from, from + n, to);
}

// The newcomers' positions in key order, equal keys in arrival order. keyOf(i): the key of
// newcomer i.
template <class KeyOf>
std::vector<std::uint32_t> SortedOrder(std::vector<Entry>& entries, const KeyOf& keyOf) {
    const auto rest = [&](const Entry& e) {
        return keyOf(e.at).substr(std::min(kPacked, std::size_t{e.keySize}));
    };
    // First by the packed bytes, then by hash and arrival: integers only.
    {
        // Scratch of the bucketing, never read before it is written: left uninitialised.
        const std::unique_ptr<Entry[]> spare(new Entry[entries.size()]);
        SortPacked(entries.data(), spare.get(), entries.size(), 0, false);
    }
    // Each run of equal packed bytes is in its final order when all its keys are the same
    // (arrival order, as sorted); otherwise it is sorted again by the keys themselves. Two
    // keys with equal packed bytes differ only after them, or in length.
    for (auto run = entries.begin(); run != entries.end();) {
        auto next = run + 1;
        while (next != entries.end() && SamePacked(*run, *next)) ++next;
        if (next - run > 1) {
            const std::string_view first = rest(*run);
            const bool allSame = std::all_of(run + 1, next, [&](const Entry& e) {
                return e.hash == run->hash && e.keySize == run->keySize && rest(e) == first;
            });
            if (!allSame) {
                std::sort(run, next, [&](const Entry& a, const Entry& b) {
                    const int c = rest(a).compare(rest(b));
                    return c != 0 ? c < 0 : a.at < b.at;
                });
            }
        }
        run = next;
    }
    std::vector<std::uint32_t> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries) order.push_back(entry.at);
    return order;
}

// A stored text as QString::fromUtf8 reads it, except that a BOM at its start is kept:
// that is the text as it was given.
QString FromStored(std::string_view bytes) {
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB &&
        static_cast<unsigned char>(bytes[2]) == 0xBF) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                         QStringConverter::Flag::ConvertInitialBom);
        return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

ListModel::ListModel(QObject* parent) : QAbstractListModel(parent) {}

ListModel::Stored ListModel::StoreRowIn(std::string& store, std::string_view utf8, int itemData) {
    // Removals and renames keep the store under twice what the rows use, so this is some
    // two thousand million bytes in use.
    if (store.size() + utf8.size() * 4 + 1 > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many list rows");
    Stored row;
    row.at = static_cast<std::uint32_t>(store.size());
    AppendFoldedUtf8(utf8, store);
    row.foldedSize = static_cast<std::uint32_t>(store.size() - row.at - 1);
    store.append(utf8);
    row.textSize = static_cast<std::uint32_t>(utf8.size());
    row.itemData = itemData;
    return row;
}

ListModel::Stored ListModel::MakeRow(const QString& text, int itemData) {
    const QByteArray utf8 = text.toUtf8();
    return StoreRow(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                    itemData);
}

void ListModel::CompactIfWasteful() {
    // Rewritten once the unused bytes outweigh the used ones: the store stays under twice
    // its content, at a cost spread over the removals and renames that wasted it.
    if (discarded_ < 4096 || discarded_ * 2 < store_.size()) return;
    std::string packed;
    packed.reserve(store_.size() - discarded_);
    for (Stored& row : rows_) {
        const auto at = static_cast<std::uint32_t>(packed.size());
        packed.append(KeyOf(row));
        row.at = at;
    }
    store_.swap(packed);
    discarded_ = 0;
}

QString ListModel::Text(int index) const {
    return FromStored(BytesOf(rows_[static_cast<std::size_t>(index)]));
}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !Valid(index.row())) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return Text(index.row());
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
                     [this](const Stored& a, const Stored& b) { return KeyOf(a) < KeyOf(b); });
    inversions_ = 0;
    endResetModel();
    emit Reset();
}

int ListModel::InversionsAround(int index) const {
    int count = 0;
    if (index > 0 && Valid(index) && KeyOf(rows_[index - 1]) > KeyOf(rows_[index])) ++count;
    if (Valid(index) && Valid(index + 1) && KeyOf(rows_[index]) > KeyOf(rows_[index + 1])) ++count;
    return count;
}

void ListModel::CountAllInversions() {
    inversions_ = 0;
    for (std::size_t i = 1; i < rows_.size(); ++i) {
        if (KeyOf(rows_[i - 1]) > KeyOf(rows_[i])) ++inversions_;
    }
}

// After the rows equal to it, so that rows of equal text keep their arrival order.
int ListModel::SortedPlace(std::string_view key) const {
    if (Ordered()) {
        auto place = std::upper_bound(
            rows_.begin(), rows_.end(), key,
            [this](std::string_view k, const Stored& row) { return k < KeyOf(row); });
        return static_cast<int>(place - rows_.begin());
    }
    for (int i = 0; i < Count(); ++i) {
        if (KeyOf(rows_[static_cast<std::size_t>(i)]) > key) return i;
    }
    return Count();
}

int ListModel::Insert(const QString& text, int index, int itemData) {
    Stored row = MakeRow(text, itemData);
    int place;
    if (index < 0 || index > Count()) {
        place = sorted_ ? SortedPlace(KeyOf(row)) : Count();
    } else {
        place = index;
    }
    if (sorted_ && place > 0 && place < Count() &&
        KeyOf(rows_[static_cast<std::size_t>(place - 1)]) >
            KeyOf(rows_[static_cast<std::size_t>(place)])) {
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
    ListRows rows;
    std::size_t units = 0;
    for (const auto& row : incoming) units += static_cast<std::size_t>(row.first.size());
    rows.Reserve(incoming.size(), units * 2);
    for (const auto& [text, itemData] : incoming) rows.Add(text, itemData);
    return InsertMany(rows, follow);
}

int ListModel::InsertMany(const ListRows& incoming, int* follow) {
    if (incoming.Empty()) return -1;
    const std::size_t count = incoming.Count();
    const std::size_t lastIncoming = count - 1;
    if (count > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many list rows");

    // Every newcomer's key and text into the store, which is sized once: a key's folded
    // part takes at most three bytes a byte of text while it is made, and its separator.
    if (store_.size() + incoming.Bytes() * 4 + count > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many list rows");
    store_.reserve(store_.size() + incoming.Bytes() * 4 + count);
    std::vector<Stored> made;
    made.reserve(count);
    // A sorted list's sort entries are made while each key is at hand.
    std::vector<Entry> entries;
    if (sorted_) entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        made.push_back(StoreRow(incoming.Text(i), incoming.ItemData(i)));
        if (sorted_)
            entries.push_back(MakeEntry(KeyOf(made.back()), static_cast<std::uint32_t>(i)));
    }

    beginResetModel();
    int lastPlace = -1;
    if (!sorted_) {
        lastPlace = Count() + static_cast<int>(lastIncoming);
        if (rows_.empty()) {
            rows_.swap(made);
        } else {
            rows_.insert(rows_.end(), made.begin(), made.end());
        }
    } else {
        const std::vector<std::uint32_t> order =
            SortedOrder(entries, [&](std::uint32_t i) { return KeyOf(made[i]); });
        entries = {};
        if (rows_.empty()) {
            // A load into an empty list, the common case: the rows go straight to their places.
            rows_.reserve(count);
            for (const std::uint32_t i : order) {
                if (i == lastIncoming) lastPlace = static_cast<int>(rows_.size());
                rows_.push_back(made[i]);
            }
        } else {
            if (!Ordered()) {
                // Rows renamed in place go back to their order first; the followed row with
                // them.
                std::vector<std::size_t> old(rows_.size());
                std::iota(old.begin(), old.end(), std::size_t{0});
                std::stable_sort(old.begin(), old.end(), [this](std::size_t a, std::size_t b) {
                    return KeyOf(rows_[a]) < KeyOf(rows_[b]);
                });
                std::vector<Stored> sortedRows;
                sortedRows.reserve(rows_.size());
                const int before = follow ? *follow : -1;
                for (std::size_t at = 0; at < old.size(); ++at) {
                    if (follow && static_cast<int>(old[at]) == before)
                        *follow = static_cast<int>(at);
                    sortedRows.push_back(rows_[old[at]]);
                }
                rows_.swap(sortedRows);
            }
            // The newcomers go after the rows already there that equal them.
            std::vector<Stored> merged;
            merged.reserve(rows_.size() + count);
            std::size_t i = 0, j = 0;
            const int followed = follow ? *follow : -1;
            lastPlace = -1;
            while (i < rows_.size() || j < order.size()) {
                const bool takeOld =
                    j == order.size() ||
                    (i < rows_.size() && !(KeyOf(made[order[j]]) < KeyOf(rows_[i])));
                if (takeOld) {
                    if (static_cast<int>(i) == followed && follow)
                        *follow = static_cast<int>(merged.size());
                    merged.push_back(rows_[i++]);
                } else {
                    if (order[j] == lastIncoming) lastPlace = static_cast<int>(merged.size());
                    merged.push_back(made[order[j++]]);
                }
            }
            rows_.swap(merged);
        }
        inversions_ = 0;
    }
    endResetModel();
    emit Reset();
    return lastPlace;
}

struct SortedRows::Impl {
    std::string store;
    std::vector<ListModel::Stored> rows;  // in the list's order
    int lastPlace = -1;                   // where the last row given went
};

SortedRows::SortedRows() = default;
SortedRows::SortedRows(SortedRows&&) noexcept = default;
SortedRows& SortedRows::operator=(SortedRows&&) noexcept = default;
SortedRows::~SortedRows() = default;

SortedRows::SortedRows(const ListRows& incoming) : impl_(std::make_unique<Impl>()) {
    // What InsertMany does for a sorted list that is empty, without the model.
    const std::size_t count = incoming.Count();
    if (count == 0) return;
    if (count > std::numeric_limits<std::uint32_t>::max() ||
        incoming.Bytes() * 4 + count > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many list rows");
    std::string& store = impl_->store;
    store.reserve(incoming.Bytes() * 4 + count);
    std::vector<ListModel::Stored> made;
    made.reserve(count);
    std::vector<Entry> entries;
    entries.reserve(count);
    const auto keyOf = [&](const ListModel::Stored& row) {
        return std::string_view(store.data() + row.at, row.KeySize());
    };
    for (std::size_t i = 0; i < count; ++i) {
        made.push_back(ListModel::StoreRowIn(store, incoming.Text(i), incoming.ItemData(i)));
        entries.push_back(MakeEntry(keyOf(made.back()), static_cast<std::uint32_t>(i)));
    }
    const std::vector<std::uint32_t> order =
        SortedOrder(entries, [&](std::uint32_t i) { return keyOf(made[i]); });
    entries = {};
    impl_->rows.reserve(count);
    for (const std::uint32_t i : order) {
        if (i == count - 1) impl_->lastPlace = static_cast<int>(impl_->rows.size());
        impl_->rows.push_back(made[i]);
    }
}

SortedRows SortedRows::Merge(std::vector<SortedRows>&& parts) {
    SortedRows merged;
    merged.impl_ = std::make_unique<Impl>();
    std::size_t rows = 0;
    std::size_t bytes = 0;
    int lastPart = -1;  // the part of the last row given
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (parts[p].Count() == 0) continue;
        rows += parts[p].impl_->rows.size();
        bytes += parts[p].impl_->store.size();
        lastPart = static_cast<int>(p);
    }
    if (rows == 0) return merged;
    if (bytes > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many list rows");
    std::string& store = merged.impl_->store;
    store.reserve(bytes);
    merged.impl_->rows.reserve(rows);
    const auto keyOf = [](const Impl& part, const ListModel::Stored& row) {
        return std::string_view(part.store.data() + row.at, row.KeySize());
    };
    std::vector<std::size_t> next(parts.size(), 0);
    for (std::size_t made = 0; made < rows; ++made) {
        // The least key at the parts' heads; of equal keys the earlier part's, as one stable
        // sort of the whole load keeps them.
        std::size_t from = parts.size();
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (parts[p].Count() == 0 || next[p] == parts[p].impl_->rows.size()) continue;
            if (from == parts.size() ||
                keyOf(*parts[p].impl_, parts[p].impl_->rows[next[p]]) <
                    keyOf(*parts[from].impl_, parts[from].impl_->rows[next[from]]))
                from = p;
        }
        const Impl& part = *parts[from].impl_;
        ListModel::Stored row = part.rows[next[from]];
        if (static_cast<int>(from) == lastPart && static_cast<int>(next[from]) == part.lastPlace)
            merged.impl_->lastPlace = static_cast<int>(made);
        ++next[from];
        const std::string_view key = keyOf(part, row);
        row.at = static_cast<std::uint32_t>(store.size());
        store.append(key);
        merged.impl_->rows.push_back(row);
    }
    parts.clear();
    return merged;
}

std::size_t SortedRows::Count() const { return impl_ ? impl_->rows.size() : 0; }

bool ListModel::CanTake(const SortedRows&) const { return sorted_ && rows_.empty(); }

int ListModel::Take(SortedRows& taken) {
    if (!CanTake(taken)) throw std::logic_error("rows made ready for a sorted, empty list");
    if (taken.Count() == 0) return -1;
    beginResetModel();
    rows_.swap(taken.impl_->rows);
    store_.swap(taken.impl_->store);
    discarded_ = 0;
    inversions_ = 0;
    endResetModel();
    const int lastPlace = taken.impl_->lastPlace;
    taken.impl_.reset();
    emit Reset();
    return lastPlace;
}

void ListModel::Remove(int index) {
    if (!Valid(index)) return;
    if (sorted_) inversions_ -= InversionsAround(index);
    beginRemoveRows(QModelIndex(), index, index);
    Discard(rows_[static_cast<std::size_t>(index)]);
    rows_.erase(rows_.begin() + index);
    endRemoveRows();
    if (sorted_ && index > 0 && index < Count() &&
        KeyOf(rows_[static_cast<std::size_t>(index - 1)]) >
            KeyOf(rows_[static_cast<std::size_t>(index)])) {
        ++inversions_;
    }
    CompactIfWasteful();
    emit RowRemoved(index);
}

void ListModel::Clear() {
    beginResetModel();
    std::vector<Stored>().swap(rows_);
    std::string().swap(store_);
    discarded_ = 0;
    inversions_ = 0;
    endResetModel();
    emit Reset();
}

void ListModel::SetText(int index, const QString& text) {
    if (!Valid(index)) return;
    if (sorted_) inversions_ -= InversionsAround(index);
    Stored fresh = MakeRow(text, rows_[static_cast<std::size_t>(index)].itemData);
    Stored& row = rows_[static_cast<std::size_t>(index)];
    Discard(row);
    row = std::move(fresh);
    if (sorted_) inversions_ += InversionsAround(index);
    CompactIfWasteful();
    const QModelIndex changed = createIndex(index, 0);
    emit dataChanged(changed, changed);
}

int ListModel::Resort(int index, const QString& text) {
    if (!Valid(index)) return index;
    if (!sorted_) {
        SetText(index, text);
        return index;
    }
    Stored row = MakeRow(text, rows_[static_cast<std::size_t>(index)].itemData);
    Discard(rows_[static_cast<std::size_t>(index)]);
    // Its place among the other rows.
    Stored old = rows_[static_cast<std::size_t>(index)];
    rows_.erase(rows_.begin() + index);
    CountAllInversions();
    const int place = SortedPlace(KeyOf(row));
    rows_.insert(rows_.begin() + index, std::move(old));
    if (place == index) {
        rows_[static_cast<std::size_t>(index)] = std::move(row);
        CountAllInversions();
        CompactIfWasteful();
        const QModelIndex changed = createIndex(index, 0);
        emit dataChanged(changed, changed);
        return index;
    }
    beginMoveRows(QModelIndex(), index, index, QModelIndex(), place > index ? place + 1 : place);
    rows_.erase(rows_.begin() + index);
    rows_.insert(rows_.begin() + place, std::move(row));
    endMoveRows();
    CountAllInversions();
    CompactIfWasteful();
    emit RowMoved(index, place);
    return place;
}

void ListModel::SetItemData(int index, int value) {
    if (Valid(index)) rows_[static_cast<std::size_t>(index)].itemData = value;
}

int ListModel::FindFirstAtOrAfter(const QString& text) const {
    const std::string probe = SearchKey(text);
    if (sorted_ && Ordered()) {
        auto found = std::lower_bound(
            rows_.begin(), rows_.end(), std::string_view(probe),
            [this](const Stored& row, std::string_view k) { return KeyOf(row) < k; });
        return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
    }
    for (int i = 0; i < Count(); ++i) {
        if (!(KeyOf(rows_[static_cast<std::size_t>(i)]) < probe)) return i;
    }
    return -1;
}

int ListModel::FindExact(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    if (sorted_ && Ordered()) {
        std::string key;
        AppendFoldedUtf8(bytes, key);
        key.append(bytes);
        auto found = std::lower_bound(
            rows_.begin(), rows_.end(), std::string_view(key),
            [this](const Stored& row, std::string_view k) { return KeyOf(row) < k; });
        return found != rows_.end() && KeyOf(*found) == key
                   ? static_cast<int>(found - rows_.begin())
                   : -1;
    }
    for (int i = 0; i < Count(); ++i) {
        if (BytesOf(rows_[static_cast<std::size_t>(i)]) == bytes) return i;
    }
    return -1;
}

}  // namespace forms
