#include "forms/detail/TextEntry.h"

#include "forms/Control.h"
#include "forms/Dispatch.h"
#include "forms/Window.h"
#include "forms/detail/Internal.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTextCursor>

#include <algorithm>

namespace forms::detail {

namespace {

bool IsControlCode(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Whether the control's window is still there to take more text.
bool StillLoaded(const Control& control, const QPointer<QWidget>& widget) {
    return widget && control.Parent() && control.Parent()->IsLoaded();
}

}  // namespace

QString AdmitText(Control& control, const QString& incoming, bool multiLine, int room) {
    QString text = incoming;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!multiLine) {
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        // A copied cell or line ends in a line break that nobody means to paste.
        while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    QString admitted;
    int used = 0;
    bool full = false;
    bool leftOut = false;
    const QPointer<QWidget> widget = control.Widget();
    for (const char32_t c : text.toUcs4()) {
        if (c != U'\n' && !(multiLine && c == U'\t') && IsControlCode(c)) {
            leftOut = true;
            continue;
        }
        int code = c == U'\n' ? 13 : static_cast<int>(c);
        if (control.KeyPress) {
            RaiseControlEvent(control, [&] { control.KeyPress(code); });
            if (!StillLoaded(control, widget)) return {};
        }
        QString piece;
        if (code == 13 && multiLine) {
            piece = QStringLiteral("\n");
        } else if (code == '\t' && multiLine) {
            piece = QStringLiteral("\t");
        } else if (code <= 0 || code > 0x10FFFF || IsControlCode(static_cast<char32_t>(code))) {
            continue;  // dropped by the handler (which beeps when it means to)
        } else {
            const char32_t out = static_cast<char32_t>(code);
            piece = QString::fromUcs4(&out, 1);
        }
        const int cost = piece == QLatin1String("\n") ? 2 : static_cast<int>(piece.size());
        if (room >= 0 && used + cost > room) {
            full = true;
            break;
        }
        admitted += piece;
        used += cost;
    }
    if (full || leftOut) Beep();
    return admitted;
}

bool IsTypedText(const QString& text) {
    if (text.isEmpty()) return false;
    for (const char32_t c : text.toUcs4()) {
        if (IsControlCode(c)) return false;
    }
    return true;
}

bool IsComposedText(const QString& text) {
    if (text.isEmpty() || (text.size() == 1 && !text.at(0).isSurrogate())) return false;
    // Control characters among them are AdmitText's to leave out, not the edit's to insert.
    const QList<uint> codes = text.toUcs4();
    return std::any_of(codes.begin(), codes.end(), [](uint c) { return !IsControlCode(c); });
}

namespace {

// The room a typed key needs, counted as the box's Text counts.
bool NoRoomFor(const std::function<int()>& room, const QString& text) {
    if (!room) return false;
    const int left = room();
    return left >= 0 && left < text.size();
}

}  // namespace

template <typename Base>
void EntryEdit<Base>::InsertAdmitted(const QString& incoming) {
    if (incoming.isEmpty() || this->isReadOnly()) return;
    const QString admitted = admit ? admit(incoming) : incoming;
    if (!admitted.isEmpty()) InsertText(admitted);
}

template <typename Base>
void EntryEdit<Base>::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (IsComposedText(text)) {
        InsertAdmitted(text);
        event->accept();
        return;
    }
    if (IsTypedText(text) && !this->isReadOnly() && NoRoomFor(room, text)) {
        Beep();
        event->accept();
        return;
    }
    Base::keyPressEvent(event);
}

template <typename Base>
void EntryEdit<Base>::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || this->isReadOnly() || !admit) {
        Base::inputMethodEvent(event);
        return;
    }
    // The same event, with only the admitted part of its composed text.
    QInputMethodEvent admitted(event->preeditString(), event->attributes());
    admitted.setCommitString(admit(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    Base::inputMethodEvent(&admitted);
}

template class EntryEdit<QLineEdit>;
template class EntryEdit<QPlainTextEdit>;

EntryLineEdit::EntryLineEdit() {
    // The box's own drag of its selection would move text past the filters.
    setDragEnabled(false);
}

void EntryLineEdit::InsertText(const QString& admitted) { insert(admitted); }

void EntryLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        InsertAdmitted(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        event->accept();
        return;
    }
    EntryEdit<QLineEdit>::keyPressEvent(event);
}

void EntryLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        // The menu names its items only by their text, which ends in the item's shortcut.
        if (!action->text().endsWith(QLatin1Char('\t') + pasteKeys)) continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, this, [this] {
            InsertAdmitted(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EntryLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // The X selection pasted by the middle button, at the place the press put the cursor.
        deselect();
        InsertAdmitted(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryLineEdit::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    InsertAdmitted(event->mimeData()->text());
    event->acceptProposedAction();
}

void EntryLineEdit::focusInEvent(QFocusEvent* event) {
    // A text box selects its text on focus only where its screen says so (GotFocus); the
    // toolkit's own selection on Tab is undone, the cursor left where it was. A combo's edit
    // keeps it, as the platform's combo selects its text when tabbed into.
    const bool hadSelection = hasSelectedText();
    const int cursor = cursorPosition();
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (!selectsOnTab && !hadSelection && hasSelectedText() &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason)) {
        deselect();
        setCursorPosition(cursor);
    }
}

void EntryPlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) InsertAdmitted(source->text());
}

void EntryPlainTextEdit::InsertText(const QString& admitted) {
    QTextCursor cursor = textCursor();
    cursor.insertText(admitted);
    setTextCursor(cursor);
    ensureCursorVisible();
}

}  // namespace forms::detail
