#include "forms/ListView.h"

#include <QMouseEvent>

namespace forms {

ListView::ListView(QWidget* parent) : QListView(parent) {
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
}

void ListView::LayOut() {
    doItemsLayout();
    updateGeometries();
}

void ListView::mousePressEvent(QMouseEvent* event) {
    pressing_ = true;
    QListView::mousePressEvent(event);
    pressing_ = false;
}

void ListView::showEvent(QShowEvent* event) {
    QListView::showEvent(event);
    emit Shown();
}

void ListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    emit Shown();
}

}  // namespace forms
