#pragma once
// The one order of every sorted list and every type-ahead: Spanish order without regard to
// case or accents (Ñ after N and before O; Á with A, Ü with U, Ç with C), the character
// codes breaking ties so that the order is total and stable. A row's key is computed once,
// from a small fold table; comparing two keys is a byte comparison.

#include <QString>

#include <string>
#include <string_view>

namespace forms {

// The full key: the folded weights, a separator, then the character codes.
// Two texts have equal keys only when they are equal.
std::string SortKey(const QString& text);
// The same key, written into a buffer the caller keeps from call to call (so that keys for
// many rows cost no allocation each); valid until the buffer's next use.
std::string_view SortKey(const QString& text, std::string& buffer);

// The folded part of the key of a UTF-8 text and the separator, appended to out. Followed
// by the text's own bytes it is the text's key: for valid UTF-8, the bytes of
// SortKey(QString::fromUtf8(text)). A list loads rows straight from the engine's UTF-8 so.
void AppendFoldedUtf8(std::string_view text, std::string& out);

// The folded part alone followed by the separator: the probe of a type-ahead. Every text
// whose folded weights are at or after the probe's has SortKey(text) >= SearchKey(probe).
std::string SearchKey(const QString& text);

// <0, 0, >0.
int CompareKeys(const std::string& a, const std::string& b);

// Compares two texts in the list order (computes both keys: use keys for many rows).
int CompareText(const QString& a, const QString& b);

// Whether two texts are equal without regard to case and accents (Ñ still differs from N).
bool SameFolded(const QString& a, const QString& b);

}  // namespace forms
