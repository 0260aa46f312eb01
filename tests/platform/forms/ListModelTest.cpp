// The rows of a sorted list: a bulk load gives exactly the order of one stable sort by the
// list order, whatever the texts share; keys stay right through removals and renames.
#include "forms/ListModel.h"

#include "forms/ListRows.h"
#include "forms/SortedRows.h"
#include "forms/TextOrder.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <ostream>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace formstest {
namespace {

using Rows = std::vector<std::pair<QString, int>>;

// The texts with their data numbering them in arrival order.
Rows Numbered(const QStringList& texts) {
    Rows rows;
    for (int i = 0; i < texts.size(); ++i) rows.emplace_back(texts[i], i);
    return rows;
}

// What the list must show: one stable sort by CompareText.
Rows Expected(Rows rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return forms::CompareText(a.first, b.first) < 0;
    });
    return rows;
}

Rows Shown(const forms::ListModel& model) {
    Rows rows;
    for (int i = 0; i < model.Count(); ++i)
        rows.emplace_back(model.At(i).text, model.At(i).itemData);
    return rows;
}

QString WithNul(const char* text, int nuls) {
    QString s = QString::fromUtf8(text);
    for (int i = 0; i < nuls; ++i) s.append(QChar(0));
    return s;
}

struct LoadCase {
    const char* name;
    QStringList texts;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class BulkLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(BulkLoad, IsOneStableSortAndMatchesSingleInserts) {
    const Rows rows = Numbered(GetParam().texts);
    const Rows want = Expected(rows);

    forms::ListModel bulk;
    bulk.SetSorted(true);
    EXPECT_EQ(bulk.InsertMany(rows), [&] {
        for (int i = 0; i < static_cast<int>(want.size()); ++i)
            if (want[static_cast<std::size_t>(i)].second == static_cast<int>(rows.size()) - 1)
                return i;
        return -1;
    }());
    EXPECT_EQ(Shown(bulk), want);
    EXPECT_TRUE(bulk.Ordered());

    forms::ListModel single;
    single.SetSorted(true);
    for (const auto& [text, data] : rows) single.Insert(text, -1, data);
    EXPECT_EQ(Shown(single), want);

    // Taking the texts over gives the same rows.
    forms::ListModel taken;
    taken.SetSorted(true);
    Rows copy = rows;
    taken.InsertMany(std::move(copy));
    EXPECT_EQ(Shown(taken), want);

    // Loaded in two halves, the second merged into the first.
    forms::ListModel halves;
    halves.SetSorted(true);
    const auto middle = rows.begin() + static_cast<std::ptrdiff_t>(rows.size() / 2);
    halves.InsertMany(Rows(rows.begin(), middle));
    halves.InsertMany(Rows(middle, rows.end()));
    EXPECT_EQ(Shown(halves), want);
}

// Rows made ready on a thread of their own and taken whole by a sorted, empty model give
// what the model's own bulk load gives: the same rows in the same order, the same place of
// the last row, the same searches.
TEST_P(BulkLoad, MadeReadyOnAnotherThreadIsTakenAsLoaded) {
    const Rows rows = Numbered(GetParam().texts);
    forms::ListModel bulk;
    bulk.SetSorted(true);
    const int last = bulk.InsertMany(rows);

    forms::ListRows utf8;
    for (const auto& [text, data] : rows) utf8.Add(text, data);
    forms::SortedRows ready;
    std::thread([&] { ready = forms::SortedRows(utf8); }).join();
    EXPECT_EQ(ready.Count(), rows.size());

    forms::ListModel ahead;
    ahead.SetSorted(true);
    ASSERT_TRUE(ahead.CanTake(ready));
    EXPECT_EQ(ahead.Take(ready), last);
    EXPECT_EQ(ready.Count(), 0u);
    EXPECT_EQ(Shown(ahead), Shown(bulk));
    EXPECT_TRUE(ahead.Ordered());
    for (int i = 0; i < ahead.Count(); i += 7) {
        const QString text = ahead.Text(i);
        EXPECT_EQ(ahead.FindExact(text), bulk.FindExact(text)) << text.toStdString();
        EXPECT_EQ(ahead.FindFirstAtOrAfter(text), bulk.FindFirstAtOrAfter(text));
    }
    // Made ready in consecutive pieces on threads of their own and merged: the same again.
    for (const std::size_t pieces : {std::size_t{2}, std::size_t{3}}) {
        std::vector<forms::SortedRows> parts(pieces);
        std::vector<std::thread> threads;
        for (std::size_t p = 0; p < pieces; ++p) {
            threads.emplace_back([&, p] {
                forms::ListRows piece;
                for (std::size_t i = rows.size() * p / pieces; i < rows.size() * (p + 1) / pieces;
                     ++i)
                    piece.Add(rows[i].first, rows[i].second);
                parts[p] = forms::SortedRows(piece);
            });
        }
        for (std::thread& t : threads) t.join();
        forms::SortedRows merged = forms::SortedRows::Merge(std::move(parts));
        forms::ListModel fromParts;
        fromParts.SetSorted(true);
        EXPECT_EQ(fromParts.Take(merged), last) << pieces;
        EXPECT_EQ(Shown(fromParts), Shown(bulk)) << pieces;
        EXPECT_TRUE(fromParts.Ordered());
    }
    // Rows added afterwards one by one find their places among them.
    EXPECT_EQ(ahead.Insert(QStringLiteral("MUÑOZ"), -1, -1),
              bulk.Insert(QStringLiteral("MUÑOZ"), -1, -1));
    EXPECT_EQ(Shown(ahead), Shown(bulk));
}

// Only a sorted model without rows takes rows made ready: any other keeps its rows and
// leaves the rows made ready as they were, for a load of its own.
TEST(SortedRowsTaken, OnlyByASortedEmptyModel) {
    forms::ListRows utf8;
    utf8.Add(QStringLiteral("B"), 1);
    utf8.Add(QStringLiteral("A"), 2);
    forms::SortedRows ready(utf8);

    forms::ListModel unsorted;
    EXPECT_FALSE(unsorted.CanTake(ready));
    EXPECT_THROW(unsorted.Take(ready), std::logic_error);
    EXPECT_EQ(unsorted.Count(), 0);

    forms::ListModel filled;
    filled.SetSorted(true);
    filled.Insert(QStringLiteral("C"), -1, 3);
    EXPECT_FALSE(filled.CanTake(ready));
    EXPECT_EQ(Shown(filled), (Rows{{"C", 3}}));
    EXPECT_EQ(ready.Count(), 2u);

    forms::ListModel empty;
    empty.SetSorted(true);
    EXPECT_EQ(empty.Take(ready), 0);
    EXPECT_EQ(Shown(empty), (Rows{{"A", 2}, {"B", 1}}));

    // Nothing made ready: nothing taken, the model stays empty.
    forms::SortedRows none{forms::ListRows()};
    forms::ListModel still;
    still.SetSorted(true);
    EXPECT_EQ(still.Take(none), -1);
    EXPECT_EQ(still.Count(), 0);
}

QStringList Many(int count, unsigned seed) {
    // Few pieces, so that many texts share long beginnings or are equal.
    const char* const pieces[] = {"GARCÍA",
                                  "garcia",
                                  "MUÑOZ",
                                  "MUNOZ",
                                  "Ñ",
                                  "N",
                                  "ÁLVAREZ",
                                  "ALVAREZ",
                                  "HERNÁNDEZ RODRÍGUEZ",
                                  "HERNANDEZ RODRIGUEZ"};
    const char* const names[] = {"ANA", "Ana", "ÁNGEL", "MARÍA", "MARIA", "MARÍA JOSÉ", ""};
    std::mt19937 random(seed);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        texts << QString::fromUtf8(pieces[random() % 10]) + QLatin1Char(' ') +
                     QString::fromUtf8(pieces[random() % 10]) + QStringLiteral(", ") +
                     QString::fromUtf8(names[random() % 7]);
    }
    return texts;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BulkLoad,
    ::testing::Values(
        LoadCase{"ShortAndEmpty",
                 {"B", "", "a", "A", "", "Á", "AB", "á", "Ñ", "N", "O", "n", "ñ", "0", " "}},
        // Texts that end within the first bytes the sort packs, and texts that go on with
        // code 0, whose keys then go on with bytes of 0.
        LoadCase{"EmbeddedNul",
                 {WithNul("A", 2), WithNul("A", 1), "A", WithNul("A", 12), WithNul("A", 11),
                  WithNul("", 1), "", WithNul("ABCDEFGHIJK", 1), "ABCDEFGHIJK"}},
        // Keys of about the packed length: eleven and twelve letters.
        LoadCase{"AroundThePackedLength",
                 {"ABCDEFGHIJKL", "ABCDEFGHIJK", "abcdefghijkl", "ABCDEFGHIJKl", "ABCDEFGHIJKM",
                  "ABCDEFGHIJ", "ÁBCDEFGHIJKL", "ABCDEFGHIJKLM", "ABCDEFGHIJK"}},
        // Long texts equal in all their first letters; equal texts in arrival order.
        LoadCase{"LongSharedBeginnings",
                 {"HERNÁNDEZ RODRÍGUEZ, MARÍA", "HERNÁNDEZ RODRÍGUEZ, MARIA",
                  "hernández rodríguez, maría", "HERNÁNDEZ RODRÍGUEZ, MARÍA JOSÉ",
                  "HERNANDEZ RODRIGUEZ, MARIA", "HERNÁNDEZ RODRÍGUEZ, MARÍA",
                  "HERNÁNDEZ RODRÍGUEZ, MARÍA", "HERNÁNDEZ RODRÍGUEZ, MARÍB",
                  "HERNÁNDEZ RODRÍGUEZ, MARÍ", "HERNÁNDEZ RODRÍGUEZ, MARÍA"}},
        LoadCase{"OutsideLatin", {"ΩMEGA", "😀", "€", "A😀", "A€", "AΩ", "Z", "ÿ", "Ÿ"}},
        // Enough rows for the sort to bucket them, with many equal and near-equal texts.
        LoadCase{"ManyRows", Many(6000, 7)}),
    [](const auto& info) { return std::string(info.param.name); });

// Removals and renames leave keys no row uses; the store is rewritten from time to time,
// and every row must keep its own key through it.
TEST(ListModelKeys, SurviveRemovalsAndRenames) {
    forms::ListModel model;
    model.SetSorted(true);
    model.InsertMany(Numbered(Many(3000, 11)));
    std::mt19937 random(5);
    for (int step = 0; step < 2500; ++step) {
        const int at = static_cast<int>(random() % static_cast<unsigned>(model.Count()));
        switch (step % 3) {
            case 0:
                model.Remove(at);
                break;
            case 1:
                model.Resort(at, QStringLiteral("RENOMBRADO %1").arg(random() % 500));
                break;
            default:
                model.Insert(QStringLiteral("NUEVO %1").arg(random() % 500), -1, -step);
        }
    }
    ASSERT_TRUE(model.Ordered());
    const Rows shown = Shown(model);
    EXPECT_EQ(Expected(shown), shown);
    for (int i = 0; i < model.Count(); i += 37) {
        const QString text = model.At(i).text;
        const int found = model.FindExact(text);
        ASSERT_GE(found, 0) << text.toStdString();
        EXPECT_EQ(model.At(found).text, text);
        EXPECT_LE(model.FindFirstAtOrAfter(text), found);
    }
    EXPECT_EQ(model.FindFirstAtOrAfter(QStringLiteral("RENOMBRADO")),
              static_cast<int>(std::find_if(shown.begin(), shown.end(),
                                            [](const auto& row) {
                                                return row.first.startsWith(u"RENOMBRADO");
                                            }) -
                               shown.begin()));
}

// A row's text is kept in UTF-8 and made again when it is asked for: every text comes back
// exactly as it was given, however it came in, and is found again by its exact text.
TEST(ListModelTexts, ComeBackAsTheyWereGiven) {
    const QStringList texts = {QStringLiteral("GARCÍA MUÑOZ, Íñigo"),
                               QString(),
                               QStringLiteral("\uFEFFBOM al principio"),
                               WithNul("NUL", 2),
                               QStringLiteral("A😀B, € y Ω"),
                               QStringLiteral("PEN\u0303A"),
                               QStringLiteral("núñez, begoña")};
    for (bool sorted : {false, true}) {
        for (int how = 0; how < 3; ++how) {
            SCOPED_TRACE(testing::Message() << (sorted ? "sorted" : "unsorted") << ", way " << how);
            forms::ListModel model;
            model.SetSorted(sorted);
            if (how == 0) {
                for (int i = 0; i < texts.size(); ++i) model.Insert(texts[i], -1, i);
            } else if (how == 1) {
                model.InsertMany(Numbered(texts));
            } else {
                forms::ListRows rows;
                for (int i = 0; i < texts.size(); ++i) rows.Add(texts[i], i);
                model.InsertMany(rows);
            }
            ASSERT_EQ(model.Count(), texts.size());
            for (int row = 0; row < model.Count(); ++row) {
                const QString& given = texts[model.ItemData(row)];
                EXPECT_EQ(model.Text(row), given);
                EXPECT_EQ(model.data(model.index(row, 0), Qt::DisplayRole).toString(), given);
                EXPECT_EQ(model.ItemData(model.FindExact(given)), model.ItemData(row));
            }
            EXPECT_EQ(model.FindExact(QStringLiteral("BOM al principio")), -1);
            EXPECT_EQ(model.FindExact(QStringLiteral("garcía muñoz, íñigo")), -1);
        }
    }
}

}  // namespace
}  // namespace formstest
