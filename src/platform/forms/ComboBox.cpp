/*
 * Wraps a QComboBox so that a change of its text and a pick from its list are told apart, whether
 * they come from the user or from code. Create sets up the widget over the list's model and
 * connects typing and picking. Calls that set the text or the row write to the widget with its
 * signals blocked, then go through ReportIfChanged, which compares the text shown with the one
 * last reported and raises Change only if they differ. That remembered text is also what is put
 * back when a change of rows disturbs the edit box.
 */
#include "forms/ComboBox.h"

#include "forms/Container.h"
#include "forms/ListModel.h"
#include "forms/detail/Internal.h"
#include "forms/detail/TextEntry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <stdexcept>

namespace forms {

struct ComboBox::Impl {
    ComboBox& owner;
    // Turns null when the parent widget destroys the combo, so the methods test it before use.
    QPointer<QComboBox> combo;
    ComboStyle style = ComboStyle::DropDownCombo;
    QString last;  // the text Change last reported
    // Set while ShowSelection moves the row, so that the move isn't taken for a pick.
    bool syncing = false;

    explicit Impl(ComboBox& o) : owner(o) {}

    // Null without a widget and also in a drop-down list, so the callers use it to tell the two
    // styles apart.
    QLineEdit* Edit() const { return combo ? combo->lineEdit() : nullptr; }

    QString Current() const {
        if (!combo) return {};
        if (QLineEdit* edit = Edit()) return edit->text();
        // Without an edit box the text comes from the stored index, so that index must be set
        // before the change is reported.
        const int row = owner.ListIndexValue();
        return owner.List(row);
    }

    // Puts text back into the edit box without raising anything (the view changed rows).
    void KeepText() {
        QLineEdit* edit = Edit();
        if (!edit || edit->text() == last) return;
        const bool was = edit->blockSignals(true);
        edit->setText(last);
        edit->blockSignals(was);
    }

    // Raised from a user's edit (Dispatch) or from one of our calls (carried).
    void ReportIfChanged() {
        const QString now = Current();
        if (now == last) return;
        // Stored before the event is raised: a Change handler that sets the same text again ends
        // at the comparison above.
        last = now;
        // The index is matched to the typed text first, so a Change handler reads the two in step.
        if (Edit()) owner.SetListIndexValue(owner.Model().FindExact(now));
        detail::RaiseControlEvent(owner, [this] {
            if (owner.Change) owner.Change();
        });
    }
};

ComboBox::ComboBox() : d_(std::make_unique<Impl>(*this)) {}
ComboBox::~ComboBox() = default;

void ComboBox::Create(Container* parent, int left, int top, int width, int height, ComboStyle style,
                      bool sorted) {
    CreateModel();
    Model().SetSorted(sorted);
    auto* combo = new QComboBox;
    // Must be set before Attach, which asks FocusWidget for the widget that gets the focus policy
    // and the event filter.
    d_->combo = combo;
    d_->style = style;
    combo->setModel(&Model());
    combo->setMaxVisibleItems(8);
    if (style == ComboStyle::DropDownCombo) {
        combo->setEditable(true);
        // Composed letters and pastes pass the combo's KeyPress as typed letters do.
        auto* edit = new detail::EntryLineEdit;
        edit->selectsOnTab = true;
        edit->admit = [this](const QString& incoming) {
            return detail::AdmitText(*this, incoming, false, -1);
        };
        // Replaces the edit box that setEditable made. The completer is removed after this, since
        // setLineEdit gives a box without one a default completer.
        combo->setLineEdit(edit);
        // Typing is the user's own: nothing is completed, Enter adds no row.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setDuplicatesEnabled(true);
        // Leaving the box (or Enter) with a text that equals a row would make the toolkit
        // pick that row and report it as chosen from the list: only a row picked from the
        // list is a Click.
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
        combo->setCurrentIndex(-1);
        combo->lineEdit()->clear();
        // textEdited comes from the user's edits and not from setText, so the methods that set the
        // text report the change themselves.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [this](const QString&) { d_->ReportIfChanged(); });
    } else {
        combo->setCurrentIndex(-1);
    }
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo, [this](int row) {
        if (d_->syncing) return;
        // A row picked from the list: Click, not Change.
        d_->last = List(row);
        // With the picked text already remembered, no Change follows, and a later KeepText doesn't
        // bring back the text from before the pick.
        UserSelected(row);
    });
    // A height in the design is the edit part's; the list drops below it.
    Attach(parent, combo, left, top, width, height);
    // Only after Attach, which creates the event filter that WatchWidget looks up.
    if (QLineEdit* edit = combo->lineEdit()) WatchWidget(edit);
}

QWidget* ComboBox::FocusWidget() const { return d_->combo.data(); }

ComboStyle ComboBox::Style() const { return d_->style; }

QString ComboBox::Text() const { return d_->Current(); }

void ComboBox::SetText(const QString& text) {
    if (!d_->combo) return;
    if (!d_->Edit()) {
        // An empty text that matches no row gives -1 and clears the selection; other unlisted
        // texts throw before anything has changed.
        const int row = Model().FindExact(text);
        if (row < 0 && !text.isEmpty()) {
            throw std::invalid_argument("El texto no está en la lista: " + text.toStdString());
        }
        SetListIndex(row, true);
        return;
    }
    detail::RaiseScope scope;
    const bool was = d_->Edit()->blockSignals(true);
    d_->Edit()->setText(text);
    d_->Edit()->blockSignals(was);
    d_->ReportIfChanged();
    scope.Finish();
}

int ComboBox::SelStart() const {
    QLineEdit* edit = d_->Edit();
    if (!edit) return 0;
    // With a selection the cursor may stand at either end, so the start is asked for; without one
    // selectionStart would give -1.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void ComboBox::SetSelStart(int start) {
    if (QLineEdit* edit = d_->Edit()) {
        edit->deselect();
        edit->setCursorPosition(start);
    }
}

int ComboBox::SelLength() const {
    QLineEdit* edit = d_->Edit();
    return edit ? static_cast<int>(edit->selectedText().size()) : 0;
}

void ComboBox::SetSelLength(int length) {
    // Counts from the current start, so SetSelStart comes first: start 2, then length 3, selects
    // positions 2 to 4.
    if (QLineEdit* edit = d_->Edit()) edit->setSelection(SelStart(), length);
}

QString ComboBox::SelText() const {
    QLineEdit* edit = d_->Edit();
    return edit ? edit->selectedText() : QString();
}

void ComboBox::SelectAll() {
    if (QLineEdit* edit = d_->Edit()) {
        edit->selectAll();
        // Selects again later, in case the event being handled still moves the cursor; skipped if
        // the focus has gone elsewhere by then.
        detail::Defer(edit, [edit] {
            if (edit->hasFocus() || (edit->parentWidget() && edit->parentWidget()->hasFocus())) {
                edit->selectAll();
            }
        });
    }
}

void ComboBox::SetListIndex(int index, bool raiseClick) {
    if (index != -1) CheckIndex(index, "ListIndex");
    detail::RaiseScope scope;
    SetListIndexValue(index);
    // This puts the old text back through KeepText, so the new row's text is written after it.
    // Going from "Ana" to "Luis" thus ends in a single Change.
    ShowSelection(index);
    if (d_->Edit() && index >= 0) {
        const bool was = d_->Edit()->blockSignals(true);
        d_->Edit()->setText(List(index));
        d_->Edit()->blockSignals(was);
    }
    d_->ReportIfChanged();
    // Reporting may have moved the index to the first row with the same text: with "Ana" in rows 0
    // and 1, choosing 1 would end as 0 without this.
    SetListIndexValue(index);
    scope.Finish();
    if (raiseClick) RaiseClick();
}

void ComboBox::Clear() {
    detail::RaiseScope scope;
    ListControl::Clear();
    // Emptied after the rows, because the remembered text is still the old one and a KeepText run
    // after this would restore it.
    if (QLineEdit* edit = d_->Edit()) {
        const bool was = edit->blockSignals(true);
        edit->clear();
        edit->blockSignals(was);
    }
    d_->ReportIfChanged();
    scope.Finish();
}

void ComboBox::ShowSelection(int row) {
    QComboBox* combo = d_->combo;
    if (!combo) return;
    d_->syncing = true;
    const bool was = combo->blockSignals(true);
    if (d_->Edit()) {
        if (row >= 0) combo->setCurrentIndex(row);
        d_->KeepText();
    } else {
        combo->setCurrentIndex(row);
    }
    combo->blockSignals(was);
    d_->syncing = false;
}

void ComboBox::RowsChanged() {
    // The toolkit may pick another current row when rows come or go; the edit box gets its text
    // back, and a drop-down list returns to the stored index.
    if (d_->Edit()) {
        d_->KeepText();
    } else if (d_->combo && d_->combo->currentIndex() != ListIndexValue()) {
        ShowSelection(ListIndexValue());
    }
}

}  // namespace forms
