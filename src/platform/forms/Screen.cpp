/*
 * Converts between twips and pixels and gives the primary screen's size in twips, or 0 without a
 * screen.
 */
#include "forms/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace forms {

int TwipsToPixels(int twips) {
    // Rounds to the nearest pixel: 22 twips give 1 and 23 give 2, so converting back can differ.
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

int Screen::Width() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? PixelsToTwips(screen->geometry().width()) : 0;
}

int Screen::Height() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? PixelsToTwips(screen->geometry().height()) : 0;
}

}  // namespace forms
