#include "forms/TextBox.h"

#include "forms/Container.h"
#include "forms/Dispatch.h"
#include "forms/detail/Internal.h"
#include "forms/detail/TextEntry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <climits>

namespace forms {

namespace {

// Refuses an edit that would make the text longer than the limit; text set by the program
// is never cut.
class LengthValidator : public QValidator {
  public:
    explicit LengthValidator(QObject* parent) : QValidator(parent) {}
    int limit = 0;
    State validate(QString& input, int&) const override {
        // Invalid makes QLineEdit drop the edit, where Intermediate would let it stand. With limit
        // 5 a sixth character is refused; limit 0 means no limit.
        return limit > 0 && input.size() > limit ? Invalid : Acceptable;
    }
};

// The box shows "\n" between lines; its Text gives and takes "\r\n".
QString ToShown(const QString& text) {
    // One pass: a history of megabytes is set as the screen opens.
    QString shown(text.size(), Qt::Uninitialized);
    QChar* out = shown.data();
    const QChar* in = text.constData();
    const QChar* const end = in + text.size();
    for (; in != end; ++in) {
        if (*in == QLatin1Char('\r')) {
            if (in + 1 != end && in[1] == QLatin1Char('\n')) ++in;
            *out++ = QLatin1Char('\n');
        } else {
            *out++ = *in;
        }
    }
    shown.truncate(out - shown.constData());
    return shown;
}

QString FromShown(const QString& shown) {
    QString text = shown;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

// A text of tens of thousands of lines (a history kept for decades) is set as paragraphs of
// kLinesPerParagraph lines broken by line separators: the toolkit's cost of setting a text
// is mostly per paragraph, and its laying out and painting take only the paragraphs in
// view. The box reads a line separator back as a line break, so Text is the same.
constexpr int kLinesPerParagraph = 16;
constexpr qsizetype kLinesToGroup = 4000;

void GroupLines(QString& shown) {
    if (shown.count(QLatin1Char('\n')) <= kLinesToGroup) return;
    int line = 0;
    for (QChar& c : shown) {
        if (c == QLatin1Char('\n') && ++line % kLinesPerParagraph != 0) c = QChar::LineSeparator;
    }
}

}  // namespace

struct TextBox::Impl {
    TextBox& owner;
    QPointer<QLineEdit> line;
    QPointer<QPlainTextEdit> plain;
    LengthValidator* validator = nullptr;
    QString last;  // the text Change last reported (a box with a length limit)
    bool lastKnown = true;
    bool contentChanged = false;  // characters added or removed since Change was considered
    QString plainBefore;
    int maxLength = 0;
    int edits = 0;
    bool reverting = false;

    explicit Impl(TextBox& o) : owner(o) {}

    // What typing, an input method or a paste may still add, counted as Text counts.
    int Room() const {
        if (maxLength <= 0) return -1;
        // Selected text is about to be replaced and so frees its room: with a limit of 10 and 8
        // characters, 3 of them selected, 5 are kept and 5 may come in.
        const int kept = static_cast<int>(Current().size()) - owner.SelLength();
        return std::max(0, maxLength - kept);
    }
    QString Admit(const QString& incoming) {
        return detail::AdmitText(owner, incoming, !plain.isNull(), Room());
    }

    QString Current() const {
        if (line) return line->text();
        if (plain) return FromShown(plain->toPlainText());
        return {};
    }

    // Positions in Text (lines joined by two characters) and in the widget (by one).
    int ToTextPos(int shownPos) const {
        if (!plain) return shownPos;
        const QString shown = plain->toPlainText();
        // Adds one for each break before the position: in "ab\ncd" the c is at 3 in the widget and
        // at 4 in Text.
        return shownPos + static_cast<int>(shown.left(shownPos).count(QLatin1Char('\n')));
    }
    int ToShownPos(int textPos) const {
        if (!plain) return textPos;
        const QString shown = plain->toPlainText();
        int text = 0;
        for (int i = 0; i < shown.size(); ++i) {
            const int step = shown.at(i) == QLatin1Char('\n') ? 2 : 1;
            // A position between the two characters of a break goes to the front of it: in
            // "ab\r\ncd", 3 gives 2 and 4 gives 3.
            if (text + step > textPos) return i;
            text += step;
        }
        return static_cast<int>(shown.size());
    }

    void OnChanged() {
        ++edits;
        if (plain && maxLength <= 0) {
            // Whether characters came or went, told by the document: reading a large text
            // back at every key would cost more than the key.
            if (!contentChanged) return;
            contentChanged = false;
            lastKnown = false;
            RaiseChange();
            return;
        }
        if (plain && !reverting && maxLength > 0 && Current().size() > maxLength &&
            plain->hasFocus()) {
            // Typing beyond the limit of a multi-line box is undone.
            reverting = true;
            const int at = plain->textCursor().position();
            plain->setPlainText(plainBefore);
            QTextCursor cursor = plain->textCursor();
            cursor.setPosition(std::min<int>(at, static_cast<int>(plainBefore.size())));
            plain->setTextCursor(cursor);
            reverting = false;
            Beep();
            return;
        }
        if (plain) plainBefore = plain->toPlainText();
        const QString now = Current();
        if (lastKnown && now == last) return;
        last = now;
        lastKnown = true;
        RaiseChange();
    }

    void RaiseChange() {
        detail::RaiseControlEvent(owner, [this] {
            if (owner.Change) owner.Change();
        });
    }
};

TextBox::TextBox() : d_(std::make_unique<Impl>(*this)) {}
TextBox::~TextBox() = default;

void TextBox::Create(Container* parent, int left, int top, int width, int height, bool multiLine,
                     ScrollBars scrollBars) {
    QWidget* widget = nullptr;
    if (multiLine) {
        auto* plain = new detail::EntryPlainTextEdit;
        plain->admit = [this](const QString& incoming) { return d_->Admit(incoming); };
        plain->room = [this] { return d_->Room(); };
        plain->setTabChangesFocus(true);
        const bool horizontal =
            scrollBars == ScrollBars::Horizontal || scrollBars == ScrollBars::Both;
        const bool vertical = scrollBars == ScrollBars::Vertical || scrollBars == ScrollBars::Both;
        plain->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        plain->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
        plain->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
        QObject::connect(plain->document(), &QTextDocument::contentsChange, plain,
                         [this](int, int removed, int added) {
                             if (removed > 0 || added > 0) d_->contentChanged = true;
                         });
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [this] { d_->OnChanged(); });
        d_->plain = plain;
        widget = plain;
    } else {
        auto* line = new detail::EntryLineEdit;
        line->admit = [this](const QString& incoming) { return d_->Admit(incoming); };
        line->room = [this] { return d_->Room(); };
        line->setMaxLength(INT_MAX);
        d_->validator = new LengthValidator(line);
        line->setValidator(d_->validator);
        QObject::connect(line, &QLineEdit::textChanged, line, [this] { d_->OnChanged(); });
        d_->line = line;
        widget = line;
    }
    Attach(parent, widget, left, top, width, height);
    if (d_->plain) WatchWidget(d_->plain->viewport());
}

QWidget* TextBox::FocusWidget() const {
    if (d_->plain) return d_->plain.data();
    return d_->line.data();
}

QString TextBox::Text() const { return d_->Current(); }

void TextBox::SetText(const QString& text) {
    detail::RaiseScope scope;
    if (d_->line) {
        // A value set by the program is shown from its beginning.
        if (text != d_->line->text()) {
            d_->line->setText(text);
            d_->line->setCursorPosition(0);
        }
    } else if (d_->plain) {
        QString shown = ToShown(text);
        // A text of another length differs without being read back.
        if (d_->plain->document()->characterCount() - 1 != shown.size() ||
            shown != d_->plain->toPlainText()) {
            if (d_->maxLength <= 0) GroupLines(shown);
            d_->reverting = true;  // text from the program is never cut
            d_->plain->setPlainText(shown);
            d_->reverting = false;
            d_->OnChanged();
        }
    }
    scope.Finish();
}

bool TextBox::MultiLine() const { return !d_->plain.isNull(); }

int TextBox::MaxLength() const { return d_->maxLength; }

void TextBox::SetMaxLength(int length) {
    // A negative length means no limit, as 0 does. Text already longer is kept.
    d_->maxLength = std::max(0, length);
    if (d_->validator) d_->validator->limit = d_->maxLength;
}

int TextBox::SelStart() const {
    if (d_->line) {
        // selectionStart is -1 without a selection, hence the cursor position.
        return d_->line->hasSelectedText() ? d_->line->selectionStart()
                                           : d_->line->cursorPosition();
    }
    if (d_->plain) return d_->ToTextPos(d_->plain->textCursor().selectionStart());
    return 0;
}

void TextBox::SetSelStart(int start) {
    start = std::max(0, std::min<int>(start, static_cast<int>(Text().size())));
    if (d_->line) {
        d_->line->deselect();
        d_->line->setCursorPosition(start);
    } else if (d_->plain) {
        QTextCursor cursor = d_->plain->textCursor();
        cursor.setPosition(d_->ToShownPos(start));
        d_->plain->setTextCursor(cursor);
    }
}

int TextBox::SelLength() const {
    if (d_->line) return static_cast<int>(d_->line->selectedText().size());
    if (d_->plain) {
        const QTextCursor cursor = d_->plain->textCursor();
        // Both ends are converted before subtracting, so a break within the selection counts two:
        // "b\nc" gives 4.
        return d_->ToTextPos(cursor.selectionEnd()) - d_->ToTextPos(cursor.selectionStart());
    }
    return 0;
}

void TextBox::SetSelLength(int length) {
    const int start = SelStart();
    // Cut to what follows the start: 10 characters with start 7 leave at most 3. SetSelStart must
    // come first, as it drops the selection.
    length = std::max(0, std::min<int>(length, static_cast<int>(Text().size()) - start));
    if (d_->line) {
        d_->line->setSelection(start, length);
    } else if (d_->plain) {
        QTextCursor cursor = d_->plain->textCursor();
        cursor.setPosition(d_->ToShownPos(start));
        cursor.setPosition(d_->ToShownPos(start + length), QTextCursor::KeepAnchor);
        d_->plain->setTextCursor(cursor);
    }
}

QString TextBox::SelText() const {
    if (d_->line) return d_->line->selectedText();
    if (d_->plain)
        return FromShown(d_->plain->textCursor()
                             .selectedText()
                             .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
                             .replace(QChar::LineSeparator, QLatin1Char('\n')));
    return {};
}

void TextBox::SetSelText(const QString& text) {
    detail::RaiseScope scope;
    if (d_->line) {
        d_->line->insert(text);
    } else if (d_->plain) {
        // textCursor gives a copy, but editing through it changes the document, so it need not be
        // set back.
        d_->plain->textCursor().insertText(ToShown(text));
    }
    scope.Finish();
}

void TextBox::SelectAll() {
    auto apply = [this] {
        if (d_->line) {
            d_->line->selectAll();
        } else if (d_->plain) {
            d_->plain->selectAll();
        }
    };
    apply();
    // A click that gave the box its focus places the cursor after the focus event; the
    // selection is made again once that click has been handled, unless the text changed.
    const int edits = d_->edits;
    detail::Defer(FocusWidget(), [this, apply, edits] {
        // The focus may have moved to another control before this runs.
        if (d_->edits == edits && HasFocus()) apply();
    });
}

bool TextBox::Locked() const {
    if (d_->line) return d_->line->isReadOnly();
    if (d_->plain) return d_->plain->isReadOnly();
    return false;
}

void TextBox::SetLocked(bool locked) {
    if (d_->line) d_->line->setReadOnly(locked);
    if (d_->plain) d_->plain->setReadOnly(locked);
}

Alignment TextBox::GetAlignment() const {
    // A multi-line box reads as Left and ignores SetAlignment.
    if (!d_->line) return Alignment::Left;
    const Qt::Alignment a = d_->line->alignment();
    if (a & Qt::AlignRight) return Alignment::Right;
    if (a & Qt::AlignHCenter) return Alignment::Center;
    return Alignment::Left;
}

void TextBox::SetAlignment(Alignment alignment) {
    if (!d_->line) return;
    const Qt::Alignment h = alignment == Alignment::Right    ? Qt::AlignRight
                            : alignment == Alignment::Center ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    // setAlignment replaces both directions, so the vertical centring is given again.
    d_->line->setAlignment(h | Qt::AlignVCenter);
}

}  // namespace forms
