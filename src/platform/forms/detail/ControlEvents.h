#pragma once
// Turns a control's widget events into its key, mouse and focus events.

#include <QObject>

class QKeyEvent;
class QMouseEvent;

namespace forms {

class Control;

class ControlEvents : public QObject {
    Q_OBJECT
  public:
    ControlEvents(Control& control, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static bool Drop(QObject* watched);
    bool OnKeyPress(QObject* watched, QKeyEvent* event);
    bool OnMouse(QObject* watched, QMouseEvent* event);
    Control& control_;
    bool resending_ = false;
};

}  // namespace forms
