/*
 * Prints through a Printer into a PDF in the test's own directory, then reads that file back to
 * check what reached the paper. Words, fonts and boxes come from LeerPdf, and colours from a
 * rendering of the page. The printer counts in twips from the corner of the printable area while
 * the PDF is measured from the corner of the paper, so a test that checks positions prints a mark
 * first and converts with Origen. EndDoc must come before any reading, since it is what writes the
 * file.
 */
#include "printer/Printer.h"

#include "printer/PrinterError.h"
#include "support/LectorPdf.h"
#include "support/Utf8.h"
#include "support/Workdir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using printer::Printer;
using testsupport::LeerPdf;

// It is applied to each side, so a word meant for 1000 may stand anywhere from 980 to 1020.
constexpr double kTolerancia = 20;  // twips: a point

using testsupport::U;

class PrinterTest : public testsupport::WorkdirTest {
  protected:
    bool copySupplied() const override { return false; }
    // The base SetUp goes first because the output path is taken from the working directory. With
    // the output file set here, a test can print at once.
    void SetUp() override {
        WorkdirTest::SetUp();
        pdf_ = workdir().FilePath(QStringLiteral("salida.pdf"));
        impresora_.SetOutputFile(pdf_);
    }

    // Prints a reference mark at the corner of the printable area, so that positions
    // can be read from the paper's corner.
    void Referencia() {
        // Call it before anything is printed and before EndDoc, as Origen looks for this word. It
        // leaves the position at the left, one line down, in the font then in force.
        impresora_.CurrentX = 0;
        impresora_.CurrentY = 0;
        impresora_.Print(QStringLiteral("REF"));
    }
    // The printable area's corner on the paper: the PDF's paper keeps even margins around
    // the printable area the printer reports, whatever was printed. The reference mark at
    // (0, 0) must stand there.
    std::pair<double, double> Origen(const testsupport::DocumentoPdf& doc) {
        // A second printer is used only to measure and is then abandoned, so it writes no file and
        // leaves the tested one alone. The margin is half of what the printable area leaves free:
        // paper 12000 wide with 11400 printable gives 300. The corner returned is this computed
        // one; the mark is only checked against it.
        Printer medidor;
        medidor.SetOutputFile(workdir().FilePath(QStringLiteral("medidor.pdf")));
        const std::pair<double, double> esquina{(doc.anchoPapel - medidor.Width()) / 2,
                                                (doc.altoPapel - medidor.Height()) / 2};
        medidor.KillDoc();
        const auto ref = doc.Palabra(QStringLiteral("REF"));
        EXPECT_NEAR(ref.izquierda, esquina.first, kTolerancia);
        EXPECT_NEAR(ref.arriba, esquina.second, kTolerancia);
        return esquina;
    }
    // The colour of the paper at a point given in twips from its corner.
    QColor ColorEn(double x, double y) {
        // At 72 dots per inch a pixel is a point, 20 twips, so x = 1000 falls in pixel 50. Only
        // the first page is rendered, and each call runs pdftoppm again on the finished file. The
        // program adds the .png ending to the base name itself.
        const QString base = workdir().FilePath(QStringLiteral("pagina"));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-singlefile"),
                 QStringLiteral("-png"), pdf_, base});
        EXPECT_TRUE(p.waitForFinished(60000));
        const QImage pagina(base + QStringLiteral(".png"));
        EXPECT_FALSE(pagina.isNull());
        return pagina.pixelColor(static_cast<int>(x / 20), static_cast<int>(y / 20));
    }

    Printer impresora_;
    QString pdf_;
};

// The rendering may shade a colour by a step or two.
bool Parecido(const QColor& a, const QColor& b) {
    // Each channel is compared on its own: 255 against 240 passes, 255 against 239 does not.
    return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16 &&
           std::abs(a.blue() - b.blue()) < 16;
}

TEST_F(PrinterTest, ATextStandsAtTheCurrentPositionAndPrintMovesToTheNextLine) {
    Referencia();
    impresora_.FontName = QStringLiteral("Times New Roman");
    impresora_.FontSize = 12;
    // The height depends on the font, so it is asked for after name and size are set. Print moves
    // down by this same amount, and "Dos", printed without a new position, must therefore stand at
    // the left edge one height below "Uno".
    const double alto = impresora_.TextHeight();
    impresora_.CurrentX = 1000;
    impresora_.CurrentY = 2000;
    impresora_.Print(QStringLiteral("Uno"));
    EXPECT_EQ(impresora_.CurrentX, 0);
    EXPECT_DOUBLE_EQ(impresora_.CurrentY, 2000 + alto);
    impresora_.Print(QStringLiteral("Dos"));
    impresora_.EndDoc();
    EXPECT_FALSE(impresora_.DocumentOpen());

    const auto doc = LeerPdf(pdf_);
    const auto [x0, y0] = Origen(doc);
    const auto uno = doc.Palabra(QStringLiteral("Uno"));
    const auto dos = doc.Palabra(QStringLiteral("Dos"));
    EXPECT_NEAR(uno.izquierda - x0, 1000, kTolerancia);
    EXPECT_NEAR(uno.arriba - y0, 2000, kTolerancia);
    EXPECT_NEAR(dos.izquierda - x0, 0, kTolerancia);
    EXPECT_NEAR(dos.arriba - uno.arriba, alto, kTolerancia);
    EXPECT_EQ(doc.paginas, 1);
}

// The family is written as the PDF names it, without blanks. The colour number holds red in its
// lowest byte: 255 is #ff0000, and 12632064, which is 0xC0C000, is blue and green at C0 with no
// red, so #00c0c0.
struct CasoEstilo {
    const char* fuente;
    double tamano;
    bool negrita;
    bool cursiva;
    long color;
    const char* familia;
    const char* rgb;
};

class EstiloTest : public PrinterTest, public ::testing::WithParamInterface<CasoEstilo> {};

TEST_P(EstiloTest, TheFontAndColourAskedForAreTheOnesPrinted) {
    const CasoEstilo& c = GetParam();
    impresora_.FontName = QString::fromUtf8(c.fuente);
    impresora_.FontSize = c.tamano;
    impresora_.FontBold = c.negrita;
    impresora_.FontItalic = c.cursiva;
    impresora_.ForeColor = c.color;
    // The printer gives the family with a blank where the PDF has none, so "LiberationSerif" is
    // turned into "Liberation Serif" for this comparison.
    EXPECT_EQ(impresora_.FontFamily(),
              U(c.familia).replace(QStringLiteral("Liberation"), QStringLiteral("Liberation ")));
    impresora_.Print(U("Señal"));
    impresora_.EndDoc();

    const auto texto = LeerPdf(pdf_).Texto(U("Señal"));
    EXPECT_EQ(texto.familia, U(c.familia)) << testing::PrintToString(texto);
    EXPECT_NEAR(texto.tamano, c.tamano, 0.5);
    EXPECT_EQ(texto.negrita, c.negrita);
    EXPECT_EQ(texto.cursiva, c.cursiva);
    EXPECT_EQ(texto.color.name(), QString::fromLatin1(c.rgb));
}

INSTANTIATE_TEST_SUITE_P(
    Fuentes, EstiloTest,
    ::testing::Values(
        CasoEstilo{"Times New Roman", 36, true, true, 255, "LiberationSerif", "#ff0000"},
        CasoEstilo{"Times New Roman", 24, true, true, 12632064, "LiberationSerif", "#00c0c0"},
        CasoEstilo{"Times New Roman", 10, false, false, 0, "LiberationSerif", "#000000"},
        CasoEstilo{"MS Sans Serif", 12, true, false, 0x00FF00, "LiberationSans", "#00ff00"}));

// The underline runs under the blank between two words too, where no letter is drawn.
TEST_F(PrinterTest, AnUnderlinedTextIsUnderlinedAcrossItsBlanks) {
    Referencia();
    impresora_.FontSize = 36;
    impresora_.ForeColor = 255;
    impresora_.CurrentY = 1000;
    impresora_.FontUnderline = true;
    impresora_.Print(QStringLiteral("UNO DOS"));
    impresora_.CurrentY = 4000;
    impresora_.FontUnderline = false;
    impresora_.Print(QStringLiteral("TRES CUATRO"));
    impresora_.EndDoc();
    const auto doc = LeerPdf(pdf_);
    // Looks for red halfway between the two words, from the middle of their height to the bottom.
    // The step of 10 twips is half a pixel, so no row is passed over. The limits on red and green
    // are loose because a thin line is blended with the white around it. Both words must be on the
    // first page, the one ColorEn renders.
    const auto rojoBajo = [&](const QString& antes, const QString& despues) {
        const auto a = doc.Palabra(antes);
        const auto b = doc.Palabra(despues);
        const double x = (a.derecha + b.izquierda) / 2;
        for (double y = a.arriba + (a.abajo - a.arriba) * 0.5; y <= a.abajo; y += 10) {
            const QColor c = ColorEn(x, y);
            if (c.red() > 200 && c.green() < 120) return true;
        }
        return false;
    };
    EXPECT_TRUE(rojoBajo(QStringLiteral("UNO"), QStringLiteral("DOS")));
    EXPECT_FALSE(rojoBajo(QStringLiteral("TRES"), QStringLiteral("CUATRO")));
}

TEST_F(PrinterTest, TheMeasuredWidthIsThePrintedWidth) {
    std::vector<std::pair<QString, double>> medidos_;
    Referencia();
    impresora_.FontBold = true;
    impresora_.FontItalic = true;
    for (double tamano : {10.0, 12.0, 24.0, 36.0}) {
        impresora_.FontSize = tamano;
        // The size makes each word different, "Anchura10" and so on, so that each can be found
        // again in the PDF.
        const QString texto = QStringLiteral("Anchura%1").arg(tamano);
        const double ancho = impresora_.TextWidth(texto);
        EXPECT_GT(ancho, 0);
        impresora_.CurrentX = 500;
        impresora_.Print(texto);
        medidos_.push_back({texto, ancho});
    }
    impresora_.EndDoc();
    const auto doc = LeerPdf(pdf_);
    for (const auto& [texto, ancho] : medidos_) {
        // For a measured width of 2000 the margin is 80 plus 20, so 100 twips either way.
        const auto w = doc.Palabra(texto);
        // The glyphs' box is a little narrower than the advance at the slanted last letter.
        EXPECT_NEAR(w.derecha - w.izquierda, ancho, ancho * 0.04 + kTolerancia)
            << texto.toStdString();
    }
}

TEST_F(PrinterTest, ALineThatDoesNotFitGoesToTheTopOfANewPageAtTheSameX) {
    Referencia();
    impresora_.FontSize = 12;
    const double alto = impresora_.TextHeight();
    // One and a half lines are left: "Cabe" takes one, and the half that remains is too little for
    // "Siguiente", which opens page 2.
    impresora_.CurrentY = impresora_.Height() - alto * 1.5;
    impresora_.CurrentX = 700;
    impresora_.Print(QStringLiteral("Cabe"));
    // Print has put X back to 0, so it is set again. The new page must keep this value and change
    // only Y, which ends one line height down.
    impresora_.CurrentX = 700;
    impresora_.Print(QStringLiteral("Siguiente"));
    EXPECT_EQ(impresora_.Pages(), 2);
    EXPECT_DOUBLE_EQ(impresora_.CurrentY, alto);
    impresora_.EndDoc();

    const auto doc = LeerPdf(pdf_);
    const auto [x0, y0] = Origen(doc);
    ASSERT_EQ(doc.paginas, 2);
    const auto cabe = doc.Palabra(QStringLiteral("Cabe"));
    const auto siguiente = doc.Palabra(QStringLiteral("Siguiente"));
    EXPECT_EQ(cabe.pagina, 1);
    EXPECT_EQ(siguiente.pagina, 2);
    EXPECT_NEAR(siguiente.arriba, y0, kTolerancia);
    EXPECT_NEAR(siguiente.izquierda - x0, 700, kTolerancia);
    EXPECT_LE(cabe.abajo, y0 + impresora_.Height() + kTolerancia);
}

TEST_F(PrinterTest, NewPageStartsAPageAtItsTopLeftCorner) {
    // No reference mark is needed, as only page numbers are read.
    impresora_.Print(QStringLiteral("Primera"));
    impresora_.NewPage();
    EXPECT_EQ(impresora_.CurrentY, 0);
    impresora_.Print(QStringLiteral("Segunda"));
    impresora_.EndDoc();
    const auto doc = LeerPdf(pdf_);
    EXPECT_EQ(doc.paginas, 2);
    EXPECT_EQ(doc.Palabra(QStringLiteral("Segunda")).pagina, 2);
}

TEST_F(PrinterTest, AnAbandonedDocumentPrintsNothing) {
    impresora_.Print(QStringLiteral("Borrador"));
    EXPECT_TRUE(impresora_.DocumentOpen());
    impresora_.KillDoc();
    EXPECT_FALSE(impresora_.DocumentOpen());
    // Ending after KillDoc must neither throw nor write: the file is still missing afterwards.
    impresora_.EndDoc();  // no document: nothing to send
    EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(PrinterTest, APrinterThatCannotStartTheDocumentThrowsAndTheDocumentIsGone) {
    // The folder in this path does not exist. Printing still works, and the failure comes only
    // from EndDoc, which throws NoStart and must leave no document open.
    impresora_.SetOutputFile(workdir().FilePath(QStringLiteral("no/existe/salida.pdf")));
    impresora_.Print(QStringLiteral("Nada"));
    try {
        impresora_.EndDoc();
        ADD_FAILURE() << "EndDoc returned normally";
    } catch (const printer::PrinterError& e) {
        EXPECT_EQ(e.kind(), printer::PrinterError::Kind::NoStart);
    }
    EXPECT_FALSE(impresora_.DocumentOpen());
}

// A small picture, and one finer than the printer needs (printed at a lower resolution).
TEST_F(PrinterTest, APictureIsStretchedIntoItsRectangleAndALineHasItsPenWidth) {
    // Both pictures are 3 by 2 and the rectangle is 2 by 1, so filling it to the far corner means
    // stretching and not keeping the proportions. The second pass prints a new document with the
    // same printer over the same file.
    for (const QSize tamano : {QSize(30, 20), QSize(3000, 2000)}) {
        SCOPED_TRACE(tamano.width());
        Referencia();
        QImage azul(tamano, QImage::Format_RGB32);
        azul.fill(QColor(0, 0, 255));
        impresora_.PaintPicture(azul, 2000, 3000, 2880, 1440);
        impresora_.ForeColor = 255;
        impresora_.DrawWidth = 40;  // 1/15 inch: 96 twips
        impresora_.Line(0, 6000, impresora_.Width(), 6000);
        impresora_.EndDoc();

        const auto [x0, y0] = Origen(LeerPdf(pdf_));
        // Inside the picture's rectangle, near its far corner, and just outside it.
        EXPECT_PRED2(Parecido, ColorEn(x0 + 2100, y0 + 3100), QColor(0, 0, 255));
        // Points are taken 60 twips, 3 pixels, inside and outside the edges, so that a blended
        // edge pixel does not decide the result.
        EXPECT_PRED2(Parecido, ColorEn(x0 + 2000 + 2880 - 60, y0 + 3000 + 1440 - 60),
                     QColor(0, 0, 255));
        EXPECT_PRED2(Parecido, ColorEn(x0 + 2000 + 2880 + 60, y0 + 3100), QColor(Qt::white));
        EXPECT_PRED2(Parecido, ColorEn(x0 + 2100, y0 + 3000 + 1440 + 60), QColor(Qt::white));
        EXPECT_PRED2(Parecido, ColorEn(x0 + 3000, y0 + 6000), QColor(255, 0, 0));
        // The pen's 96 twips spread evenly about y = 6000, 48 to each side: 30 below is still red,
        // and 200 below is paper.
        EXPECT_PRED2(Parecido, ColorEn(x0 + 3000, y0 + 6000 + 30), QColor(255, 0, 0));
        EXPECT_PRED2(Parecido, ColorEn(x0 + 3000, y0 + 6000 + 200), QColor(Qt::white));
    }
}

}  // namespace
