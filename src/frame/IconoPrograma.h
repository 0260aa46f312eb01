#pragma once
// The program's own icon, shown on its windows.

namespace frame {

// 32 x 32 pixels, in XPM form.
extern const char* const kIconoPrograma[];

}  // namespace frame
