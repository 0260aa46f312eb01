// The one dispatch of handlers: errors are caught, rolled back and reported, and the program
// goes on; message boxes answered through the test hook.
#include "FormsFixture.h"

#include <gtest/gtest-spi.h>

#include <QLineEdit>
#include <QTest>

#include <stdexcept>

namespace formstest {
namespace {

// Stands for the data layer's error type, which derives from std::runtime_error.
class EngineError : public std::runtime_error {
  public:
    // The number travels beside the text: what() supplies the words for the error box, and a
    // handler that catches this type can read the number.
    EngineError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
    int number() const { return number_; }

  private:
    int number_;
};

class Screen : public forms::Form {
  public:
    forms::TextBox Text1;
    forms::TextBox Text2;
    forms::CommandButton Command1;
    forms::CommandButton Command2;
    QStringList steps;

    // No handlers are attached here; each test assigns those it needs.
    Screen() {
        Move(0, 0, 5000, 4000);
        Text1.Create(this, 100, 100, 2000, 300);
        Text2.Create(this, 100, 500, 2000, 300);
        Command1.Create(this, 100, 1000, 1200, 400, "Uno");
        Command2.Create(this, 1500, 1000, 1200, 400, "Dos");
    }
};

class DispatchTest : public FormsTest {
  protected:
    Screen& Shown() {
        ShowMain();
        Screen& s = forms::Get<Screen>();
        s.Show();
        Settle();
        return s;
    }
    // Goes through a real mouse event so that the handler runs inside the dispatch. Calling
    // button.Click() directly would let its exception escape into the test.
    void Click(forms::CommandButton& button) {
        QTest::mouseClick(button.Widget(), Qt::LeftButton);
        Settle();
    }
};

TEST_F(DispatchTest, AnEscapedErrorIsRolledBackReportedAndTheProgramGoesOn) {
    Screen& s = Shown();
    int rollbacks = 0;
    // Counts calls in place of a real rollback, so the test can require exactly one for the failed
    // handler.
    forms::SetErrorRollback([&] { ++rollbacks; });
    forms::SetErrorTitle("Quelvar - Error");
    s.Command1.Click = [&] {
        s.steps << "before";
        throw EngineError(3022, "Registro duplicado");
    };
    s.Text1.SetText("lo que escribió");
    // Queued first, because the error box opens while Click is still running.
    boxes().Answer(forms::vbOK, "Registro duplicado");
    Click(s.Command1);
    EXPECT_EQ(rollbacks, 1);
    ASSERT_EQ(boxes().Shown().size(), 1u);
    EXPECT_EQ(boxes().Shown()[0].style, 48);
    EXPECT_EQ(boxes().Shown()[0].title, QStringLiteral("Quelvar - Error"));
    // The rollback concerns data; what the user typed in the screen stays.
    EXPECT_EQ(s.Text1.Text(), QStringLiteral("lo que escribió"));
    // The screen still works.
    s.Command1.Click = [&] { s.steps << "again"; };
    Click(s.Command1);
    EXPECT_EQ(s.steps, QStringList({"before", "again"}));
}

TEST_F(DispatchTest, AnyExceptionIsCaughtNotOnlyStandardOnes) {
    Screen& s = Shown();
    // An int is no std::exception, so a catch of the standard type alone would let it through.
    s.Command1.Click = [] { throw 42; };
    boxes().Answer(forms::vbOK);
    Click(s.Command1);
    EXPECT_EQ(boxes().Shown().size(), 1u);
    // There is no message to take from the int, but the box must still say something.
    EXPECT_FALSE(boxes().Shown()[0].text.isEmpty());
}

// An error of a handler raised by one of the layer's calls travels to the handler that made
// the call, as a called procedure's error would: it is reported once and that handler stops.
TEST_F(DispatchTest, AnErrorOfARaisedEventTravelsToTheCallingHandler) {
    Screen& s = Shown();
    int rollbacks = 0;
    forms::SetErrorRollback([&] { ++rollbacks; });
    // This exception passes through SetText into the Click handler, which does not catch it, and
    // from there to the dispatch.
    s.Text2.Change = [&] { throw std::runtime_error("falló el cambio"); };
    s.Command1.Click = [&] {
        s.steps << "start";
        s.Text2.SetText("nuevo");
        s.steps << "not reached";
    };
    boxes().Answer(forms::vbOK, "falló el cambio");
    Click(s.Command1);
    EXPECT_EQ(s.steps, QStringList({"start"}));
    // Once, although two handlers were running: the inner event does not report the error on its
    // own.
    EXPECT_EQ(rollbacks, 1);
    // The text was already in place when Change was raised, so the failure does not undo it.
    EXPECT_EQ(s.Text2.Text(), QStringLiteral("nuevo"));
}

TEST_F(DispatchTest, AHandlerMayCatchTheErrorsItHandlesItself) {
    Screen& s = Shown();
    s.Text2.Change = [] { throw EngineError(3021, "Sin registro actual"); };
    s.Command1.Click = [&] {
        try {
            s.Text2.SetText("nuevo");
        } catch (const EngineError& e) {
            s.steps << QString::number(e.number());
        }
        s.steps << "goes on";
    };
    Click(s.Command1);
    EXPECT_EQ(s.steps, QStringList({"3021", "goes on"}));
    // An error the handler deals with itself opens no box.
    EXPECT_TRUE(boxes().Shown().empty());
}

// handler -> box -> another handler that fails: the inner error is reported in its own box
// and the first handler goes on after its box.
TEST_F(DispatchTest, NestedDispatchThroughAModalBoxWorks) {
    Screen& s = Shown();
    s.Command2.Click = [&] {
        s.steps << "inner";
        throw std::runtime_error("interno");
    };
    s.Command1.Click = [&] {
        s.steps << "outer";
        const int answer = forms::MsgBox("¿Seguro?", 36, "Pregunta");
        s.steps << QStringLiteral("answer %1").arg(answer);
    };
    std::vector<QString> texts;
    // Takes over from the queued answers, because this test has to act while the first box is
    // open.
    forms::testing::SetMsgBoxHook([&](const forms::testing::ShownBox& box) {
        texts.push_back(box.text);
        if (box.text == QStringLiteral("¿Seguro?")) {
            // Clicks the other button from inside the first box, which starts a second dispatch
            // before the first one has ended. Its error box calls this hook again and gets vbOK.
            QTest::mouseClick(s.Command2.Widget(), Qt::LeftButton);
            return forms::vbYes;
        }
        return forms::vbOK;
    });
    Click(s.Command1);
    // The hook refers to locals of this test and must be removed before they go out of scope.
    forms::testing::SetMsgBoxHook(nullptr);
    // The inner handler runs between the question and its answer; vbYes is 6.
    EXPECT_EQ(s.steps, QStringList({"outer", "inner", "answer 6"}));
    // In order of opening, since the text is stored before the nested click.
    EXPECT_EQ(texts, std::vector<QString>({"¿Seguro?", "interno"}));
}

TEST_F(DispatchTest, BoxesGetTheQueuedAnswersInOrder) {
    // Answer returns the guard, so calls can be chained, and the boxes take the answers first in,
    // first out.
    boxes().Answer(forms::vbNo).Answer(forms::vbYes).Answer(forms::vbOK);
    EXPECT_EQ(forms::MsgBox("¿Borrar?", 292, "Quelvar - Confirmación de datos"), forms::vbNo);
    EXPECT_EQ(forms::MsgBox("¿Guardar?", 36, "Q"), forms::vbYes);
    EXPECT_EQ(forms::MsgBox("Aviso", 48, "Q"), forms::vbOK);
    ASSERT_EQ(boxes().Shown().size(), 3u);
    EXPECT_EQ(boxes().Shown()[0].text, QStringLiteral("¿Borrar?"));
    EXPECT_EQ(boxes().Shown()[0].style, 292);
    EXPECT_EQ(boxes().Shown()[0].title, QStringLiteral("Quelvar - Confirmación de datos"));
}

// The macro passes when its block records exactly one non-fatal failure containing the given text.
// The unexpected box must therefore still return vbOK, or the comparison inside would add a second
// failure.
TEST(MsgBoxGuard, AnUnexpectedBoxFailsTheTestWithItsText) {
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::MsgBoxGuard guard;
            EXPECT_EQ(forms::MsgBox("No se ha encontrado el cliente", 48, "Q"), forms::vbOK);
        },
        "No se ha encontrado el cliente");
}

// The guard reports leftover answers when it is destroyed, so it has to live inside the block for
// the macro to see that failure.
TEST(MsgBoxGuard, AnUnusedAnswerFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::MsgBoxGuard guard;
            guard.Answer(forms::vbYes, "¿Desea borrar");
        },
        "was not used");
}

// Style 48 offers answer 1 alone. The guard reports the misfit and the box still returns vbOK,
// which keeps it to one failure.
TEST(MsgBoxGuard, AnAnswerTheBoxCannotGiveFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::MsgBoxGuard guard;
            guard.Answer(forms::vbYes);
            EXPECT_EQ(forms::MsgBox("Aviso", 48, "Q"), forms::vbOK);
        },
        "no button for answer 6");
}

// A style number, the answers its buttons can give in button order, and the answer of the default
// button.
struct StyleCase {
    int style;
    std::vector<int> answers;
    int defaultAnswer;
};

class MsgBoxStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(MsgBoxStyles, ButtonsAndDefaultFollowTheStyleBits) {
    const StyleCase& c = GetParam();
    // Goes through the answers 1 to 7, so those a style must refuse are checked as well as those
    // it offers.
    for (int answer = forms::vbOK; answer <= forms::vbNo; ++answer) {
        const bool expected =
            std::find(c.answers.begin(), c.answers.end(), answer) != c.answers.end();
        EXPECT_EQ(forms::testing::AnswerFits(c.style, answer), expected) << "answer " << answer;
    }
    EXPECT_EQ(forms::testing::DefaultAnswer(c.style), c.defaultAnswer);
}

// Adding 256 makes the second button the default and 512 the third: 292 is 36 + 256 and moves it
// from 6 to 7, while 3 + 512 picks the third of 6, 7, 2. Style 48 has the same single button as 0,
// so that part of the number must not affect the answers.
INSTANTIATE_TEST_SUITE_P(Styles, MsgBoxStyles,
                         ::testing::Values(StyleCase{0, {1}, 1}, StyleCase{48, {1}, 1},
                                           StyleCase{1, {1, 2}, 1}, StyleCase{2, {3, 4, 5}, 3},
                                           StyleCase{3 + 512, {6, 7, 2}, 2},
                                           StyleCase{36, {6, 7}, 6}, StyleCase{292, {6, 7}, 7},
                                           StyleCase{5 + 256, {4, 2}, 2}));

}  // namespace
}  // namespace formstest
