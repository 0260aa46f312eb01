#include "frame/FusionLineas.h"

#include <gtest/gtest.h>

namespace {

using frame::FusionarLineas;

struct CasoFusion {
    const char* nombre;
    const char* cargado;  // what both copies loaded
    const char* ajeno;    // what the other copy stored
    const char* propio;   // what was typed here
    const char* fusion;   // lines ended with "\n" unless fin says otherwise
    const char* fin = "\n";
};

void PrintTo(const CasoFusion& c, std::ostream* os) { *os << c.nombre; }

class FusionLineasTest : public ::testing::TestWithParam<CasoFusion> {};

TEST_P(FusionLineasTest, KeepsEveryLineEitherCopyAddedOrKept) {
    const CasoFusion& c = GetParam();
    EXPECT_EQ(FusionarLineas(QString::fromUtf8(c.cargado), QString::fromUtf8(c.ajeno),
                             QString::fromUtf8(c.propio), QString::fromUtf8(c.fin))
                  .toStdString(),
              c.fusion);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FusionLineasTest,
    ::testing::Values(
        // Each appends an entry at the end: the other copy's comes first.
        CasoFusion{"BothAppend", "Sano\n", "Sano\nVACUNA RABIA PUESTA POR A\n",
                   "Sano\nDIAGNOSTICO DE B\n",
                   "Sano\nVACUNA RABIA PUESTA POR A\nDIAGNOSTICO DE B\n"},
        CasoFusion{"BothInsertInTheMiddle", "uno\ntres\n", "uno\ndos A\ntres\n",
                   "uno\ndos B\ntres\n", "uno\ndos A\ndos B\ntres\n"},
        CasoFusion{"BothInsertTheSameLine", "uno\n", "uno\ndos\n", "uno\ndos\n", "uno\ndos\n"},
        CasoFusion{"InsertionsAtDifferentPlaces", "uno\ndos\ntres\n", "cero\nuno\ndos\ntres\n",
                   "uno\ndos\ntres\ncuatro\n", "cero\nuno\ndos\ntres\ncuatro\n"},
        // A deletion by one side goes when the other side left those lines alone.
        CasoFusion{"TheOtherCopyDeleted", "uno\ndos\ntres\n", "uno\ntres\n",
                   "uno\ndos\ntres\ncuatro\n", "uno\ntres\ncuatro\n"},
        CasoFusion{"ThisCopyDeleted", "uno\ndos\ntres\n", "cero\nuno\ndos\ntres\n", "uno\ntres\n",
                   "cero\nuno\ntres\n"},
        // Deleted here, changed there: the other copy's change is not lost.
        CasoFusion{"DeletedHereChangedThere", "uno\ndos\ntres\n", "uno\nDOS\ntres\n", "uno\ntres\n",
                   "uno\nDOS\ntres\n"},
        CasoFusion{"BothEditOneLine", "uno\ndos\ntres\n", "uno\ndos A\ntres\n",
                   "uno\ndos B\ntres\n", "uno\ndos A\ndos B\ntres\n"},
        CasoFusion{"BothMadeTheSameEdit", "uno\ndos\n", "uno\nDOS\n", "uno\nDOS\n", "uno\nDOS\n"},
        CasoFusion{"OnlyTheOtherCopyChanged", "uno\ndos\n", "uno\nDOS\n", "uno\ndos\n",
                   "uno\nDOS\n"},
        CasoFusion{"OnlyThisCopyChanged", "uno\ndos\n", "uno\ndos\n", "uno\nDOS\n", "uno\nDOS\n"},
        // A line ends the same whether it was stored with LF, CR LF or CR.
        CasoFusion{"StoredWithLineFeedsTypedWithCrLf", "uno\ndos\n", "uno\ndos\ntres A\n",
                   "uno\r\ndos\r\ntres B\r\n", "uno\r\ndos\r\ntres A\r\ntres B\r\n", "\r\n"},
        CasoFusion{"StoredWithCarriageReturns", "uno\rdos", "uno\rdos\rA", "uno\r\ndos\r\nB",
                   "uno\r\ndos\r\nA\r\nB", "\r\n"},
        CasoFusion{"EmptyLoadedBothWrote", "", "de A", "de B", "de A\nde B"},
        CasoFusion{"EmptyLoadedOnlyTheOtherWrote", "", "de A\n", "", "de A\n"},
        CasoFusion{"TheOtherCopyEmptiedAnUntouchedText", "uno\ndos\n", "", "uno\ndos\n", ""},
        CasoFusion{"EmptiedThereEditedHere", "uno\ndos\n", "", "uno\nDOS\n", "uno\nDOS\n"},
        CasoFusion{"AllEmpty", "", "", "", ""},
        // The last line without an end of its own gains one only where a side gave it one,
        // and lines added after it are never run into it.
        CasoFusion{"TrailingLineWithoutEnd", "uno\ndos", "uno\ndos\ntres", "cero\nuno\ndos",
                   "cero\nuno\ndos\ntres"},
        CasoFusion{"ThisCopyEndedTheLastLine", "uno", "uno\ndos", "uno\n", "uno\ndos\n"},
        CasoFusion{"BothAppendAfterALineWithoutEnd", "uno", "uno\nA", "uno\nB", "uno\nA\nB"},
        // Two changes apart from each other both stay, each once.
        CasoFusion{"ChangesFarApart", "1\n2\n3\n4\n5\n", "1\nDOS\n3\n4\n5\n", "1\n2\n3\n4\nCINCO\n",
                   "1\nDOS\n3\n4\nCINCO\n"},
        CasoFusion{"FirstAndLastChangedThereInsertedHere", "a\nb\nc\nd\n", "X\nb\nc\nY\n",
                   "a\nb\nM\nc\nd\n", "X\nb\nM\nc\nY\n"},
        // Changes to neighbouring lines are not tangled: each stays once, and no line either
        // side replaced comes back.
        CasoFusion{"NeighbouringLinesChanged", "a\nb\nc\n", "a\nB\nc\n", "a\nb\nC\n", "a\nB\nC\n"},
        CasoFusion{"ALineCorrectedHereAnEntryAddedThere", "x\n", "x\nA1\n", "x corregido\nB1\n",
                   "x corregido\nB1\nA1\n"},
        CasoFusion{"AnEntryAddedHereALineCorrectedThere", "x\ny\n", "x\nY\n", "x\nB1\ny\n",
                   "x\nB1\nY\n"},
        // Blank lines and repeated lines are lines like any other.
        CasoFusion{"RepeatedAndBlankLines", "-\n\n-\n", "-\n\n-\nA\n", "-\nB\n\n-\n",
                   "-\nB\n\n-\nA\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A text rewritten from end to end on both sides keeps both versions whole, however long.
TEST(FusionarLineas, LongRewrittenTextsKeepBothVersions) {
    QString cargado, ajeno, propio;
    for (int i = 0; i < 3000; ++i) {
        cargado += QStringLiteral("linea %1\n").arg(i);
        ajeno += QStringLiteral("ajena %1\n").arg(i);
        propio += QStringLiteral("propia %1\n").arg(i);
    }
    EXPECT_EQ(FusionarLineas(cargado, ajeno, propio, QStringLiteral("\n")), ajeno + propio);
}

}  // namespace
