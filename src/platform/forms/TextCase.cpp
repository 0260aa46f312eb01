#include "forms/TextCase.h"

namespace forms {

namespace {

char16_t Upper(char16_t code) {
    if (code < u'a') return code;
    if (code <= u'z') return static_cast<char16_t>(code - 32);
    if (QChar::isSurrogate(code)) return code;
    const char16_t upper = QChar(code).toUpper().unicode();
    // An 8-bit character keeps an 8-bit capital: µ has none there, ÿ has Ÿ.
    if (code < 0x100 && upper >= 0x100 && upper != 0x0178) return code;
    return upper;
}

}  // namespace

int UpperChar(int keyAscii) {
    if (keyAscii <= 0 || keyAscii > 0xFFFF) return keyAscii;
    return Upper(static_cast<char16_t>(keyAscii));
}

QString UpperText(const QString& text) {
    QString out = text;
    char16_t* data = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < out.size(); ++i) data[i] = Upper(data[i]);
    return out;
}

}  // namespace forms
