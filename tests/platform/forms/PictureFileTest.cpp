// Picture files as the image and picture boxes read them: a whole file shows its picture,
// one that ends before its picture does shows none, never the memory its pixels were left in.
#include "FormsFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

namespace formstest {
namespace {

// A picture whose every pixel differs from its neighbours, so that a row left unfilled or
// filled from elsewhere cannot pass for the real one.
QImage Motivo(int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            imagen.setPixel(
                x, y,
                qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 53) & 255, (x * y * 7 + 90) & 255));
    return imagen;
}

QByteArray Guardada(const QImage& imagen, const char* formato) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(imagen.save(&buffer, formato)) << formato;
    return bytes;
}

void Poner16(QByteArray& b, int en, quint16 v) {
    b[en] = char(v & 0xff);
    b[en + 1] = char(v >> 8);
}
void Poner32(QByteArray& b, int en, quint32 v) {
    for (int i = 0; i < 4; ++i) b[en + i] = char((v >> (8 * i)) & 0xff);
}

// A 6 x 4 bitmap of 8 bits a pixel compressed by runs, as older drawing programs saved them.
QByteArray MapaDeBitsRle() {
    const QByteArray datos = QByteArray::fromHex(
        "0201 0302 0100 0000"  // row: 2 x colour 1, 3 x colour 2, 1 x colour 0, end of row
        "0600 0000"            // row: 6 x colour 0
        "0302 0301 0000"       // row
        "0101 0102 0101 0102 0101 0102 0000"  // row
        "0001");                              // end of the picture
    QByteArray b(54 + 3 * 4, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Poner32(b, 10, 54 + 3 * 4);
    Poner32(b, 14, 40);
    Poner32(b, 18, 6);
    Poner32(b, 22, 4);
    Poner16(b, 26, 1);
    Poner16(b, 28, 8);
    Poner32(b, 30, 1);  // runs of 8 bits
    Poner32(b, 34, quint32(datos.size()));
    Poner32(b, 46, 3);
    const char paleta[] = {0, 0, 0, 0, 0, char(200), 0, 0, char(255), 0, 0, 0};
    b.replace(54, 12, QByteArray(paleta, 12));
    b += datos;
    Poner32(b, 2, quint32(b.size()));
    return b;
}

struct CasoArchivo {
    const char* nombre;
    std::function<QByteArray()> bytes;
    int ancho;
    int alto;
};
void PrintTo(const CasoArchivo& c, std::ostream* out) { *out << c.nombre; }

class PictureFileTest : public FormsTest, public ::testing::WithParamInterface<CasoArchivo> {
  protected:
    QTemporaryDir dir;

    QImage Cargar(const QByteArray& bytes) {
        QFile f(dir.filePath(QStringLiteral("perro.bmp")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        forms::Image imagen;
        const bool cargada = imagen.LoadPicture(dir.filePath(QStringLiteral("PERRO.BMP")));
        EXPECT_EQ(cargada, imagen.HasPicture());
        return imagen.Picture();
    }
};

TEST_P(PictureFileTest, AFileCutAnywhereShowsNoPictureOrTheWholeOne) {
    const CasoArchivo& c = GetParam();
    const QByteArray entero = c.bytes();
    const QImage completa = Cargar(entero);
    ASSERT_FALSE(completa.isNull());
    EXPECT_EQ(completa.size(), QSize(c.ancho, c.alto));
    for (qsizetype corte = 0; corte < entero.size(); ++corte) {
        const QImage cortada = Cargar(entero.left(corte));
        // Cutting off what follows the picture changes nothing; anything else is no picture.
        if (!cortada.isNull()) {
            ASSERT_EQ(cortada, completa) << "cut after " << corte << " of " << entero.size();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, PictureFileTest,
    ::testing::Values(
        CasoArchivo{"MapaDeBits24", [] { return Guardada(Motivo(17, 9), "BMP"); }, 17, 9},
        CasoArchivo{
            "MapaDeBitsPaleta",
            [] { return Guardada(Motivo(17, 9).convertToFormat(QImage::Format_Indexed8), "BMP"); },
            17, 9},
        CasoArchivo{"MapaDeBitsRle", [] { return MapaDeBitsRle(); }, 6, 4},
        CasoArchivo{"Png", [] { return Guardada(Motivo(17, 9), "PNG"); }, 17, 9},
        CasoArchivo{"Jpeg", [] { return Guardada(Motivo(17, 9), "JPG"); }, 17, 9},
        CasoArchivo{"Gif",
                    [] {
                        return QByteArray::fromHex(
                            "474946383961030002 00f00000ff00000000ff21f904000000"
                            "00002c0000000003000200000203841150003b");
                    },
                    3, 2},
        CasoArchivo{
            "Xbm",
            [] { return Guardada(Motivo(17, 9).convertToFormat(QImage::Format_MonoLSB), "XBM"); },
            17, 9},
        CasoArchivo{"Ppm", [] { return Guardada(Motivo(17, 9), "PPM"); }, 17, 9}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The PNG reader stands in the usual checksum when a file's end chunk lacks its last bytes: a
// file whose end chunk is damaged shows no picture, and cutting that chunk short must not
// make it show one.
TEST_F(PictureFileTest, APngWithADamagedEndShowsNoPictureWholeOrCut) {
    QByteArray entero = Guardada(Motivo(17, 9), "PNG");
    ASSERT_TRUE(entero.endsWith(QByteArray::fromHex("49454e44ae426082")));
    entero[entero.size() - 4] = char(0xa6);
    EXPECT_TRUE(Cargar(entero).isNull());
    for (int falta = 1; falta <= 4; ++falta)
        EXPECT_TRUE(Cargar(entero.left(entero.size() - falta)).isNull()) << falta;
}

// 6000 x 6000 is 36 megapixels: more than Qt's own reader takes by default.
TEST_F(FormsTest, ALargeBitmapShowsWhole) {
    QTemporaryDir dir;
    QImage grande(6000, 6000, QImage::Format_RGB32);
    grande.fill(qRgb(10, 200, 30));
    grande.setPixel(5999, 5999, qRgb(250, 0, 0));
    ASSERT_TRUE(grande.save(dir.filePath(QStringLiteral("GRANDE.BMP")), "BMP"));
    forms::Image imagen;
    ASSERT_TRUE(imagen.LoadPicture(dir.filePath(QStringLiteral("grande.bmp"))));
    EXPECT_EQ(imagen.Picture().size(), QSize(6000, 6000));
    EXPECT_EQ(imagen.Picture().pixel(5999, 5999), qRgb(250, 0, 0));
    EXPECT_EQ(imagen.Picture().pixel(0, 0), qRgb(10, 200, 30));
}

}  // namespace
}  // namespace formstest
