#include "frame/Avisos.h"

#include "forms/MsgBox.h"
#include "forms/TextBox.h"
#include "frame/LectorMensajes.h"

namespace frame {

int MostrarMensaje(const QString& texto, int estilo, const QString& titulo) {
    return forms::MsgBox(texto, estilo, titulo);
}

QString Aislado(const QString& textoUsuario) {
    constexpr char16_t kLri = 0x2066, kRli = 0x2067, kFsi = 0x2068, kPdi = 0x2069;
    // A closing mark of the text's own without its opening one would end the isolation
    // early, and an opening one left open would take the closing one meant for it: each is
    // given its partner outside the text, which stays as typed.
    int sinAbrir = 0;
    int abiertas = 0;
    for (const QChar c : textoUsuario) {
        const char16_t u = c.unicode();
        if (u == kLri || u == kRli || u == kFsi) {
            ++abiertas;
        } else if (u == kPdi) {
            if (abiertas > 0) {
                --abiertas;
            } else {
                ++sinAbrir;
            }
        }
    }
    return QString(1 + sinAbrir, QChar(kFsi)) + textoUsuario + QString(1 + abiertas, QChar(kPdi));
}

void AvisoError(const QString& texto) {
    // Read before the box: the catalogue is not held open while it waits.
    const QString titulo = LeerMensaje(msg::TituloErrores);
    Aviso(texto, titulo);
}

bool AvisoEnCaja(forms::TextBox& caja, const QString& texto) {
    AvisoError(texto);
    caja.SetFocus();
    return false;
}

}  // namespace frame
