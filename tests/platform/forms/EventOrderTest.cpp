// The order of the events a click or a key sets off: the box being left raises its LostFocus
// before the control that takes the focus acts, however quick or slow the click, and a
// LostFocus that answers with a message box or by taking the focus back keeps that control
// from acting.
#include "FormsFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace formstest {
namespace {

class Order : public forms::Form {
  public:
    forms::TextBox Text1;
    forms::TextBox Text2;
    forms::CommandButton Command1;  // Default, access key A
    forms::CommandButton Command2;  // Cancel
    forms::ListBox List1;
    QStringList events;
    // What Text1's LostFocus does besides noting itself.
    std::function<void()> alSalir;

    Order() {
        Move(0, 0, 8000, 5000);
        Text1.Create(this, 120, 120, 2000, 300);
        Command1.Create(this, 120, 600, 1200, 400, QStringLiteral("&Aceptar"));
        Command2.Create(this, 1500, 600, 1200, 400, QStringLiteral("Cancelar"));
        Text2.Create(this, 120, 1200, 2000, 300);
        List1.Create(this, 3300, 120, 2000, 1500);
        List1.AddItem(QStringLiteral("PERRO"));
        List1.AddItem(QStringLiteral("GATO"));
        Command1.SetDefault(true);
        Command2.SetCancel(true);
        Text1.LostFocus = [this] {
            events << "Text1.LostFocus";
            if (alSalir) alSalir();
        };
        Command1.GotFocus = [this] { events << "Command1.GotFocus"; };
        Command1.Click = [this] { events << "Command1.Click"; };
        Command2.Click = [this] { events << "Command2.Click"; };
        List1.Click = [this] { events << "List1.Click"; };
    }
};

// How the user leaves Text1 for the control that then acts.
enum class Via { QuickClick, SlowClick, Space, Enter, Esc, AccessKey, QuickRow, SlowRow };

struct OrderCase {
    const char* name;
    Via via;
    QStringList acted;  // what follows Text1.LostFocus when the box lets the focus go
};

QWidget* Viewport(forms::ListBox& list) {
    return static_cast<QAbstractItemView*>(list.Widget())->viewport();
}

QPoint FirstRow(forms::ListBox& list) {
    auto* view = static_cast<QAbstractItemView*>(list.Widget());
    return view->visualRect(view->model()->index(0, 0)).center();
}

// Drives one way; nothing in between lets queued work run unless the way is a slow one.
void Leave(Order& f, Via via) {
    QWidget* button = f.Command1.Widget();
    switch (via) {
        case Via::QuickClick:
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        case Via::SlowClick:
            QTest::mousePress(button, Qt::LeftButton);
            Settle();
            QTest::mouseRelease(button, Qt::LeftButton);
            break;
        case Via::Space:
            // Tab reaches the button and Space follows before Tab is let go.
            QTest::keyPress(f.Text1.Widget(), Qt::Key_Tab);
            QTest::keyClick(button, Qt::Key_Space);
            QTest::keyRelease(button, Qt::Key_Tab);
            break;
        case Via::Enter:
            QTest::keyClick(f.Text1.Widget(), Qt::Key_Return);
            break;
        case Via::Esc:
            QTest::keyClick(f.Text1.Widget(), Qt::Key_Escape);
            break;
        case Via::AccessKey:
            QTest::keyClick(f.Widget()->window()->windowHandle(), Qt::Key_A, Qt::AltModifier);
            QTest::qWait(250);  // the button shows itself pressed before it acts
            break;
        case Via::QuickRow:
            QTest::mouseClick(Viewport(f.List1), Qt::LeftButton, Qt::NoModifier, FirstRow(f.List1));
            break;
        case Via::SlowRow:
            QTest::mousePress(Viewport(f.List1), Qt::LeftButton, Qt::NoModifier, FirstRow(f.List1));
            Settle();
            QTest::mouseRelease(Viewport(f.List1), Qt::LeftButton, Qt::NoModifier,
                                FirstRow(f.List1));
            break;
    }
    Settle();
}

class EventOrderTest : public FormsTest, public ::testing::WithParamInterface<OrderCase> {
  protected:
    Order& Shown() {
        ShowMain();
        Order& f = forms::Get<Order>();
        f.Show();
        Settle();
        Focus(f.Text1.Widget());
        f.events.clear();
        return f;
    }
};

TEST_P(EventOrderTest, TheBoxLeftRaisesLostFocusBeforeTheControlActs) {
    Order& f = Shown();
    Leave(f, GetParam().via);
    EXPECT_EQ(f.events, QStringList{"Text1.LostFocus"} + GetParam().acted);
    // The box's check ran once: nothing raises it again later.
    Settle();
    EXPECT_EQ(f.events.count("Text1.LostFocus"), 1);
}

TEST_P(EventOrderTest, AMessageBoxFromLostFocusTakesTheClick) {
    Order& f = Shown();
    f.alSalir = [] { forms::MsgBox(QStringLiteral("La Especie no puede quedar en blanco.")); };
    boxes().Answer(forms::vbOK, QStringLiteral("Especie"));
    Leave(f, GetParam().via);
    EXPECT_EQ(f.events.filter("Click"), QStringList());
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_FALSE(static_cast<QPushButton*>(f.Command1.Widget())->isDown());
}

TEST_P(EventOrderTest, FocusTakenBackByLostFocusTakesTheClick) {
    Order& f = Shown();
    f.alSalir = [&f] { f.Text1.SetFocus(); };
    Leave(f, GetParam().via);
    Settle();
    EXPECT_EQ(f.events, QStringList{"Text1.LostFocus"});
    EXPECT_TRUE(f.Text1.HasFocus());
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_FALSE(static_cast<QPushButton*>(f.Command1.Widget())->isDown());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EventOrderTest,
    ::testing::Values(
        OrderCase{"QuickClick", Via::QuickClick, {"Command1.GotFocus", "Command1.Click"}},
        OrderCase{"SlowClick", Via::SlowClick, {"Command1.GotFocus", "Command1.Click"}},
        OrderCase{"TabThenSpace", Via::Space, {"Command1.GotFocus", "Command1.Click"}},
        OrderCase{"EnterOnTheDefault", Via::Enter, {"Command1.GotFocus", "Command1.Click"}},
        OrderCase{"EscOnTheCancel", Via::Esc, {"Command2.Click"}},
        OrderCase{"AccessKey", Via::AccessKey, {"Command1.GotFocus", "Command1.Click"}},
        OrderCase{"QuickRowClick", Via::QuickRow, {"List1.Click"}},
        OrderCase{"SlowRowClick", Via::SlowRow, {"List1.Click"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

}  // namespace
}  // namespace formstest

namespace formstest {
namespace {

// When a message box closes, the screen behind it is active again with its focus and the
// focused box's selection as they were, even where no window manager gives them back.
struct BehindCase {
    const char* name;
    int selStart;
    int selLength;
    const char* typed;
    const char* after;
};

class BoxClosingTest : public FormsTest, public ::testing::WithParamInterface<BehindCase> {};

TEST_P(BoxClosingTest, TheScreenBehindGetsItsFocusAndSelectionBack) {
    ShowMain();
    Order& f = forms::Get<Order>();
    f.Show();
    Settle();
    f.Text1.SetText(QStringLiteral("LOPEZ"));
    Focus(f.Text1.Widget());
    f.Text1.SetSelStart(GetParam().selStart);
    f.Text1.SetSelLength(GetParam().selLength);
    f.events.clear();
    boxes().Answer(forms::vbOK, QStringLiteral("guardado"), [] {
        // The box has the activation; closing, it leaves nobody active.
        QApplication::setActiveWindow(nullptr);
    });
    forms::MsgBox(QStringLiteral("Cliente guardado"));
    EXPECT_EQ(QApplication::activeWindow(), f.Widget()->window());
    EXPECT_TRUE(f.Text1.HasFocus());
    EXPECT_EQ(f.Text1.SelStart(), GetParam().selStart);
    EXPECT_EQ(f.Text1.SelLength(), GetParam().selLength);
    Type(QApplication::focusWidget(), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(f.Text1.Text(), QString::fromUtf8(GetParam().after));
    Settle();
    // The box was no leaving of the box.
    EXPECT_EQ(f.events, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cuadros, BoxClosingTest,
                         ::testing::Values(BehindCase{"AllSelected", 0, 5, "MARTIN", "MARTIN"},
                                           BehindCase{"PartSelected", 2, 3, "RA", "LORA"},
                                           BehindCase{"CursorInside", 3, 0, "-", "LOP-EZ"}),
                         [](const ::testing::TestParamInfo<BehindCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace formstest
