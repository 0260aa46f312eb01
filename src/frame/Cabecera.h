#pragma once
// The practice header most screens open with: the company's name centred across the top,
// the holder at the left and the registration number at the right below it, and a line
// under them. Each screen places and sizes it its own way; MostrarCabecera fills it at the
// load.

namespace forms {
class Form;
class Label;
class Line;
}  // namespace forms

namespace frame {

struct Sitio {
    int izquierda, arriba, ancho, alto;  // twips
};

struct DisenoCabecera {
    Sitio compania;
    Sitio titular;
    Sitio colegiado;
    int arribaLinea;
    int anchoLinea;
    double puntosCompania = 28.5;
    double puntosDatos = 14.25;
    // Holder and number in dark blue italics, as the company; otherwise plain bold black.
    bool datosComoCompania = true;
    int grosorLinea = 3;
};

// The smallest size a header's text goes down to; a text wider than that stays cut.
inline constexpr double kPuntosMinimosCabecera = 8;

// Creates the header's labels and line on the screen as the design says.
void CrearCabecera(forms::Form& pantalla, forms::Label& compania, forms::Label& titular,
                   forms::Label& colegiado, forms::Line& linea, const DisenoCabecera& diseno);

// Shows the practice's name, holder and registration number in the header's labels, each
// whole: a text too wide for its label in the label's design size (a long practice name)
// is shown in a smaller size of its font, a point at a time, rather than cut at both ends.
// The labels keep their places and sizes. Called at the load, the labels at their design
// sizes.
void MostrarCabecera(forms::Label& compania, forms::Label& titular, forms::Label& colegiado);

}  // namespace frame
