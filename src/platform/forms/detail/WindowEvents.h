#pragma once
// Turns a window widget's events into the window's close, paint and activate events.

#include <QObject>

class QRect;
class QRegion;
class QWidget;

namespace forms {

class Window;

class WindowEvents : public QObject {
    Q_OBJECT
  public:
    WindowEvents(Window& window, QObject* parent);

    // The user closed the window (its close box).
    static void UserClose(Window& window);
    static void QueueActivate(Window& window);
    static void QueuePaint(Window& window);
    static bool PaintsOwnArea(QWidget* client, const QRegion& region);
    // Whether the window's client area has something to draw: shown, grown or uncovered.
    static bool NeedsDrawing(QWidget* client);
    static void SetNeedsDrawing(QWidget* client, bool needs);
    static void Uncover(QWidget* outer, const QRect& was);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Window& window_;
};

}  // namespace forms
