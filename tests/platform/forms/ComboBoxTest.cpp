// Combo boxes: the edit text, the list below it and their events.
#include "FormsFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace formstest {
namespace {

// Checks how an editable, sorted combo and a fixed drop-down list turn typing, picking and changes
// made by code into text, a selected row and events. The form's handlers append to one shared list
// of strings, and most tests compare that list exactly, so an extra, missing or misplaced event
// fails them. Shown opens the form with four rows in the sorted combo and no text, and a test then
// drives the real widgets or calls the control's own methods.
class ComboForm : public forms::Form {
  public:
    forms::ComboBox Combo1;  // editable, sorted
    forms::ComboBox Combo2;  // drop-down list
    forms::TextBox Text1;
    QStringList events;

    ComboForm() {
        Move(0, 0, 6000, 4000);
        Combo1.Create(this, 120, 120, 2400, 315, forms::ComboStyle::DropDownCombo, true);
        Combo2.Create(this, 120, 600, 2400, 315, forms::ComboStyle::DropDownList);
        Text1.Create(this, 120, 1200, 2400, 300);
        Combo1.Change = [this] { events << "Change:" + Combo1.Text(); };
        Combo1.Click = [this] { events << QStringLiteral("Click:%1").arg(Combo1.ListIndex()); };
        // KeyPress gets the character by reference, so what is written back to k is what goes into
        // the box: "gat" arrives as "GAT" and can match the upper case rows.
        Combo1.KeyPress = [](int& k) { k = forms::UpperChar(k); };
        Combo2.Click = [this] { events << "Click2:" + Combo2.Text(); };
    }
};

class ComboBoxTest : public FormsTest {
  protected:
    ComboForm& Shown() {
        ShowMain();
        ComboForm& f = forms::Get<ComboForm>();
        f.Show();
        // The combo sorts these, so the indexes the tests expect are AVE 0, GATO 1, ÑU 2 and PERRO
        // 3, not the order given here.
        f.Combo1.AddItems({{"PERRO", 1}, {"GATO", 2}, {"ÑU", 3}, {"AVE", 4}});
        Settle();
        return f;
    }
};

TEST_F(ComboBoxTest, TypingRaisesChangeAndListIndexFollowsTheText) {
    ComboForm& f = Shown();
    Focus(f.Combo1.Widget());
    Type(f.Combo1.Widget(), "gat");
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("GAT"));
    // "GAT" is only the start of GATO; a row counts as selected once the whole text equals it.
    EXPECT_EQ(f.Combo1.ListIndex(), -1);
    Type(f.Combo1.Widget(), "o");
    EXPECT_EQ(f.Combo1.ListIndex(), 1);
    // ListIndex has moved from -1 to 1 here, yet no Click is noted: typing raises Change alone,
    // once for each letter.
    EXPECT_EQ(f.events, QStringList({"Change:G", "Change:GA", "Change:GAT", "Change:GATO"}));
}

// A letter composed by the dead accent key and a pasted text pass KeyPress as typed ones do.
TEST_F(ComboBoxTest, ComposedAndPastedTextPassKeyPress) {
    ComboForm& f = Shown();
    QWidget* edit = f.Combo1.Widget()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    Focus(f.Combo1.Widget());
    QInputMethodEvent composed;
    // A commit string inserts text without any key press for the letter, so a filter that watched
    // key events only would let the lower case é through.
    composed.setCommitString(QString::fromUtf8("é"));
    QApplication::sendEvent(edit, &composed);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("ñu"));
    PressKey(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Combo1.Text(), QString::fromUtf8("ÉÑU"));
    // The paste counts as one change although KeyPress has altered both of its letters.
    EXPECT_EQ(f.events,
              QStringList({QString::fromUtf8("Change:É"), QString::fromUtf8("Change:ÉÑU")}));
}

// Reached with the keyboard, an editable combo has its text selected, so that what is typed
// next replaces it rather than running on from it.
struct TabCase {
    const char* name;
    // A function rather than a control, because the cases are built before any form exists; the
    // test calls it once the form is shown.
    forms::Control& (*from)(ComboForm&);
    Qt::Key key;
};

class ComboTabTest : public ComboBoxTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(ComboTabTest, ReachingTheComboByTabSelectsItsText) {
    ComboForm& f = Shown();
    f.Combo1.SetText("PERRO");
    Focus(GetParam().from(f).Widget());
    PressKey(QApplication::focusWidget(), GetParam().key);
    ASSERT_TRUE(f.Combo1.HasFocus());
    EXPECT_EQ(f.Combo1.SelText(), QStringLiteral("PERRO"));
    EXPECT_EQ(f.Combo1.SelStart(), 0);
    Type(QApplication::focusWidget(), "reptil");
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("REPTIL"));
}

// Both ways end at Combo1: Tab from Text1, the last control created, wraps round to the first, and
// Backtab from Combo2 goes one back.
INSTANTIATE_TEST_SUITE_P(
    Teclas, ComboTabTest,
    ::testing::Values(TabCase{"TabFromTheLastBox",
                              [](ComboForm& f) -> forms::Control& { return f.Text1; }, Qt::Key_Tab},
                      TabCase{"BacktabFromTheNextCombo",
                              [](ComboForm& f) -> forms::Control& { return f.Combo2; },
                              Qt::Key_Backtab}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return info.param.name; });

TEST_F(ComboBoxTest, SetTextRaisesChangeOnceAndNotForTheSameText) {
    ComboForm& f = Shown();
    f.Combo1.SetText("ÑU");
    f.Combo1.SetText("ÑU");
    EXPECT_EQ(f.events, QStringList({"Change:ÑU"}));
    // Setting a text that equals a row also selects that row, still without a Click.
    EXPECT_EQ(f.Combo1.ListIndex(), 2);
}

TEST_F(ComboBoxTest, PickingFromTheListRaisesClickNotChange) {
    ComboForm& f = Shown();
    auto* combo = static_cast<QComboBox*>(f.Combo1.Widget());
    combo->showPopup();
    Settle();
    QAbstractItemView* popup = combo->view();
    // Row 3 is PERRO in sorted order. The popup has to be open and settled first, since the row's
    // rectangle comes from the view's layout.
    const QRect row = popup->visualRect(popup->model()->index(3, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    Settle();
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("PERRO"));
    EXPECT_EQ(f.Combo1.ListIndex(), 3);
    EXPECT_EQ(f.events, QStringList({"Click:3"}));
}

// A typed text that equals a row is no pick from the list: leaving the box, or Enter,
// raises no Click.
TEST_F(ComboBoxTest, LeavingATypedRowRaisesNoClick) {
    ComboForm& f = Shown();
    Focus(f.Combo1.Widget());
    Type(f.Combo1.Widget(), "gato");
    PressKey(f.Combo1.Widget()->findChild<QLineEdit*>(), Qt::Key_Return);
    FocusByClick(f.Text1.Widget());
    Settle();
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("GATO"));
    // Typing leaves its Change entries in the list, so only the word Click is looked for.
    EXPECT_FALSE(f.events.join(QLatin1Char(' ')).contains(QStringLiteral("Click")))
        << f.events.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ComboBoxTest, SetListIndexShowsTheRowAndRaisesClick) {
    ComboForm& f = Shown();
    f.Combo1.SetListIndex(0);
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("AVE"));
    // Selecting by code raises Change and then Click, where a pick with the mouse raises Click
    // alone.
    EXPECT_EQ(f.events, QStringList({"Change:AVE", "Click:0"}));
}

// Adding and removing rows keeps what the user typed.
TEST_F(ComboBoxTest, ListChangesKeepTheTypedText) {
    ComboForm& f = Shown();
    f.Combo1.SetText("CABRA");
    f.events.clear();
    // CABRA sorts between AVE and GATO, hence index 1. Removing row 0 afterwards takes out AVE,
    // not the row that equals the text.
    EXPECT_EQ(f.Combo1.AddItem("CABRA"), 1);
    f.Combo1.RemoveItem(0);
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("CABRA"));
    EXPECT_TRUE(f.events.isEmpty());
    f.Combo1.Clear();
    EXPECT_EQ(f.Combo1.Text(), QString());
    // Clear empties the edit text along with the rows, and the entry ends at the colon because the
    // new text is empty.
    EXPECT_EQ(f.events, QStringList({"Change:"}));
}

TEST_F(ComboBoxTest, ADropDownListShowsItsSelectedRowOnly) {
    ComboForm& f = Shown();
    f.Combo2.AddItem("dd/mm/aaaa");
    f.Combo2.AddItem("mm/dd/aaaa");
    EXPECT_EQ(f.Combo2.Text(), QString());
    // In this style SetText can only choose an existing row: it selects index 1 and raises Click,
    // and a text that no row has throws.
    f.Combo2.SetText("mm/dd/aaaa");
    EXPECT_EQ(f.Combo2.ListIndex(), 1);
    EXPECT_EQ(f.events, QStringList({"Click2:mm/dd/aaaa"}));
    EXPECT_THROW(f.Combo2.SetText("otra"), std::invalid_argument);
    f.Combo2.RemoveItem(1);
    // Removing the selected row leaves nothing selected; the selection does not pass to the
    // neighbour.
    EXPECT_EQ(f.Combo2.ListIndex(), -1);
    EXPECT_EQ(f.Combo2.Text(), QString());
}

// The species check of the animal screen: leaving the combo empty warns and puts the focus
// back, whatever took it.
TEST_F(ComboBoxTest, LostFocusMayWarnAndTakeTheFocusBack) {
    ComboForm& f = Shown();
    int lost = 0;
    f.Combo1.LostFocus = [&] {
        ++lost;
        if (f.Combo1.Text().isEmpty()) {
            forms::MsgBox("Falta la especie", 48, "Aviso");
            f.Combo1.SetFocus();
        }
    };
    Focus(f.Combo1.Widget());
    // The answer is set before the click, because the message box opens inside LostFocus while the
    // click is still being handled.
    boxes().Answer(forms::vbOK, "Falta la especie");
    FocusByClick(f.Text1.Widget());
    // Taking the focus back from inside the handler must not raise LostFocus a second time.
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(f.Combo1.HasFocus());
    // With a species it lets the focus go.
    Type(f.Combo1.Widget(), "gato");
    FocusByClick(f.Text1.Widget());
    EXPECT_EQ(lost, 2);
    EXPECT_TRUE(f.Text1.HasFocus());
}

}  // namespace
}  // namespace formstest
