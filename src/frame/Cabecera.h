#pragma once
// The practice header most screens open with: the company's name centred across the top,
// the holder at the left and the registration number at the right below it, and a line
// under them. Each screen places and sizes it its own way; MostrarCabecera (Navegacion.h)
// fills it at the load.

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

// Creates the header's labels and line on the screen as the design says.
void CrearCabecera(forms::Form& pantalla, forms::Label& compania, forms::Label& titular,
                   forms::Label& colegiado, forms::Line& linea, const DisenoCabecera& diseno);

}  // namespace frame
