#pragma once
// Every event handler runs through Dispatch. An exception that a handler lets escape is
// caught here: the frame's rollback hook ends any open transaction, a warning box (style
// 48) shows the error's text, and the program goes on with the screen as it was.
//
// When a handler's exception arises inside a handler raised by the layer on behalf of
// another handler (Text1.SetText raising Text1_Change), it travels on to that outer
// handler, as a called procedure's error would: it is reported once, by the outermost one.

#include <QString>

#include <functional>

namespace forms {

void Dispatch(const std::function<void()>& handler);

// Installed by the frame: rolls back the open transaction of the default workspace.
void SetErrorRollback(std::function<void()> rollback);

// The title of the warning that reports an uncaught error (the application name when empty).
void SetErrorTitle(const QString& title);

// The platform's beep.
void Beep();

// The program ends at once: no screen's closing behaviour runs.
void End();

// Runs the event loop of the application that main() made, until the program ends.
int Run();

// Runs fn once, the first time the event loop has nothing left to do (before it would
// wait for the next event).
void AtFirstIdle(std::function<void()> fn);

}  // namespace forms
