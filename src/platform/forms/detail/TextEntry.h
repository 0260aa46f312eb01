#pragma once
// What enters a box by other roads than a typed key (an input method's composed letter,
// a paste, a drop, a key that carries several characters) goes through the box's KeyPress
// one character at a time, exactly as if it had been typed, and only what fits the box's
// room goes in; the rest is refused with a beep, as typing beyond the room is.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <functional>

class QInputMethodEvent;
class QMimeData;

namespace forms {

class Control;

namespace detail {

// The characters of incoming that the control's KeyPress lets through (each one replaced
// as the handler replaces it), as long as they fit in room (-1: no limit; counted as the
// box's Text counts, a line break as two). In a single-line box a line break or a tab is
// a blank and a trailing line break is dropped; in a multi-line box a line break is Enter
// (13) and comes back as "\n", and a tab stays a tab. Other control characters never
// enter. Beeps (once) when some of the text did not fit or was left out.
QString AdmitText(Control& control, const QString& incoming, bool multiLine, int room);

// IsTypedText: whether a key's text is text to enter (no control character).
// IsComposedText: whether it holds text to enter and is more than one character long or
// outside the 16-bit range, so that KeyPress could not take it as one key.
bool IsComposedText(const QString& text);
bool IsTypedText(const QString& text);

// What the two edits share: a key carrying several characters and an input method's text
// go in through admit, and a typed key finds no room left with a beep.
template <typename Base>
class EntryEdit : public Base {
  public:
    // Filters incoming text (AdmitText) for the box; the room is the caller's to count.
    std::function<QString(const QString&)> admit;
    // The room left for typed text, or -1 for no limit.
    std::function<int()> room;
    // The text, as admit lets it through, at the cursor (replacing the selection).
    void InsertAdmitted(const QString& incoming);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    virtual void InsertText(const QString& admitted) = 0;
};

// The single-line edit of a text box and of an editable combo box.
class EntryLineEdit : public EntryEdit<QLineEdit> {
  public:
    EntryLineEdit();
    // Reached by Tab, Backtab or an access key, the edit selects its text (a combo's edit).
    bool selectsOnTab = false;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void InsertText(const QString& admitted) override;
};

// The edit of a multi-line text box.
class EntryPlainTextEdit : public EntryEdit<QPlainTextEdit> {
  protected:
    // Every paste, drop and middle-button paste of the box comes this way.
    void insertFromMimeData(const QMimeData* source) override;
    void InsertText(const QString& admitted) override;
};

}  // namespace detail
}  // namespace forms
