#include "forms/ListBox.h"

#include "forms/Container.h"
#include "forms/FontMap.h"
#include "forms/ListModel.h"
#include "forms/ListView.h"
#include "forms/Screen.h"
#include "forms/detail/Internal.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace forms {

struct ListBox::Impl {
    ListBox& owner;
    QPointer<ListView> view;
    int top = 0;                // the first visible row, as the list reports it
    bool syncing = false;       // the view follows the control: no click
    int changing = 0;           // the rows are changing: the view's moves are no click
    std::vector<int> tabStops;  // twips

    explicit Impl(ListBox& o) : owner(o) {}

    // A row is a line of the design font, as tall as the font's own lines at least.
    int RowHeight() const {
        if (!view) return 1;
        return std::max({1, QFontMetrics(view->font()).height(),
                         MapFontLineHeight(owner.FontName(), owner.FontSize())});
    }

    int Visible() const {
        if (!view) return 0;
        const int inner = view->height() - 2 * view->frameWidth();
        return std::max(1, inner / RowHeight());
    }

    int MaxTop() const { return std::max(0, owner.ListCount() - Visible()); }

    // The scroll bar shows top; while hidden, the view may not know its range yet.
    void ApplyTop() {
        if (!view) return;
        top = std::clamp(top, 0, MaxTop());
        syncing = true;
        QScrollBar* bar = view->verticalScrollBar();
        if (bar->maximum() < top) view->LayOut();
        if (view->isVisible()) {
            bar->setValue(top);
            top = bar->value();
        } else {
            if (bar->maximum() < top) bar->setRange(0, MaxTop());
            bar->setValue(top);
        }
        syncing = false;
    }

    void ApplyTabStops() {
        if (!view) return;
        QList<int> pixels;
        for (int stop : tabStops) pixels.append(TwipsToPixels(stop));
        view->SetTabStops(pixels);
    }

    // The selected row comes into view: at the top when above it, at the bottom when below.
    void Reveal(int row) {
        if (row < 0) return;
        if (row < top) {
            top = row;
        } else if (row >= top + Visible()) {
            top = row - Visible() + 1;
        }
        ApplyTop();
    }

    void OnCurrentChanged(const QModelIndex& current) {
        if (syncing || changing > 0 || !view) return;
        // The view makes a row current without selecting it when it gets the focus: that
        // is no selection.
        if (current.isValid() && !view->selectionModel()->isSelected(current)) return;
        const int row = current.isValid() ? current.row() : -1;
        if (row == owner.ListIndexValue()) return;
        // A press raises its click through pressed(), after the view has selected the row.
        if (view->Pressing()) {
            owner.SetListIndexValue(row);
            return;
        }
        owner.UserSelected(row);
    }
};

ListBox::ListBox() : d_(std::make_unique<Impl>(*this)) {}
ListBox::~ListBox() = default;

void ListBox::Create(Container* parent, int left, int top, int width, int height, bool sorted) {
    CreateModel();
    Model().SetSorted(sorted);
    auto* view = new ListView;
    view->setModel(&Model());
    d_->view = view;
    d_->ApplyTabStops();
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                     [this](const QModelIndex& current) { d_->OnCurrentChanged(current); });
    QObject::connect(view, &QAbstractItemView::pressed, view, [this](const QModelIndex& index) {
        if (d_->syncing || !index.isValid()) return;
        UserSelected(index.row());
    });
    QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, view, [this](int value) {
        if (!d_->syncing && d_->view && d_->view->isVisible()) d_->top = value;
    });
    QObject::connect(view, &ListView::Shown, view, [this] {
        d_->view->LayOut();
        d_->ApplyTop();
    });
    Attach(parent, view, left, top, width, height);
    FontChanged();
}

QWidget* ListBox::MouseWidget() const { return d_->view ? d_->view->viewport() : nullptr; }

QString ListBox::Text() const { return List(ListIndex()); }

int ListBox::TopIndex() const { return d_->top; }

void ListBox::SetTopIndex(int index) {
    if (index < 0 || (index >= ListCount() && ListCount() > 0)) CheckIndex(index, "TopIndex");
    d_->top = index;
    d_->ApplyTop();
}

int ListBox::VisibleRows() const { return d_->Visible(); }

void ListBox::SetTabStops(std::vector<int> twips) {
    std::sort(twips.begin(), twips.end());
    d_->tabStops = std::move(twips);
    d_->ApplyTabStops();
}

const std::vector<int>& ListBox::TabStops() const { return d_->tabStops; }

void ListBox::SetListIndex(int index, bool raiseClick) {
    ListControl::SetListIndex(index, raiseClick);
}

void ListBox::ShowSelection(int row) {
    ListView* view = d_->view;
    if (!view) return;
    d_->syncing = true;
    QItemSelectionModel* selection = view->selectionModel();
    if (row < 0) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        selection->setCurrentIndex(Model().index(row, 0), QItemSelectionModel::ClearAndSelect);
    }
    d_->syncing = false;
    d_->Reveal(row);
}

void ListBox::RowsChanged() { d_->ApplyTop(); }

void ListBox::ModelChange(bool starting) { d_->changing += starting ? 1 : -1; }

void ListBox::FontChanged() {
    Model().SetRowHeight(d_->RowHeight());
    // The rows' height sets the list's.
    ApplyGeometry();
    d_->ApplyTop();
}

// As the platform's list, it shows whole rows: no part of a row peeps in at the bottom.
int ListBox::FittedHeight(int pixels) const {
    if (!d_->view) return pixels;
    const int frame = 2 * d_->view->frameWidth();
    const int row = d_->RowHeight();
    return frame + std::max(1, (pixels - frame) / row) * row;
}

}  // namespace forms
