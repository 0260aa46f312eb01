// Damaged animal pictures: the image and picture boxes never crash or hang on any file
// (whatever format its content claims), and a picture they show has a real size.

#include "CarpetaTrabajo.h"
#include "Exigir.h"
#include "forms/Image.h"
#include "forms/PictureBox.h"

#include <cstddef>
#include <cstdint>

namespace {

template <typename Caja>
void Cargar(Caja& caja) {
    // Named as the animal screen names it: the picture name and ".BMP", any case on disk.
    const bool cargada = caja.LoadPicture(QStringLiteral("PERRO.BMP"));
    fuzz::Exigir(cargada == caja.HasPicture(), QStringLiteral("LoadPicture y HasPicture no casan"));
    if (cargada) {
        fuzz::Exigir(!caja.Picture().isNull() && caja.Picture().width() > 0 &&
                         caja.Picture().height() > 0 && caja.PictureWidth() > 0 &&
                         caja.PictureHeight() > 0,
                     QStringLiteral("una imagen cargada sin tamaño"));
    }
    caja.ClearPicture();
    fuzz::Exigir(!caja.HasPicture(), QStringLiteral("la imagen sigue tras quitarla"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CarpetaTrabajo();
    fuzz::Escribir(QStringLiteral("perro.bmp"), reinterpret_cast<const char*>(data),
                   static_cast<qsizetype>(size));
    forms::Image imagen;
    Cargar(imagen);
    forms::PictureBox caja;
    Cargar(caja);
    return 0;
}
