#pragma once
// The view of a list box: one column of uniform rows, one selection, scrolling by whole
// rows; it tells whether a mouse press is under way, so that the press itself raises the
// click. Every row's place follows from its number and the row height, so that a list of
// many thousand rows costs nothing to lay out: only the rows in view are asked for and
// painted. A row's tabs move its text on to the view's tab stops, so that its parts stand
// in columns.

#include <QAbstractItemView>
#include <QList>

namespace forms {

class ListView : public QAbstractItemView {
    Q_OBJECT
  public:
    explicit ListView(QWidget* parent = nullptr);

    bool Pressing() const { return pressing_; }
    // Brings the scroll range up to date now, also while the list is hidden.
    void LayOut();
    // Pixels of one row: the model's size hint, or the font's height.
    int RowHeight() const;
    // Whole rows in view (at least one).
    int VisibleRows() const;
    // Pixels from the start of a row's text, rising; a tab past the last stop, or with none,
    // moves on to the next multiple of 80 pixels.
    void SetTabStops(const QList<int>& pixels);
    const QList<int>& TabStops() const { return tabStops_; }

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

  signals:
    void Shown();

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    // A row added or removed moves the rows below it and changes the scroll range: the
    // view is laid out and repainted, whether or not the row is selected.
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int Rows() const;
    int Top() const;
    QModelIndex Row(int row) const;
    bool pressing_ = false;
    QList<int> tabStops_;
};

}  // namespace forms
