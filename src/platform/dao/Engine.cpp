#include "dao/detail/Engine.h"

#include <QChar>
#include <QVarLengthArray>

#ifdef QUELVAR_SQLITE_EXTENSION
// Built as a loadable extension of the stock sqlite3 tool: the engine's routines come
// from the program that loads it.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1
#else
#include <sqlite3.h>
#endif

#include <cstdint>

namespace dao {

namespace {

// Decodes one UTF-8 character at p (p < end). A malformed byte stands for itself, mapped
// above the Unicode range, so that broken text still compares in a fixed, total order.
char32_t NextChar(const unsigned char*& p, const unsigned char* end) {
    const unsigned char b = *p;
    if (b < 0x80) {
        ++p;
        return b;
    }
    int extra = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
    } else {
        ++p;
        return 0x110000u + b;
    }
    if (end - p <= extra) {
        ++p;
        return 0x110000u + b;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            ++p;
            return 0x110000u + b;
        }
        c = (c << 6) | (p[i] & 0x3F);
    }
    p += extra + 1;
    return c;
}

char32_t Fold(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c > 0x10FFFF) return c;
    return QChar::toCaseFolded(c);
}

// The ES collation: character by character after Unicode case folding. Accents are not
// folded, so "a" and "á" stay apart, while "Ñ" and "ñ" are one letter.
int CompareEs(void*, int lenA, const void* a, int lenB, const void* b) {
    auto pa = static_cast<const unsigned char*>(a);
    auto pb = static_cast<const unsigned char*>(b);
    const unsigned char* ea = pa + lenA;
    const unsigned char* eb = pb + lenB;
    while (pa < ea && pb < eb) {
        const unsigned char ca = *pa;
        const unsigned char cb = *pb;
        if (ca < 0x80 && cb < 0x80) {
            // Plain ASCII is by far the commonest case in names and codes.
            const unsigned char la = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
            const unsigned char lb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
            if (la != lb) return la < lb ? -1 : 1;
            ++pa;
            ++pb;
            continue;
        }
        const char32_t fa = Fold(NextChar(pa, ea));
        const char32_t fb = Fold(NextChar(pb, eb));
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    if (pa < ea) return 1;
    if (pb < eb) return -1;
    return 0;
}

using Chars = QVarLengthArray<char32_t, 128>;

void Decode(const unsigned char* text, int len, Chars& out) {
    const unsigned char* end = text + len;
    while (text < end) out.append(Fold(NextChar(text, end)));
}

struct PatternChar {
    enum Kind : std::uint8_t { Literal, One, Any } kind;
    char32_t c;
};

bool Match(const QVarLengthArray<PatternChar, 128>& pat, const Chars& s) {
    qsizetype p = 0, i = 0, starP = -1, starI = 0;
    while (i < s.size()) {
        if (p < pat.size() && pat[p].kind == PatternChar::Any) {
            starP = ++p;
            starI = i;
        } else if (p < pat.size() && (pat[p].kind == PatternChar::One || pat[p].c == s[i])) {
            ++p;
            ++i;
        } else if (starP >= 0) {
            p = starP;
            i = ++starI;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p].kind == PatternChar::Any) ++p;
    return p == pat.size();
}

// like(pattern, text[, escape]), which is what SQL's "text LIKE pattern" calls.
void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    char32_t escape = 0;
    bool hasEscape = false;
    if (argc == 3) {
        Chars e;
        Decode(sqlite3_value_text(argv[2]), sqlite3_value_bytes(argv[2]), e);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
        hasEscape = true;
    }
    Chars rawPattern, text;
    Decode(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), rawPattern);
    Decode(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]), text);

    QVarLengthArray<PatternChar, 128> pattern;
    for (qsizetype i = 0; i < rawPattern.size(); ++i) {
        const char32_t c = rawPattern[i];
        if (hasEscape && c == escape && i + 1 < rawPattern.size()) {
            pattern.append({PatternChar::Literal, rawPattern[++i]});
        } else if (c == '%') {
            // Runs of % match like one.
            if (pattern.isEmpty() || pattern.back().kind != PatternChar::Any)
                pattern.append({PatternChar::Any, 0});
        } else if (c == '_') {
            pattern.append({PatternChar::One, 0});
        } else {
            pattern.append({PatternChar::Literal, c});
        }
    }
    sqlite3_result_int(ctx, Match(pattern, text) ? 1 : 0);
}

}  // namespace

void RegisterEngineFunctions(sqlite3* db) {
    sqlite3_create_collation_v2(db, "ES", SQLITE_UTF8, nullptr, &CompareEs, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "like", 2, flags, nullptr, &LikeFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "like", 3, flags, nullptr, &LikeFunction, nullptr, nullptr,
                               nullptr);
}

}  // namespace dao

#ifdef QUELVAR_SQLITE_EXTENSION
// The entry point that ".load quelvar_es" looks for.
extern "C" __attribute__((visibility("default"))) int sqlite3_quelvares_init(
    sqlite3* db, char**, const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    dao::RegisterEngineFunctions(db);
    return SQLITE_OK;
}
#endif
