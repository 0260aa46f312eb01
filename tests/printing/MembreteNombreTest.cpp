// The practice's name on the letterhead stands whole within the page: a name too wide for
// the letterhead's 36 points is printed a point smaller at a time until it fits, centred as
// ever, and the rows under it keep their place.
#include "ProgramaImpresion.h"

#include "clients/Cliente.h"
#include "frame/Modulo1.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testsupport::DocumentoPdf;
using testsupport::kTolerancia;

using testsupport::U;

struct CasoNombre {
    const char* caso;
    const char* nombre;
};

void PrintTo(const CasoNombre& caso, std::ostream* os) { *os << caso.caso; }

class MembreteNombreTest : public testsupport::ProgramaImpresion,
                           public ::testing::WithParamInterface<CasoNombre> {
  protected:
    void Sembrar() override {
        testsupport::SembrarCliente({.Codigo = 1, .Nombre = U("Ana"), .Apellidos = U("ALONSO")});
    }
    // The largest whole size from 36 down at which the name fits the page's width less the
    // 400 twips the centring leaves on each side.
    double PuntosEsperados(const QString& nombre) const {
        double puntos = 36;
        while (puntos > 8 && medidas_.Ancho(nombre, puntos) > std::trunc(medidas_.ancho) - 800)
            --puntos;
        return puntos;
    }
};

TEST_P(MembreteNombreTest, TheNameStandsWholeWithinThePageCentredAboveTheRows) {
    auto& g = frame::Modulo1().DatosGenerales;
    g.NombreCompania = U(GetParam().nombre);
    const double puntos = PuntosEsperados(g.NombreCompania);
    const DocumentoPdf doc = Imprimir(AbrirCliente(1).Command7);
    const auto [x0, y0] = Origen(doc);

    const auto nombre = doc.Texto(g.NombreCompania);
    EXPECT_EQ(nombre.texto, g.NombreCompania) << "printed in one piece";
    EXPECT_NEAR(nombre.tamano, puntos, 0.5);
    EXPECT_NEAR(nombre.izquierda - x0, XCentrado(g.NombreCompania, puntos), kTolerancia);
    EXPECT_GE(nombre.izquierda - x0, -kTolerancia);
    EXPECT_LE(nombre.izquierda - x0 + nombre.ancho, medidas_.ancho + kTolerancia);
    if (puntos < 36) {
        // One point more would not have fitted.
        EXPECT_GT(medidas_.Ancho(g.NombreCompania, puntos + 1), std::trunc(medidas_.ancho) - 800);
    }
    // The holder's row stands where the name's line at 36 points puts it.
    EXPECT_NEAR(doc.Palabra(g.NombreTitular.section(' ', 0, 0)).arriba - y0,
                medidas_.Alto(36) + 300, kTolerancia);
}

INSTANTIATE_TEST_SUITE_P(
    Nombres, MembreteNombreTest,
    ::testing::Values(CasoNombre{"Corto", "CLÍNICA EL PRADO"},
                      CasoNombre{"LargoDeLaPantalla", "CLÍNICA VETERINARIA SAN ANTÓN"},
                      CasoNombre{"MasAnchoQueLaPagina",
                                 "CLÍNICA VETERINARIA DE LOS ANIMALES DE COMPAÑÍA DE ALCALÁ"}),
    [](const ::testing::TestParamInfo<CasoNombre>& info) { return info.param.caso; });

}  // namespace
