#pragma once
// Texts that an engine or a query could take for something else (quotes, LIKE and glob
// wildcards, brackets, backslashes, control characters, characters outside the basic
// plane, a very long text), each with what it would also match if it were taken as a
// pattern.

#include <QString>

#include <ostream>
#include <vector>

namespace testsupport {

struct Hostil {
    const char* nombre;
    QString texto;
    QString parecido;  // what the text would also find if it were taken as a pattern
};

inline void PrintTo(const Hostil& h, std::ostream* os) { *os << h.nombre; }

inline const std::vector<Hostil> kHostiles = {
    {"Comillas", QStringLiteral("O'Brien \"el\" ''"), QStringLiteral("O")},
    {"Porcentaje", QStringLiteral("100%"), QStringLiteral("1000")},
    {"Subrayado", QStringLiteral("a_b"), QStringLiteral("axb")},
    {"Asterisco", QStringLiteral("*.*"), QStringLiteral("a.b")},
    {"Corchetes", QStringLiteral("[abc]"), QStringLiteral("a")},
    {"Barras", QStringLiteral("C:\\ruta\\n\\%"), QStringLiteral("C:\\ruta\\n\\x")},
    {"Control", QStringLiteral("a\tb") + QChar(0x01) + QChar(0x7f) + QStringLiteral("c"),
     QStringLiteral("a b c")},
    {"Emoji", QStringLiteral("perro 🐶 gato 🐱"), QStringLiteral("perro ? gato ?")},
    {"DiezMil", QString(10000, QLatin1Char('z')), QString(9999, QLatin1Char('z'))},
};

}  // namespace testsupport
