// Text boxes: Change, key events (codes, replaced and dropped characters), selection.
#include "FormsFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

namespace formstest {
namespace {

// The form most tests here drive through Shown(). Its handlers record what the boxes report into
// the public members, and tests read those members or put their own handlers in place. Assigning a
// new KeyPress to Text1 also removes its upper-casing, so such a test sees letters as typed unless
// its handler capitalises them.
class TextForm : public forms::Form {
  public:
    forms::TextBox Text1;  // upper-casing
    forms::TextBox Text2;  // accepts S and N only
    forms::TextBox Text3;  // multi-line
    forms::TextBox Text4;  // selects all on focus
    QStringList changes;
    // The second number is a mask: 1 for Shift, 2 for Ctrl, 4 for Alt. A modifier key pressed on
    // its own is recorded as well, ahead of the key it modifies.
    std::vector<std::pair<int, int>> keyDowns;  // code, shift
    int gotFocus = 0;
    int lostFocus = 0;

    TextForm() {
        Move(0, 0, 6000, 5000);
        Text1.Create(this, 120, 120, 3000, 300);
        Text2.Create(this, 120, 600, 600, 300);
        Text3.Create(this, 120, 1000, 3000, 1500, true, forms::ScrollBars::Vertical);
        Text4.Create(this, 120, 2700, 3000, 300);
        Text1.Change = [this] { changes << Text1.Text(); };
        // The code comes by reference, and what the handler leaves in it is what enters the box: a
        // typed b arrives as 'b', leaves as 'B', and turns ANA into ANAB.
        Text1.KeyPress = [](int& keyAscii) { keyAscii = forms::UpperChar(keyAscii); };
        Text1.KeyDown = [this](int& keyCode, int shift) { keyDowns.emplace_back(keyCode, shift); };
        // Capitalising comes before the test, so a small s or n is accepted as S or N. Everything
        // else becomes 0, which enters nothing, and beeps once. That includes Backspace, whose
        // code 8 is neither letter, so this box cannot be erased with that key.
        Text2.KeyPress = [](int& keyAscii) {
            keyAscii = forms::UpperChar(keyAscii);
            if (keyAscii != 'S' && keyAscii != 'N') {
                keyAscii = 0;
                forms::Beep();
            }
        };
        Text4.GotFocus = [this] {
            ++gotFocus;
            Text4.SelectAll();
        };
        Text4.LostFocus = [this] { ++lostFocus; };
    }
};

class TextBoxTest : public FormsTest {
  protected:
    // Shows the main form first and then the form under test, and settles before handing it over,
    // so that a test begins with the boxes already on screen.
    TextForm& Shown() {
        ShowMain();
        TextForm& f = forms::Get<TextForm>();
        f.Show();
        Settle();
        return f;
    }
};

// The second SetText("ANA") adds no entry because the text is already that. The End key is needed
// because SetText leaves the cursor at the start: without it the b would go in front and give
// BANA. Emptying the box counts as a change too, which is the third entry.
TEST_F(TextBoxTest, ChangeFollowsTypingAndSetTextButNotTheSameText) {
    TextForm& f = Shown();
    f.Text1.SetText("ANA");
    f.Text1.SetText("ANA");
    Focus(f.Text1.Widget());
    PressKey(f.Text1.Widget(), Qt::Key_End);
    QTest::keyClicks(f.Text1.Widget(), "b");
    f.Text1.SetText("");
    EXPECT_EQ(f.changes, QStringList({"ANA", "ANAB", ""}));
}

// Change is assigned before SetText, so the count of 0 is not due to a missing handler: a text set
// while the form's constructor is still running raises nothing, though it is kept.
TEST_F(TextBoxTest, DesignValuesRaiseNoChange) {
    struct Early : forms::Form {
        forms::TextBox Text1;
        int changes = 0;
        Early() {
            Text1.Create(this, 0, 0, 1000, 300);
            Text1.Change = [this] { ++changes; };
            Text1.SetText("diseño");
        }
    };
    Early& f = forms::Get<Early>();
    EXPECT_EQ(f.changes, 0);
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("diseño"));
}

// Both strings are UTF-8 bytes and must be decoded with fromUtf8 before use; read as Latin-1, "ñ"
// would become two characters.
struct TypedCase {
    const char* typed;
    const char* shown;
};

class UpperCasingBox : public TextBoxTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(UpperCasingBox, TypedLettersArriveAsCapitals) {
    TextForm& f = Shown();
    Focus(f.Text1.Widget());
    Type(f.Text1.Widget(), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(f.Text1.Text(), QString::fromUtf8(GetParam().shown));
}

// Accented letters must keep their accent as capitals, while characters without a capital, such as
// the slash, the comma, the digit and the º, pass as they are. "ABC" shows that capitals are not
// altered either.
INSTANTIATE_TEST_SUITE_P(Cases, UpperCasingBox,
                         ::testing::Values(TypedCase{"ñ", "Ñ"}, TypedCase{"peña", "PEÑA"},
                                           TypedCase{"álvarez", "ÁLVAREZ"},
                                           TypedCase{"güell", "GÜELL"},
                                           TypedCase{"c/ mayor, 3º", "C/ MAYOR, 3º"},
                                           TypedCase{"ABC", "ABC"}));

TEST_F(TextBoxTest, BackspaceAndEnterReachKeyPressAndPassUnchanged) {
    TextForm& f = Shown();
    std::vector<int> seen;
    // This handler only records, so the upper-casing is gone and the box keeps a small "a". The
    // keys arrive as 'a', 'b', 8 for Backspace and 13 for Enter. Left unchanged, the 8 erases the
    // b, and the 13 adds nothing to a one-line box.
    f.Text1.KeyPress = [&seen](int& keyAscii) { seen.push_back(keyAscii); };
    Focus(f.Text1.Widget());
    QTest::keyClicks(f.Text1.Widget(), "ab");
    PressKey(f.Text1.Widget(), Qt::Key_Backspace);
    PressKey(f.Text1.Widget(), Qt::Key_Return);
    EXPECT_EQ(seen, std::vector<int>({'a', 'b', 8, 13}));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("a"));
}

TEST_F(TextBoxTest, DroppedCharactersEnterNothingAndBeep) {
    TextForm& f = Shown();
    // The beep count is kept outside the form, so it is set to zero before the first key. The
    // three beeps expected at the end are x, 1 and Backspace; s and n raise none.
    forms::testing::ResetBeepCount();
    Focus(f.Text2.Widget());
    Type(f.Text2.Widget(), "xs1");
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("S"));
    PressKey(f.Text2.Widget(), Qt::Key_Backspace);  // refused like any other key
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("S"));
    Type(f.Text2.Widget(), "n");
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("SN"));
    EXPECT_EQ(forms::testing::BeepCount(), 3);
}

TEST_F(TextBoxTest, AReplacementCanTurnAKeyIntoAnother) {
    TextForm& f = Shown();
    // What the box does follows the code the handler leaves, not the key that was pressed. From
    // "ab", Backspace arrives as 8, becomes a star and gives "ab*"; then x becomes 8 and erases
    // that star, giving "ab" again.
    f.Text1.KeyPress = [](int& keyAscii) {
        if (keyAscii == 8)
            keyAscii = '*';  // Backspace enters a star
        else if (keyAscii == 'x')
            keyAscii = 8;  // x erases
    };
    f.Text1.SetText("ab");
    Focus(f.Text1.Widget());
    // SetText leaves the cursor at position 0, where the star would go in front and the erasing x
    // would find nothing before it. The argument false moves the cursor without selecting, since a
    // selection would be replaced by the star.
    static_cast<QLineEdit*>(f.Text1.Widget())->end(false);
    PressKey(f.Text1.Widget(), Qt::Key_Backspace);
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("ab*"));
    Type(f.Text1.Widget(), "x");
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("ab"));
}

// One key press and what KeyDown must report for it. The shift value has to be 0, 1, 2 or 4, a
// single modifier at most, because the test derives the modifier's own code and the number of
// events from it.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code;
    int shift;
};

class KeyDownCodes : public TextBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyDownCodes, KeysArriveWithTheOriginalCodes) {
    TextForm& f = Shown();
    Focus(f.Text1.Widget());
    PressKey(f.Text1.Widget(), GetParam().qtKey, GetParam().modifiers);
    // A modifier key comes first with its own code (Shift 16, Ctrl 17, Alt 18).
    const int shift = GetParam().shift;
    // The size is asserted, not just expected, because the lines below index the list. A plain key
    // gives one entry and a modified one two: Ctrl with Down gives 17 first and then 40 with shift
    // 2.
    ASSERT_EQ(f.keyDowns.size(), shift ? 2u : 1u);
    if (shift) {
        EXPECT_EQ(f.keyDowns[0].first, shift == 1 ? 16 : (shift == 2 ? 17 : 18));
    }
    EXPECT_EQ(f.keyDowns.back().first, GetParam().code);
    EXPECT_EQ(f.keyDowns.back().second, GetParam().shift);
}

// Letters and digits are reported by the code of their capital or figure, 65 for A and 53 for 5,
// whatever character they would enter.
INSTANTIATE_TEST_SUITE_P(Cases, KeyDownCodes,
                         ::testing::Values(KeyCase{Qt::Key_Return, Qt::NoModifier, 13, 0},
                                           KeyCase{Qt::Key_Escape, Qt::NoModifier, 27, 0},
                                           KeyCase{Qt::Key_PageUp, Qt::NoModifier, 33, 0},
                                           KeyCase{Qt::Key_PageDown, Qt::NoModifier, 34, 0},
                                           KeyCase{Qt::Key_End, Qt::NoModifier, 35, 0},
                                           KeyCase{Qt::Key_Home, Qt::NoModifier, 36, 0},
                                           KeyCase{Qt::Key_Left, Qt::NoModifier, 37, 0},
                                           KeyCase{Qt::Key_Up, Qt::NoModifier, 38, 0},
                                           KeyCase{Qt::Key_Right, Qt::NoModifier, 39, 0},
                                           KeyCase{Qt::Key_Down, Qt::NoModifier, 40, 0},
                                           KeyCase{Qt::Key_Delete, Qt::NoModifier, 46, 0},
                                           KeyCase{Qt::Key_F1, Qt::NoModifier, 112, 0},
                                           KeyCase{Qt::Key_F12, Qt::NoModifier, 123, 0},
                                           KeyCase{Qt::Key_A, Qt::ShiftModifier, 65, 1},
                                           KeyCase{Qt::Key_Down, Qt::ControlModifier, 40, 2},
                                           KeyCase{Qt::Key_5, Qt::AltModifier, 53, 4}));

TEST_F(TextBoxTest, KeyDownSettingZeroSwallowsTheKey) {
    TextForm& f = Shown();
    // KeyDown deals in keys, not characters, so a small q arrives as the code of the capital 'Q'.
    // Setting it to 0 stops the key before it enters anything: of "aqa" only the two a's go in,
    // and KeyPress capitalises them.
    f.Text1.KeyDown = [](int& keyCode, int) {
        if (keyCode == 'Q') keyCode = 0;
    };
    Focus(f.Text1.Widget());
    QTest::keyClicks(f.Text1.Widget(), "aqa");
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("AA"));
}

// The click that focuses the box places the cursor after the focus event: the selection
// made by GotFocus must survive it.
TEST_F(TextBoxTest, SelectAllFromGotFocusSurvivesTheFocusingClick) {
    TextForm& f = Shown();
    f.Text4.SetText("GARCIA");
    // The focus is put elsewhere first, so that the click on Text4 is what brings the focus there
    // and gotFocus ends at exactly 1.
    Focus(f.Text1.Widget());
    FocusByClick(f.Text4.Widget());
    EXPECT_EQ(f.gotFocus, 1);
    EXPECT_EQ(f.Text4.SelStart(), 0);
    EXPECT_EQ(f.Text4.SelLength(), 6);
    EXPECT_EQ(f.Text4.SelText(), QStringLiteral("GARCIA"));
    // One typed letter replacing all six shows that the selection is real in the widget, not only
    // in the values the box reports.
    QTest::keyClicks(f.Text4.Widget(), "L");
    EXPECT_EQ(f.Text4.Text(), QStringLiteral("L"));
    Focus(f.Text1.Widget());
    EXPECT_EQ(f.lostFocus, 1);
}

TEST_F(TextBoxTest, FocusEventsFollowSetFocus) {
    TextForm& f = Shown();
    // Text2 takes the focus before the handlers are set, so the later move to Text1 is a true
    // change of focus and nothing earlier lands in the list.
    f.Text2.SetFocus();
    Settle();
    std::vector<QString> order;
    f.Text1.GotFocus = [&] { order.push_back("got1"); };
    f.Text1.LostFocus = [&] { order.push_back("lost1"); };
    f.Text4.GotFocus = [&] { order.push_back("got4"); };
    f.Text4.LostFocus = [&] {
        order.push_back("lost4");
        f.Text4.SetFocus();  // a check that puts the focus back
    };
    f.Text1.SetFocus();
    Settle();
    f.Text4.SetFocus();
    Settle();
    f.Text1.SetFocus();
    Settle();
    // The first move gives got1, and the second lost1 and got4. On the third, Text4 loses the
    // focus and its handler takes it back at once, giving lost4 and got4. Text1 raises neither
    // event for that short visit, so there is no second got1.
    EXPECT_EQ(order, std::vector<QString>({"got1", "lost1", "got4", "lost4", "got4"}));
    EXPECT_TRUE(f.Text4.HasFocus());
}

TEST_F(TextBoxTest, SelectionProperties) {
    TextForm& f = Shown();
    f.Text1.SetText("PEREZ GIL");
    // Positions count from 0. "PEREZ " fills 0 to 5, so a start of 6 with length 3 covers GIL.
    // SetSelText then replaces just that part, even with a longer text, and raises Change with the
    // whole new text.
    f.Text1.SetSelStart(6);
    f.Text1.SetSelLength(3);
    EXPECT_EQ(f.Text1.SelText(), QStringLiteral("GIL"));
    f.Text1.SetSelText("SANZ");
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("PEREZ SANZ"));
    EXPECT_EQ(f.changes.back(), QStringLiteral("PEREZ SANZ"));
}

TEST_F(TextBoxTest, MaxLengthLimitsTypingButNeverCutsTextFromTheProgram) {
    TextForm& f = Shown();
    // The limit applies to what the user enters: of "abcde" the first three go in as ABC. SetText
    // ignores it and keeps all 15 characters of the longer text, and a limit of 0 means none, so
    // the last x can be typed at the end.
    f.Text1.SetMaxLength(3);
    Focus(f.Text1.Widget());
    QTest::keyClicks(f.Text1.Widget(), "abcde");
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("ABC"));
    f.Text1.SetText("LARGO DE VERDAD");
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("LARGO DE VERDAD"));
    f.Text1.SetMaxLength(0);
    PressKey(f.Text1.Widget(), Qt::Key_End);
    QTest::keyClicks(f.Text1.Widget(), "x");
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("LARGO DE VERDADX"));
}

TEST_F(TextBoxTest, MultiLineTextKeepsItsLineBreaks) {
    TextForm& f = Shown();
    f.Text3.SetText("primera\r\nsegunda");
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("primera\r\nsegunda"));
    auto* plain = static_cast<QPlainTextEdit*>(f.Text3.Widget());
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("primera\nsegunda"));
    // Positions are counted in the text the program sees, where a break is CR LF: 7 letters of
    // "primera" plus 2 give 9. The widget holds the same break as a single "\n", so its own
    // position there would be 8.
    f.Text3.SetSelStart(9);  // after the break, which counts two
    f.Text3.SetSelLength(7);
    EXPECT_EQ(f.Text3.SelText(), QStringLiteral("segunda"));
    Focus(plain);
    // Moving the cursor also drops the selection made above; otherwise Enter would replace
    // "segunda" instead of adding a line after it.
    plain->moveCursor(QTextCursor::End);
    PressKey(plain, Qt::Key_Return);  // Enter is the box's own: a new line
    QTest::keyClicks(plain, "x");
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("primera\r\nsegunda\r\nx"));
}

// Every kind of line end set by the program reads back as CR LF, one break each.
TEST_F(TextBoxTest, EveryLineEndReadsBackAsCrLf) {
    // CR LF together is one break, and any other CR or LF is one of its own. So "\r\r\n" is a lone
    // CR followed by a pair, two breaks, and "\n\r" is two breaks as well, since the order is not
    // that of a pair.
    const struct {
        const char* set;
        const char* text;
    } cases[] = {
        {"a\rb", "a\r\nb"},       {"a\nb", "a\r\nb"}, {"a\r\r\nb", "a\r\n\r\nb"},
        {"a\n\rb", "a\r\n\r\nb"}, {"\r", "\r\n"},     {"a\r\n\r\n", "a\r\n\r\n"},
        {"ñ\r", "ñ\r\n"},
    };
    TextForm& f = Shown();
    for (const auto& c : cases) {
        f.Text3.SetText(QString::fromUtf8(c.set));
        EXPECT_EQ(f.Text3.Text(), QString::fromUtf8(c.text)) << c.text;
    }
}

// The lines of `count` numbered lines joined by CR LF, with a blank line every 100th.
QString Lines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << (i % 100 == 99 ? QString() : QStringLiteral("línea %1 ñandú").arg(i));
    return lines.join(QStringLiteral("\r\n"));
}

// A long history is set in a way of its own (its lines grouped for the toolkit): it reads
// back the same, and positions, selections and typing count its line breaks as a short one.
TEST_F(TextBoxTest, ATextOfManyLinesReadsBackAndEditsAsAShortOne) {
    for (const int count : {3, 3999, 4002, 20000}) {
        SCOPED_TRACE(count);
        TextForm& f = Shown();
        const QString text = Lines(count) + QStringLiteral("\r\n");
        f.Text3.SetText(text);
        ASSERT_EQ(f.Text3.Text(), text);
        auto* plain = static_cast<QPlainTextEdit*>(f.Text3.Widget());
        EXPECT_EQ(plain->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), "\n"));

        // Two lines near the end, with the break between them.
        int last = std::max(1, count - 3);
        if (last % 100 == 99 || (last - 1) % 100 == 99) last -= 2;
        const QString wanted =
            QStringLiteral("línea %1 ñandú\r\nlínea %2 ñandú").arg(last - 1).arg(last);
        // The position is taken from the CR LF text, where each break counts two, and is handed to
        // SetSelStart as it is. In a long text a break counted as one would put the selection
        // thousands of characters off.
        const int at = static_cast<int>(text.indexOf(wanted));
        ASSERT_GE(at, 0);
        f.Text3.SetSelStart(at);
        f.Text3.SetSelLength(static_cast<int>(wanted.size()));
        EXPECT_EQ(f.Text3.SelStart(), at);
        EXPECT_EQ(f.Text3.SelLength(), wanted.size());
        EXPECT_EQ(f.Text3.SelText(), wanted);

        // Enter and a letter typed there take the selection's place.
        Focus(plain);
        PressKey(plain, Qt::Key_Return);
        QTest::keyClicks(plain, "x");
        QString expected = text;
        // Enter removes the selected lines and leaves a CR LF in their place, and the x follows
        // it. The same replacement on the plain string gives the expected text, so a slip anywhere
        // else in the text shows up too.
        expected.replace(at, wanted.size(), QStringLiteral("\r\nx"));
        EXPECT_EQ(f.Text3.Text(), expected);
        // Each size ends with the text emptied and the form unloaded, before Shown() is asked for
        // the form again.
        f.Text3.SetText(QString());
        f.Unload();
    }
}

// A several-line box raises Change for each typed key and each new text, whatever its size,
// and not for its own text set again.
TEST_F(TextBoxTest, SeveralLinesChangeFollowsTypingAndSetTextButNotTheSameText) {
    for (const int count : {2, 20000}) {
        SCOPED_TRACE(count);
        TextForm& f = Shown();
        int changes = 0;
        f.Text3.Change = [&] { ++changes; };
        // The count runs through the whole pass: 1 for the new text, still 1 for the same one, 3
        // after a and b are typed, 4 after Backspace. Setting the text that typing left there adds
        // nothing, so the comparison is with the present text and not with the last one set.
        const QString text = Lines(count);
        f.Text3.SetText(text);
        EXPECT_EQ(changes, 1);
        f.Text3.SetText(text);
        EXPECT_EQ(changes, 1);
        auto* plain = static_cast<QPlainTextEdit*>(f.Text3.Widget());
        Focus(plain);
        plain->moveCursor(QTextCursor::End);
        QTest::keyClicks(plain, "ab");
        EXPECT_EQ(changes, 3);
        PressKey(plain, Qt::Key_Backspace);
        EXPECT_EQ(changes, 4);
        EXPECT_EQ(f.Text3.Text(), text + QStringLiteral("a"));
        f.Text3.SetText(text + QStringLiteral("a"));
        EXPECT_EQ(changes, 4);
        // A comparison by length alone would miss this change.
        f.Text3.SetText(text + QStringLiteral("b"));  // the same length, another text
        EXPECT_EQ(changes, 5);
        f.Text3.SetText(QString());
        EXPECT_EQ(changes, 6);
        // The handler refers to the local counter of this pass, which ends with the loop body, so
        // it is taken off before the form is unloaded and used again.
        f.Text3.Change = nullptr;
        f.Unload();
    }
}

// The roads by which text reaches a box: typed key by key, composed by an input method (the
// dead accent key of a Spanish keyboard: ´ then a gives one committed "á"), pasted with
// Ctrl+V, and one key event that carries several characters at once.
enum class Road { Typed, InputMethod, Pasted, OneKey };

// Sends the text to the widget by the given road and returns once the events are settled or the
// key helper is done. The caller must have put the focus and the selection where the text is to
// go. Pasting also replaces what the application's clipboard held.
void Enter(QWidget* widget, Road road, const QString& text) {
    switch (road) {
        case Road::Typed:
            Type(widget, text);
            break;
        case Road::InputMethod:
            // Each character gets a composition of its own: first an uncommitted accent, which
            // must leave no trace in the text, then the commit that replaces it. The loop goes by
            // QChar, so it suits only characters that take a single UTF-16 unit.
            for (QChar c : text) {
                QInputMethodEvent preedit(QStringLiteral("´"), {});
                QApplication::sendEvent(widget, &preedit);
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(widget, &commit);
            }
            Settle();
            break;
        case Road::Pasted:
            QGuiApplication::clipboard()->setText(text);
            PressKey(widget, Qt::Key_V, Qt::ControlModifier);
            break;
        case Road::OneKey: {
            // The key itself means nothing here; the whole text travels in one event, so the box
            // has to apply its rules to each character inside it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(widget, &press);
            Settle();
            break;
        }
    }
}

struct RoadCase {
    Road road;
    const char* name;
};

// The name becomes part of the test's name, for which GoogleTest takes only ASCII letters, digits
// and underscores, and each must be different.
std::string RoadName(const ::testing::TestParamInfo<RoadCase>& info) { return info.param.name; }
// GoogleTest finds this by the type's namespace, so it must stay in the same one as RoadCase.
// Without it a failure would show the raw bytes of the case.
void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.name; }

const auto kRoads =
    ::testing::Values(RoadCase{Road::Typed, "Typed"}, RoadCase{Road::InputMethod, "InputMethod"},
                      RoadCase{Road::Pasted, "Pasted"}, RoadCase{Road::OneKey, "OneKey"});

class EveryRoad : public TextBoxTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(EveryRoad, TextPassesTheBoxsKeyPressRules) {
    TextForm& f = Shown();
    // Text1's handler never beeps, so the count at the end belongs to Text2 alone. There s and n
    // go in as capitals while the other two characters are dropped, with the same result by each
    // road.
    forms::testing::ResetBeepCount();
    Focus(f.Text1.Widget());
    Enter(f.Text1.Widget(), GetParam().road, QString::fromUtf8("peña güell, á"));
    EXPECT_EQ(f.Text1.Text(), QString::fromUtf8("PEÑA GÜELL, Á"));
    Focus(f.Text2.Widget());
    Enter(f.Text2.Widget(), GetParam().road, QString::fromUtf8("sí n"));
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("SN"));
    EXPECT_EQ(forms::testing::BeepCount(), 2);  // "í" and the blank, each refused
}

// What does not fit in the box's room is refused with a beep: one beep per key typed or
// composed, one for a pasted text that did not fit, the part that fits going in.
TEST_P(EveryRoad, TextBeyondTheRoomIsRefusedWithABeep) {
    TextForm& f = Shown();
    f.Text1.SetMaxLength(5);
    f.Text3.SetMaxLength(6);
    Focus(f.Text1.Widget());
    // These two letters are typed before the count is reset and leave room for three. Of "cdefgh",
    // c, d and e go in, while f, g and h are refused: three beeps key by key, one for a text that
    // comes in one piece.
    Type(f.Text1.Widget(), "ab");
    forms::testing::ResetBeepCount();
    Enter(f.Text1.Widget(), GetParam().road, QStringLiteral("cdefgh"));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("ABCDE"));
    const bool perKey = GetParam().road == Road::Typed || GetParam().road == Road::InputMethod;
    const int beeps = perKey ? 3 : 1;
    EXPECT_EQ(forms::testing::BeepCount(), beeps);
    // The selection makes room: it is replaced.
    f.Text1.SetSelStart(0);
    f.Text1.SetSelLength(5);
    // The box is full, but all five characters are selected, so "xy" fits and the beep count must
    // not move.
    Enter(f.Text1.Widget(), GetParam().road, QStringLiteral("xy"));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("XY"));
    EXPECT_EQ(forms::testing::BeepCount(), beeps);

    Focus(f.Text3.Widget());
    Enter(f.Text3.Widget(), GetParam().road, QStringLiteral("notas largas"));
    // Of the 12 characters 6 fit, the blank included, and the other 6 are refused. Text3 has no
    // KeyPress handler, so the letters stay small.
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("notas "));
    EXPECT_EQ(forms::testing::BeepCount(), beeps + (perKey ? 6 : 1));
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryRoad, kRoads, RoadName);

TEST_F(TextBoxTest, PastedLineBreaksAreBlanksInOneLineAndEnterInSeveral) {
    TextForm& f = Shown();
    std::vector<int> seen;
    f.Text1.KeyPress = [&seen](int& keyAscii) {
        seen.push_back(keyAscii);
        keyAscii = forms::UpperChar(keyAscii);
    };
    Focus(f.Text1.Widget());
    // The tab and the break between the words become one blank each, the CR LF counting once. The
    // break at the end adds nothing, so no blank follows SANZ.
    Enter(f.Text1.Widget(), Road::Pasted, QString::fromUtf8("garcía\tlópez\r\nsanz\r\n"));
    EXPECT_EQ(f.Text1.Text(), QString::fromUtf8("GARCÍA LÓPEZ SANZ"));
    // No Enter reaches a one-line box's handler from a paste (the picker opens on Enter).
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 13), 0);

    Focus(f.Text3.Widget());
    Enter(f.Text3.Widget(), Road::Pasted, QStringLiteral("uno\ndos\r\ntres"));
    // A bare LF in the pasted text reads back as CR LF, like the break that was a pair already.
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("uno\r\ndos\r\ntres"));
}

// Control characters that reach a box by a paste or a key carrying several characters: a
// tab stays in a several-line box and is a blank in a one-line box; any other is left out,
// with one beep.
struct CasoControl {
    const char* nombre;
    Road road;
    bool multiLine;
    QString incoming;
    QString text;
    int beeps;
};
// Shows the case by its name in a failure message, as RoadCase does.
void PrintTo(const CasoControl& c, std::ostream* out) { *out << c.nombre; }

class ControlCharacters : public TextBoxTest, public ::testing::WithParamInterface<CasoControl> {};

TEST_P(ControlCharacters, ATabStaysInSeveralLinesAndOthersAreLeftOutWithABeep) {
    const CasoControl& c = GetParam();
    TextForm& f = Shown();
    // The flag decides which rules apply: Text3 has no handler and keeps the text as it comes,
    // while Text1 capitalises, so the one-line cases expect capitals.
    forms::TextBox& box = c.multiLine ? f.Text3 : f.Text1;
    Focus(box.Widget());
    forms::testing::ResetBeepCount();
    Enter(box.Widget(), c.road, c.incoming);
    EXPECT_EQ(box.Text(), c.text);
    EXPECT_EQ(forms::testing::BeepCount(), c.beeps);
}

// The control characters are added as QChar because inside a literal an escape such as \x01 would
// swallow a following b as another hex digit. Codes 0x85 and 0x9b lie above ASCII and are control
// characters too. The third case drops four of them and still beeps once, as the beep is for the
// whole text.
INSTANTIATE_TEST_SUITE_P(
    Casos, ControlCharacters,
    ::testing::Values(
        CasoControl{"TabEnVariasLineas", Road::Pasted, true, QStringLiteral("vacuna\tlote 7"),
                    QStringLiteral("vacuna\tlote 7"), 0},
        CasoControl{"TabYSaltosEnVariasLineas", Road::Pasted, true, QStringLiteral("a\tb\r\n\tc\n"),
                    QStringLiteral("a\tb\r\n\tc\r\n"), 0},
        CasoControl{"OtrosEnVariasLineas", Road::Pasted, true,
                    QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0x7f) +
                        QStringLiteral("\tc") + QChar(0x1b) + QChar(0x85),
                    QStringLiteral("ab\tc"), 1},
        CasoControl{"OtrosEnUnaTecla", Road::OneKey, true,
                    QStringLiteral("ab") + QChar(0x07) + QStringLiteral("\tc"),
                    QStringLiteral("ab\tc"), 1},
        CasoControl{"TabEnUnaLinea", Road::Pasted, false, QStringLiteral("garcía\tlópez"),
                    QStringLiteral("GARCÍA LÓPEZ"), 0},
        CasoControl{"OtrosEnUnaLinea", Road::Pasted, false,
                    QStringLiteral("a") + QChar(0x02) + QStringLiteral("b") + QChar(0x9b) +
                        QStringLiteral("c"),
                    QStringLiteral("ABC"), 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(TextBoxTest, TheContextMenusPasteAndADropPassTheRulesToo) {
    TextForm& f = Shown();
    auto* line = static_cast<QLineEdit*>(f.Text2.Widget());
    Focus(line);
    QGuiApplication::clipboard()->setText(QStringLiteral("sxn"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                line->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(line, &menuEvent);
    Settle();
    QMenu* menu = nullptr;
    // The box opens the menu itself, so it is looked for among the application's top-level
    // windows, and only a visible one counts.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
    }
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    // The action is recognised by the shortcut at the end of its text and not by its label, which
    // changes with the language.
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions()) {
        if (a->text().endsWith(keys)) paste = a;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    Settle();
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("SN"));

    QMimeData mime;
    mime.setText(QStringLiteral("nxs"));
    // The drop lands two pixels inside the right edge, beyond the text, so it is added at the end:
    // "nxs" loses its x and "SN" becomes "SNNS". The enter event is sent before it, as in a real
    // drag.
    QDropEvent drop(QPointF(line->width() - 2, 5), Qt::CopyAction, &mime, Qt::LeftButton,
                    Qt::NoModifier);
    QDragEnterEvent enter(QPoint(line->width() - 2, 5), Qt::CopyAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(line, &enter);
    QApplication::sendEvent(line, &drop);
    Settle();
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("SNNS"));
}

// Tab into a filled box leaves its text unselected; a box whose GotFocus selects all still
// does.
TEST_F(TextBoxTest, TabSelectsNothingButWhatGotFocusSelects) {
    TextForm& f = Shown();
    f.Text2.SetText("SN");
    f.Text4.SetText("GARCIA");
    Focus(f.Text1.Widget());
    // A QLineEdit selects its whole text when Tab brings the focus, so the zero length below shows
    // that the box does not keep that habit. The order of the Tab key is the order in which the
    // boxes were created.
    PressKey(f.Text1.Widget(), Qt::Key_Tab);
    ASSERT_TRUE(f.Text2.HasFocus());
    EXPECT_EQ(f.Text2.SelLength(), 0);
    Focus(f.Text3.Widget());
    // Tab leaves the several-line box instead of entering a tab, though a pasted tab stays in it.
    PressKey(f.Text3.Widget(), Qt::Key_Tab);
    ASSERT_TRUE(f.Text4.HasFocus());
    EXPECT_EQ(f.Text4.SelText(), QStringLiteral("GARCIA"));
}

TEST_F(TextBoxTest, TextSetByTheProgramShowsItsBeginning) {
    TextForm& f = Shown();
    Focus(f.Text1.Widget());
    const QString largo = QStringLiteral("CALLE DEL DOCTOR FERNANDEZ DE LA REGUERA Y ALTAMIRANO");
    // QLineEdit puts the cursor at the end after setText and scrolls to it, which would show only
    // the tail of a long address. The cursor at 0, checked both through the box and in the widget,
    // keeps the beginning in view, even while the box has the focus.
    f.Text1.SetText(largo);
    EXPECT_EQ(f.Text1.SelStart(), 0);
    EXPECT_EQ(static_cast<QLineEdit*>(f.Text1.Widget())->cursorPosition(), 0);
    f.Text3.SetText(largo + QStringLiteral("\r\nOTRA"));
    EXPECT_EQ(f.Text3.SelStart(), 0);
}

}  // namespace
}  // namespace formstest
