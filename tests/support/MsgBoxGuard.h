#pragma once
// Answers the program's message boxes and pop-up menus in a test, so that no real modal
// window ever waits. Queue the answers the test expects to give, in order; a box shown with
// no queued answer fails the test with its text (and gets its default button's answer); a
// queued answer still unused when the guard ends fails the test too.
//
//     testsupport::MsgBoxGuard boxes;
//     boxes.Answer(forms::vbYes, "¿Desea borrar");
//     ... click the delete button ...
//     EXPECT_EQ(boxes.Shown().at(0).style, 292);

#include "forms/Testing.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

class MsgBoxGuard {
  public:
    MsgBoxGuard();
    ~MsgBoxGuard();
    MsgBoxGuard(const MsgBoxGuard&) = delete;
    MsgBoxGuard& operator=(const MsgBoxGuard&) = delete;

    // The answer to the next box (vbOK, vbYes, vbNo...). When textContains is given, the
    // box's text must contain it.
    MsgBoxGuard& Answer(int answer, const QString& textContains = QString());
    // The same, running whileShown while the box is up, before the answer is given (to
    // copy a data file as a crash at that moment would leave it, or to change it as
    // another workstation would).
    MsgBoxGuard& Answer(int answer, const QString& textContains, std::function<void()> whileShown);
    // The choice in the next pop-up menu: the position among its visible items, -1 for none.
    MsgBoxGuard& ChoosePopup(int item);

    // Every box shown so far, in order, its text without the marks that isolate the user's
    // own texts in it (what a reader sees); the texts above are matched against the same.
    const std::vector<forms::testing::ShownBox>& Shown() const { return shown_; }
    // The same boxes with their texts exactly as the program gave them, marks included.
    const std::vector<forms::testing::ShownBox>& ShownWithMarks() const { return marked_; }
    const std::vector<forms::testing::ShownPopup>& Popups() const { return popups_; }
    // Answers and choices queued and not yet used.
    int Pending() const { return static_cast<int>(answers_.size() + choices_.size()); }
    // Fails now for what is still queued, and forgets it.
    void Verify();
    // Forgets the boxes and menus shown so far.
    void ClearShown();

  private:
    struct Queued {
        int answer;
        QString textContains;
        std::function<void()> whileShown;
    };
    int OnBox(const forms::testing::ShownBox& box);
    int OnPopup(const forms::testing::ShownPopup& popup);

    std::deque<Queued> answers_;
    std::deque<int> choices_;
    std::vector<forms::testing::ShownBox> shown_;
    std::vector<forms::testing::ShownBox> marked_;
    std::vector<forms::testing::ShownPopup> popups_;
};

// A fixture whose tests answer boxes through boxes().
class MsgBoxTest : public ::testing::Test {
  protected:
    MsgBoxGuard& boxes() { return guard_; }

  private:
    MsgBoxGuard guard_;
};

// A box's text as the program gives it when it isolates each of `names` within its quotes
// (a name without direction marks of its own takes one mark on each side).
QString WithNamesIsolated(QString text, const QStringList& names);

}  // namespace testsupport
