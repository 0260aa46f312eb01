#pragma once
// The colours the screens share, by what they colour (0x00BBGGRR, or a system colour).

#include "forms/Constants.h"

namespace frame {

inline constexpr forms::Color kAzulOscuro = 0x00C00000;       // the practice header, frames
inline constexpr forms::Color kAzul = 0x00FF0000;             // a frame's caption on a record
inline constexpr forms::Color kRojo = 0x000000FF;             // the search's marks
inline constexpr forms::Color kBlanco = 0x00FFFFFF;           // a box-like label's background
inline constexpr forms::Color kTextoVentana = 0x80000008;     // system: text in a window
inline constexpr forms::Color kTextoBoton = 0x80000012;       // system: text on a button
inline constexpr forms::Color kFondoAplicacion = 0x8000000C;  // system: the main window's ground

}  // namespace frame
