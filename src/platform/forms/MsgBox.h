#pragma once
// The one message-box wrapper. Styles and answers are the numeric ones of Constants.h:
// 0 OK, 36 Yes/No + question, 48 OK + exclamation, 292 Yes/No + question with No default.
// Tests answer through forms::testing::SetMsgBoxHook (see Testing.h).

#include "forms/Constants.h"

#include <QString>

namespace forms {

// Returns vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes or vbNo. An empty title
// gives the application's name.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

}  // namespace forms
