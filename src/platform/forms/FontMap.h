#pragma once
// Font names of the designs map to installed metric-compatible stand-ins:
// "MS Sans Serif" -> Liberation Sans, "Times New Roman" -> Liberation Serif,
// falling back to DejaVu Sans / DejaVu Serif when those are missing.

#include <QString>

namespace forms {

QString MapFontFamily(const QString& designName);

}  // namespace forms
