#include "ProgramaImpresion.h"

#include "clients/Cliente.h"
#include "forms/Forms.h"
#include "printer/Printer.h"
#include "printer/detail/HandOver.h"
#include "support/ServidorCups.h"
#include "support/Utf8.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using clients::Cliente;
using printer::detail::HandOverStep;
using testsupport::DocumentoPdf;
using testsupport::ServidorCups;

using testsupport::U;

class EntregaTest : public testsupport::ProgramaImpresion {
  protected:
    // Client 1 has a short card; client 2 one of many pages, whose document goes to the
    // server in many parts.
    void Sembrar() override {
        testsupport::SembrarCliente(testsupport::ClienteCompleto(1));
        testsupport::ClienteSembrado largo = testsupport::ClienteCompleto(2);
        largo.Apellidos = U("BLANCO");
        QString notas;
        for (int i = 0; i < kRenglones; ++i) notas += U("renglón%1 de la ficha larga\r\n").arg(i);
        largo.Notas = notas;
        testsupport::SembrarCliente(largo);
    }
    static constexpr int kRenglones = 6000;
    // Runs `accion` once, when the hand-over of the next document reaches `paso`.
    void AlLlegar(HandOverStep paso, std::function<void()> accion) {
        printer::detail::SetHandOverHook([paso, accion, hecho = false](HandOverStep s) mutable {
            if (s != paso || hecho) return;
            hecho = true;
            accion();
        });
    }
};

// What goes wrong, and when: before the button is pressed, or at a moment of the
// hand-over of the finished card.
struct CasoRechazo {
    const char* nombre;
    // Whether the fault waits for a moment of the hand-over; otherwise it comes first.
    bool durante;
    HandOverStep paso;
    enum class Fallo { ColaRechaza, ColaQuitada, ServidorParado } fallo;
    // What the warning must say of the server's reason.
    const char* motivo;
    // The client whose card is printed: 1 (one page) or 2 (many pages).
    int cliente = 1;
};

void PrintTo(const CasoRechazo& caso, std::ostream* os) { *os << caso.nombre; }

class RechazoTest : public EntregaTest, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoTest, ACardThePrintServerDoesNotTakeIsReportedAsNotPrinted) {
    const CasoRechazo& caso = GetParam();
    ServidorCups& servidor = ServidorCups::Compartido();
    Cliente& c = AbrirCliente(caso.cliente);
    Escribir(c.Text2, U("ALONSO GIL"));
    const auto fallar = [&servidor, &caso] {
        switch (caso.fallo) {
            case CasoRechazo::Fallo::ColaRechaza:
                servidor.Rechazar(U("sin papel"));
                break;
            case CasoRechazo::Fallo::ColaQuitada:
                servidor.QuitarCola();
                break;
            case CasoRechazo::Fallo::ServidorParado:
                servidor.Detener();
                break;
        }
    };
    if (caso.durante)
        AlLlegar(caso.paso, fallar);
    else
        fallar();

    cuadros().Answer(forms::vbOK, U("la ficha no se ha impreso"));
    Pulsar(c.Command7);
    Procesar();
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    const auto& aviso = cuadros().Shown()[0];
    EXPECT_EQ(aviso.title, U("Quelvar - Errores"));
    EXPECT_EQ(aviso.style, 48);
    EXPECT_TRUE(aviso.text.contains(U(caso.motivo), Qt::CaseInsensitive))
        << aviso.text.toStdString();

    // Nothing printed nor waiting to print, and the screen as it was.
    if (caso.fallo != CasoRechazo::Fallo::ServidorParado) {
        EXPECT_EQ(servidor.Pendientes(), 0);
        EXPECT_FALSE(QFileInfo(pdf_).size() > 0);
    }
    EXPECT_FALSE(printer::SystemPrinter().DocumentOpen());
    EXPECT_TRUE(Visible(&c));
    EXPECT_EQ(c.Text2.Text(), U("ALONSO GIL"));

    // Once the print server takes jobs again, the next press prints the card once.
    printer::detail::SetHandOverHook({});
    pdf_ = ServidorCups::Compartido().NuevaCola();
    const DocumentoPdf doc = Imprimir(c.Command7);
    EXPECT_EQ(doc.Textos(U("Ficha del Cliente")).size(), 1u);
    EXPECT_EQ(doc.Textos(U("ALONSO GIL")).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Servidor, RechazoTest,
    ::testing::Values(
        CasoRechazo{"ColaQueRechaza", false, HandOverStep::Rendered,
                    CasoRechazo::Fallo::ColaRechaza, "not accepting jobs. (sin papel)"},
        CasoRechazo{"ServidorParadoAntesDeImprimir", false, HandOverStep::Rendered,
                    CasoRechazo::Fallo::ServidorParado, "no responde"},
        CasoRechazo{"ColaQuitadaAlAcabarLaFicha", true, HandOverStep::Rendered,
                    CasoRechazo::Fallo::ColaQuitada, "does not exist"},
        CasoRechazo{"ColaQuitadaConElTrabajoCreado", true, HandOverStep::JobCreated,
                    CasoRechazo::Fallo::ColaQuitada, "does not exist"},
        CasoRechazo{"ServidorParadoAlAcabarLaFicha", true, HandOverStep::Rendered,
                    CasoRechazo::Fallo::ServidorParado, "no responde"},
        CasoRechazo{"ServidorParadoAMitadDelEnvio", true, HandOverStep::FirstPartSent,
                    CasoRechazo::Fallo::ServidorParado, "no responde"},
        CasoRechazo{"ServidorParadoAMitadDeUnaFichaLarga", true, HandOverStep::FirstPartSent,
                    CasoRechazo::Fallo::ServidorParado, "no responde", 2},
        CasoRechazo{"ColaQuitadaAMitadDeUnaFichaLarga", true, HandOverStep::FirstPartSent,
                    CasoRechazo::Fallo::ColaQuitada, "does not exist", 2}),
    [](const ::testing::TestParamInfo<CasoRechazo>& info) { return info.param.nombre; });

// A card of many pages reaches the server whole, in many parts.
TEST_F(EntregaTest, ALongCardIsHandedOverWhole) {
    const DocumentoPdf doc = Imprimir(AbrirCliente(2).Command7);
    EXPECT_TRUE(cuadros().Shown().empty());
    // More than two parts of the hand-over.
    EXPECT_GT(QFileInfo(pdf_).size(), 2 * 64 * 1024);
    int anterior = -1;
    for (const auto& w : doc.palabras) {
        if (!w.texto.startsWith(U("renglón"))) continue;
        EXPECT_EQ(w.texto.mid(7).toInt(), anterior + 1);
        anterior = w.texto.mid(7).toInt();
    }
    EXPECT_EQ(anterior, kRenglones - 1);
}

// A stopped printer holds the job it takes: the server prints it later, and the program
// has nothing to warn of.
TEST_F(EntregaTest, AJobThePrintServerHoldsIsNotAFailure) {
    ServidorCups& servidor = ServidorCups::Compartido();
    servidor.PararImpresora();
    Cliente& c = AbrirCliente(1);
    Pulsar(c.Command7);
    Procesar();
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(servidor.Pendientes(), 1);
    EXPECT_FALSE(QFileInfo(pdf_).size() > 0);
    servidor.ReanudarImpresora();
    const DocumentoPdf doc = Documento();
    EXPECT_EQ(doc.Textos(U("Ficha del Cliente")).size(), 1u);
}

}  // namespace
