/*
 * Hooks itself into the forms library, so that a message box goes to OnBox and a pop-up menu to
 * OnPopup, which record it and take the front of their own queue. Answers and menu choices are
 * queued apart, so their order relative to each other is not checked. A mismatch is a non-fatal
 * failure and the caller still gets an answer, so the code being tested runs on.
 */
#include "support/MsgBoxGuard.h"

#include <QRegularExpression>

namespace testsupport {

namespace {

std::string Describe(const forms::testing::ShownBox& box) {
    return "\"" + box.text.toStdString() + "\" (style " + std::to_string(box.style) + ", title \"" +
           box.title.toStdString() + "\")";
}

// The text without the directional isolates (U+2066 to U+2069) around the user's texts.
QString SinAislar(QString text) {
    text.remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]")));
    return text;
}

}  // namespace

MsgBoxGuard::MsgBoxGuard() {
    forms::testing::SetMsgBoxHook(
        [this](const forms::testing::ShownBox& box) { return OnBox(box); });
    forms::testing::SetPopupMenuHook(
        [this](const forms::testing::ShownPopup& popup) { return OnPopup(popup); });
}

MsgBoxGuard::~MsgBoxGuard() {
    Verify();
    // The hooks hold this object's address, so they must not outlive it.
    forms::testing::SetMsgBoxHook(nullptr);
    forms::testing::SetPopupMenuHook(nullptr);
}

MsgBoxGuard& MsgBoxGuard::Answer(int answer, const QString& textContains) {
    answers_.push_back(Queued{answer, textContains, {}});
    return *this;
}

MsgBoxGuard& MsgBoxGuard::Answer(int answer, const QString& textContains,
                                 std::function<void()> whileShown) {
    answers_.push_back(Queued{answer, textContains, std::move(whileShown)});
    return *this;
}

MsgBoxGuard& MsgBoxGuard::ChoosePopup(int item) {
    choices_.push_back(item);
    return *this;
}

void MsgBoxGuard::Verify() {
    for (const Queued& left : answers_) {
        ADD_FAILURE() << "A queued message-box answer " << left.answer << " was not used"
                      << (left.textContains.isEmpty()
                              ? std::string()
                              : " (for a box with \"" + left.textContains.toStdString() + "\")");
    }
    for (int left : choices_) {
        ADD_FAILURE() << "A queued pop-up menu choice " << left << " was not used";
    }
    // Emptied so that the destructor does not report the same leftovers again after a test has
    // called Verify itself.
    answers_.clear();
    choices_.clear();
}

void MsgBoxGuard::ClearShown() {
    shown_.clear();
    marked_.clear();
    popups_.clear();
}

int MsgBoxGuard::OnBox(const forms::testing::ShownBox& marked) {
    marked_.push_back(marked);
    forms::testing::ShownBox box = marked;
    box.text = SinAislar(box.text);
    shown_.push_back(box);
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected message box " << Describe(box);
        return forms::testing::DefaultAnswer(box.style);
    }
    // Copied and taken off the queue before whileShown runs, since that may queue answers or bring
    // up another box.
    const Queued next = answers_.front();
    answers_.pop_front();
    // A wrong text fails the test, but the queued answer is still given if the box has a button
    // for it.
    if (!next.textContains.isEmpty() && !box.text.contains(next.textContains)) {
        ADD_FAILURE() << "The message box " << Describe(box) << " was expected to contain \""
                      << next.textContains.toStdString() << "\"";
    }
    // An answer that does not fit is used up all the same, and its whileShown does not run.
    if (!forms::testing::AnswerFits(box.style, next.answer)) {
        ADD_FAILURE() << "The message box " << Describe(box) << " has no button for answer "
                      << next.answer;
        return forms::testing::DefaultAnswer(box.style);
    }
    if (next.whileShown) next.whileShown();
    return next.answer;
}

int MsgBoxGuard::OnPopup(const forms::testing::ShownPopup& popup) {
    popups_.push_back(popup);
    if (choices_.empty()) {
        ADD_FAILURE() << "Unexpected pop-up menu \"" << popup.menu.toStdString() << "\"";
        return -1;
    }
    const int next = choices_.front();
    choices_.pop_front();
    return next;
}

QString WithNamesIsolated(QString text, const QStringList& names) {
    for (const QString& name : names) {
        // The quotes are part of the match, so a name is marked only where it fills them: given
        // Ana, 'Ana' changes and 'Ana Ruiz' does not. A name listed twice is marked once, as its
        // quotes no longer touch it after the first pass.
        const QString quoted = QLatin1Char('\'') + name + QLatin1Char('\'');
        text.replace(quoted,
                     QLatin1Char('\'') + QChar(0x2068) + name + QChar(0x2069) + QLatin1Char('\''));
    }
    return text;
}

}  // namespace testsupport
