#include "ProgramaImpresion.h"

#include "clients/Cliente.h"
#include "frame/Modulo1.h"
#include "support/Utf8.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::DocumentoPdf;

using testsupport::kTolerancia;

using testsupport::U;

class MembreteTest : public testsupport::ProgramaImpresion {
  protected:
    // Code 1 must match the one ImprimirCliente opens.
    void Sembrar() override {
        testsupport::SembrarCliente({.Codigo = 1, .Nombre = U("Ana"), .Apellidos = U("ALONSO")});
    }
    DocumentoPdf ImprimirCliente() { return Imprimir(AbrirCliente(1).Command7); }
};

TEST_F(MembreteTest, ThePracticeDataStandWhereTheLetterheadPutsThem) {
    const DocumentoPdf doc = ImprimirCliente();
    ASSERT_EQ(doc.paginas, 1);
    const auto [x0, y0] = Origen(doc);
    const auto& g = frame::Modulo1().DatosGenerales;

    const auto nombre = doc.Texto(g.NombreCompania);
    EXPECT_EQ(nombre.familia, U("LiberationSerif"));
    EXPECT_TRUE(nombre.negrita && nombre.cursiva);
    EXPECT_NEAR(nombre.tamano, 36, 0.5);
    EXPECT_EQ(nombre.color, QColor(255, 0, 0));
    EXPECT_NEAR(nombre.izquierda - x0, XCentrado(g.NombreCompania, 36), kTolerancia);

    // Three rows under the name, 300 twips below the name's line: the left text at X 0,
    // the right one ending 400 twips before the page width.
    const double primera = medidas_.Alto(36) + 300;
    const struct {
        QString izquierda;
        QString derecha;
    } filas[] = {{g.NombreTitular, g.DireccionEntidad},
                 {g.NumeroColegiado, g.DistritoPostal + U(" - ") + g.PoblacionEntidad},
                 {g.CifEntidad, g.ProvinciaEntidad}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(filas[i].izquierda.toStdString());
        const double y = primera + i * medidas_.Alto(12);
        const auto izquierda = doc.Texto(filas[i].izquierda);
        const auto derecha = doc.Texto(filas[i].derecha);
        for (const auto& t : {izquierda, derecha}) {
            EXPECT_NEAR(t.tamano, 12, 0.5);
            EXPECT_EQ(t.color, QColor(Qt::black));
            EXPECT_TRUE(t.negrita && t.cursiva);
            EXPECT_NEAR(doc.Palabra(t.texto.section(' ', 0, 0)).arriba - y0, y, kTolerancia);
        }
        EXPECT_NEAR(izquierda.izquierda, x0, kTolerancia);
        EXPECT_NEAR(derecha.izquierda - x0, XDerecha(filas[i].derecha, 12), kTolerancia);
    }
    // The company name is underlined in red, its words and the blank between them; the
    // rows under it are not.
    for (const char* palabra : {"CLÍNICA", "SAN", "ROQUE"})
        EXPECT_TRUE(Subrayada(doc, U(palabra), QColor(255, 0, 0))) << palabra;
    for (const char* palabra : {"JUAN", "MAYOR,", "MADRID"})
        EXPECT_FALSE(Subrayada(doc, U(palabra), QColor(Qt::black))) << palabra;

    // The practice's phones never print.
    for (const auto& w : doc.palabras)
        EXPECT_FALSE(w.texto.contains(U("91555"))) << w.texto.toStdString();

    // The red rule across the page under the third row.
    const double yRegla = y0 + primera + 3 * medidas_.Alto(12);
    const QString base = workdir().FilePath(U("membrete"));
    QProcess p;
    p.start(U("pdftoppm"), {U("-r"), U("72"), U("-singlefile"), U("-png"), pdf_, base});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QImage pagina(base + U(".png"));
    for (double x : {x0 + 100, x0 + medidas_.ancho / 2, x0 + medidas_.ancho - 100}) {
        const QColor c = pagina.pixelColor(static_cast<int>(x / 20), static_cast<int>(yRegla / 20));
        EXPECT_GT(c.red(), 200) << x;
        EXPECT_LT(c.green(), 100) << x;
    }
}

TEST_F(MembreteTest, TextsWiderThanThePageStartAtXZeroAndEmptyTextsKeepTheirLines) {
    auto& g = frame::Modulo1().DatosGenerales;
    // Wider than the page even at the smallest size the name goes down to.
    g.NombreCompania = U("CLÍNICA VETERINARIA DE LOS ANIMALES DE COMPAÑÍA DE ALCALÁ ").repeated(4);
    g.DireccionEntidad =
        U("AVENIDA DE LOS INFANTES DON JUAN Y DOÑA MARÍA, NÚMERO 123, "
          "PORTAL 4, ESCALERA IZQUIERDA, PISO 5º");
    g.NumeroColegiado.clear();
    g.DistritoPostal.clear();
    g.PoblacionEntidad.clear();
    const DocumentoPdf doc = ImprimirCliente();
    const auto [x0, y0] = Origen(doc);
    EXPECT_NEAR(doc.Palabra(U("CLÍNICA")).izquierda, x0, kTolerancia);
    EXPECT_NEAR(doc.Palabra(U("AVENIDA")).izquierda, x0, kTolerancia);
    // The second row: nothing on the left, " - " on the right, still one line.
    EXPECT_NEAR(doc.Palabra(U("-")).arriba - y0, medidas_.Alto(36) + 300 + medidas_.Alto(12),
                kTolerancia);
    EXPECT_NEAR(doc.Palabra(g.CifEntidad).arriba - y0,
                medidas_.Alto(36) + 300 + 2 * medidas_.Alto(12), kTolerancia);
}

}  // namespace
