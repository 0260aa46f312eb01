/*
 * Draws a single-column list of rows of equal height and handles its scrolling, hit testing,
 * selection and cursor keys. The vertical scroll bar's value is the index of the top row, so
 * geometry goes through Top() and RowHeight(), which convert between rows and viewport pixels.
 * Changes of size or rows lead to updateGeometries(), which fits the bar's range, and a scroll
 * just repaints. paintEvent() hands each exposed row to the delegate, which lays out text with
 * tabs itself when the view has tab stops.
 */
#include "forms/ListView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextOption>

#include <algorithm>

namespace forms {

namespace {

// A row with tabs drawn at the view's stops: the style draws the row without its text, then
// the text goes where the style would put it, its tabs at the stops.
class TabbedRows : public QStyledItemDelegate {
  public:
    // The view is also the delegate's parent: setItemDelegate() takes no ownership, and the parent
    // link frees the delegate with the view that view_ points to.
    explicit TabbedRows(ListView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (view_->TabStops().isEmpty() || !opt.text.contains(QLatin1Char('\t'))) {
            // Passes on the untouched option, as the base class fills in its own copy from the
            // index.
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        // The style's own margin on each side of an item's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // As the other rows, the text is not shortened and runs on to the view's edge.
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                               .adjusted(margin, 0, 0, 0);
        QPalette::ColorGroup group =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        // An enabled row in a view that isn't active takes the inactive colours, so the text
        // matches the background the style drew.
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setWrapMode(QTextOption::NoWrap);
        QList<QTextOption::Tab> tabs;
        // TabStops() is in ascending order, so last() below is the largest. With stops at 50 and
        // 170 the next ones are 240, 320 and so on, since 170 / 80 + 1 is 3.
        for (int stop : view_->TabStops())
            tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
        // Past the last stop, every 80 pixels as in a list without stops.
        for (int stop = (view_->TabStops().last() / 80 + 1) * 80; stop < area.width() + 80;
             stop += 80)
            tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
        layout.setTabs(tabs);
        // One painter serves all rows of a paint event, so font and pen must not carry over to the
        // next row.
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        painter->drawText(QRectF(area), text, layout);
        painter->restore();
    }

  private:
    ListView* view_;
};

}  // namespace

ListView::ListView(QWidget* parent) : QAbstractItemView(parent) {
    setItemDelegate(new TabbedRows(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
}

int ListView::Rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

// A row index, not pixels: the bar's range is counted in rows.
int ListView::Top() const { return verticalScrollBar()->value(); }

// Gives an invalid index for a row out of range or without a model; indexAt() relies on this for
// points below the last row.
QModelIndex ListView::Row(int row) const {
    return model() && row >= 0 && row < Rows() ? model()->index(row, 0, rootIndex())
                                               : QModelIndex();
}

// The first row's size hint stands for every row. Without a usable hint the font's height serves,
// and the result is at least 1 because callers divide by it.
int ListView::RowHeight() const {
    if (model() && Rows() > 0) {
        const QSize hint = model()->data(Row(0), Qt::SizeHintRole).toSize();
        if (hint.height() > 0) return hint.height();
    }
    return std::max(1, fontMetrics().height());
}

// Counts whole rows only: a viewport of 110 pixels with rows of 20 gives 5, and the part row below
// is left out. At least 1, even when the viewport is lower than a row.
int ListView::VisibleRows() const { return std::max(1, viewport()->height() / RowHeight()); }

void ListView::LayOut() { updateGeometries(); }

void ListView::SetTabStops(const QList<int>& pixels) {
    tabStops_ = pixels;
    std::sort(tabStops_.begin(), tabStops_.end());
    viewport()->update();
}

void ListView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    const int visible = VisibleRows();
    // The largest value puts the last row at the bottom: 100 rows with 10 visible give 0 to 90.
    // When all rows fit, the range is 0 to 0.
    bar->setRange(0, std::max(0, Rows() - visible));
    bar->setSingleStep(1);
    bar->setPageStep(visible);
    QAbstractItemView::updateGeometries();
}

void ListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    viewport()->update();
}

void ListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    // The rows are still there: the layout and the repaint come once they are gone.
    scheduleDelayedItemsLayout();
}

// In viewport coordinates, so a row above the top one has a negative y: with row 5 on top and a
// height of 20, row 3 is at -40.
QRect ListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model()) return {};
    const int h = RowHeight();
    return QRect(0, (index.row() - Top()) * h, viewport()->width(), h);
}

void ListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int row = index.row();
    const int visible = VisibleRows();
    int top = Top();
    switch (hint) {
        case PositionAtTop:
            top = row;
            break;
        case PositionAtBottom:
            top = row - visible + 1;
            break;
        case PositionAtCenter:
            top = row - visible / 2;
            break;
        case EnsureVisible:
            if (row < top) {
                top = row;
            } else if (row >= top + visible) {
                // The least scroll that shows the whole row: with 10 visible rows and row 0 on
                // top, row 25 makes 16 the top row.
                top = row - visible + 1;
            }
            break;
    }
    // The bar clamps its value to its range, which may still be that of fewer rows, so the range
    // is refreshed before a larger value is set.
    if (verticalScrollBar()->maximum() < top) updateGeometries();
    verticalScrollBar()->setValue(top);
}

QModelIndex ListView::indexAt(const QPoint& point) const {
    if (point.y() < 0) return {};
    return Row(Top() + point.y() / RowHeight());
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = Rows();
    if (rows == 0) return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return Row(0);
    const int row = current.row();
    // A page keeps one row of the previous page in sight.
    const int page = std::max(1, VisibleRows() - 1);
    int next = row;
    switch (action) {
        case MoveUp:
        case MovePrevious:
            next = row - 1;
            break;
        case MoveDown:
        case MoveNext:
            next = row + 1;
            break;
        case MovePageUp:
            next = row - page;
            break;
        case MovePageDown:
            next = row + page;
            break;
        case MoveHome:
            next = 0;
            break;
        case MoveEnd:
            next = rows - 1;
            break;
        // Left, right and other actions stay on the current row.
        default:
            break;
    }
    // Steps past either end stop there: page up from row 2 with a page of 9 gives -7, hence row 0.
    return Row(std::clamp(next, 0, rows - 1));
}

// In pixels, unlike Top(), as the base class adds it to mouse positions.
int ListView::verticalOffset() const { return Top() * RowHeight(); }

void ListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int rows = Rows();
    if (rows == 0 || !selectionModel()) return;
    const QRect r = rect.normalized();
    const int h = RowHeight();
    // Only the vertical extent counts. With rows of 20 and row 0 on top, y from 45 to 85 selects
    // rows 2 to 4; a drag above the viewport counts as the top row.
    const int first = Top() + std::max(0, r.top()) / h;
    const int last = Top() + std::max(0, r.bottom()) / h;
    if (first >= rows) {
        // An empty selection still carries out the command, so one that clears first drops the old
        // selection when the rectangle lies below the last row.
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(QItemSelection(Row(first), Row(std::min(last, rows - 1))), command);
}

QRegion ListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int top = Top();
    // One row past the whole ones, to include a row partly shown at the bottom.
    const int bottom = top + VisibleRows();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid()) continue;
        const int from = std::max(range.top(), top);
        const int to = std::min(range.bottom(), bottom);
        if (from > to) continue;
        const QRect a = visualRect(Row(from));
        const QRect b = visualRect(Row(to));
        region += a.united(b);
    }
    return region;
}

// The deltas are in rows rather than pixels, so the viewport is repainted instead of shifted.
void ListView::scrollContentsBy(int, int) { viewport()->update(); }

void ListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int rows = Rows();
    if (rows == 0) return;
    const int h = RowHeight();
    const int top = Top();
    const QRect area = event->rect();
    const int first = top + std::max(0, area.top()) / h;
    // Only rows touching the exposed area are drawn, so the cost doesn't grow with the length of
    // the list.
    const int last = std::min(rows - 1, top + area.bottom() / h);
    const QModelIndex current = currentIndex();
    QItemSelectionModel* selection = selectionModel();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = Row(row);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        if (selection && selection->isSelected(index)) option.state |= QStyle::State_Selected;
        if (index == current && hasFocus()) option.state |= QStyle::State_HasFocus;
        if (!isEnabled()) option.state &= ~QStyle::State_Enabled;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void ListView::mousePressEvent(QMouseEvent* event) {
    // Set just while the base class handles the press, so slots run by the resulting selection
    // change can tell that it came from the mouse.
    pressing_ = true;
    QAbstractItemView::mousePressEvent(event);
    pressing_ = false;
}

void ListView::showEvent(QShowEvent* event) {
    QAbstractItemView::showEvent(event);
    emit Shown();
}

void ListView::resizeEvent(QResizeEvent* event) {
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
    // Follows updateGeometries(), so receivers find the scroll range already fitted to the new
    // height.
    emit Shown();
}

}  // namespace forms
