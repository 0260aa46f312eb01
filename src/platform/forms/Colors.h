#pragma once
// 0x00BBGGRR colours and system colour indexes to QColor and back.

#include "forms/Constants.h"

#include <QColor>

namespace forms::detail {

QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

}  // namespace forms::detail
