#include "forms/BusyPointer.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

namespace forms {

void ShowBusyPointer() {
    static bool shown = false;
    if (shown || !qApp) return;
    shown = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait holds the thread, so this runs once the waiting call is over.
    QTimer::singleShot(0, qApp, [] {
        QApplication::restoreOverrideCursor();
        shown = false;
    });
}

}  // namespace forms
