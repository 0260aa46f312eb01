#pragma once
// A heading whose caption is too wide for its label in the design font (a long company
// name) is shown whole in a smaller size of that font rather than cut at both ends.

namespace forms {
class Label;
}

namespace catalogues {

// The smallest size a heading goes down to; a caption wider than that stays cut.
inline constexpr double kPuntosMinimos = 8;

// Gives the label its design font size, then lowers it a point at a time until the caption
// fits the label's width. The label keeps its place and size.
void ReducirHastaCaber(forms::Label& etiqueta, double puntosDiseno);

}  // namespace catalogues
