#pragma once
// A toolbar button: a Key, a Tag (which decides what it does), a ToolTipText and a picture.

#include "forms/Constants.h"

#include <QString>

class QAction;
class QWidget;

namespace forms {

class Toolbar;

class ToolbarButton {
  public:
    ToolbarButton(Toolbar& bar, int index, QAction* action, const QString& key, const QString& tag);
    ToolbarButton(const ToolbarButton&) = delete;
    ToolbarButton& operator=(const ToolbarButton&) = delete;

    // Position on the bar, from 1.
    int Index() const { return index_; }
    QString Key() const { return key_; }
    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    void SetPicture(StockIcon icon);
    bool HasPicture() const;
    // The button's widget, for tests that click it.
    QWidget* Widget() const;

  private:
    Toolbar& bar_;
    int index_;
    QAction* action_;
    QString key_;
    QString tag_;
};

}  // namespace forms
