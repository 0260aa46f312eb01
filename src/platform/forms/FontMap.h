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

// Gives the font the stand-in family of the design name and its size for the design points.
void ApplyDesignFont(QFont& font, const QString& designName, double points);

}  // namespace forms
