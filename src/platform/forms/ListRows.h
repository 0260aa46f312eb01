#pragma once
// Rows for a list's bulk load, their texts in UTF-8 end to end in one block: a loader of
// many thousand rows builds no string of its own per row. It appends a row's text to
// Texts() (valid UTF-8, as the engine layer gives it) and ends the row with its datum.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class ListRows {
  public:
    // Room for `rows` rows of `bytes` bytes of text in all, taken once.
    void Reserve(std::size_t rows, std::size_t bytes);
    // Where the text of the row under way is appended.
    std::string& Texts() { return texts_; }
    // Ends the row under way: its text is what Texts() gained since the row before.
    void EndRow(int itemData);
    // A whole row from a QString.
    void Add(const QString& text, int itemData);

    std::size_t Count() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    std::size_t Bytes() const { return texts_.size(); }
    std::string_view Text(std::size_t row) const;
    int ItemData(std::size_t row) const { return rows_[row].itemData; }

  private:
    struct Row {
        std::uint32_t end;  // where its text ends in texts_
        int itemData;
    };
    std::string texts_;
    std::vector<Row> rows_;
};

}  // namespace forms
