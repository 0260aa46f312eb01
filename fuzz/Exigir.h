#pragma once
// What a fuzz target demands of the code it drives: a broken demand prints what was wrong
// and aborts, so that libFuzzer keeps the input that broke it.

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Exigir(bool cumplido, const QString& que) {
    if (cumplido) return;
    std::fprintf(stderr, "Exigido y no cumplido: %s\n", qUtf8Printable(que));
    std::abort();
}

}  // namespace fuzz
