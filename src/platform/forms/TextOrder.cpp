#include "forms/TextOrder.h"

#include <algorithm>
#include <array>

namespace forms {

namespace {

// Weights, one byte each for what lists hold: 0 separates the folded part from the codes;
// symbols and digits keep their ASCII codes (below the letters); the letters A..Z take
// 0x80.. with Ñ between N and O; any other character comes after them all as 0xFF and its
// code in two bytes. A byte comparison of keys then follows the weights.
constexpr unsigned kLetterBase = 0x80;
constexpr unsigned kOther = 0x10000;

unsigned LetterWeight(char16_t capital) {
    const unsigned rank = static_cast<unsigned>(capital - u'A');
    return kLetterBase + rank + (capital > u'N' ? 1 : 0);
}

constexpr unsigned kEnye = kLetterBase + (u'N' - u'A') + 1;

unsigned WeightOf(char16_t code) {
    const QChar c(code);
    if (code == u'Ñ' || code == u'ñ') return kEnye;
    if (code >= u'a' && code <= u'z') return LetterWeight(static_cast<char16_t>(code - 32));
    if (code >= u'A' && code <= u'Z') return LetterWeight(code);
    if (code < 0x80) return code == 0 ? 1u : code;
    if (c.isLetter() && c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (!parts.isEmpty()) {
            const char16_t base = QChar(parts.at(0)).toUpper().unicode();
            if (base >= u'A' && base <= u'Z') {
                // A composed N with tilde is still Ñ.
                if (base == u'N' && parts.size() > 1 && parts.at(1).unicode() == 0x0303)
                    return kEnye;
                return LetterWeight(base);
            }
        }
    }
    if (code == u'ß') return LetterWeight(u'S');
    return kOther + code;
}

const std::array<unsigned, 256>& Latin1Table() {
    static const std::array<unsigned, 256> table = [] {
        std::array<unsigned, 256> t{};
        for (unsigned code = 0; code < 256; ++code) t[code] = WeightOf(static_cast<char16_t>(code));
        return t;
    }();
    return table;
}

char* PutWeight(char* out, unsigned weight) {
    if (weight < kOther) {
        *out++ = static_cast<char>(weight);
    } else {
        const unsigned code = weight - kOther;
        *out++ = static_cast<char>(0xFF);
        *out++ = static_cast<char>(code >> 8);
        *out++ = static_cast<char>(code & 0xFF);
    }
    return out;
}

// Room for the worst case: three bytes a character for each part, and the separator.
char* PutFolded(char* out, const char16_t* data, qsizetype size) {
    const auto& table = Latin1Table();
    char* const start = out;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t code = data[i];
        if (code < 0x80) {
            *out++ = static_cast<char>(table[code]);  // one byte each
            continue;
        }
        if (code >= 0x0300 && code <= 0x036F) {
            // A combining accent folds away; a tilde after N makes it Ñ.
            if (code == 0x0303 && out > start && i > 0 &&
                (data[i - 1] == u'N' || data[i - 1] == u'n')) {
                out[-1] = static_cast<char>(kEnye);
            }
            continue;
        }
        out = PutWeight(out, code < 256 ? table[code] : WeightOf(code));
    }
    *out++ = 0;
    return out;
}

// The codes themselves, in UTF-8, whose byte order is the order of the code points.
char* PutCodes(char* out, const char16_t* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        unsigned code = data[i];
        if (code < 0x80) {
            *out++ = static_cast<char>(code);
            continue;
        }
        if (QChar::isHighSurrogate(code) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
            code = QChar::surrogateToUcs4(static_cast<char16_t>(code), data[++i]);
        }
        if (code < 0x80) {
            *out++ = static_cast<char>(code);
        } else if (code < 0x800) {
            *out++ = static_cast<char>(0xC0 | (code >> 6));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (code >> 12));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// One character of UTF-8 at p (p < end), advancing p; a byte that starts no well-formed
// character reads as U+FFFD, as Qt's decoder reads it.
char32_t NextUtf8(const unsigned char*& p, const unsigned char* end) {
    const unsigned char b = *p;
    int extra;
    char32_t code;
    char32_t least;
    if (b >= 0xC2 && b <= 0xDF) {
        extra = 1;
        code = b & 0x1F;
        least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        extra = 2;
        code = b & 0x0F;
        least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        extra = 3;
        code = b & 0x07;
        least = 0x10000;
    } else {
        ++p;
        return 0xFFFD;
    }
    if (end - p <= extra) {
        ++p;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            ++p;
            return 0xFFFD;
        }
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++p;
        return 0xFFFD;
    }
    p += extra + 1;
    return code;
}

// The folded part of a UTF-8 text and the separator, written at out, which has room for
// three bytes a byte of text and one; returns the end.
char* PutFoldedUtf8(std::string_view text, char* const out) {
    const auto& table = Latin1Table();
    char* o = out;
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* const end = p + text.size();
    // The UTF-16 unit before, as the QString key sees it.
    char32_t previous = 0;
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *o++ = static_cast<char>(table[b]);
            previous = b;
            ++p;
            continue;
        }
        const char32_t code = NextUtf8(p, end);
        if (code >= 0x10000) {
            // Outside the BMP: the weights of its two UTF-16 units.
            const auto high = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            const auto low = static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
            o = PutWeight(o, WeightOf(high));
            o = PutWeight(o, WeightOf(low));
            previous = low;
            continue;
        }
        if (code >= 0x0300 && code <= 0x036F) {
            if (code == 0x0303 && o > out && (previous == u'N' || previous == u'n'))
                o[-1] = static_cast<char>(kEnye);
            previous = code;
            continue;
        }
        o = PutWeight(o, code < 256 ? table[code] : WeightOf(static_cast<char16_t>(code)));
        previous = code;
    }
    *o++ = 0;
    return o;
}

}  // namespace

void AppendFoldedUtf8(std::string_view text, std::string& out) {
    // Made in a buffer kept from call to call (a bulk load makes one key a row), then copied.
    thread_local std::string scratch;
    const std::size_t room = text.size() * 3 + 1;
    if (scratch.size() < room) scratch.resize(std::max<std::size_t>(room * 2, 256));
    const char* end = PutFoldedUtf8(text, scratch.data());
    out.append(scratch.data(), static_cast<std::size_t>(end - scratch.data()));
}

std::string_view SortKey(const QString& text, std::string& buffer) {
    const auto* data = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    const std::size_t room = static_cast<std::size_t>(size) * 6 + 1;
    // Only ever grown, so that a buffer kept between rows is not cleared for each.
    if (buffer.size() < room) buffer.resize(std::max(room, buffer.size() * 2));
    char* out = PutFolded(buffer.data(), data, size);
    out = PutCodes(out, data, size);
    return std::string_view(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
}

std::string SortKey(const QString& text) {
    // Built in a scratch buffer, so that the key itself takes only the room it needs.
    thread_local std::string scratch;
    return std::string(SortKey(text, scratch));
}

std::string SearchKey(const QString& text) {
    const auto* data = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    thread_local std::string scratch;
    scratch.resize(static_cast<std::size_t>(size) * 3 + 1);
    char* out = PutFolded(scratch.data(), data, size);
    return std::string(scratch.data(), out);
}

int CompareKeys(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareText(const QString& a, const QString& b) { return CompareKeys(SortKey(a), SortKey(b)); }

bool SameFolded(const QString& a, const QString& b) { return SearchKey(a) == SearchKey(b); }

}  // namespace forms
