// Damaged animal pictures: the image and picture boxes never crash or hang on any file
// (whatever format its content claims), a picture they show has a real size, and a file cut
// short shows no picture or the very pixels the whole file shows, never memory the decoder
// left unfilled.

#include "CarpetaTrabajo.h"
#include "Exigir.h"
#include "forms/Image.h"
#include "forms/PictureBox.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

namespace {

template <typename Caja>
QImage Cargar(Caja& caja) {
    // Named as the animal screen names it: the picture name and ".BMP", any case on disk.
    const bool cargada = caja.LoadPicture(QStringLiteral("PERRO.BMP"));
    fuzz::Exigir(cargada == caja.HasPicture(), QStringLiteral("LoadPicture y HasPicture no casan"));
    if (cargada) {
        fuzz::Exigir(!caja.Picture().isNull() && caja.Picture().width() > 0 &&
                         caja.Picture().height() > 0 && caja.PictureWidth() > 0 &&
                         caja.PictureHeight() > 0,
                     QStringLiteral("una imagen cargada sin tamaño"));
    }
    const QImage imagen = caja.Picture();
    caja.ClearPicture();
    fuzz::Exigir(!caja.HasPicture(), QStringLiteral("la imagen sigue tras quitarla"));
    return imagen;
}

QImage Leer(const std::uint8_t* data, std::size_t size) {
    fuzz::Escribir(QStringLiteral("perro.bmp"), reinterpret_cast<const char*>(data),
                   static_cast<qsizetype>(size));
    forms::Image imagen;
    const QImage vista = Cargar(imagen);
    forms::PictureBox caja;
    fuzz::Exigir(Cargar(caja) == vista,
                 QStringLiteral("las dos cajas muestran imágenes distintas"));
    return vista;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CarpetaTrabajo();
    const QImage entera = Leer(data, size);
    if (size == 0) return 0;
    // Cut where a copy or a download stops: one byte short, halfway, and at a point the bytes
    // themselves choose, so that every cut point is reached over a run.
    std::size_t elegido = 0;
    for (std::size_t i = 0; i < size; ++i) elegido = elegido * 131 + data[i];
    for (const std::size_t corte : {size - 1, size / 2, elegido % size}) {
        const QImage cortada = Leer(data, corte);
        fuzz::Exigir(cortada.isNull() || cortada == entera,
                     QStringLiteral("un archivo cortado en %1 de %2 bytes muestra otra imagen")
                         .arg(corte)
                         .arg(size));
    }
    return 0;
}
