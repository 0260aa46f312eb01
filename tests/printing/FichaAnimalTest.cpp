/*
 * Prints an animal's card through the program's own screen and checks the resulting PDF for
 * positions, colours, underlining, page breaks and leftover data. The fixture seeds the data file
 * before a test opens the screen, and two virtual hooks let the parameterised suites change the
 * picture and the date order in that seed. A test then opens an animal, prints with Command5 and
 * compares the words found in the document with positions built up from measured text widths and
 * line heights. Distances are in twips and are taken from the origin that Origen returns for the
 * document. Where text is not enough, as for the picture, the page is rendered to an image and
 * single points are sampled.
 */
#include "ProgramaImpresion.h"

#include "animals/Animals.h"
#include "clients/Cliente.h"
#include "forms/Forms.h"
#include "frame/Modulo1.h"
#include "support/ServidorCups.h"
#include "support/Utf8.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using animals::Animals;
using testsupport::DocumentoPdf;
using testsupport::kQuelvar;
using testsupport::kTolerancia;

using testsupport::U;

// TOBY (10) has a picture, two vaccinations and a history; MISI (11) has none of them.
// Another animal's vaccination must never show on their cards.
const char* const kVacunaciones[] = {
    "INSERT INTO Vacunaciones (IdAnimal, Vacuna, FechaVacunacion, Notificar) "
    "VALUES (10, 'RABIA', '2021-03-04', 1)",
    "INSERT INTO Vacunaciones (IdAnimal, Vacuna, FechaVacunacion, Notificar) "
    "VALUES (10, 'MOQUILLO', '2022-11-25', 0)",
    "INSERT INTO Vacunaciones (IdAnimal, Vacuna, FechaVacunacion, Notificar) "
    "VALUES (12, 'TRIVALENTE', '2020-05-01', 1)",
};

class FichaAnimalTest : public testsupport::ConImpresion<testsupport::ProgramaAnimales> {
  protected:
    void Sembrar() override {
        // The base rows go in first: the UPDATE statements below change nothing if their rows do
        // not exist yet.
        ProgramaAnimales::Sembrar();
        for (const char* sql : kVacunaciones) Ejecutar(kQuelvar, U(sql));
        if (ConImagen()) {
            // The field holds the bare name FOTO while the file saved below is FOTO.BMP, so the
            // extension is not part of the stored value.
            Ejecutar(kQuelvar, U("UPDATE ANIMALES SET imagen = 'FOTO' WHERE Codigo = 10"));
            QImage verde(400, 300, QImage::Format_RGB32);
            // A plain green that the colour test in ImagenTest can tell from white paper: its red
            // is 0, while white has red 255 as well as green 255.
            verde.fill(QColor(0, 160, 0));
            // ASSERT leaves just this function when it fails, so the date order below would then
            // not be set.
            ASSERT_TRUE(verde.save(workdir().FilePath(U("FOTO.BMP")), "BMP"));
        }
        Ejecutar(kQuelvar, U("UPDATE Defectos SET tipofecha = %1").arg(TipoFecha()));
    }
    // Both hooks are read while seeding, so an override takes effect before the animal is opened.
    // The defaults give a picture and day-first dates.
    virtual bool ConImagen() const { return true; }
    virtual int TipoFecha() const { return 0; }

    // The colour of the printed page at a point given in twips from the paper's corner.
    QColor ColorEn(double x, double y) {
        const QString base = workdir().FilePath(U("ficha"));
        // The page is rendered once and the image reused by later calls in the test. A test that
        // printed a second document would still sample the first one here.
        if (!QFile::exists(base + U(".png"))) {
            QProcess p;
            // At 72 dots per inch one pixel is one point, which is 20 twips; hence the division by
            // 20 below. A point 3000 twips down is read at pixel row 150. With -singlefile the
            // output is named exactly base.png, without a page number, and holds the first page.
            p.start(U("pdftoppm"), {U("-r"), U("72"), U("-singlefile"), U("-png"), pdf_, base});
            EXPECT_TRUE(p.waitForFinished(60000));
        }
        return QImage(base + U(".png"))
            .pixelColor(static_cast<int>(x / 20), static_cast<int>(y / 20));
    }
    // The top of the vaccinations heading: one line below the twelve rows, and 500 twips.
    double Vacunas() const { return PrimeraFila() + 12 * medidas_.Alto(12) + 500; }
};

// Runs the same card with and without a picture; the parameter decides what is seeded and what the
// colour checks expect.
class ImagenTest : public FichaAnimalTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool ConImagen() const override { return GetParam(); }
};

TEST_P(ImagenTest, AStoredAnimalsCardPrintsItsPictureRowsVaccinationsAndHistory) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    ASSERT_EQ(a.Text1.Text(), U("TOBY"));
    // Confirms that the seed reached the program's shared state before printing: the picture name
    // is empty exactly when the parameter is false.
    ASSERT_EQ(frame::Modulo1().AnimalActual.ArchivoImagen.isEmpty(), !GetParam());
    const DocumentoPdf doc = Imprimir(a.Command5);
    ASSERT_EQ(doc.paginas, 1);
    const auto [x0, y0] = Origen(doc);
    const double linea = medidas_.Alto(12);

    const auto titulo = doc.Texto(U("Ficha del Animal"));
    EXPECT_NEAR(titulo.izquierda - x0, XCentrado(titulo.texto, 24), kTolerancia);
    EXPECT_NEAR(doc.Palabra(U("Ficha")).arriba - y0, 3000, kTolerancia);
    EXPECT_EQ(titulo.color, QColor(0, 192, 192));

    // The rows start at the same height with a picture or without one: each label of the
    // screen with the value of its own field, as the data file holds it.
    const struct {
        const char* etiqueta;
        const char* valor;  // its first word
    } filas[] = {
        {"Cliente:", "Ana"},   {"Nombre:", "TOBY"},
        {"Especie:", "PERRO"}, {"Raza:", "PODENCO"},
        {"Sexo: ", "Macho"},   {"Piel:", "NEGRA"},
        {"Pelo:", "CORTO"},    {"Nacimiento:", "15/06/2010"},
        {"¿Castrado?", "S"},   {"Identificación-1", "941000"},
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(filas[i].etiqueta);
        // A value starts 200 twips after the end of its own label, so the expected X differs from
        // row to row and a value printed beside the wrong label fails.
        EXPECT_NEAR(XEnFila(doc, U(filas[i].valor), i),
                    medidas_.Ancho(U(filas[i].etiqueta), 12) + 200, testsupport::kPrecision);
        const auto etiqueta = doc.Textos(U(filas[i].etiqueta));
        ASSERT_FALSE(etiqueta.empty());
        EXPECT_EQ(etiqueta.back().color, QColor(0, 192, 192));
        EXPECT_NEAR(etiqueta.back().izquierda, x0, kTolerancia);
        // Palabra is asked for a single word, so the label is cut at its first blank: "Sexo: " is
        // looked up as "Sexo:".
        EXPECT_NEAR(doc.Palabra(U(filas[i].etiqueta).section(' ', 0, 0)).arriba - y0,
                    PrimeraFila() + i * linea, kTolerancia);
    }
    // The second and third identification under the first one's value, without labels.
    const double xId = medidas_.Ancho(U("Identificación-1"), 12) + 200;
    EXPECT_NEAR(XEnFila(doc, U("ID-1"), 10), xId, testsupport::kPrecision);
    EXPECT_NEAR(XEnFila(doc, U("CH-1"), 11), xId, testsupport::kPrecision);
    // The titles are underlined, the labels and the vaccinations heading are not.
    const QColor turquesa(0, 192, 192);
    for (const char* palabra : {"Ficha", "del", "Animal", "Historia"})
        EXPECT_TRUE(Subrayada(doc, U(palabra), turquesa)) << palabra;
    for (const char* palabra : {"Cliente:", "Especie:", "Vacunas"})
        EXPECT_FALSE(Subrayada(doc, U(palabra), turquesa)) << palabra;

    // The picture at 1.5 times its shown size, 400 twips from the right edge, level with
    // the first row; none without a picture.
    const double ancho = 1.5 * a.Picture2.Width();
    const double alto = 1.5 * a.Picture2.Height();
    const double izquierda = x0 + medidas_.ancho - ancho - 400;
    const double arriba = y0 + PrimeraFila();
    // Two points just inside opposite corners, top left and bottom right. With the two points just
    // outside, sampled further down, they pin both the place and the size of the picture; 60 twips
    // is a margin of 3 pixels.
    const QColor dentro = ColorEn(izquierda + 100, arriba + 100);
    const QColor esquina = ColorEn(izquierda + ancho - 60, arriba + alto - 60);
    for (const QColor& c : {dentro, esquina}) {
        // The comparison works in both directions: green is required with a picture and forbidden
        // without one.
        EXPECT_EQ(c.green() > 120 && c.red() < 60, GetParam()) << c.name().toStdString();
        if (!GetParam()) {
            EXPECT_EQ(c, QColor(Qt::white));
        }
    }
    EXPECT_EQ(ColorEn(izquierda - 60, arriba + 100), QColor(Qt::white));
    EXPECT_EQ(ColorEn(izquierda + 100, arriba + alto + 60), QColor(Qt::white));

    // The vaccinations under their heading at X 0, as the data file returns them, with
    // their dates day first; none of another animal.
    const auto encabezado = doc.Texto(a.Command4.Caption());
    EXPECT_NEAR(encabezado.izquierda, x0, kTolerancia);
    EXPECT_NEAR(encabezado.tamano, 18, 0.5);
    EXPECT_EQ(encabezado.color, QColor(0, 192, 192));
    EXPECT_NEAR(doc.Palabra(a.Command4.Caption()).arriba - y0, Vacunas(), kTolerancia);
    // The first row lies one 18-point line and 300 twips below the top of the heading. Later rows
    // follow at 12-point line height.
    const double primeraVacuna = Vacunas() + medidas_.Alto(18) + 300;
    const struct {
        const char* vacuna;
        const char* fecha;
    } vacunas[] = {{"RABIA", "04-03-2021"}, {"MOQUILLO", "25-11-2022"}};
    for (int i = 0; i < 2; ++i) {
        const auto nombre = doc.Palabra(U(vacunas[i].vacuna));
        const auto fecha = doc.Palabra(U(vacunas[i].fecha));
        EXPECT_NEAR(nombre.arriba - y0, primeraVacuna + i * linea, kTolerancia);
        EXPECT_NEAR(fecha.arriba, nombre.arriba, kTolerancia);
        // The date's X depends on the length of the vaccine's name: the width of "-  RABIA" plus
        // 200 twips for the first row, of "-  MOQUILLO" plus 200 for the second.
        EXPECT_NEAR(fecha.izquierda - x0, medidas_.Ancho(U("-  ") + U(vacunas[i].vacuna), 12) + 200,
                    kTolerancia);
        EXPECT_NEAR(nombre.izquierda - x0, medidas_.Ancho(U("-  "), 12), kTolerancia);
    }
    // TRIVALENTE was seeded for animal 12, so finding it would mean the rows were not filtered by
    // animal.
    EXPECT_TRUE(doc.Textos(U("-  TRIVALENTE")).empty());

    // The history under its centred heading, from X 500.
    const QString historia = a.Command3.Caption();
    // Starts from the first vaccination row and adds the two rows printed, then 500 twips.
    const double yHistoria = primeraVacuna + 2 * linea + 500;
    EXPECT_NEAR(doc.Palabra(historia).arriba - y0, yHistoria, kTolerancia);
    EXPECT_NEAR(doc.Texto(historia).izquierda - x0, XCentrado(historia, 24), kTolerancia);
    const auto sano = doc.Texto(U("Sano"));
    EXPECT_NEAR(sano.izquierda - x0, 500, kTolerancia);
    EXPECT_NEAR(sano.tamano, 10, 0.5);
    EXPECT_NEAR(doc.Palabra(U("Sano")).arriba - y0, yHistoria + medidas_.Alto(24) + 300,
                kTolerancia);
    // Not printed: the next visit and the picture's name.
    EXPECT_TRUE(doc.Textos(a.Text7.Text()).empty());
    EXPECT_TRUE(doc.Textos(a.Label8.Caption()).empty());
}

INSTANTIATE_TEST_SUITE_P(Imagen, ImagenTest, ::testing::Values(true, false));

// The parameter goes into Defectos.tipofecha: 0 expects day first, 1 month first.
class OrdenFechaTest : public FichaAnimalTest, public ::testing::WithParamInterface<int> {
  protected:
    int TipoFecha() const override { return GetParam(); }
};

TEST_P(OrdenFechaTest, VaccinationDatesFollowTheDateOrderWithHyphens) {
    const DocumentoPdf doc = Imprimir(AbrirAnimal(kAlonso, 0).Command5);
    // The stored date is 2021-03-04. Day and month are both 12 or less, so either order reads as a
    // valid date and a swap would go unnoticed without comparing against the other form.
    const QString esperada = GetParam() == 0 ? U("04-03-2021") : U("03-04-2021");
    const QString otra = GetParam() == 0 ? U("03-04-2021") : U("04-03-2021");
    int vistas = 0;
    for (const auto& w : doc.palabras) {
        if (w.texto == esperada) ++vistas;
        EXPECT_NE(w.texto, otra);
    }
    // The other vaccination, of 25 November 2022, matches neither string, so the count stays at
    // one.
    EXPECT_EQ(vistas, 1) << esperada.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Orden, OrdenFechaTest, ::testing::Values(0, 1));

TEST_F(FichaAnimalTest, WithoutVaccinationsTheHistoryHeadingFollowsTheVaccinationsHeading) {
    Animals& a = AbrirAnimal(kAlonso, 1);
    ASSERT_EQ(a.Text1.Text(), U("MISI"));
    const DocumentoPdf doc = Imprimir(a.Command5);
    const auto [x0, y0] = Origen(doc);
    EXPECT_NEAR(doc.Palabra(a.Command3.Caption()).arriba - y0,
                Vacunas() + medidas_.Alto(18) + 300 + 500, kTolerancia);
    EXPECT_TRUE(doc.Textos(U("-  RABIA")).empty());
}

TEST_F(FichaAnimalTest, ANewAnimalsCardCarriesNoVaccinationsOrHistoryOfTheAnimalBefore) {
    Animals& anterior = AbrirAnimal(kAlonso, 0);
    // The check matters because TOBY's data must really be in the shared state; otherwise the card
    // of the new animal would have nothing to inherit and the test would prove nothing.
    ASSERT_EQ(frame::Modulo1().AnimalActual.CodigoAnimal, 10);
    Pulsar(anterior.Command2);
    Procesar();
    Pulsar(PantallaCliente().Command3);
    Procesar();
    Animals& a = Animal();
    Escribir(a.Text1, U("NUEVO"));
    const DocumentoPdf doc = Imprimir(a.Command5);
    EXPECT_EQ(doc.Textos(U("NUEVO")).size(), 1u);  // what the screen shows, unsaved
    for (const char* ajeno : {"RABIA", "MOQUILLO", "Sano"}) {
        for (const auto& w : doc.palabras) EXPECT_NE(w.texto, U(ajeno));
    }
    // The history heading is followed by one empty line: the last text is the heading.
    EXPECT_EQ(doc.textos.back().texto, a.Command3.Caption());
}

TEST_F(FichaAnimalTest, ALongHistoryGoesOnAtTheTopOfNewPagesFromItsLeftEdge) {
    QString historia;
    for (int i = 0; i < 150; ++i) historia += U("visita%1 revisión sin novedad\r\n").arg(i);
    historia += U("FIN");
    Ejecutar(kQuelvar, U("UPDATE ANIMALES SET Historia = ") + testsupport::Literal(historia) +
                           U(" WHERE Codigo = 10"));
    const DocumentoPdf doc = Imprimir(AbrirAnimal(kAlonso, 0).Command5);
    const auto [x0, y0] = Origen(doc);
    ASSERT_GE(doc.paginas, 2);
    const auto pagina2 = doc.Palabras(2);
    ASSERT_FALSE(pagina2.empty());
    // Words on page 2 are measured from the top of their own page, so the text must resume at the
    // same origin as page 1.
    EXPECT_NEAR(pagina2.front().arriba, y0, kTolerancia);
    EXPECT_NEAR(pagina2.front().izquierda - x0, 500, kTolerancia);
    int anterior = -1;
    for (const auto& w : doc.palabras) {
        EXPECT_LE(w.abajo - y0, medidas_.alto + kTolerancia) << w.texto.toStdString();
        if (!w.texto.startsWith(U("visita"))) continue;
        EXPECT_NEAR(w.izquierda - x0, 500, kTolerancia);
        // The number follows the six letters of "visita", so "visita12" gives 12. Starting from
        // -1, each number must be one more than the last, which exposes a lost, repeated or
        // misplaced line at a page break.
        EXPECT_EQ(w.texto.mid(6).toInt(), anterior + 1);
        anterior = w.texto.mid(6).toInt();
    }
    // The loop cannot notice lines missing at the end; this does, since the last of the 150 lines
    // is number 149.
    EXPECT_EQ(anterior, 149);
    EXPECT_EQ(doc.Palabra(U("FIN")).pagina, doc.paginas);
}

TEST_F(FichaAnimalTest, AnErrorReadingTheVaccinationsAbandonsTheDocumentAndWarns) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    // Dropped after the animal is open, so the screen loads normally and the failure comes while
    // the card is being printed.
    Ejecutar(kQuelvar, U("DROP TABLE Vacunaciones"));
    // The reply is set before the button is pressed, because the warning appears during the
    // handling of that press.
    cuadros().Answer(forms::vbOK);
    Pulsar(a.Command5);
    Procesar();
    EXPECT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(Trabajos(), 0);
    EXPECT_TRUE(Visible(&a));
    EXPECT_EQ(a.Text1.Text(), U("TOBY"));
}

}  // namespace
