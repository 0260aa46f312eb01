#include "frame/Avisos.h"

#include "forms/MsgBox.h"
#include "forms/TextBox.h"
#include "frame/LectorMensajes.h"

namespace frame {

int MostrarMensaje(const QString& texto, int estilo, const QString& titulo) {
    return forms::MsgBox(texto, estilo, titulo);
}

void AvisoError(const QString& texto) {
    // Read before the box: the catalogue is not held open while it waits.
    const QString titulo = LeerMensaje(kTituloErrores);
    Aviso(texto, titulo);
}

bool AvisoEnCaja(forms::TextBox& caja, const QString& texto) {
    AvisoError(texto);
    caja.SetFocus();
    return false;
}

}  // namespace frame
