#pragma once
// Rows for a sorted list made ready before the list needs them, on any thread: each row's
// key computed and the rows put in the list's order once (no object of the toolkit's is
// touched). A sorted, empty list then takes them whole (ListControl::TakeRows) and holds
// what AddItems(rows) would have given it: the same rows, in the same order, the same
// NewIndex.

#include <cstddef>
#include <memory>
#include <vector>

namespace forms {

class ListRows;

class SortedRows {
  public:
    SortedRows();
    explicit SortedRows(const ListRows& rows);
    SortedRows(SortedRows&&) noexcept;
    SortedRows& operator=(SortedRows&&) noexcept;
    ~SortedRows();

    // The rows of parts made ready apart (on threads of their own) from consecutive pieces
    // of one load, in the order of the pieces: the same as made from the whole load at once.
    static SortedRows Merge(std::vector<SortedRows>&& parts);

    // The rows still held (none once a list took them).
    std::size_t Count() const;

  private:
    friend class ListModel;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace forms
