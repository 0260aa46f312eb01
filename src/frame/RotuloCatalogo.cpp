#include "frame/RotuloCatalogo.h"

#include "frame/LectorMensajes.h"

namespace frame {

void RotuloCatalogo::Poner(LectorMensajes& m) const {
    const QString respaldo = respaldo_ == RespaldoRotulo::Diseno ? leer_(control_) : QString();
    poner_(control_, m(numero_, respaldo));
}

void PonerRotulos(LectorMensajes& m, std::initializer_list<RotuloCatalogo> rotulos) {
    for (const RotuloCatalogo& r : rotulos) r.Poner(m);
}

}  // namespace frame
