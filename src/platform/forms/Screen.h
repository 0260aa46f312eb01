#pragma once
// Sizes in twips: 1440 per inch, a fixed 15 per pixel so that layouts are exact.

namespace forms {

inline constexpr int kTwipsPerPixel = 15;

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

class Screen {
  public:
    // The primary screen's size in twips.
    static int Width();
    static int Height();
    static int TwipsPerPixelX() { return kTwipsPerPixel; }
    static int TwipsPerPixelY() { return kTwipsPerPixel; }
};

}  // namespace forms
