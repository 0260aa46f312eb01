/*
 * Keeps row texts end to end in one UTF-8 block and records just where each row ends, so a row
 * starts at the end of the one before.
 */
#include "forms/ListRows.h"

#include <QStringEncoder>

#include <limits>
#include <stdexcept>

namespace forms {

void ListRows::Reserve(std::size_t rows, std::size_t bytes) {
    rows_.reserve(rows);
    texts_.reserve(bytes);
}

void ListRows::EndRow(int itemData) {
    if (texts_.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many list rows");
    rows_.push_back(Row{static_cast<std::uint32_t>(texts_.size()), itemData});
}

void ListRows::Add(const QString& text, int itemData) {
    // Encoded straight into the block, as QString::toUtf8 encodes it: no string of its own.
    const std::size_t before = texts_.size();
    // Three bytes per UTF-16 unit is the most UTF-8 needs; "é" takes three here and the second
    // resize gives one back.
    texts_.resize(before + static_cast<std::size_t>(text.size()) * 3);
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    char* const start = texts_.data() + before;
    const char* const end = encoder.appendToBuffer(start, text);
    texts_.resize(before + static_cast<std::size_t>(end - start));
    EndRow(itemData);
}

std::string_view ListRows::Text(std::size_t row) const {
    // With ends 3, 3 and 8, row 1 is empty and row 2 is bytes 3 to 7.
    const std::size_t start = row == 0 ? 0 : rows_[row - 1].end;
    return std::string_view(texts_.data() + start, rows_[row].end - start);
}

}  // namespace forms
