/*
 * Drives the animal screen as a user does, by opening it from the client screen, typing, and
 * pressing its buttons, and then compares the boxes, the state in Modulo1, the client's list and
 * the stored rows. Fixtures that need other data override Sembrar and call the base one first,
 * because their statements change what it put in the file. The answer to a message box is queued
 * with cuadros().Answer before the press that brings the box up. Statements run through Ejecutar
 * while a screen is open stand for another copy of the program working on the same file.
 */
#include "animals/Animals.h"

#include "animals/Enlaces.h"
#include "clients/Cliente.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Fechas.h"
#include "frame/Inicial.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "support/BloqueoEscritura.h"
#include "support/ProgramaAnimales.h"
#include "support/Utf8.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using animals::Animals;
using testsupport::kQuelvar;
using testsupport::kTituloAviso;
using testsupport::kTituloPregunta;

using testsupport::U;

// Expected dates are built from the current day at run time, so the tests hold on any date.
// Hoy(30, 1) is the day thirty days ahead in the date order of setting 1.
QString Hoy(int dias = 0, int tipoFecha = 0) {
    return frame::FormatearFecha(QDate::currentDate().addDays(dias), tipoFecha);
}

class AnimalsTest : public testsupport::ProgramaAnimales {};

// ---------------------------------------------------------------------------------------
// Loading

class NuevoAnimalTest : public AnimalsTest, public ::testing::WithParamInterface<int> {
  protected:
    void Sembrar() override {
        // The base seeding must come first: the UPDATE needs the Defectos row to exist, and the
        // setting must be in the file before the screen is opened.
        AnimalsTest::Sembrar();
        Ejecutar(kQuelvar, QStringLiteral("UPDATE Defectos SET tipofecha = %1").arg(GetParam()));
    }
};

// Covers a new animal before anything is typed: what is filled in comes from the defaults, the
// client and the current day, and the rest must be empty.
TEST_P(NuevoAnimalTest, StartsWithTheDefaultsTodayAndTheDefaultSpeciesBreeds) {
    Animals& a = NuevoAnimal(kAlonso);
    const auto& m1 = frame::Modulo1();
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
    // The client screen stays loaded but hidden while the animal screen is in front; the tests
    // that leave the screen check that it comes back.
    EXPECT_FALSE(PantallaCliente().Visible());
    EXPECT_FALSE(Picker().Visible());
    EXPECT_EQ(m1.EstadoNavegacion.AnimalAbierto, 1);
    EXPECT_EQ(a.Label10.Caption(), U("Ana ALONSO"));
    EXPECT_EQ(a.Label11.Caption(), U("1"));
    EXPECT_EQ(a.Label1(12).Caption(), m1.DatosGenerales.NombreCompania);
    EXPECT_EQ(a.Combo1.Text(), U("PERRO"));
    EXPECT_EQ(a.Text2.Text(), U("MESTIZO"));
    ASSERT_EQ(a.List1.ListCount(), 7);
    EXPECT_EQ(a.List1.List(0), U("CANICHE"));
    EXPECT_EQ(a.List1.List(6), U("YORKSHIRE TERRIER"));
    EXPECT_EQ(a.Combo1.ListCount(), 4);
    // The vaccinations button is off while the animal has no stored row; the test of a stored
    // animal expects it on.
    EXPECT_FALSE(a.Command4.Enabled());
    EXPECT_EQ(a.Text3.Text(), Hoy(0, GetParam()));
    EXPECT_EQ(a.Text7.Text(), Hoy(30, GetParam()));
    // A new animal starts with empty boxes, not with the "-" of a stored row without data. The
    // dash is put in by the check when saving.
    for (forms::TextBox* caja : {&a.Text1, &a.Text4, &a.Text5, &a.Text6, &a.Text8, &a.Text10,
                                 &a.Text11, &a.Text12, &a.Text13})
        EXPECT_EQ(caja->Text(), U(""));
    EXPECT_EQ(a.Label7.Caption(), U(""));
    EXPECT_EQ(a.Label2.Caption(), U(""));
    EXPECT_FALSE(a.Image1.HasPicture());
    EXPECT_EQ(m1.AnimalActual.ArchivoImagen, U(""));
    EXPECT_EQ(m1.AnimalActual.EspecieAnimal, U("PERRO"));
    EXPECT_EQ(m1.AnimalActual.LetraMacho, U("M"));
    EXPECT_EQ(m1.AnimalActual.LetraHembra, U("H"));
    // The species' breeds in the cache, and no other species': the rest of Razas is not read.
    EXPECT_EQ(m1.ParesRazas.size(), 7u);
    EXPECT_NE(std::find(m1.ParesRazas.begin(), m1.ParesRazas.end(),
                        frame::ParRaza{U("PERRO"), U("YORKSHIRE TERRIER")}),
              m1.ParesRazas.end());
    EXPECT_EQ(std::find(m1.ParesRazas.begin(), m1.ParesRazas.end(),
                        frame::ParRaza{U("HURÓN"), U("COMÚN")}),
              m1.ParesRazas.end());
    EXPECT_TRUE(a.Text1.HasFocus());
}
INSTANTIATE_TEST_SUITE_P(OrdenFecha, NuevoAnimalTest, ::testing::Values(0, 1));

// Row 0 of this client's list is the animal with code 10. Its stored values are compared box by
// box, with dates in day-first order.
TEST_F(AnimalsTest, StoredAnimalShowsItsRowWithTheSpeciesBreeds) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
    EXPECT_EQ(a.Text1.Text(), U("TOBY"));
    EXPECT_EQ(a.Label7.Caption(), U("10"));
    EXPECT_EQ(a.Combo1.Text(), U("PERRO"));
    EXPECT_EQ(a.Text2.Text(), U("PODENCO"));
    EXPECT_EQ(a.List1.ListCount(), 7);
    EXPECT_EQ(a.Text4.Text(), U("M"));
    EXPECT_EQ(a.Label2.Caption(), U("Macho"));
    EXPECT_EQ(a.Text5.Text(), U("NEGRA"));
    EXPECT_EQ(a.Text6.Text(), U("CORTO"));
    EXPECT_EQ(a.Text3.Text(), U("15/06/2010"));
    EXPECT_EQ(a.Text8.Text(), U("S"));
    EXPECT_EQ(a.Text7.Text(), U("10/01/2024"));
    EXPECT_EQ(a.Text10.Text(), U("941000"));
    EXPECT_EQ(a.Text11.Text(), U("ID-1"));
    EXPECT_EQ(a.Text12.Text(), U("CH-1"));
    EXPECT_EQ(a.Text13.Text(), U("-"));
    EXPECT_TRUE(a.Command4.Enabled());
    EXPECT_TRUE(a.Text1.HasFocus());
    // All four letters of TOBY are selected, so the first key typed replaces the name.
    EXPECT_EQ(a.Text1.SelLength(), 4);
}

// The breed cache is made once a run; what another copy did to the species' breeds since
// shows when the screen opens again, and the cache takes it.
struct CasoOtraCopia {
    const char* nombre;
    const char* cambio;  // run by the other copy while the client screen is in front
    const char* presente;
    // An empty text means that the case has no breed to miss; the checks for absence then pass,
    // because no listed or cached breed is empty.
    const char* ausente;
    // The number of breeds expected after the change. The species starts with seven, so adding one
    // gives 8, removing one gives 6 and renaming one leaves 7.
    int razas;
};

// GoogleTest finds this overload by its name and uses it to show the parameter in messages.
// Without it the struct would be printed as raw bytes.
void PrintTo(const CasoOtraCopia& caso, std::ostream* os) { *os << caso.nombre; }

class RazasDeOtraCopiaTest : public AnimalsTest,
                             public ::testing::WithParamInterface<CasoOtraCopia> {};

TEST_P(RazasDeOtraCopiaTest, ShowWhenTheScreenOpensAgain) {
    const CasoOtraCopia& caso = GetParam();
    // The first opening matters: it fills the breed cache before the other copy's change. Without
    // it the second opening would be a first read and would prove nothing about a stale cache.
    AbrirAnimal(kAlonso, 0);
    Pulsar(Animal().Command2);
    Ejecutar(kQuelvar, U(caso.cambio));
    Animals& a = AbrirAnimal(kAlonso, 0);
    // The list box is copied to a string list so that a failed check can show the breeds that were
    // really there.
    QStringList listadas;
    for (int i = 0; i < a.List1.ListCount(); ++i) listadas.append(a.List1.List(i));
    EXPECT_TRUE(listadas.contains(U(caso.presente))) << listadas.join(U(", ")).toStdString();
    EXPECT_FALSE(listadas.contains(U(caso.ausente))) << listadas.join(U(", ")).toStdString();
    EXPECT_EQ(listadas.size(), caso.razas);
    const auto& cache = frame::Modulo1().ParesRazas;
    const auto en = [&](const char* raza) {
        // The cache is checked apart from the list, since a fresh list over an old cache would
        // pass the checks above.
        return std::find(cache.begin(), cache.end(), frame::ParRaza{U("PERRO"), U(raza)}) !=
               cache.end();
    };
    EXPECT_TRUE(en(caso.presente));
    EXPECT_FALSE(en(caso.ausente));
}

INSTANTIATE_TEST_SUITE_P(
    Cambios, RazasDeOtraCopiaTest,
    ::testing::Values(
        CasoOtraCopia{"Added", "INSERT INTO Razas (especie, Raza) VALUES ('PERRO', 'BEAGLE')",
                      "BEAGLE", "", 8},
        CasoOtraCopia{"Removed", "DELETE FROM Razas WHERE especie = 'PERRO' AND Raza = 'CANICHE'",
                      "PODENCO", "CANICHE", 6},
        CasoOtraCopia{"Renamed",
                      "UPDATE Razas SET Raza = 'GALGO INGLÉS' WHERE Raza = 'GALGO ESPAÑOL'",
                      "GALGO INGLÉS", "GALGO ESPAÑOL", 7}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Opened again after a save answered No, the name box has the focus with its name
// selected, so the first key typed replaces it as it did the first time.
TEST_F(AnimalsTest, OpenedAgainTheNameIsSelected) {
    Animals& antes = AbrirAnimal(kAlonso, 0);
    Escribir(antes.Text1, U("rex"));
    cuadros().Answer(forms::vbNo, U("actualizar"));
    Pulsar(antes.Command1);
    // From here on antes refers to a screen that has been unloaded, so the one opened next is
    // fetched again through Animal().
    ASSERT_FALSE(AnimalCargado());
    DobleClicFila(PantallaCliente().List1, 0);
    Animals& a = Animal();
    Procesar();
    EXPECT_TRUE(a.Text1.HasFocus());
    // Four letters are those of TOBY, the stored name. REX was answered No, and would have given
    // three.
    EXPECT_EQ(a.Text1.SelLength(), 4);
}

// Opens a row whose fields are Null. Text boxes show "-", while the sex and neutered boxes stay
// empty, so both must be typed before such an animal can be saved.
TEST_F(AnimalsTest, RowOfNullsShowsTheNoneValues) {
    Animals& a = AbrirAnimal(kBlanco, 0);
    for (forms::TextBox* caja :
         {&a.Text1, &a.Text2, &a.Text5, &a.Text6, &a.Text10, &a.Text11, &a.Text12, &a.Text13})
        EXPECT_EQ(caja->Text(), U("-"));
    EXPECT_EQ(a.Combo1.Text(), U("-"));
    // The species shown is "-", which has no breeds, so the list is empty.
    EXPECT_EQ(a.List1.ListCount(), 0);
    // Read before the first load of the run, a Null sex has no letter yet.
    EXPECT_EQ(a.Text4.Text(), U(""));
    EXPECT_EQ(a.Text8.Text(), U(""));
    // A Null date is shown as a fixed date: 1 January 1995 for the birth and 1 January 2999 for
    // the next visit. Saving turns these two back into Null, as the saving tests check.
    EXPECT_EQ(a.Text3.Text(), U("01/01/1995"));
    EXPECT_EQ(a.Text7.Text(), U("01/01/2999"));
}

struct CasoSexo {
    const char* nombre;
    const char* sexo;
    bool ingles;
    // The word expected beside the letter, or an empty text for a letter that has none.
    const char* palabra;
};
class SexoTest : public AnimalsTest, public ::testing::WithParamInterface<CasoSexo> {
  protected:
    void Sembrar() override {
        AnimalsTest::Sembrar();
        // Code 11 is the animal in row 1 of the client's list, the one the test opens.
        Ejecutar(kQuelvar,
                 U("UPDATE ANIMALES SET Sexo = '%1' WHERE Codigo = 11").arg(U(GetParam().sexo)));
        if (GetParam().ingles) Ejecutar(kQuelvar, U("UPDATE REGISTRO SET Idioma = 'English'"));
    }
};

// The stored letter is shown as it is, and the word is looked up by exact case: H gives Hembra,
// but a stored h gives no word. F counts as female in Spanish too, although the letter the program
// uses there is H.
TEST_P(SexoTest, StoredLetterShowsItsWord) {
    Animals& a = AbrirAnimal(kAlonso, 1);
    EXPECT_EQ(a.Text4.Text(), U(GetParam().sexo));
    EXPECT_EQ(a.Label2.Caption(), U(GetParam().palabra));
}
INSTANTIATE_TEST_SUITE_P(Letras, SexoTest,
                         ::testing::Values(CasoSexo{"M", "M", false, "Macho"},
                                           CasoSexo{"H", "H", false, "Hembra"},
                                           CasoSexo{"F", "F", false, "Hembra"},
                                           CasoSexo{"MinusculaSinPalabra", "h", false, ""},
                                           CasoSexo{"OtraLetra", "X", false, ""},
                                           CasoSexo{"MEnIngles", "M", true, "Male"},
                                           CasoSexo{"FEnIngles", "F", true, "Female"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The parameter chooses between the English catalogue (true) and no catalogue at all (false), in
// which case the screen shows its built-in Spanish captions.
class IdiomaTest : public AnimalsTest, public ::testing::WithParamInterface<bool> {
  protected:
    void Sembrar() override {
        AnimalsTest::Sembrar();
        if (GetParam()) Ejecutar(kQuelvar, U("UPDATE REGISTRO SET Idioma = 'English'"));
    }
    void SetUp() override {
        AnimalsTest::SetUp();
        // Cleared after the base SetUp and before the screen is opened, so that the screen finds
        // the catalogue off when it sets its captions.
        if (!GetParam()) frame::Modulo1().EstadoPrograma.IdiomaCargado = 0;
    }
};

TEST_P(IdiomaTest, CaptionsComeFromTheCatalogueOnlyWhileItIsOnAndTheSexLettersAlways) {
    const bool ingles = GetParam();
    Animals& a = AbrirAnimal(kAlonso, 1);
    EXPECT_EQ(a.Label9.Caption(), ingles ? U("Client:") : U("Cliente:"));
    EXPECT_EQ(a.Label1(3).Caption(), ingles ? U("Sex: ") : U("Sexo: "));
    EXPECT_EQ(a.Label1(9).Caption(), ingles ? U("Identification-1") : U("Identificación-1"));
    EXPECT_EQ(a.Label1(11).Caption(), ingles ? U("Identification-3") : U("Identificación-3"));
    EXPECT_EQ(a.Label8.Caption(), ingles ? U("Picture name:") : U("Nombre de la Imagen:"));
    EXPECT_EQ(a.Command2.Caption(), ingles ? U("Cancel") : U(" Cancelar"));
    EXPECT_EQ(a.Command4.Caption(), ingles ? U("Vaccines") : U("VACUNAS"));
    // The English letters are M and F; with the catalogue off, the built-in M and H.
    const auto& animal = frame::Modulo1().AnimalActual;
    EXPECT_EQ(animal.LetraMacho, U("M"));
    EXPECT_EQ(animal.LetraHembra, ingles ? U("F") : U("H"));
    // The letter is typed in lower case on purpose: the box turns it into a capital, and the word
    // must then follow the letter of the language in use.
    Teclear(a.Text4, ingles ? U("f") : U("h"));
    EXPECT_EQ(a.Text4.Text(), ingles ? U("F") : U("H"));
    EXPECT_EQ(a.Label2.Caption(), ingles ? U("Female") : U("Hembra"));
}
INSTANTIATE_TEST_SUITE_P(Catalogo, IdiomaTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Ingles" : "Apagado"; });

// ---------------------------------------------------------------------------------------
// The picture

struct CasoMarco {
    // The picture's own size, in the same units as the frame. The second row of fields is the
    // place and size expected on the screen.
    double ancho, alto;
    int izquierda, arriba, anchoVisto, altoVisto;
};
class MarcoTest : public ::testing::TestWithParam<CasoMarco> {};

// Tests the sum alone, without a screen or a file, so it can be given sizes that an image file
// could hardly have.
TEST_P(MarcoTest, FitsThePictureIntoTheFrameKeepingItsShape) {
    const CasoMarco& c = GetParam();
    const animals::RectanguloImagen r = animals::AjustarAlMarco(c.ancho, c.alto);
    EXPECT_EQ(r.izquierda, c.izquierda);
    EXPECT_EQ(r.arriba, c.arriba);
    EXPECT_EQ(r.ancho, c.anchoVisto);
    EXPECT_EQ(r.alto, c.altoVisto);
}
// The frame is 4215 by 2775 with its corner at 3960, 1680. A 6000 by 2000 picture is scaled by
// 4215 / 6000 = 0.7025, which makes it 1405 high, and half of the 1370 left over puts its top at
// 1680 + 685 = 2365. A picture 1215 wide is moved right by half of 3000, to 5460. A width or
// height of zero gives the whole frame, as there is no shape to keep.
INSTANTIATE_TEST_SUITE_P(Imagenes, MarcoTest,
                         ::testing::Values(CasoMarco{6000, 2000, 3960, 2365, 4215, 1405},
                                           CasoMarco{1215, 2775, 5460, 1680, 1215, 2775},
                                           CasoMarco{4215, 2775, 3960, 1680, 4215, 2775},
                                           CasoMarco{0, 2775, 3960, 1680, 4215, 2775},
                                           CasoMarco{4215, 0, 3960, 1680, 4215, 2775}));

struct CasoImagen {
    const char* nombre;
    const char* imagen;   // the stored picture name
    const char* archivo;  // the file written in the working directory ("" none)
    int ancho, alto;      // pixels; 0 with `bytes` for a file that is no picture
    const char* bytes;
    const char* archivoImagen;  // ArchivoImagen expected; "" for no picture
    int izquierda, arriba, anchoVisto, altoVisto;
};

// A bitmap header that declares a picture without width.
QByteArray BmpSinAnchura() {
    // The array starts as zeros and the lines below set just some of its bytes, so the width stays
    // 0.
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    b[2] = 54;
    b[10] = 54;
    b[14] = 40;
    b[22] = 10;  // height 10, width 0
    b[26] = 1;
    b[28] = 24;
    return b;
}

// Writes the picture file and its stored name before the screen opens, so that each case goes
// through the normal loading of an animal.
class ImagenTest : public AnimalsTest, public ::testing::WithParamInterface<CasoImagen> {
  protected:
    void Sembrar() override {
        AnimalsTest::Sembrar();
        const CasoImagen& c = GetParam();
        Ejecutar(kQuelvar, U("UPDATE ANIMALES SET imagen = %1 WHERE Codigo = 10")
                               .arg(testsupport::Literal(U(c.imagen))));
        const QString archivo = U(c.archivo);
        if (archivo.isEmpty()) return;
        // QImage::save does not create folders, so the one in a name such as fotos/TOBY.BMP has to
        // be made first.
        if (archivo.contains(QLatin1Char('/')))
            QDir(workdir().Path()).mkpath(QFileInfo(archivo).path());
        // A width above zero asks for a real bitmap of that size. Otherwise the bytes field
        // decides: two of its texts are markers for a bitmap without width and for one cut short,
        // and any other text is written to the file as it stands, so an empty one leaves an empty
        // file.
        if (c.ancho > 0) {
            QImage imagen(c.ancho, c.alto, QImage::Format_RGB32);
            imagen.fill(Qt::red);
            ASSERT_TRUE(imagen.save(workdir().FilePath(archivo), "BMP"));
        } else if (QByteArray(c.bytes) == "sin anchura") {
            workdir().WriteBytes(archivo, BmpSinAnchura());
        } else if (QByteArray(c.bytes) == "cortada") {
            // A whole bitmap cut after its first 200 bytes, as an interrupted copy leaves it.
            QImage imagen(400, 100, QImage::Format_RGB32);
            imagen.fill(Qt::red);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            ASSERT_TRUE(imagen.save(&buffer, "BMP"));
            workdir().WriteBytes(archivo, bytes.left(200));
        } else {
            workdir().WriteBytes(archivo, QByteArray(c.bytes));
        }
    }
};

// A file that is missing or cannot be read as a picture must not stop the record from loading: no
// message is expected, the image keeps the whole frame, and the other boxes are filled.
TEST_P(ImagenTest, ShowsAReadablePictureFittedAndAnythingElseAsNoPicture) {
    const CasoImagen& c = GetParam();
    Animals& a = AbrirAnimal(kAlonso, 0);
    const bool hay = *c.archivoImagen != '\0';
    EXPECT_EQ(frame::Modulo1().AnimalActual.ArchivoImagen, U(c.archivoImagen));
    EXPECT_EQ(a.Image1.HasPicture(), hay);
    EXPECT_EQ(a.Image1.Left(), c.izquierda);
    EXPECT_EQ(a.Image1.Top(), c.arriba);
    EXPECT_EQ(a.Image1.Width(), c.anchoVisto);
    EXPECT_EQ(a.Image1.Height(), c.altoVisto);
    if (hay) {
        // Picture2 takes the fitted size while Picture1 keeps the full one. The printed card uses
        // both: it paints Picture1 at 1.5 times the size of Picture2.
        EXPECT_EQ(a.Picture2.Width(), c.anchoVisto);
        EXPECT_EQ(a.Picture2.Height(), c.altoVisto);
        // One pixel counts as 15 twips, so 400 pixels give 6000.
        EXPECT_EQ(a.Picture1.PictureWidth(), c.ancho * 15);
    }
    // The rest of the record is shown as usual.
    EXPECT_EQ(a.Text1.Text(), U("TOBY"));
    // The box shows the stored name, with its folder and without an extension, whether or not a
    // picture was found for it.
    EXPECT_EQ(a.Text13.Text(), U(c.imagen));
}
// The stored name has no extension; the file is found whatever its case, and ArchivoImagen takes
// the name as it is on the disk, without the folder. A "*" is an ordinary character and must not
// match TOBY.BMP, and "-" means no picture even when a file called -.BMP exists. For the 400 by
// 100 picture the scale 0.7025 turns a height of 1500 into 1053.75, shown as 1054. The 81 by 185
// one is 1215 by 2775 twips and needs no scaling.
INSTANTIATE_TEST_SUITE_P(
    Imagenes, ImagenTest,
    ::testing::Values(
        // 400 x 100 pixels is 6000 x 1500 twips: as wide as the frame, centred down it.
        CasoImagen{"Ancha", "TOBY", "TOBY.BMP", 400, 100, "", "TOBY.BMP", 3960, 2540, 4215, 1054},
        CasoImagen{"Alta", "TOBY", "TOBY.BMP", 81, 185, "", "TOBY.BMP", 5460, 1680, 1215, 2775},
        CasoImagen{"NombreEnOtraCaja", "TOBY", "toby.bmp", 81, 185, "", "toby.bmp", 5460, 1680,
                   1215, 2775},
        CasoImagen{"EnSuCarpeta", "fotos/TOBY", "fotos/TOBY.BMP", 81, 185, "", "TOBY.BMP", 5460,
                   1680, 1215, 2775},
        CasoImagen{"CarpetaConBarraInvertida", "fotos\\TOBY", "fotos/TOBY.BMP", 81, 185, "",
                   "TOBY.BMP", 5460, 1680, 1215, 2775},
        CasoImagen{"QueFalta", "REX", "TOBY.BMP", 81, 185, "", "", 3960, 1680, 4215, 2775},
        CasoImagen{"ComodinNoEsPatron", "*", "TOBY.BMP", 81, 185, "", "", 3960, 1680, 4215, 2775},
        CasoImagen{"Danada", "TOBY", "TOBY.BMP", 0, 0, "BM esto no es un mapa de bits", "", 3960,
                   1680, 4215, 2775},
        CasoImagen{"SinAnchura", "TOBY", "TOBY.BMP", 0, 0, "sin anchura", "", 3960, 1680, 4215,
                   2775},
        CasoImagen{"Vacia", "TOBY", "TOBY.BMP", 0, 0, "", "", 3960, 1680, 4215, 2775},
        CasoImagen{"Cortada", "TOBY", "TOBY.BMP", 0, 0, "cortada", "", 3960, 1680, 4215, 2775},
        CasoImagen{"GuionEsNinguna", "-", "-.BMP", 81, 185, "", "", 3960, 1680, 4215, 2775}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ArchivoImagen belongs to the program's shared record and not to the screen, so it outlives the
// first animal's screen. Opening an animal without a picture has to empty it, or the printed card
// would take it for one that has a picture.
TEST_F(AnimalsTest, APictureOfOneAnimalIsNotLeftForTheNext) {
    Ejecutar(kQuelvar, U("UPDATE ANIMALES SET imagen = 'TOBY' WHERE Codigo = 10"));
    QImage imagen(40, 40, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    ASSERT_TRUE(imagen.save(workdir().FilePath(U("TOBY.BMP")), "BMP"));
    AbrirAnimal(kAlonso, 0);
    EXPECT_EQ(frame::Modulo1().AnimalActual.ArchivoImagen, U("TOBY.BMP"));
    Pulsar(Animal().Command2);
    Animals& otro = AbrirAnimal(kAlonso, 1);
    EXPECT_EQ(frame::Modulo1().AnimalActual.ArchivoImagen, U(""));
    EXPECT_FALSE(otro.Image1.HasPicture());
}

// ---------------------------------------------------------------------------------------
// The check

class ComprobacionTest;
struct CasoComprobacion {
    const char* nombre;
    // Spoils one or more boxes after Rellenar has filled them. It is given the test object because
    // the typing helpers are members of the fixture.
    std::function<void(ComprobacionTest&, Animals&)> teclear;
    int mensaje;  // the warning's catalogue number
    // A piece of the warning's text, used to match the queued answer to its box. The whole text is
    // compared separately, through the catalogue number.
    const char* aviso;
    // Returns the box that must have the focus after the warning. It takes the screen as an
    // argument because no screen exists yet when the cases are built.
    std::function<forms::Control&(Animals&)> foco;
};

// Typing helpers are made public here because Rellenar and the functions in the cases call them
// from outside the class.
class ComprobacionTest : public AnimalsTest,
                         public ::testing::WithParamInterface<CasoComprobacion> {
  public:
    using AnimalsTest::Escribir;
    using AnimalsTest::Vaciar;
    // The sex and neutered boxes drop Backspace: the user empties them with Delete.
    void Suprimir(forms::TextBox& caja) {
        // One Delete after Home takes away one character, which is enough because these boxes hold
        // a single letter after Rellenar. Procesar runs in between so that the focus has settled
        // before the keys arrive.
        caja.SetFocus();
        Procesar();
        Tecla(caja, Qt::Key_Home);
        Tecla(caja, Qt::Key_Delete);
    }
};

// A new animal with every required box filled.
void Rellenar(ComprobacionTest& t, Animals& a) {
    t.Escribir(a.Text1, U("rex"));
    t.Escribir(a.Text4, U("m"));
    t.Escribir(a.Text8, U("n"));
}

// Each case starts from an animal that could be saved and spoils it, so the warning must come from
// that change.
TEST_P(ComprobacionTest, StopsAtTheFirstFailureWithItsWarningAndWritesNothing) {
    const CasoComprobacion& c = GetParam();
    Animals& a = NuevoAnimal(kAlonso);
    Rellenar(*this, a);
    c.teclear(*this, a);
    cuadros().Answer(forms::vbOK, U(c.aviso));
    Pulsar(a.Command1);
    // Exactly one box: neither a second warning nor the question about saving may follow the first
    // failure.
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown().back().title, kTituloAviso);
    EXPECT_EQ(cuadros().Shown().back().style, 48);
    EXPECT_EQ(cuadros().Shown().back().text, frame::TextoIncorporado(c.mensaje));
    EXPECT_TRUE(TieneFoco(a, c.foco(a)));
    EXPECT_TRUE(AnimalCargado());
    // The seeded file has three animals, so the refused one was not added.
    EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM ANIMALES")), 3);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
}

// The numbers follow the order of the checks: name, sex, birth, neutered and next visit.
// SoloElPrimerFallo empties both name and sex and expects just the warning for the name.
// 31/02/2020 is written like a date but names a day that does not exist, so it is refused.
INSTANTIATE_TEST_SUITE_P(
    Reglas, ComprobacionTest,
    ::testing::Values(
        CasoComprobacion{"NombreVacio", [](auto& t, Animals& a) { t.Vaciar(a.Text1); }, 112,
                         "Nombre del animal",
                         [](Animals& a) -> forms::Control& { return a.Text1; }},
        CasoComprobacion{"SoloElPrimerFallo",
                         [](auto& t, Animals& a) {
                             t.Vaciar(a.Text1);
                             t.Suprimir(a.Text4);
                         },
                         112, "Nombre", [](Animals& a) -> forms::Control& { return a.Text1; }},
        CasoComprobacion{"SexoVacio", [](auto& t, Animals& a) { t.Suprimir(a.Text4); }, 113, "Sexo",
                         [](Animals& a) -> forms::Control& { return a.Text4; }},
        CasoComprobacion{"NacimientoNoEsFecha",
                         [](auto& t, Animals& a) { t.Escribir(a.Text3, U("31/02/2020")); }, 121,
                         "Nacimiento", [](Animals& a) -> forms::Control& { return a.Text3; }},
        CasoComprobacion{"CastradoVacio", [](auto& t, Animals& a) { t.Suprimir(a.Text8); }, 122,
                         "castrado", [](Animals& a) -> forms::Control& { return a.Text8; }},
        CasoComprobacion{"VisitaNoEsFecha",
                         [](auto& t, Animals& a) { t.Escribir(a.Text7, U("mañana")); }, 123,
                         "Visita", [](Animals& a) -> forms::Control& { return a.Text7; }}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The check goes through the boxes in order and fills empty ones as it passes. It has put "-" in
// Text5 and Text6 by the time it stops at the birth date, while Text10 comes later and is still
// empty. Text8 is empty as well, but its warning is never reached.
TEST_F(AnimalsTest, FillersBeforeTheFailureStayInTheirBoxes) {
    Animals& a = NuevoAnimal(kAlonso);
    Escribir(a.Text1, U("rex"));
    Escribir(a.Text4, U("m"));
    Escribir(a.Text3, U("ayer"));
    cuadros().Answer(forms::vbOK, U("Nacimiento"));
    Pulsar(a.Command1);
    EXPECT_EQ(a.Text5.Text(), U("-"));
    EXPECT_EQ(a.Text6.Text(), U("-"));
    EXPECT_EQ(a.Text10.Text(), U(""));
    EXPECT_TRUE(TieneFoco(a, a.Text3));
}

// An older data file whose skin and picture fields are narrower than their boxes.
class CamposEstrechosTest : public AnimalsTest {
  protected:
    void Sembrar() override {
        AnimalsTest::Sembrar();
        // Dropping the table also removes the three seeded animals, so the counts in this fixture
        // start from zero.
        Ejecutar(kQuelvar, U("DROP TABLE ANIMALES"));
        Ejecutar(kQuelvar,
                 U("CREATE TABLE ANIMALES (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, propietario "
                   "INTEGER, Nombre VARCHAR(25) COLLATE ES, especie VARCHAR(50) COLLATE ES, Raza "
                   "VARCHAR(50) COLLATE ES, Sexo VARCHAR(1) COLLATE ES, Piel VARCHAR(5) COLLATE "
                   "ES, Pelo VARCHAR(25) COLLATE ES, Nacido DATETIME, Castrado VARCHAR(1) COLLATE "
                   "ES, ProxVisita DATETIME, Chip VARCHAR(25) COLLATE ES, Identificacion "
                   "VARCHAR(25) COLLATE ES, Chapa VARCHAR(25) COLLATE ES, Historia TEXT COLLATE "
                   "ES, imagen VARCHAR(4) COLLATE ES)"));
        // The index went away with the dropped table and has to be made again for the new one.
        Ejecutar(kQuelvar, U("CREATE UNIQUE INDEX \"ANIMALES.PrimaryKey\" ON ANIMALES(Codigo)"));
    }
};

// Two texts are too long at once: ATIGRADA has 8 characters for a field of 5, and the picture's
// name has 10 for a field of 4. They are refused one at a time, the skin first, and the text stays
// in its box to be corrected.
TEST_F(CamposEstrechosTest, ATextLongerThanItsFieldIsRefusedAtTheCheckWithTheFocusOnItsBox) {
    Animals& a = NuevoAnimal(kAlonso);
    Escribir(a.Text1, U("rex"));
    Escribir(a.Text4, U("m"));
    Escribir(a.Text8, U("s"));
    Escribir(a.Text5, U("atigrada"));
    Escribir(a.Text13, U("fotografía"));
    cuadros().Answer(forms::vbOK,
                     U("El campo «Piel» admite como máximo 5 caracteres. No se ha grabado nada."));
    Pulsar(a.Command1);
    EXPECT_TRUE(TieneFoco(a, a.Text5));
    EXPECT_EQ(a.Text5.Text(), U("ATIGRADA"));

    Escribir(a.Text5, U("gris"));
    cuadros().Answer(forms::vbOK, U("El campo «Nombre de la Imagen» admite como máximo 4 "
                                    "caracteres. No se ha grabado nada."));
    Pulsar(a.Command1);
    EXPECT_TRUE(TieneFoco(a, a.Text13));
    EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM ANIMALES")), 0);

    // Four characters fill the field exactly, so the limit itself is still accepted and the save
    // goes on to its question.
    Escribir(a.Text13, U("foto"));
    cuadros().Answer(forms::vbYes, U("actualizar"));
    Pulsar(a.Command1);
    EXPECT_EQ(Leer(kQuelvar, U("SELECT Piel || imagen FROM ANIMALES")).toString(), U("GRISFOTO"));
}

// ---------------------------------------------------------------------------------------
// Saving

class GrabarNuevoTest : public AnimalsTest, public ::testing::WithParamInterface<int> {};

// Runs once with Yes and once with No. Both answers close the screen, bring the client screen back
// and clear the navigation flags; they differ in the stored row and in the client's list.
TEST_P(GrabarNuevoTest, ANewAnimalIsStoredOnlyAfterYesAndJoinsTheClientsList) {
    const bool si = GetParam() == forms::vbYes;
    Animals& a = NuevoAnimal(kAlonso);
    Escribir(a.Text1, U("rex"));
    Escribir(a.Text4, U("m"));
    Escribir(a.Text8, U("n"));
    Escribir(a.Text10, U("chip-7"));
    cuadros().Answer(GetParam(), U("¿Desea actualizar los Datos?"));
    Pulsar(a.Command1);
    EXPECT_EQ(cuadros().Shown().back().title, kTituloPregunta);
    EXPECT_EQ(cuadros().Shown().back().style, 36);

    EXPECT_FALSE(AnimalCargado());
    EXPECT_EQ(Caption(), U("Quelvar - Datos Cliente"));
    EXPECT_TRUE(PantallaCliente().Visible());
    const auto& m1 = frame::Modulo1();
    EXPECT_EQ(m1.EstadoNavegacion.AnimalNuevo, 0);
    EXPECT_EQ(m1.EstadoNavegacion.AnimalAbierto, 0);
    forms::ListBox& lista = PantallaCliente().List1;
    if (!si) {
        // After No, the client's list keeps its two animals and the table its three rows.
        EXPECT_EQ(lista.ListCount(), 2);
        EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM ANIMALES")), 3);
        return;
    }
    ASSERT_EQ(lista.ListCount(), 3);
    EXPECT_EQ(lista.List(2), U("REX"));
    const int codigo = lista.ItemData(2);
    // The highest seeded code is 12, so a larger one shows that the row got a new code of its own.
    EXPECT_GT(codigo, 12);
    EXPECT_EQ(m1.AnimalActual.CodigoAnimal, codigo);
    auto fila = FilaAnimal(codigo);
    ASSERT_FALSE(fila.empty());
    EXPECT_EQ(fila[U("propietario")], QVariant(1));
    EXPECT_EQ(fila[U("Nombre")], QVariant(U("REX")));
    EXPECT_EQ(fila[U("especie")], QVariant(U("PERRO")));
    EXPECT_EQ(fila[U("Raza")], QVariant(U("MESTIZO")));
    EXPECT_EQ(fila[U("Sexo")], QVariant(U("M")));
    EXPECT_EQ(fila[U("Castrado")], QVariant(U("N")));
    // Boxes left empty are stored as "-", because the check fills them before the row is written.
    EXPECT_EQ(fila[U("Piel")], QVariant(U("-")));
    EXPECT_EQ(fila[U("Pelo")], QVariant(U("-")));
    EXPECT_EQ(fila[U("Chip")], QVariant(U("CHIP-7")));
    EXPECT_EQ(fila[U("Identificacion")], QVariant(U("-")));
    EXPECT_EQ(fila[U("Chapa")], QVariant(U("-")));
    EXPECT_EQ(fila[U("Nacido")], QVariant(QDate::currentDate()));
    EXPECT_EQ(fila[U("ProxVisita")], QVariant(QDate::currentDate().addDays(30)));
    EXPECT_TRUE(fila[U("Historia")].isNull());
    // The picture's name is an exception to the dash: left empty on a new animal, it is stored as
    // Null. A row that already showed "-" in that box is saved with the dash, as the test of the
    // row of Nulls expects.
    EXPECT_TRUE(fila[U("imagen")].isNull());

    // Opened again from the list, it is the stored animal.
    DobleClicFila(lista, 2);
    EXPECT_EQ(Animal().Label7.Caption(), QString::number(codigo));
    EXPECT_EQ(Animal().Text10.Text(), U("CHIP-7"));
}
INSTANTIATE_TEST_SUITE_P(Respuestas, GrabarNuevoTest, ::testing::Values(forms::vbYes, forms::vbNo),
                         [](const auto& info) { return info.param == forms::vbYes ? "Si" : "No"; });

// These two dates are the ones shown for "no date", so typing them means the same as having none.
// The birth date is typed without leading zeros, which shows that the date is compared and not its
// text.
TEST_F(AnimalsTest, NewAnimalWithTheNoneDatesKeepsThemNull) {
    Animals& a = NuevoAnimal(kAlonso);
    Escribir(a.Text1, U("rex"));
    Escribir(a.Text4, U("h"));
    Escribir(a.Text8, U("s"));
    Escribir(a.Text3, U("1/1/1995"));
    Escribir(a.Text7, U("01/01/2999"));
    cuadros().Answer(forms::vbYes);
    Pulsar(a.Command1);
    const int codigo = PantallaCliente().List1.ItemData(2);
    auto fila = FilaAnimal(codigo);
    EXPECT_TRUE(fila[U("Nacido")].isNull());
    EXPECT_TRUE(fila[U("ProxVisita")].isNull());
    EXPECT_EQ(fila[U("Sexo")], QVariant(U("H")));
}

// The list must be updated through the animal's code, which each row keeps in ItemData, and not
// through the selected row.
TEST_F(AnimalsTest, StoredAnimalChangedRenamesItsOwnRowOfTheClientsList) {
    Animals& a = AbrirAnimal(kAlonso, 1);
    // Whatever row the list has selected meanwhile, the renamed row is the animal's own.
    PantallaCliente().List1.SetListIndex(0);
    Escribir(a.Text1, U("misifú"));
    // Typed day first, so it must be stored as 3 April and not as 4 March.
    Escribir(a.Text7, U("3/4/2025"));
    cuadros().Answer(forms::vbYes, U("actualizar"));
    Pulsar(a.Command1);
    forms::ListBox& lista = PantallaCliente().List1;
    EXPECT_EQ(lista.List(0), U("TOBY"));
    EXPECT_EQ(lista.List(1), U("MISIFÚ"));
    EXPECT_EQ(lista.ItemData(1), 11);
    auto fila = FilaAnimal(11);
    EXPECT_EQ(fila[U("Nombre")], QVariant(U("MISIFÚ")));
    EXPECT_EQ(fila[U("ProxVisita")], QVariant(QDate(2025, 4, 3)));
    EXPECT_EQ(fila[U("propietario")], QVariant(1));
    // Filled with "-" by the check: a Null skin counts as empty text.
    EXPECT_EQ(fila[U("Piel")], QVariant(U("-")));
    // Left as shown, the none date stays Null, and the history is not the save's.
    EXPECT_TRUE(fila[U("Nacido")].isNull());
    EXPECT_TRUE(fila[U("Historia")].isNull());
    EXPECT_EQ(frame::Modulo1().AnimalActual.NombreAnimal, U("MISIFÚ"));
}

TEST_F(AnimalsTest, RowOfNullsSavedKeepsItsNoneDatesNullAndItsOwner) {
    Animals& a = AbrirAnimal(kBlanco, 0);
    Escribir(a.Text1, U("kira"));
    Escribir(a.Text4, U("h"));
    Escribir(a.Text8, U("n"));
    cuadros().Answer(forms::vbYes);
    Pulsar(a.Command1);
    auto fila = FilaAnimal(12);
    EXPECT_EQ(fila[U("Nombre")], QVariant(U("KIRA")));
    EXPECT_EQ(fila[U("especie")], QVariant(U("-")));
    EXPECT_EQ(fila[U("imagen")], QVariant(U("-")));
    EXPECT_TRUE(fila[U("Nacido")].isNull());
    EXPECT_TRUE(fila[U("ProxVisita")].isNull());
    EXPECT_TRUE(fila[U("Historia")].isNull());
    EXPECT_EQ(fila[U("propietario")], QVariant(2));
    EXPECT_EQ(PantallaCliente().List1.List(0), U("KIRA"));
}

// With no difference between the boxes and the stored animal, the save button works as a plain way
// out: no question, no write and no transaction left open.
TEST_F(AnimalsTest, NothingChangedAsksNothingAndLeaves) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    Pulsar(a.Command1);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_FALSE(AnimalCargado());
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    EXPECT_EQ(Caption(), U("Quelvar - Datos Cliente"));
}

// The box turns what is typed into capitals, so ch-1 becomes CH-1 and differs from the stored text
// by its case alone. The comparison must be exact; one that ignored case would leave without
// asking.
TEST_F(AnimalsTest, OneLetterOfAnotherCaseIsAChange) {
    Ejecutar(kQuelvar, U("UPDATE ANIMALES SET Chapa = 'ch-1' WHERE Codigo = 10"));
    Animals& a = AbrirAnimal(kAlonso, 0);
    Escribir(a.Text12, U("ch-1"));
    cuadros().Answer(forms::vbNo, U("actualizar"));
    Pulsar(a.Command1);
    EXPECT_EQ(FilaAnimal(10)[U("Chapa")], QVariant(U("ch-1")));
    // Answering No keeps the row as it was, but the record in memory already holds what was typed.
    // The test pins down both.
    EXPECT_EQ(frame::Modulo1().AnimalActual.ChapaAnimal, U("CH-1"));
}

TEST_F(AnimalsTest, CancelarWritesNothingAndGoesBackToTheClient) {
    frame::Modulo1().EstadoNavegacion.ClienteNuevo = 0;
    Animals& a = AbrirAnimal(kAlonso, 0);
    Escribir(a.Text1, U("otro"));
    Pulsar(a.Command2);
    // Cancelling throws the typing away without a question, even when a box has been changed.
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_FALSE(AnimalCargado());
    EXPECT_EQ(Caption(), U("Quelvar - Datos Cliente"));
    EXPECT_TRUE(PantallaCliente().Visible());
    EXPECT_EQ(FilaAnimal(10)[U("Nombre")], QVariant(U("TOBY")));
    EXPECT_EQ(PantallaCliente().List1.List(0), U("TOBY"));
}

class RechazoTest : public AnimalsTest, public ::testing::WithParamInterface<bool> {};

// Tried with a new animal and with a stored one, since one is added as a row and the other changes
// an existing row. In both, a refused save must leave screen, memory and file as they were before
// the press.
TEST_P(RechazoTest, ASaveTheFileRefusesIsRolledBackWarnedAndTheTypingStays) {
    const bool nuevo = GetParam();
    Animals& a = nuevo ? NuevoAnimal(kAlonso) : AbrirAnimal(kAlonso, 0);
    Escribir(a.Text1, U("rex"));
    Escribir(a.Text4, U("m"));
    Escribir(a.Text8, U("n"));
    // A copy and not a reference, because the checks below compare the shared record with its
    // state before the failed save.
    const auto antes = frame::Modulo1().AnimalActual;
    {
        // Holds the file against writing until the end of this block. The scope sets when the lock
        // ends, so the second save has to stay outside it.
        testsupport::BloqueoEscritura otro(workdir().FilePath(kQuelvar));
        // The refusal is the box expected here. The question about saving gets its answer further
        // down, for the second try.
        cuadros().Answer(forms::vbOK, U("Los datos del animal no se han grabado"));
        Pulsar(a.Command1);
    }
    EXPECT_EQ(cuadros().Shown().back().title, kTituloAviso);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    ASSERT_TRUE(AnimalCargado());
    EXPECT_EQ(a.Text1.Text(), U("REX"));
    // A new animal must not show a code after the failure, since its row was never stored.
    EXPECT_EQ(a.Label7.Caption(), nuevo ? U("") : U("10"));
    EXPECT_EQ(frame::Modulo1().AnimalActual.NombreAnimal, antes.NombreAnimal);
    EXPECT_EQ(frame::Modulo1().AnimalActual.CodigoAnimal, antes.CodigoAnimal);
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));

    // Once the file is free again, the same typing is saved.
    cuadros().Answer(forms::vbYes, U("actualizar"));
    Pulsar(a.Command1);
    // One row and not two: the failed attempt left nothing behind for the second save to
    // duplicate.
    EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM ANIMALES WHERE Nombre = 'REX'")), 1);
}
INSTANTIATE_TEST_SUITE_P(Casos, RechazoTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Nuevo" : "Guardado"; });

// Another workstation changed the chip since the screen loaded.
TEST_F(AnimalsTest, AFieldAnotherCopyChangedMeanwhileIsNotWrittenOver) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    Escribir(a.Text5, U("parda"));
    // The screen still holds the old chip, 941000. Writing back every box would put that value
    // over the 777 stored meanwhile, so the save may write just the skin, which is what changed
    // here.
    Ejecutar(kQuelvar, U("UPDATE ANIMALES SET Chip = '777' WHERE Codigo = 10"));
    cuadros().Answer(forms::vbYes, U("actualizar"));
    Pulsar(a.Command1);
    auto fila = FilaAnimal(10);
    EXPECT_EQ(fila[U("Chip")], QVariant(U("777")));
    EXPECT_EQ(fila[U("Piel")], QVariant(U("PARDA")));
}

// Three values meet in one field: 941000 when the screen was loaded, 777 in the file and 555 in
// the box. The first save stops with a warning that names the field and keeps the typing.
TEST_F(AnimalsTest, AFieldBothCopiesChangedIsRefusedUntilSavedAgain) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    Escribir(a.Text10, U("555"));
    Ejecutar(kQuelvar, U("UPDATE ANIMALES SET Chip = '777' WHERE Codigo = 10"));
    cuadros().Answer(forms::vbOK, U("Chip"));
    Pulsar(a.Command1);
    EXPECT_EQ(cuadros().Shown().back().title, kTituloAviso);
    // The screen has to stay loaded, because the second save below works on the same boxes.
    ASSERT_TRUE(AnimalCargado());
    EXPECT_EQ(a.Text10.Text(), U("555"));
    EXPECT_EQ(FilaAnimal(10)[U("Chip")], QVariant(U("777")));
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());

    // Saving again puts the typing in its place.
    cuadros().Answer(forms::vbYes, U("actualizar"));
    // After the warning the user is taken to know about the other value, so pressing again stores
    // 555 over 777.
    Pulsar(a.Command1);
    EXPECT_EQ(FilaAnimal(10)[U("Chip")], QVariant(U("555")));
}

// The animal's row disappears while its screen is open. The save must not add it again: two of the
// three seeded rows remain, the screen closes after the warning, and the client's list keeps the
// old name.
TEST_F(AnimalsTest, AnAnimalDeletedMeanwhileIsWarnedAndNotWritten) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    Escribir(a.Text1, U("otro"));
    Ejecutar(kQuelvar, U("DELETE FROM ANIMALES WHERE Codigo = 10"));
    cuadros().Answer(forms::vbOK, U("No se ha encontrado el animal"));
    Pulsar(a.Command1);
    EXPECT_FALSE(AnimalCargado());
    EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM ANIMALES")), 2);
    EXPECT_EQ(PantallaCliente().List1.List(0), U("TOBY"));
}

TEST_F(AnimalsTest, AScreenThatCannotLoadLeavesTheClientScreenInFront) {
    // Without this table the breeds cannot be read, so the screen fails while it is loading. The
    // client screen does not need it and still opens.
    Ejecutar(kQuelvar, U("DROP TABLE Razas"));
    clients::Cliente& c = AbrirCliente(kAlonso);
    cuadros().Answer(forms::vbOK, U("Razas"));
    DobleClicFila(c.List1, 0);
    EXPECT_FALSE(AnimalCargado());
    // The flag must be back at 0 after the failed load; otherwise the program would go on as if an
    // animal were open.
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.AnimalAbierto, 0);
    EXPECT_TRUE(c.Visible());
    EXPECT_EQ(Caption(), U("Quelvar - Datos Cliente"));
}

// ---------------------------------------------------------------------------------------
// Printing

TEST_F(AnimalsTest, ImprimirRunsTheLetterheadThenTheAnimalCard) {
    QStringList impreso;
    // Both printing links are replaced by functions that note their call, so the test needs no
    // printer and can check the order: the letterhead begins the document that the card continues.
    animals::Enlaces().Impresion.ImprimirMembrete = [&] { impreso << U("membrete"); };
    animals::Enlaces().Impresion.ImprimirFichaAnimal = [&] {
        // The name is read from the screen at the moment of the call. Getting the unsaved text
        // shows that the screen is still loaded and unchanged when the card is printed.
        impreso << U("ficha ") + Animal().Text1.Text();
    };
    Animals& a = AbrirAnimal(kAlonso, 0);
    Escribir(a.Text1, U("sin grabar"));
    Pulsar(a.Command5);
    EXPECT_EQ(impreso, (QStringList{U("membrete"), U("ficha SIN GRABAR")}));
    EXPECT_TRUE(AnimalCargado());
}

}  // namespace
