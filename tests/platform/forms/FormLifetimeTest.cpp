// Loading, showing, hiding and unloading windows; their order, geometry and modal dialogs.
#include "FormsFixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>

namespace formstest {
namespace {

// One list shared by the recorded forms of this file. It is a function static, so it outlives each
// test and would carry entries into the next one if SetUp did not clear it.
std::vector<QString>& Journal() {
    static std::vector<QString> journal;
    return journal;
}

class Recorded : public forms::Form {
  public:
    // The box is created here and not in Form_Load, so a test can use Text1 as soon as it has the
    // form. Positions and sizes are in twips.
    explicit Recorded(const QString& name, Style style = Style::MdiChild)
        : Form(style), name_(name) {
        Move(0, 0, 4000, 3000);
        Text1.Create(this, 120, 120, 2000, 300);
    }
    forms::TextBox Text1;
    // Answers the form gives when asked to unload. Zero lets the unload go on, and a nonzero value
    // refuses it at that step and keeps the form loaded.
    int cancelUnload = 0;
    int cancelQuery = 0;
    // Stays -1 until the form is first asked, so a test can tell "never asked" from a real mode.
    int queryMode = -1;

  protected:
    void Form_Load() override {
        // Visibility is written down at the moment of loading. A later check could not show that
        // the load ran before the form appeared.
        Journal().push_back(name_ + " load visible=" + (Visible() ? "1" : "0"));
    }
    void Form_QueryUnload(int& cancel, int unloadMode) override {
        // The mode is kept even when the answer is a refusal, which lets a test refuse the unload
        // and then read who asked for it.
        queryMode = unloadMode;
        cancel = cancelQuery;
    }
    void Form_Unload(int& cancel) override {
        // The entry is written before the answer is given, so an unload refused through
        // cancelUnload also leaves "unload" in the journal.
        Journal().push_back(name_ + " unload");
        cancel = cancelUnload;
    }

  private:
    QString name_;
};

// Forms are looked up by type, one loaded instance for each. Two forms in one test therefore need
// two classes, though they differ in nothing but the journal name.
class FormA : public Recorded {
  public:
    FormA() : Recorded("A") {}
};
class FormB : public Recorded {
  public:
    FormB() : Recorded("B") {}
};
class Dialog : public Recorded {
  public:
    Dialog() : Recorded("D", Style::Dialog) {}
};

class FormLifetimeTest : public FormsTest {
  protected:
    void SetUp() override {
        // The base goes first: whatever a handler might write while the forms are reset is then
        // wiped with the rest.
        FormsTest::SetUp();
        Journal().clear();
    }
};

// Turns windows into short labels, in the order given, so that failures are readable. A type not
// listed here, such as Painted, comes out as "?".
QStringList Names(const std::vector<forms::Window*>& windows) {
    QStringList names;
    for (forms::Window* w : windows) {
        if (dynamic_cast<TestMain*>(w))
            names << "Main";
        else if (dynamic_cast<FormA*>(w))
            names << "A";
        else if (dynamic_cast<FormB*>(w))
            names << "B";
        else if (dynamic_cast<Dialog*>(w))
            names << "D";
        else
            names << "?";
    }
    return names;
}

TEST_F(FormLifetimeTest, GetLoadsOnceAndRunsLoadBeforeTheFormIsVisible) {
    ShowMain();
    EXPECT_FALSE(forms::IsLoaded<FormA>());
    FormA& a = forms::Get<FormA>();
    EXPECT_TRUE(forms::IsLoaded<FormA>());
    EXPECT_EQ(&forms::Get<FormA>(), &a);
    // IfLoaded must not load what it does not find. The journal check that follows would show a "B
    // load" entry if it did.
    EXPECT_EQ(forms::IfLoaded<FormB>(), nullptr);
    EXPECT_EQ(Journal(), std::vector<QString>({"A load visible=0"}));
    EXPECT_FALSE(a.Visible());
    a.Show();
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(Journal().size(), 1u);  // showing a loaded form does not load it again
}

TEST_F(FormLifetimeTest, LoadedFormsKeepsLoadOrderHiddenOnesIncluded) {
    ShowMain();
    forms::Get<FormB>().Show();
    forms::Get<FormA>().Show();
    forms::Get<FormB>().Hide();
    EXPECT_EQ(Names(forms::LoadedForms()), QStringList({"Main", "B", "A"}));
    EXPECT_EQ(forms::MainWindow(), forms::LoadedForms().front());
    forms::Get<FormB>().Unload();
    EXPECT_EQ(Names(forms::LoadedForms()), QStringList({"Main", "A"}));
    // B was first loaded before A, but its new instance is a new load and goes to the end of the
    // list.
    forms::Get<FormB>();
    EXPECT_EQ(Names(forms::LoadedForms()), QStringList({"Main", "A", "B"}));
}

TEST_F(FormLifetimeTest, ShowBringsTheFormToTheFront) {
    ShowMain();
    forms::Get<FormA>().Show();
    forms::Get<FormB>().Show();
    // The cast is unchecked and holds because a form of the MdiChild style is a subwindow of the
    // main window. ShowMain has to come before it, or there is no area to ask.
    auto* area = static_cast<QMdiSubWindow*>(forms::Get<FormA>().Widget())->mdiArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->activeSubWindow(), forms::Get<FormB>().Widget());
    // A is already visible here, so Show has to raise and activate it, not just make it visible.
    forms::Get<FormA>().Show();
    EXPECT_EQ(area->activeSubWindow(), forms::Get<FormA>().Widget());
}

TEST_F(FormLifetimeTest, UnloadGivesAFreshInstanceAtDesignValues) {
    ShowMain();
    FormA& first = forms::Get<FormA>();
    first.Text1.SetText("escrito");
    EXPECT_TRUE(first.Unload());
    EXPECT_FALSE(forms::IsLoaded<FormA>());
    // The unloaded object is still there to be read, as its destruction is deferred. After the
    // Settle below, the reference "first" must not be used.
    EXPECT_FALSE(first.Visible());
    Settle();
    FormA& second = forms::Get<FormA>();
    // Text typed into the first instance must not reach the second, which starts from what its
    // constructor sets.
    EXPECT_EQ(second.Text1.Text(), QString());
    EXPECT_EQ(Journal(),
              std::vector<QString>({"A load visible=0", "A unload", "A load visible=0"}));
}

TEST_F(FormLifetimeTest, UnloadCanBeCancelled) {
    ShowMain();
    FormA& a = forms::Get<FormA>();
    // The two refusals are tried one at a time, so each is shown to be enough by itself to make
    // Unload return false.
    a.cancelUnload = 1;
    EXPECT_FALSE(a.Unload());
    EXPECT_TRUE(forms::IsLoaded<FormA>());
    a.cancelUnload = 0;
    a.cancelQuery = 1;
    EXPECT_FALSE(a.Unload());
    EXPECT_EQ(a.queryMode, forms::vbFormCode);
    a.cancelQuery = 0;
    EXPECT_TRUE(a.Unload());
}

TEST_F(FormLifetimeTest, CloseBoxGoesThroughUnload) {
    ShowMain();
    FormA& a = forms::Get<FormA>();
    a.Show();
    a.cancelQuery = 1;
    // Closing the widget stands for the user's close box. It has to ask the form as Unload does,
    // but with the control-menu mode in place of the code mode.
    a.Widget()->close();
    Settle();
    EXPECT_TRUE(forms::IsLoaded<FormA>());
    EXPECT_EQ(a.queryMode, forms::vbFormControlMenu);
    a.cancelQuery = 0;
    a.Widget()->close();
    Settle();
    EXPECT_FALSE(forms::IsLoaded<FormA>());
}

// A handler that unloads its own form and goes on touching it must not crash: the object
// lives until the handler has returned.
TEST_F(FormLifetimeTest, CodeAfterUnloadInTheSameHandlerIsSafe) {
    ShowMain();
    FormA& a = forms::Get<FormA>();
    a.Show();
    QString after;
    // The handler captures by reference and runs inside the SetText("x") call below, so "after"
    // and "a" are still in scope whenever it runs here.
    a.Text1.Change = [&] {
        a.Unload();
        Settle();  // even when events are processed meanwhile
        a.Text1.SetText("tras descargar");
        after = a.Text1.Text();
        a.Show();  // shows a fresh instance
    };
    a.Text1.SetText("x");
    EXPECT_EQ(after, QStringLiteral("tras descargar"));
    ASSERT_TRUE(forms::IsLoaded<FormA>());
    FormA& fresh = forms::Get<FormA>();
    // The fresh form was made while the old one was still alive, so the addresses must differ.
    // Only the address of the old form is used at this point.
    EXPECT_NE(&fresh, &a);
    EXPECT_TRUE(fresh.Visible());
    Settle();
}

TEST_F(FormLifetimeTest, GeometryIsInTwips) {
    ShowMain();
    FormA& a = forms::Get<FormA>();
    a.Move(1500, 750, 6060, 5820);
    EXPECT_EQ(a.Left(), 1500);
    EXPECT_EQ(a.Top(), 750);
    EXPECT_EQ(a.Width(), 6060);
    EXPECT_EQ(a.Height(), 5820);
    // A pixel is 15 twips: 1500/15 = 100, 750/15 = 50, 6060/15 = 404 and 5820/15 = 388.
    EXPECT_EQ(a.Widget()->geometry(), QRect(100, 50, 404, 388));
    a.Text1.Move(360, 2040, 3492, 372);
    // Sizes that do not divide evenly are rounded: 3492/15 = 232.8 gives 233 and 372/15 = 24.8
    // gives 25. Reading the width back from pixels would yield 233 * 15 = 3495, which is why the
    // next check asks for 3492.
    EXPECT_EQ(a.Text1.Widget()->geometry(), QRect(24, 136, 233, 25));
    EXPECT_EQ(a.Text1.Width(), 3492);  // the design value reads back as set
    // The inner width depends on the frame the style draws, so it is only bounded and not compared
    // with a number.
    EXPECT_GT(a.ScaleWidth(), 0);
    EXPECT_LE(a.ScaleWidth(), a.Width());
    EXPECT_EQ(forms::Screen::Width(),
              QApplication::primaryScreen()->geometry().width() * forms::kTwipsPerPixel);
}

TEST_F(FormLifetimeTest, MainWindowActivatesOnce) {
    TestMain& main = ShowMain();
    main.Show();
    Settle();
    forms::Get<FormA>().Show();
    Settle();
    // Neither the second Show of a visible window nor the activation of a child screen counts as
    // another activation of the main window.
    EXPECT_EQ(main.activations, 1);
    EXPECT_EQ(main.Caption(), QStringLiteral("Principal"));
    main.SetCaption("Principal - Cliente");
    EXPECT_EQ(main.Widget()->windowTitle(), QStringLiteral("Principal - Cliente"));
}

TEST_F(FormLifetimeTest, ModalDialogBlocksUntilItHidesOrUnloads) {
    ShowMain();
    for (bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unload" : "hide");
        bool seenModal = false;
        // The timer is set before ShowModal because that call does not return while the dialog is
        // up; the lambda runs from the event loop inside it. Capturing locals by reference works
        // since ShowModal returns within the same round.
        QTimer::singleShot(0, [&] {
            Dialog& d = forms::Get<Dialog>();
            seenModal = d.IsModal() && d.Visible();
            d.Text1.SetText("respuesta");
            if (unload) {
                d.Unload();
            } else {
                d.Hide();
            }
        });
        forms::Get<Dialog>().ShowModal();
        EXPECT_TRUE(seenModal);
        // Both ways end the modal wait, but hiding keeps the dialog loaded with its text, so the
        // caller can read the answer afterwards.
        EXPECT_EQ(forms::IsLoaded<Dialog>(), !unload);
        if (!unload) {
            EXPECT_EQ(forms::Get<Dialog>().Text1.Text(), QStringLiteral("respuesta"));
            // Without this the hidden dialog and its text would carry over into the "unload"
            // round.
            forms::Get<Dialog>().Unload();
        }
    }
}

TEST_F(FormLifetimeTest, ClosingTheMainWindowUnloadsEveryScreen) {
    TestMain& main = ShowMain();
    forms::Get<FormA>().Show();
    // Get loads B although it is never shown. Closing the main window has to unload hidden screens
    // as well.
    forms::Get<FormB>().Hide();
    main.Widget()->close();
    Settle();
    EXPECT_TRUE(forms::LoadedForms().empty());
    // Loaded A then B, unloaded B then A: the screens go in reverse order of loading.
    EXPECT_EQ(Journal(), std::vector<QString>(
                             {"A load visible=0", "B load visible=0", "B unload", "A unload"}));
}

// The toolbar's "S": the program ends at once and no screen's closing behaviour runs.
TEST_F(FormLifetimeTest, EndRunsNoClosingBehaviour) {
    ShowMain();
    forms::Get<FormA>().Show();
    forms::End();
    Settle();
    EXPECT_EQ(forms::testing::EndCount(), 1);
    // Get would load a new A if the old one were gone. The single load entry checked below shows
    // that this is the same form, hidden and not unloaded.
    EXPECT_FALSE(forms::Get<FormA>().Widget()->isVisible());
    EXPECT_EQ(Journal(), std::vector<QString>({"A load visible=0"}));
}

class Painted : public forms::Form {
  public:
    forms::TextBox Text1;
    forms::TextBox Text2;
    forms::TextBox Text3;  // several lines, with a scroll bar
    int activations = 0;
    int paints = 0;
    Painted() {
        Move(0, 0, 4000, 3000);
        Text1.Create(this, 120, 120, 2000, 300);
        Text2.Create(this, 120, 600, 2000, 300);
        Text3.Create(this, 120, 1080, 2000, 900, true, forms::ScrollBars::Vertical);
    }

  protected:
    void Form_Activate() override { ++activations; }
    // As the screens do: the first paint puts the focus on a box.
    void Form_Paint() override {
        ++paints;
        Text2.SetFocus();
    }
};

TEST_F(FormLifetimeTest, ActivateAndPaintFollowShowing) {
    ShowMain();
    Painted& p = forms::Get<Painted>();
    EXPECT_EQ(p.activations, 0);
    EXPECT_EQ(p.paints, 0);
    p.Show();
    Settle();
    EXPECT_EQ(p.activations, 1);
    // How many paints a first showing takes is up to the platform, so only a minimum is asked.
    // Activations are exact.
    EXPECT_GE(p.paints, 1);
    EXPECT_TRUE(p.Text2.HasFocus());
    // Another screen has to become active in between, so that showing the first one again is a
    // real change of activation.
    forms::Get<FormA>().Show();
    Settle();
    p.Show();
    Settle();
    EXPECT_EQ(p.activations, 2);
}

// A box that redraws itself (its blinking cursor) is no paint of the form: a handler that
// moves the focus on every paint would otherwise keep taking it back.
TEST_F(FormLifetimeTest, AControlRedrawingItselfIsNoPaintOfTheForm) {
    ShowMain();
    Painted& p = forms::Get<Painted>();
    p.Show();
    Settle();
    const int paints = p.paints;
    p.Text1.Widget()->repaint();
    p.Text1.Widget()->update();
    Settle();
    EXPECT_EQ(p.paints, paints);
}

// The focus moving between the form's boxes repaints them and the form around them, but the
// form has nothing new to draw: its Paint (which here takes the focus to Text2) stays quiet
// until a window of ours that covered it goes away.
TEST_F(FormLifetimeTest, APaintComesWhenTheFormIsUncoveredNotWhenTheFocusMoves) {
    ShowMain();
    Painted& p = forms::Get<Painted>();
    p.Show();
    Settle();
    const int paints = p.paints;
    Focus(p.Text1.Widget());
    FocusByClick(p.Text2.Widget());
    FocusByClick(p.Text1.Widget());
    FocusByClick(p.Text3.Widget());
    EXPECT_EQ(p.paints, paints);
    EXPECT_TRUE(p.Text3.HasFocus());
    FocusByClick(p.Text1.Widget());
    EXPECT_EQ(p.paints, paints);
    EXPECT_TRUE(p.Text1.HasFocus());
    p.Text1.SetFocus();
    PressKey(p.Text1.Widget(), Qt::Key_Tab);
    PressKey(p.Text2.Widget(), Qt::Key_Backtab);
    EXPECT_EQ(p.paints, paints);
    EXPECT_TRUE(p.Text1.HasFocus());

    forms::Get<FormA>().Show();
    Settle();
    forms::Get<FormA>().Hide();
    Settle();
    EXPECT_EQ(p.paints, paints + 1);
    EXPECT_TRUE(p.Text2.HasFocus());
}

TEST_F(FormLifetimeTest, TabFollowsTabIndex) {
    ShowMain();
    Painted& p = forms::Get<Painted>();
    p.Show();
    Settle();
    // The boxes were created in the opposite order, so the focus chain only passes this check if
    // the indexes rearrange it.
    p.Text2.SetTabIndex(0);
    p.Text1.SetTabIndex(1);
    EXPECT_EQ(p.Text2.Widget()->nextInFocusChain(), p.Text1.Widget());
    p.Text1.SetTabStop(false);
    // Only the Tab bit is tested. Taking a box out of the tab order says nothing here about focus
    // by mouse.
    EXPECT_EQ(p.Text1.Widget()->focusPolicy() & Qt::TabFocus, 0);
}

// A screen with a box and two buttons, the first of which hides the screen (as the picker's
// "Nuevo Cliente" does); nothing of its own moves the focus.
class Buttons : public forms::Form {
  public:
    forms::TextBox Text1;
    forms::CommandButton Command1;
    forms::CommandButton Command2;
    Buttons() {
        Move(0, 0, 4000, 3000);
        Text1.Create(this, 120, 120, 2000, 300);
        Command1.Create(this, 120, 600, 1200, 400, QStringLiteral("Ocultar"));
        Command2.Create(this, 120, 1200, 1200, 400, QStringLiteral("Borrar"));
        // The form is hidden while its own button is still handling the click, at a moment when
        // that button has the focus.
        Command1.Click = [this] { Hide(); };
    }
};

// Shown again, a hidden screen has the focus where it had it, never on the control the
// toolkit moved it to while hiding the screen.
TEST_F(FormLifetimeTest, AScreenShownAgainHasTheFocusWhereItWas) {
    ShowMain();
    Buttons& b = forms::Get<Buttons>();
    b.Show();
    Settle();
    Focus(b.Text1.Widget());
    b.Hide();
    Settle();
    // A second screen takes the focus and gives it up, so the box cannot pass by having simply
    // kept it.
    forms::Get<FormA>().Show();
    Settle();
    forms::Get<FormA>().Hide();
    b.Show();
    Settle();
    EXPECT_TRUE(b.Text1.HasFocus());
    EXPECT_EQ(b.ActiveControl(), &b.Text1);

    // The click first focuses Command1 and then hides the screen. The focus to restore is thus
    // Command1, while Command2 is the next control in line, where it would land if the move made
    // on hiding were remembered.
    FocusByClick(b.Command1.Widget());  // hides the screen
    ASSERT_FALSE(b.Visible());
    b.Show();
    Settle();
    EXPECT_TRUE(b.Command1.HasFocus());
    EXPECT_FALSE(b.Command2.HasFocus());
}

// The screen's own rule, run when it is painted, still has the last word.
TEST_F(FormLifetimeTest, APaintRuleOverridesTheFocusKeptFromBefore) {
    ShowMain();
    Painted& p = forms::Get<Painted>();
    p.Show();
    Settle();
    // Text1 has the focus when the form is hidden, so restoring alone would end there. Form_Paint
    // runs after the form is shown again and moves it to Text2.
    Focus(p.Text1.Widget());
    p.Hide();
    Settle();
    p.Show();
    Settle();
    EXPECT_TRUE(p.Text2.HasFocus());
}

}  // namespace
}  // namespace formstest
