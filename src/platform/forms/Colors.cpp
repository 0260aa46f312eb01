/*
 * Converts between packed colour numbers and QColor. The top bit decides how a number is read:
 * set, its low byte is an index looked up in the application's palette; clear, its three low bytes
 * are red, green and blue, starting from the lowest.
 */
#include "forms/Colors.h"

#include <QApplication>
#include <QPalette>

namespace forms::detail {

namespace {

QColor SystemColor(unsigned index) {
    // Read anew at each call, so a palette change shows in later conversions but not in a QColor
    // already handed out.
    const QPalette palette = QApplication::palette();
    switch (index) {
        case 0x05:  // window background
            return palette.color(QPalette::Base);
        case 0x06:  // window frame
        case 0x08:  // window text
            return palette.color(QPalette::WindowText);
        case 0x0C:  // application workspace
            return palette.color(QPalette::Dark);
        case 0x0D:  // highlight
            return palette.color(QPalette::Highlight);
        case 0x0E:  // highlight text
            return palette.color(QPalette::HighlightedText);
        case 0x0F:  // button face
            return palette.color(QPalette::Button);
        case 0x10:  // button shadow
            return palette.color(QPalette::Mid);
        case 0x11:  // grey text
            // The only entry taken from the disabled group; the others use the palette's current
            // group.
            return palette.color(QPalette::Disabled, QPalette::Text);
        case 0x12:  // button text
            return palette.color(QPalette::ButtonText);
        case 0x14:  // button highlight
            return palette.color(QPalette::Light);
        case 0x18:  // tooltip background
            return palette.color(QPalette::ToolTipBase);
        case 0x17:  // tooltip text
            return palette.color(QPalette::ToolTipText);
        // An index without a case of its own falls back to the window colour.
        default:
            return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor ToQColor(Color color) {
    // 0x8000000F looks up index 0x0F, the button face; bits 8 to 30 are ignored. 0x000080FF has
    // the top bit clear and gives red 255, green 128, blue 0.
    if (color & 0x80000000u) return SystemColor(color & 0xFFu);
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

// The top byte stays 0, so the result is a plain colour: a system colour sent through ToQColor and
// back becomes the fixed shade it had then. Alpha is dropped.
Color FromQColor(const QColor& color) {
    return static_cast<Color>(color.red()) | (static_cast<Color>(color.green()) << 8) |
           (static_cast<Color>(color.blue()) << 16);
}

}  // namespace forms::detail
