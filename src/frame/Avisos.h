#pragma once
// The message-box conventions of every screen.

#include <QString>

namespace forms {
class TextBox;
}

namespace frame {

namespace msg {
// The catalogue numbers of the titles the boxes share.
constexpr int TituloConfirmacion = 32;  // "Quelvar - Confirmación de Datos"
constexpr int TituloErrores = 44;       // "Quelvar - Errores"
}  // namespace msg

constexpr int kEstiloSimple = 0;        // OK button, no icon
constexpr int kEstiloPregunta = 36;     // Yes and No, question icon
constexpr int kEstiloAviso = 48;        // OK, exclamation icon
constexpr int kEstiloPreguntaNo = 292;  // Yes and No, question icon, No the default
constexpr int kRespuestaSi = 6;

int MostrarMensaje(const QString& texto, int estilo, const QString& titulo);

// A text the user typed (a name), ready to be joined into a box's text: isolated from the
// words around it, so that its own direction marks reach no further than itself and the
// box shows the text as it will be written.
QString Aislado(const QString& textoUsuario);

// A warning (style 48).
inline void Aviso(const QString& texto, const QString& titulo) {
    MostrarMensaje(texto, kEstiloAviso, titulo);
}

// A question; only the platform's Yes answer counts as Yes.
inline bool Pregunta(const QString& texto, const QString& titulo, bool noPorDefecto = false) {
    return MostrarMensaje(texto, noPorDefecto ? kEstiloPreguntaNo : kEstiloPregunta, titulo) ==
           kRespuestaSi;
}

// A warning under the errors title of the current language.
void AvisoError(const QString& texto);
// A warning about what a box holds: shown under the errors title, then the focus goes to
// the box. Returns false, for a check to return.
bool AvisoEnCaja(forms::TextBox& caja, const QString& texto);

}  // namespace frame
