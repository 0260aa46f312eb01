#pragma once
// Rows for a sorted list made ready before the list needs them, on any thread: each row's
// key computed and the rows put in the list's order once (no object of the toolkit's is
// touched). A sorted, empty list then takes them whole (ListControl::TakeRows) and holds
// what AddItems(rows) would have given it: the same rows, in the same order, the same
// NewIndex.

#include <cstddef>
#include <memory>

namespace forms {

class ListRows;

class SortedRows {
  public:
    SortedRows();
    explicit SortedRows(const ListRows& rows);
    SortedRows(SortedRows&&) noexcept;
    SortedRows& operator=(SortedRows&&) noexcept;
    ~SortedRows();

    // The rows still held (none once a list took them).
    std::size_t Count() const;

  private:
    friend class ListModel;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace forms
