/*
 * Translates Qt keys, modifiers and mouse buttons into the integer codes of the vb constants. The
 * three functions keep no state: runs of consecutive keys are computed by offset, the rest go
 * through a switch, and a key or button without a mapping gives 0.
 */
#include "forms/detail/KeyCodes.h"

#include "forms/Constants.h"

namespace forms::detail {

int KeyCodeOf(int key, Qt::KeyboardModifiers modifiers) {
    // Letters give the capital's code whether or not Shift is held: Key_C becomes 'A' + 2 = 67.
    // Shift is told apart by ShiftOf.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Qt uses the same key value for both sets of digits, so only the modifier separates them:
        // 5 on the keypad gives 96 + 5 = 101, on the main row '5' = 53.
        if (modifiers & Qt::KeypadModifier) return 96 + (key - Qt::Key_0);
        return '0' + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return vbKeyBack;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Key_Backtab; it is still the Tab key here.
        case Qt::Key_Backtab:
            return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vbKeyReturn;
        case Qt::Key_Shift:
            return vbKeyShift;
        case Qt::Key_Control:
            return vbKeyControl;
        case Qt::Key_Alt:
            return vbKeyMenu;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return vbKeyEscape;
        case Qt::Key_Space:
            return vbKeySpace;
        case Qt::Key_PageUp:
            return vbKeyPageUp;
        case Qt::Key_PageDown:
            return vbKeyPageDown;
        case Qt::Key_End:
            return vbKeyEnd;
        case Qt::Key_Home:
            return vbKeyHome;
        case Qt::Key_Left:
            return vbKeyLeft;
        case Qt::Key_Up:
            return vbKeyUp;
        case Qt::Key_Right:
            return vbKeyRight;
        case Qt::Key_Down:
            return vbKeyDown;
        case Qt::Key_Print:
            return 44;
        case Qt::Key_Insert:
            return vbKeyInsert;
        case Qt::Key_Delete:
            return vbKeyDelete;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            // Off the keypad, plus gives the same code as Key_Equal below.
            return (modifiers & Qt::KeypadModifier) ? 107 : 187;
        case Qt::Key_Minus:
            return (modifiers & Qt::KeypadModifier) ? 109 : 189;
        case Qt::Key_Slash:
            return (modifiers & Qt::KeypadModifier) ? 111 : 191;
        case Qt::Key_Period:
            return (modifiers & Qt::KeypadModifier) ? 110 : 190;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_Semicolon:
            return 186;
        case Qt::Key_Equal:
            return 187;
        case Qt::Key_QuoteLeft:
            return 192;
        case Qt::Key_BracketLeft:
            return 219;
        case Qt::Key_Backslash:
            return 220;
        case Qt::Key_BracketRight:
            return 221;
        case Qt::Key_Apostrophe:
            return 222;
        default:
            return 0;
    }
}

// The bits add up, so Shift with Ctrl gives vbShiftMask | vbCtrlMask; other modifiers, such as the
// keypad's, are left out.
int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) shift |= vbAltMask;
    return shift;
}

// Takes a single button, not a set of held ones; Qt::NoButton and extra buttons give 0.
int ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return vbLeftButton;
        case Qt::RightButton:
            return vbRightButton;
        case Qt::MiddleButton:
            return vbMiddleButton;
        default:
            return 0;
    }
}

}  // namespace forms::detail
