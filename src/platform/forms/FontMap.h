#pragma once
// Font names of the designs map to installed metric-compatible stand-ins:
// "MS Sans Serif" -> Liberation Sans, "Times New Roman" -> Liberation Serif,
// falling back to DejaVu Sans / DejaVu Serif when those are missing.

#include <QFont>
#include <QString>

namespace forms {

QString MapFontFamily(const QString& designName);

// The pixel size the stand-in of a design font is drawn at for a design size in points, or
// 0 where the points themselves give the design's metrics.
int MapFontPixelSize(const QString& designName, double points);

// The pixels of a line of text in the design font on the platform (a list's row), or 0 where
// the font's own height gives it.
int MapFontLineHeight(const QString& designName, double points);

// Gives the font the stand-in family of the design name and its size for the design points.
void ApplyDesignFont(QFont& font, const QString& designName, double points);

}  // namespace forms
