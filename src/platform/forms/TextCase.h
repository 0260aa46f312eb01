#pragma once
// Upper-casing of typed characters: Spanish letters included (ñ -> Ñ, á -> Á, ü -> Ü);
// characters without a case, Backspace (8) and Enter (13) come back unchanged.

#include <QString>

namespace forms {

// keyAscii as KeyPress gives it (a character code); returns the capital's code.
int UpperChar(int keyAscii);

QString UpperText(const QString& text);

}  // namespace forms
