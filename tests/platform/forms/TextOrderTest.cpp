// The one list order and the upper-casing of typed characters.
#include "forms/TextCase.h"
#include "forms/TextOrder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The two texts are UTF-8 bytes, which the test turns into QStrings. The reason is printed with a
// failed check, so that the broken rule can be read without decoding the pair.
struct OrderCase {
    const char* before;
    const char* after;
    const char* why;
};

class TextOrderPairs : public ::testing::TestWithParam<OrderCase> {};

// Three checks hold the two ways of ordering together: CompareText must answer with opposite signs
// when its arguments are swapped, and the keys compared with a plain < must agree with it. A
// change to one without the other fails here.
TEST_P(TextOrderPairs, FirstSortsBeforeSecond) {
    const QString a = QString::fromUtf8(GetParam().before);
    const QString b = QString::fromUtf8(GetParam().after);
    EXPECT_LT(forms::CompareText(a, b), 0) << GetParam().why;
    EXPECT_GT(forms::CompareText(b, a), 0) << GetParam().why;
    EXPECT_LT(forms::SortKey(a), forms::SortKey(b)) << GetParam().why;
}

// The literal of the decomposed Ñ is split in two because the A after \x83 is itself a hexadecimal
// digit and would be taken into the escape. PENZ is its partner because a tilde that was ignored
// would leave PENA, which sorts before PENZ and fails the case.
INSTANTIATE_TEST_SUITE_P(
    Spanish, TextOrderPairs,
    ::testing::Values(
        OrderCase{"NUÑEZ", "NUO", "Ñ comes after N..."},
        OrderCase{"NUNEZ", "NUÑEZ", "...and N before Ñ"}, OrderCase{"ÑU", "OSO", "Ñ before O"},
        OrderCase{"MUÑOZ", "NADAL", "a word with Ñ stays among the M"},
        OrderCase{"ÁVILA", "BLANCO", "an accented capital sorts with its letter"},
        OrderCase{"ávila", "BLANCO", "an accented small letter too"},
        OrderCase{"GÜELL", "GUZMAN", "Ü sorts as U"}, OrderCase{"CORDOBA", "ÇZ", "Ç sorts as C"},
        OrderCase{"alonso", "BLANCO", "case does not decide before the letters do"},
        OrderCase{"AVILA", "ÁVILA", "a tie on letters: the plain letter first"},
        OrderCase{"ANA", "Ana", "a tie on letters: capitals first"},
        OrderCase{"GARCIA", "GARCIA LOPEZ", "a prefix first"},
        OrderCase{"GARCIA LOPEZ, ANA", "GARCIA, ANA", "blank before comma, as their codes"},
        OrderCase{"2 PERROS", "ALONSO", "digits before letters"},
        OrderCase{"", "A", "empty text first"},
        OrderCase{"PENZ",
                  "PEN\xCC\x83"
                  "A",
                  "a decomposed Ñ still sorts as Ñ"},
        OrderCase{"GÜELL", "GUERRA", "Ü is U, so L before R decides"}));

// SameFolded looks past case and accents, yet keeps Ñ and N apart. The sort key is stricter: texts
// that fold alike still get different keys, which leaves no ties between different texts.
TEST(TextOrder, EqualTextsOnlyHaveEqualKeys) {
    EXPECT_EQ(forms::SortKey(QStringLiteral("Peña")), forms::SortKey(QStringLiteral("Peña")));
    EXPECT_NE(forms::SortKey(QStringLiteral("PEÑA")), forms::SortKey(QStringLiteral("Peña")));
    EXPECT_TRUE(forms::SameFolded(QStringLiteral("PEÑA"), QStringLiteral("peña")));
    EXPECT_TRUE(forms::SameFolded(QStringLiteral("ÁVILA"), QStringLiteral("avila")));
    EXPECT_FALSE(forms::SameFolded(QStringLiteral("PEÑA"), QStringLiteral("PENA")));
}

TEST(TextOrder, SortingByKeysGivesOneTotalOrder) {
    QStringList names = {QStringLiteral("ÑANDU"),   QStringLiteral("nuñez"),
                         QStringLiteral("Núñez"),   QStringLiteral("NUÑEZ"),
                         QStringLiteral("NUNEZ"),   QStringLiteral("OCA"),
                         QStringLiteral("ñandú"),   QStringLiteral("Nadal"),
                         QStringLiteral("ÁLVAREZ"), QStringLiteral("alvarez")};
    // Names that fold alike are told apart by their own UTF-8 bytes, which end the key. So alvarez
    // precedes ÁLVAREZ, as 'a' is 0x61 and Á begins with 0xC3, and Núñez precedes nuñez, as N
    // (0x4E) against n (0x6E) decides before the ú is reached. No two names are equal, so only one
    // result is right.
    std::vector<QString> sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return forms::SortKey(a) < forms::SortKey(b);
    });
    const std::vector<QString> expected = {QStringLiteral("alvarez"), QStringLiteral("ÁLVAREZ"),
                                           QStringLiteral("Nadal"),   QStringLiteral("NUNEZ"),
                                           QStringLiteral("NUÑEZ"),   QStringLiteral("Núñez"),
                                           QStringLiteral("nuñez"),   QStringLiteral("ÑANDU"),
                                           QStringLiteral("ñandú"),   QStringLiteral("OCA")};
    EXPECT_EQ(sorted, expected);
}

// A probe is at or before every text whose letters are at or after its own, whatever their
// case or accents, so that a type-ahead finds "peña" from "PEÑ".
TEST(TextOrder, SearchKeyIsAtOrBeforeEveryTextItPrefixes) {
    // The probe comes from SearchKey and is compared with keys from SortKey, so the two forms must
    // stay comparable byte by byte.
    const std::string probe = forms::SearchKey(QStringLiteral("PEÑ"));
    for (const char* text : {"PEÑA", "peña", "Peñalver", "PEÑ"}) {
        EXPECT_LE(probe, forms::SortKey(QString::fromUtf8(text))) << text;
    }
    // The probe must also exclude: N sorts before Ñ, so PENSA lies before the probe, and Z sorts
    // after it, so PEZ lies beyond.
    EXPECT_GT(probe, forms::SortKey(QStringLiteral("PENSA")));
    EXPECT_LT(probe, forms::SortKey(QStringLiteral("PEZ")));
}

// A list loads its rows' keys from UTF-8: every text must get exactly the key of its QString,
// or rows loaded in bulk and rows added one by one would not sort together.
TEST(TextOrder, KeyFromUtf8IsTheKeyOfTheText) {
    // The texts reach the places where UTF-8 and UTF-16 differ: the emoji is four bytes in one and
    // a surrogate pair in the other. The length 3 is given for "A\0B" because a zero would
    // otherwise end the text after the A.
    const QString texts[] = {
        QString(),
        QStringLiteral("GARCÍA MUÑOZ, Íñigo"),
        QStringLiteral("núñez castaño, begoña"),
        QStringLiteral("PEN\u0303A"),     // a decomposed Ñ
        QStringLiteral("\u0303NADA"),     // a tilde with no letter before it
        QStringLiteral("N\u0301\u0303"),  // a tilde after another accent
        QStringLiteral("GÜELL, Ç, ß, ÿ, Ÿ, Ø"),
        QStringLiteral("€ 20, ΩMEGA, Жук"),
        QStringLiteral("A😀B, 😀\u0303"),
        QStringLiteral("\uFEFFBOM"),
        QString::fromUtf16(u"A\0B", 3),
        QStringLiteral("2º B, nº 3 - 1/2"),
    };
    for (const QString& text : texts) {
        const std::string utf8 = text.toStdString();
        // The key starts with six letters already in it to prove that AppendFoldedUtf8 adds to the
        // string and does not replace it; substr(6) takes them off again before the comparison.
        std::string key = "previo";
        forms::AppendFoldedUtf8(utf8, key);
        // A whole key is the folded text followed by the text's own UTF-8. The caller adds this
        // second part itself, and leaving it out would lose what separates PEÑA from peña.
        key.append(utf8);
        EXPECT_EQ(key.substr(6), forms::SortKey(text)) << utf8;
    }
}

// Characters are held as int codes, the form UpperChar takes, so control codes and zero can be
// listed beside letters.
struct UpperCase {
    int typed;
    int expected;
};

class UpperChars : public ::testing::TestWithParam<UpperCase> {};

TEST_P(UpperChars, TypedCharacterBecomesItsCapital) {
    EXPECT_EQ(forms::UpperChar(GetParam().typed), GetParam().expected);
}

// The codes 8, 13 and 27 (backspace, return and escape) and 0 must come back unchanged. So must µ,
// whose Unicode capital is a Greek letter: a general upper-casing would turn it into another
// character.
INSTANTIATE_TEST_SUITE_P(
    Spanish, UpperChars,
    ::testing::Values(UpperCase{'a', 'A'}, UpperCase{'z', 'Z'}, UpperCase{u'ñ', u'Ñ'},
                      UpperCase{u'á', u'Á'}, UpperCase{u'é', u'É'}, UpperCase{u'í', u'Í'},
                      UpperCase{u'ó', u'Ó'}, UpperCase{u'ú', u'Ú'}, UpperCase{u'ü', u'Ü'},
                      UpperCase{u'ç', u'Ç'}, UpperCase{u'Ñ', u'Ñ'}, UpperCase{'A', 'A'},
                      UpperCase{'7', '7'}, UpperCase{'-', '-'}, UpperCase{' ', ' '},
                      UpperCase{8, 8}, UpperCase{13, 13}, UpperCase{27, 27}, UpperCase{u'º', u'º'},
                      UpperCase{u'µ', u'µ'}, UpperCase{0, 0}));

// The º after the n stays as it is while the n becomes N, and the comma, blanks and digit pass
// through.
TEST(TextCase, UpperTextTurnsEveryLetter) {
    EXPECT_EQ(forms::UpperText(QStringLiteral("peña de álava, nº 3")),
              QStringLiteral("PEÑA DE ÁLAVA, Nº 3"));
}

}  // namespace
