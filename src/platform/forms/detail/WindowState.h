#pragma once
// The inside of a window, shared by the layer's window classes.

#include "forms/Constants.h"
#include "forms/Window.h"

#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <typeindex>
#include <vector>

namespace forms {

struct Window::State {
    Kind kind = Kind::MdiChild;
    QPointer<QWidget> outer;
    QPointer<QWidget> client;
    QPointer<QMdiArea> area;      // the main window's
    QPointer<QWidget> strip;      // the main window's top strip
    QPointer<QMdiSubWindow> sub;  // an MDI child's frame
    bool loaded = false;
    bool visible = false;
    bool everShown = false;
    int left = 0, top = 0, width = 0, height = 0;
    QRect applied;
    std::vector<Control*> controls;
    int nextSeq = 0;
    QString fontName = QStringLiteral("MS Sans Serif");
    double fontPoints = 8.25;
    Color back = 0x8000000F;
    QEventLoop* modalLoop = nullptr;
    std::type_index type = typeid(void);
    FormBorder border = FormBorder::Sizable;
    bool controlBox = true, minButton = true, maxButton = true;
    bool activatePending = false, paintPending = false;
    bool mainActivated = false;
    bool unloading = false;
    // The widget that had the focus when the window was hidden, given it back when the
    // window is shown again.
    QPointer<QWidget> focusAtHide;
};

}  // namespace forms
