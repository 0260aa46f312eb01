// List boxes: sorted rows with their data, selection and its Click, scrolling, type-ahead.
#include "FormsFixture.h"

#include "forms/ListModel.h"

#include <QAbstractItemView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <random>

namespace formstest {
namespace {

// A form with a sorted and an unsorted list. Only List1 has handlers, so "clicks" and "events" say
// nothing about List2.
class ListForm : public forms::Form {
  public:
    forms::ListBox List1;     // sorted
    forms::ListBox List2;     // in arrival order
    std::vector<int> clicks;  // ListIndex at each Click of List1
    QStringList events;

    ListForm() {
        Move(0, 0, 6060, 5820);
        // The last argument chooses sorting: true for List1, false for List2.
        List1.Create(this, 360, 360, 3492, 2595, true);
        List2.Create(this, 360, 3000, 3492, 1200, false);
        List1.Click = [this] {
            // The index is read inside the handler, so the tests also check that the selection has
            // already changed when Click is raised.
            clicks.push_back(List1.ListIndex());
            events << QStringLiteral("Click");
        };
        List1.DblClick = [this] { events << QStringLiteral("DblClick"); };
        // The three handlers write to the same list, which makes their order relative to each
        // other testable. The button number becomes part of the entry, as in "MouseUp1".
        List1.MouseUp = [this](int button, int, double, double) {
            events << QStringLiteral("MouseUp%1").arg(button);
        };
    }

    QStringList Rows(const forms::ListBox& list) const {
        QStringList rows;
        for (int i = 0; i < list.ListCount(); ++i) rows << list.List(i);
        return rows;
    }
};

class ListBoxTest : public FormsTest {
  protected:
    // The first call in a test loads the form without showing it, and later calls return the same
    // one. Tests that need painting or real input call ShowMain and Show themselves.
    ListForm& form() { return forms::Get<ListForm>(); }
    // An unchecked cast: it relies on the list's widget being an item view.
    QAbstractItemView* view(forms::ListBox& list) {
        return static_cast<QAbstractItemView*>(list.Widget());
    }
    // The point is in viewport coordinates, so clicks must be sent to the viewport and not to the
    // view. A row scrolled out of sight gives a point outside the viewport.
    QPoint RowCenter(forms::ListBox& list, int row) {
        return view(list)->visualRect(list.Model().index(row, 0)).center();
    }
};

// Empty parts are kept, so an empty text between two bars would count as a row. The text is
// decoded as UTF-8 for the accented letters.
QStringList Split(const char* utf8) {
    return QString::fromUtf8(utf8).split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

struct SortCase {
    const char* added;     // in arrival order, separated by |
    const char* expected;  // rows in list order
};

class SortedListOrder : public ListBoxTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortedListOrder, RowsTakeTheirPlaceWhateverTheArrivalOrder) {
    ListForm& f = form();
    // Added one by one, each row has to find its place among those already there.
    for (const QString& text : Split(GetParam().added)) f.List1.AddItem(text);
    EXPECT_EQ(f.Rows(f.List1), Split(GetParam().expected));

    // Loading the same rows at once gives the same order.
    f.List2.SetSorted(true);
    // The data is 0 throughout because only the order matters here. List2 is still empty when
    // sorting is turned on, so the order comes from the bulk load.
    std::vector<std::pair<QString, int>> rows;
    for (const QString& text : Split(GetParam().added)) rows.emplace_back(text, 0);
    f.List2.AddItems(rows);
    EXPECT_EQ(f.Rows(f.List2), Split(GetParam().expected));
}

// The cases fix the order. Ñ is a letter of its own after N: ÑANDU follows NUÑEZ, while read as N
// it would precede NAVARRO. Other accents and case only break ties: AVILA, ÁVILA, then BAEZ;
// BENITEZ, Benitez, benitez. GÜELL comes before GUERRA because Ü counts as U and L precedes R.
// Equal texts are all kept, and a text that begins another comes first, as ", " before ", Ana".
INSTANTIATE_TEST_SUITE_P(
    Cases, SortedListOrder,
    ::testing::Values(
        SortCase{"CANO, Eva|ALONSO, Ana|BLANCO, Luis", "ALONSO, Ana|BLANCO, Luis|CANO, Eva"},
        SortCase{"OCAÑA|NUÑEZ|NUNEZ|ÑANDU|NAVARRO", "NAVARRO|NUNEZ|NUÑEZ|ÑANDU|OCAÑA"},
        SortCase{"ÁVILA|AVILA|ABAD|BAEZ", "ABAD|AVILA|ÁVILA|BAEZ"},
        SortCase{"benitez|BENITEZ|Benitez|BAEZ", "BAEZ|BENITEZ|Benitez|benitez"},
        SortCase{"GUZMAN|GUERRA|GÜELL", "GÜELL|GUERRA|GUZMAN"},
        SortCase{"PEREZ|PEREZ|ALBA", "ALBA|PEREZ|PEREZ"},
        SortCase{", Ana|LOPEZ, |, ", ", |, Ana|LOPEZ, "}));

TEST_F(ListBoxTest, AddItemReturnsWhereTheRowWentAndNewIndexSaysTheSame) {
    ListForm& f = form();
    EXPECT_EQ(f.List1.AddItem("MARTIN"), 0);
    EXPECT_EQ(f.List1.AddItem("ZAPATA"), 1);
    // ABAD goes in front and pushes MARTIN to row 1 and ZAPATA to row 2, so the second MARTIN
    // lands on row 2 and ZAPATA moves to 3.
    EXPECT_EQ(f.List1.AddItem("ABAD"), 0);
    EXPECT_EQ(f.List1.NewIndex(), 0);
    EXPECT_EQ(f.List1.AddItem("MARTIN"), 2);  // after the equal row
    EXPECT_EQ(f.List1.NewIndex(), 2);
    // An unsorted list appends, or inserts where asked.
    EXPECT_EQ(f.List2.AddItem("B"), 0);
    EXPECT_EQ(f.List2.AddItem("A"), 1);
    EXPECT_EQ(f.List2.AddItem("C", 0), 0);
    EXPECT_EQ(f.Rows(f.List2), QStringList({"C", "B", "A"}));
    // The list has three rows, so 7 is beyond any place a row could be inserted.
    EXPECT_THROW(f.List2.AddItem("X", 7), std::out_of_range);
}

// Codes follow their rows through sorted inserts and removals around them.
TEST_F(ListBoxTest, ItemDataStaysWithItsRow) {
    ListForm& f = form();
    // The expected code for each text, kept apart from the list. It works because no text repeats:
    // "ALBA" and "alba" are different keys.
    std::map<QString, int> codes;
    // A fixed seed gives the same removals on every run, so a failure can be repeated.
    std::mt19937 random(7);
    const QStringList names = {"PEÑA",  "ALBA",    "ZORRILLA", "ÁLVAREZ", "MUÑOZ",   "NUÑEZ",
                               "ORTIZ", "BENITEZ", "alba",     "GIL",     "HERRERO", "ÑANDU"};
    int code = 1000;
    for (const QString& name : names) {
        f.List1.AddItem(name);
        // In a sorted list the caller does not know where the row went, so NewIndex must be read
        // straight after AddItem, before another insert changes it.
        f.List1.SetItemData(f.List1.NewIndex(), code);
        codes[name] = code++;
    }
    for (int round = 0; round < 6; ++round) {
        // Each round removes one row and adds one, so the count is 12 at the start of every round
        // and the remainder is never taken by zero.
        const int row = static_cast<int>(random() % static_cast<unsigned>(f.List1.ListCount()));
        // The text has to be read before the row is removed; afterwards the same index would name
        // its neighbour.
        codes.erase(f.List1.List(row));
        f.List1.RemoveItem(row);
        const QString added = QStringLiteral("NUEVO %1").arg(round);
        f.List1.AddItem(added);
        f.List1.SetItemData(f.List1.NewIndex(), code);
        codes[added] = code++;
    }
    // Stops here if rows were lost or doubled, since the loop below only checks the rows that are
    // present.
    ASSERT_EQ(f.List1.ListCount(), static_cast<int>(codes.size()));
    for (int i = 0; i < f.List1.ListCount(); ++i) {
        EXPECT_EQ(f.List1.ItemData(i), codes.at(f.List1.List(i))) << f.List1.List(i).toStdString();
    }
    // One past the last row, the two readers differ: ItemData throws and List gives an empty text.
    EXPECT_THROW(f.List1.ItemData(f.List1.ListCount()), std::out_of_range);
    EXPECT_EQ(f.List1.List(f.List1.ListCount()), QString());
}

TEST_F(ListBoxTest, BulkLoadSortsOnceResetsOnceAndKeepsData) {
    ListForm& f = form();
    f.List1.AddItem("MEDIO");
    f.List1.SetItemData(0, 5);
    // Selects the row without raising Click, so the check that the bulk load raises none starts
    // from an empty record.
    f.List1.SetListIndex(0, false);
    // The spies are attached after the first AddItem, which would otherwise count as an insert.
    QSignalSpy resets(&f.List1.Model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&f.List1.Model(), &QAbstractItemModel::rowsInserted);
    // The batch is merged with the row already there. Sorted with their data, the rows become ALFA
    // 2, MEDIO 5, MEDIO 4, ÑU 3, ZETA 1.
    f.List1.AddItems({{"ZETA", 1}, {"ALFA", 2}, {"ÑU", 3}, {"MEDIO", 4}});
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(f.Rows(f.List1), QStringList({"ALFA", "MEDIO", "MEDIO", "ÑU", "ZETA"}));
    EXPECT_EQ(f.List1.ItemData(1), 5);  // the row already there comes first among equals
    EXPECT_EQ(f.List1.ItemData(2), 4);
    // NewIndex refers to the last row in the order given, here the second MEDIO, and not to the
    // last row of the list.
    EXPECT_EQ(f.List1.NewIndex(), 2);   // the last row of the batch
    // The selection follows its row, from 0 to 1, and moving it this way is not a Click.
    EXPECT_EQ(f.List1.ListIndex(), 1);  // the selected row is still selected
    EXPECT_TRUE(f.clicks.empty());
}

TEST_F(ListBoxTest, SetListIndexRaisesClickUnlessAskedNot) {
    ListForm& f = form();
    f.List1.AddItems({{"A", 1}, {"B", 2}, {"C", 3}});
    f.List1.SetListIndex(1);
    f.List1.SetListIndex(1);  // again: the original raised it again too
    f.List1.SetListIndex(2, false);
    f.List1.SetListIndex(-1);
    // Four calls, three clicks: the silent selection of row 2 leaves no entry, and clearing the
    // selection raises Click with -1.
    EXPECT_EQ(f.clicks, std::vector<int>({1, 1, -1}));
    EXPECT_EQ(f.List1.ListIndex(), -1);
    // With three rows the accepted indexes run from -1, for no selection, to 2.
    EXPECT_THROW(f.List1.SetListIndex(3), std::out_of_range);
}

TEST_F(ListBoxTest, RemovingRowsMovesOrDropsTheSelection) {
    ListForm& f = form();
    f.List1.AddItems({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}});
    f.List1.SetListIndex(2, false);
    // Removing a row above the selected one shifts the index from 2 to 1, while the selected text
    // is still C.
    f.List1.RemoveItem(0);
    EXPECT_EQ(f.List1.ListIndex(), 1);
    EXPECT_EQ(f.List1.Text(), QStringLiteral("C"));
    // Now the selected row itself goes. The selection is dropped and does not pass to D, which
    // takes over row 1.
    f.List1.RemoveItem(1);
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_EQ(f.List1.Text(), QString());
    f.List1.AddItem("AA");
    // Neither shifting nor losing the selection through a removal raises Click.
    EXPECT_TRUE(f.clicks.empty());
    f.List1.Clear();
    EXPECT_EQ(f.List1.ListCount(), 0);
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_EQ(f.List1.NewIndex(), -1);
}

TEST_F(ListBoxTest, RenamedRowMovesToItsPlaceWithItsDataAndSelection) {
    ListForm& f = form();
    f.List1.AddItems({{"ALONSO, Ana", 1}, {"BLANCO, Luis", 2}, {"CANO, Eva", 3}, {"DIAZ, Pio", 4}});
    f.List1.SetListIndex(0, false);
    // The renamed row is placed among the other three: CASTRO falls between CANO and DIAZ, so the
    // returned row is 2. Callers need that value because the old index now names BLANCO.
    const int place = f.List1.SetListSorted(0, QStringLiteral("CASTRO, Ana"));
    EXPECT_EQ(place, 2);
    EXPECT_EQ(f.Rows(f.List1),
              QStringList({"BLANCO, Luis", "CANO, Eva", "CASTRO, Ana", "DIAZ, Pio"}));
    EXPECT_EQ(f.List1.ListIndex(), 2);
    // Code 1 belonged to ALONSO, so the row was moved with its data and not replaced by a new one.
    EXPECT_EQ(f.List1.ItemData(2), 1);
    // A rename in place (as the original did) keeps the row where it was.
    f.List1.SetList(3, QStringLiteral("AAA"));
    EXPECT_EQ(f.List1.List(3), QStringLiteral("AAA"));
    EXPECT_EQ(f.List1.ItemData(3), 4);
    // The rows are now BLANCO, CANO, CASTRO, AAA. The model has to know that its order is broken,
    // because a plain search by halves relies on it.
    EXPECT_FALSE(f.List1.Model().Ordered());
    // The next insert and type-ahead still find their place among the ordered rows.
    EXPECT_EQ(f.List1.AddItem("BZ"), 1);
    // After the insert the rows are BLANCO, BZ, CANO, CASTRO, AAA. The first at or after "C" is
    // CANO on row 2; the misplaced AAA does not mislead the search.
    EXPECT_EQ(f.List1.FindFirstAtOrAfter("C"), 2);
    EXPECT_TRUE(f.clicks.empty());
    // A bulk load puts the renamed row back in order, the selection with it.
    ASSERT_EQ(f.List1.List(4), QStringLiteral("AAA"));
    f.List1.SetListIndex(4, false);
    // Rows become AAA, BLANCO, BZ, CANO, CASTRO, ZZ, so the selection goes from 4 to 0 with code 4
    // still attached.
    f.List1.AddItems({{"ZZ", 9}});
    EXPECT_TRUE(f.List1.Model().Ordered());
    EXPECT_EQ(f.List1.List(0), QStringLiteral("AAA"));
    EXPECT_EQ(f.List1.ListIndex(), 0);
    EXPECT_EQ(f.List1.ItemData(0), 4);
}

// A typed text and the row it should find, or -1 when every row comes before it.
struct SearchCase {
    const char* typed;
    int expected;
};

class TypeAhead : public ListBoxTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(TypeAhead, FindsTheFirstRowAtOrAfterTheText) {
    ListForm& f = form();
    f.List1.AddItems({{"ALONSO, Ana", 1},
                      {"BLANCO, Luis", 2},
                      {"CANO, Eva", 3},
                      {"NUÑEZ, Rosa", 4},
                      {"ÑANDU, Pedro", 5},
                      {"ÓRDENES, Ana", 6}});
    EXPECT_EQ(f.List1.FindFirstAtOrAfter(QString::fromUtf8(GetParam().typed)), GetParam().expected)
        << GetParam().typed;
}

// The search uses the list's own order, not a prefix match. "BZ" starts no row and gives CANO on
// 2; "NUÑF" passes NUÑEZ and gives ÑANDU on 4. Case and accents do not get in the way: "blanco"
// finds 1 and "ORD" finds ÓRDENES on 5. Empty text finds row 0, and "Z" lies beyond the last row.
INSTANTIATE_TEST_SUITE_P(Cases, TypeAhead,
                         ::testing::Values(SearchCase{"", 0}, SearchCase{"B", 1},
                                           SearchCase{"BZ", 2}, SearchCase{"blanco", 1},
                                           SearchCase{"BLANCO, LUIS", 1}, SearchCase{"NUN", 3},
                                           SearchCase{"NUÑ", 3}, SearchCase{"NUÑF", 4},
                                           SearchCase{"Ñ", 4}, SearchCase{"O", 5},
                                           SearchCase{"ORD", 5}, SearchCase{"Z", -1}));

TEST_F(ListBoxTest, TopIndexClampsToTheScrollRange) {
    ListForm& f = form();
    // The numbers are padded with zeros so that text order is number order: row i of the sorted
    // list is "FILA i". Without it, "FILA 10" would come before "FILA 2".
    std::vector<std::pair<QString, int>> rows;
    for (int i = 0; i < 100; ++i)
        rows.emplace_back(QStringLiteral("FILA %1").arg(i, 3, 10, QChar('0')), i);
    f.List1.AddItems(rows);
    // The number depends on the font, so it is measured. The bounds keep the figures below
    // meaningful: 15 can be a top row, and row 40 is out of view when the list is at the top.
    const int visible = f.List1.VisibleRows();
    ASSERT_GT(visible, 5);
    ASSERT_LT(visible, 30);
    // The same list is tried before and after it is shown, because its scroll position must work
    // without a layout made by showing it.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        if (shown) {
            ShowMain();
            f.Show();
            Settle();
        }
        f.List1.SetTopIndex(15);
        EXPECT_EQ(f.List1.TopIndex(), 15);
        f.List1.SetTopIndex(99);
        // The last rows fill the view, so the highest top row is the count less the visible rows:
        // with 10 visible, 90.
        EXPECT_EQ(f.List1.TopIndex(), 100 - visible);
        f.List1.SetTopIndex(0);
        // A selection below the view scrolls it into the last visible row, one above it to
        // the top.
        f.List1.SetListIndex(40, false);
        // With 10 visible, row 40 becomes the last one in view when the top is 31, as rows 31 to
        // 40 are shown.
        EXPECT_EQ(f.List1.TopIndex(), 40 - visible + 1);
        f.List1.SetListIndex(3, false);
        EXPECT_EQ(f.List1.TopIndex(), 3);
    }
    f.List2.AddItems({{"UNA", 1}, {"DOS", 2}});
    f.List2.SetTopIndex(1);
    EXPECT_EQ(f.List2.TopIndex(), 0);  // every row is in view
}

// Counts the paints of a widget.
class ContadorPintadas : public QObject {
  public:
    explicit ContadorPintadas(QWidget* w) { w->installEventFilter(this); }
    int pintadas = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++pintadas;
        // Returning false lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

// A row added or removed on a shown list, sorted or not, shows at once, selected or not,
// and the scroll range follows it.
TEST_F(ListBoxTest, AShownListRepaintsWhenARowIsAddedOrRemoved) {
    ListForm& f = form();
    ShowMain();
    f.Show();
    for (forms::ListBox* list : {&f.List1, &f.List2}) {
        SCOPED_TRACE(list == &f.List1 ? "sorted" : "unsorted");
        std::vector<std::pair<QString, int>> rows;
        for (int i = 0; i < 40; ++i)
            rows.emplace_back(QStringLiteral("R%1").arg(i, 2, 10, QChar('0')), i);
        list->AddItems(rows);
        Settle();
        const int visible = list->VisibleRows();
        ASSERT_LT(visible, 40);
        // Made only after the bulk load has been painted. It watches the viewport, where the rows
        // are drawn, and each list gets its own counter.
        ContadorPintadas contador(view(*list)->viewport());
        Settle();
        ASSERT_EQ(contador.pintadas, 0);  // nothing else repaints it
        // "A00" sorts before every "R" row, so in List1 it becomes row 0 and the removal takes it
        // away again. In List2 it is appended out of view, and the removal takes R00.
        for (const char* paso : {"add", "remove"}) {
            SCOPED_TRACE(paso);
            contador.pintadas = 0;
            if (QByteArray(paso) == "add")
                list->AddItem(QStringLiteral("A00"));
            else
                list->RemoveItem(0);
            Settle();
            EXPECT_GE(contador.pintadas, 1);
            // Asks for more than the range allows and gets the last possible top row, which shows
            // that the range counts the row just added or removed.
            list->SetTopIndex(list->ListCount() - 1);
            EXPECT_EQ(list->TopIndex(), list->ListCount() - visible);
            // Back to the top, so that the next step changes a list scrolled to its first row.
            list->SetTopIndex(0);
            Settle();
        }
    }
}

TEST_F(ListBoxTest, VisibleRowsIsWhatTheViewShows) {
    ListForm& f = form();
    ShowMain();
    f.Show();
    std::vector<std::pair<QString, int>> rows;
    for (int i = 0; i < 50; ++i)
        rows.emplace_back(QStringLiteral("R%1").arg(i, 2, 10, QChar('0')), i);
    f.List1.AddItems(rows);
    Settle();
    QAbstractItemView* v = view(f.List1);
    const int visible = f.List1.VisibleRows();
    const QRect viewport = v->viewport()->rect();
    // Row numbers start at 0 and the list is at the top, so the last visible row is visible - 1.
    // The rectangle must fit entirely: a row cut off at the bottom edge does not count as visible.
    EXPECT_TRUE(viewport.contains(v->visualRect(f.List1.Model().index(visible - 1, 0))));
    EXPECT_FALSE(viewport.contains(v->visualRect(f.List1.Model().index(visible, 0))));
}

TEST_F(ListBoxTest, UserClicksRaiseClickAndDoubleClickFollows) {
    ListForm& f = form();
    ShowMain();
    f.Show();
    f.List1.AddItems({{"A", 1}, {"B", 2}, {"C", 3}});
    Settle();
    QWidget* viewport = view(f.List1)->viewport();
    // Sent to the viewport, as that is the widget under the mouse and the one RowCenter measures
    // in.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, RowCenter(f.List1, 1));
    Settle();
    EXPECT_EQ(f.List1.ListIndex(), 1);
    EXPECT_EQ(f.clicks, std::vector<int>({1}));
    // A click on the selected row raises Click again, as the original did.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, RowCenter(f.List1, 1));
    EXPECT_EQ(f.clicks, std::vector<int>({1, 1}));
    // A double click as the system delivers it: a click, then the double-click press.
    f.events.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, RowCenter(f.List1, 2));
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, RowCenter(f.List1, 2));
    Settle();
    // The first click gives Click and then MouseUp with button 1. The double-click press adds
    // DblClick alone and no second Click for the row.
    EXPECT_EQ(f.events, QStringList({"Click", "MouseUp1", "DblClick"}));
    EXPECT_EQ(f.List1.ListIndex(), 2);
}

TEST_F(ListBoxTest, RightButtonDoesNotChangeTheSelection) {
    ListForm& f = form();
    ShowMain();
    f.Show();
    f.List1.AddItems({{"A", 1}, {"B", 2}, {"C", 3}});
    f.List1.SetListIndex(0, false);
    Settle();
    QTest::mouseClick(view(f.List1)->viewport(), Qt::RightButton, Qt::NoModifier,
                      RowCenter(f.List1, 2));
    Settle();
    EXPECT_EQ(f.List1.ListIndex(), 0);
    EXPECT_TRUE(f.clicks.empty());
    // Shows that the right click did reach the list, as button 2. Otherwise the unchanged
    // selection would prove nothing.
    EXPECT_TRUE(f.events.contains("MouseUp2"));
}

TEST_F(ListBoxTest, ArrowKeysMoveTheSelectionAndRaiseClick) {
    ListForm& f = form();
    ShowMain();
    f.Show();
    f.List1.AddItems({{"A", 1}, {"B", 2}, {"C", 3}});
    f.List1.SetListIndex(0, false);
    Focus(view(f.List1));
    PressKey(view(f.List1), Qt::Key_Down);
    PressKey(view(f.List1), Qt::Key_Down);
    PressKey(view(f.List1), Qt::Key_Down);  // the last row stays
    PressKey(view(f.List1), Qt::Key_Up);
    // From row 0 the keys lead to 1, 2, 2 and 1. The third press moves nothing and raises no
    // Click, unlike a mouse click on the selected row.
    EXPECT_EQ(f.clicks, std::vector<int>({1, 2, 1}));
    EXPECT_EQ(f.List1.ListIndex(), 1);
}

// A long list scrolled down: the row under the pointer is the one clicked.
TEST_F(ListBoxTest, AScrolledListClicksTheRowUnderThePointer) {
    ListForm& f = form();
    ShowMain();
    f.Show();
    std::vector<std::pair<QString, int>> rows;
    for (int i = 0; i < 3000; ++i)
        rows.emplace_back(QStringLiteral("FILA %1").arg(i, 4, 10, QChar('0')), i);
    f.List1.AddItems(rows);
    Settle();
    f.List1.SetTopIndex(1200);
    Settle();
    QAbstractItemView* v = view(f.List1);
    // Position and row must agree in both directions at a deep scroll offset: the centre of row
    // 1203 maps back to 1203.
    EXPECT_EQ(v->indexAt(RowCenter(f.List1, 1203)).row(), 1203);
    // Row 1199 is just above the top row, so its centre must lie outside the viewport.
    EXPECT_FALSE(v->viewport()->rect().contains(RowCenter(f.List1, 1199)));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, RowCenter(f.List1, 1203));
    Settle();
    EXPECT_EQ(f.List1.ListIndex(), 1203);
    EXPECT_EQ(f.List1.Text(), "FILA 1203");
    EXPECT_EQ(f.clicks, std::vector<int>({1203}));
    // The clicked row was already in view, so selecting it must not scroll the list.
    EXPECT_EQ(f.List1.TopIndex(), 1200);
    // Below the last row there is no row to click.
    f.List2.AddItems({{"UNA", 1}});
    Settle();
    // The point lies five row heights below the only row. The height comes from "v", still the
    // view of the first list.
    QTest::mouseClick(
        view(f.List2)->viewport(), Qt::LeftButton, Qt::NoModifier,
        RowCenter(f.List2, 0) + QPoint(0, 5 * v->visualRect(v->model()->index(0, 0)).height()));
    Settle();
    EXPECT_EQ(f.List2.ListIndex(), -1);
}

// One key press: the row it starts from and the row it should reach. Negative targets stand for a
// page step, whose length is known only once the list has been measured.
struct KeyCase {
    const char* name;
    int key;
    int from;
    int to;  // -1: the visible rows less one below from; -2: that many above it
};

class ListKeys : public ListBoxTest, public ::testing::WithParamInterface<KeyCase> {};

// Page keys step by the rows in view less one, as a list box does; Home and End go to the
// ends. The row reached is in view and raises Click.
TEST_P(ListKeys, MoveTheSelectionAndKeepItInView) {
    const KeyCase& c = GetParam();
    ListForm& f = form();
    ShowMain();
    f.Show();
    std::vector<std::pair<QString, int>> rows;
    for (int i = 0; i < 100; ++i)
        rows.emplace_back(QStringLiteral("FILA %1").arg(i, 3, 10, QChar('0')), i);
    f.List1.AddItems(rows);
    // Selected without Click, so that the only entry recorded is the one made by the key.
    f.List1.SetListIndex(c.from, false);
    Settle();
    Focus(view(f.List1));
    // One row less than a full view, so a row stays in common between pages. With 10 visible a
    // page is 9: from 0 down to 9, from 50 up to 41.
    const int page = f.List1.VisibleRows() - 1;
    const int expected = c.to == -1 ? c.from + page : c.to == -2 ? c.from - page : c.to;
    PressKey(view(f.List1), c.key);
    Settle();
    EXPECT_EQ(f.List1.ListIndex(), expected);
    // Exactly one Click, raised for the final row and not for the rows passed over.
    EXPECT_EQ(f.clicks, std::vector<int>({expected}));
    // Together with the next check this says top <= row < top + visible, that is, the row reached
    // is in view.
    EXPECT_LE(f.List1.TopIndex(), expected);
    EXPECT_GT(f.List1.TopIndex() + f.List1.VisibleRows(), expected);
}

// Page steps stop at the ends: from 95 the list has only four rows left and ends on 99, and from 3
// it ends on 0. The names become part of the test names, where only letters, digits and
// underscores may be used.
INSTANTIATE_TEST_SUITE_P(Keys, ListKeys,
                         ::testing::Values(KeyCase{"PageDown", Qt::Key_PageDown, 0, -1},
                                           KeyCase{"PageDownAtTheEnd", Qt::Key_PageDown, 95, 99},
                                           KeyCase{"PageUp", Qt::Key_PageUp, 50, -2},
                                           KeyCase{"PageUpAtTheTop", Qt::Key_PageUp, 3, 0},
                                           KeyCase{"End", Qt::Key_End, 10, 99},
                                           KeyCase{"Home", Qt::Key_Home, 60, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace formstest

namespace formstest {
namespace {

// The heights of the screens' lists (the picker's, the breeds', the catalogues'), in twips,
// under a font of each size they use.
struct WholeRowsCase {
    const char* name;
    int height;
    double fontSize;
};

class WholeRowsTest : public FormsTest, public ::testing::WithParamInterface<WholeRowsCase> {};

TEST_P(WholeRowsTest, AListShowsWholeRowsOnly) {
    ShowMain();
    auto& f = forms::Get<ListForm>();
    f.List2.SetFontSize(GetParam().fontSize);
    f.List2.Move(360, 3000, 3492, GetParam().height);
    for (int i = 0; i < 40; ++i) f.List2.AddItem(QStringLiteral("FILA %1").arg(i));
    f.Show();
    Settle();
    auto* list = static_cast<QAbstractItemView*>(f.List2.Widget());
    const int row = list->visualRect(list->model()->index(0, 0)).height();
    ASSERT_GT(row, 0);
    const int asked = forms::TwipsToPixels(GetParam().height);
    const int shown = list->viewport()->height();
    EXPECT_EQ(shown % row, 0) << shown << " pixels for rows of " << row;
    // As many whole rows as fit in the height asked for, and never more.
    EXPECT_LE(list->height(), asked);
    EXPECT_GT(list->height() + row, asked);
    EXPECT_EQ(f.List2.VisibleRows(), shown / row);
    // The last visible row ends at the bottom of the list.
    const QRect last = list->visualRect(list->model()->index(shown / row - 1, 0));
    EXPECT_EQ(last.bottom() + 1, shown);
}

INSTANTIATE_TEST_SUITE_P(
    Alturas, WholeRowsTest,
    ::testing::Values(WholeRowsCase{"Picker", 3615, 8.25}, WholeRowsCase{"Razas", 1035, 8.25},
                      WholeRowsCase{"Especies", 1620, 8.25}, WholeRowsCase{"Vacunas", 1230, 9.75},
                      WholeRowsCase{"Grande", 2595, 12}),
    [](const ::testing::TestParamInfo<WholeRowsCase>& info) { return info.param.name; });

// Where the parts of a row are drawn: the first pixel column of each run of ink across the
// row, from the first part's.
std::vector<int> InkStarts(QAbstractItemView* view, int row) {
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    const QImage image = view->viewport()->grab().toImage();
    std::vector<int> starts;
    int gap = 1000;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = rect.top(); y <= rect.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && gap > 3) starts.push_back(x);
        gap = ink ? 0 : gap + 1;
    }
    for (std::size_t i = starts.size(); i-- > 0;) starts[i] -= starts.front();
    return starts;
}

// A row's tabs move its parts on to the list's stops, given in twips from the row's text, and
// past the last stop, or with none, to the next 80 pixels; selected, the row is drawn alike.
TEST_F(ListBoxTest, TabsPutARowsPartsAtTheListsStops) {
    ListForm& f = form();
    ShowMain();
    f.Show();
    f.List2.AddItems({{"H\tH\tH", 1}, {"H\tH\tH", 2}});
    Settle();
    QAbstractItemView* v = view(f.List2);
    EXPECT_EQ(InkStarts(v, 0), std::vector<int>({0, 80, 160}));
    f.List2.SetTabStops({1500, 2700});  // 100 and 180 pixels
    Settle();
    EXPECT_EQ(InkStarts(v, 0), std::vector<int>({0, 100, 180}));
    f.List2.SetTabStops({1500});
    Settle();
    EXPECT_EQ(InkStarts(v, 0), std::vector<int>({0, 100, 160}));
    EXPECT_EQ(f.List2.TabStops(), std::vector<int>({1500}));
    // The selected row in the selection's colours, its parts at the same places.
    f.List2.SetTabStops({2700, 1500});
    f.List2.SetListIndex(1, false);
    Settle();
    const QImage image = v->viewport()->grab().toImage();
    const QRect selected = v->visualRect(v->model()->index(1, 0));
    EXPECT_EQ(image.pixelColor(selected.center().x(), selected.top() + 1),
              v->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(InkStarts(v, 0), std::vector<int>({0, 100, 180}));
}

}  // namespace
}  // namespace formstest
