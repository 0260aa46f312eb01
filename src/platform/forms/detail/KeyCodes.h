#pragma once
// Qt keys to the original's key codes and shift masks.

#include <Qt>

namespace forms::detail {

// 0 for keys without a code.
int KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
int ShiftOf(Qt::KeyboardModifiers modifiers);
int ButtonOf(Qt::MouseButton button);

}  // namespace forms::detail
