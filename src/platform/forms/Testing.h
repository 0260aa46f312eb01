#pragma once
// Hooks for tests: answering message boxes and pop-up menus without a real modal window,
// counting beeps, and resetting the layer between tests. The test support's MsgBoxGuard
// installs the box and menu hooks; screens never use this header.

#include <QString>
#include <QStringList>

#include <functional>

namespace forms::testing {

struct ShownBox {
    QString text;
    int style = 0;
    QString title;
};

// Returns the answer the box gives. An empty hook restores real boxes.
using MsgBoxHook = std::function<int(const ShownBox&)>;
void SetMsgBoxHook(MsgBoxHook hook);
bool HasMsgBoxHook();

// Whether a box of that style has the button of that answer.
bool AnswerFits(int style, int answer);
// The answer of a box's default button (what Enter gives).
int DefaultAnswer(int style);

struct ShownPopup {
    QString menu;       // the menu's caption
    QStringList items;  // captions of its visible items, in order
};
// Returns the position among ShownPopup::items of the chosen item, or -1 for none.
using PopupHook = std::function<int(const ShownPopup&)>;
void SetPopupMenuHook(PopupHook hook);

int BeepCount();
void ResetBeepCount();

// How often End() was called (the program would have ended).
int EndCount();

// Runs what the layer has deferred: focus, paint and activate events, destruction of
// unloaded forms.
void ProcessDeferred();

// Destroys every form at once, the main window included, without running any event;
// clears the rollback hook and the counters. For a test's tear-down.
void Reset();

}  // namespace forms::testing
