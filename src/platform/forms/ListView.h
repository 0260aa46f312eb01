#pragma once
// The view of a list box: uniform rows, one selection, scrolling by whole rows; it tells
// whether a mouse press is under way, so that the press itself raises the click.

#include <QListView>

namespace forms {

class ListView : public QListView {
    Q_OBJECT
  public:
    explicit ListView(QWidget* parent = nullptr);

    bool Pressing() const { return pressing_; }
    // Lays the rows out now, also while the list is hidden.
    void LayOut();

  signals:
    void Shown();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool pressing_ = false;
};

}  // namespace forms
