#include "frame/Avisos.h"

#include "forms/MsgBox.h"

namespace frame {

int MostrarMensaje(const QString& texto, int estilo, const QString& titulo) {
    return forms::MsgBox(texto, estilo, titulo);
}

}  // namespace frame
