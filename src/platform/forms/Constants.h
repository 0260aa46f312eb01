#pragma once
// The numeric vocabulary of the forms runtime: message-box styles and answers, key codes,
// shift and mouse-button masks, and the enumerated design properties of controls.

#include <cstdint>

namespace forms {

// Colours are 0x00BBGGRR values (&H00C00000& is dark blue); values with the high bit set
// name a system colour by index (&H8000000C& is the application workspace).
using Color = std::uint32_t;

// Message-box styles: buttons (0-5) + icon (16/32/48/64) + default button (0/256/512).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// Message-box answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Key codes of KeyDown/KeyUp. Letters are their capital's code, digits their own.
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKeyF1 = 112;  // F2 = 113 ... F12 = 123
inline constexpr int vbKeyF12 = 123;

// The shift argument of key and mouse events.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// The button argument of mouse events.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

// The unloadMode argument of QueryUnload.
inline constexpr int vbFormControlMenu = 0;  // the user closed the window
inline constexpr int vbFormCode = 1;         // Unload was called

enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class FormBorder { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
enum class ComboStyle { DropDownCombo = 0, DropDownList = 2 };
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4 };
enum class Align { None = 0, Top = 1, Bottom = 2 };

// Pictures for toolbar buttons, taken from the desktop theme or from Qt's own icons.
enum class StockIcon {
    None,
    Exit,
    Home,
    Properties,
    Settings,
    Folder,
    Search,
    Help,
    Information,
    Save,
    Open,
    Trash,
    Print,
    Document,
    Computer,
    Network,
    Back,
    Forward,
    Refresh
};

}  // namespace forms
