// The hostile texts are stored exactly as given and found exactly, never more.

#include "clients/BuscarCli.h"
#include "clients/Cliente.h"
#include "clients/Notascli.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/CamposRegistros.h"
#include "support/ProgramaClientes.h"
#include "support/Sembrar.h"
#include "support/TextosHostiles.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using clients::BuscarCli;
using testsupport::kQuelvar;

using testsupport::Hostil;
using testsupport::kHostiles;

class TextosHostilesTest : public testsupport::ProgramaClientes,
                           public ::testing::WithParamInterface<Hostil> {
  protected:
    // Client 1 holds the text in every field a criterion searches, and so does its animal;
    // client 2 holds, in the same fields, what the text would match as a pattern.
    void Sembrar() override {
        const Hostil& h = GetParam();
        int codigo = 1;
        for (const QString& t : {h.texto, h.parecido}) {
            testsupport::SembrarCliente({.Codigo = codigo,
                                         .Nombre = QStringLiteral("ANA"),
                                         .Apellidos = QStringLiteral("RUIZ %1").arg(codigo),
                                         .Telefono_A = t,
                                         .NIF = t,
                                         .NombreVia = t,
                                         .NumeroVia = QStringLiteral("1"),
                                         .poblacion = QStringLiteral("MADRID"),
                                         .FechaAlta = QStringLiteral("2020-01-01")});
            testsupport::SembrarAnimal({.propietario = codigo, .Nombre = t, .Raza = t, .Chip = t});
            ++codigo;
        }
    }
};

// Every criterion of the search but the date, alone: only the client that holds the text.
TEST_P(TextosHostilesTest, EachSearchCriterionFindsExactlyTheClientHoldingIt) {
    PulsarBarra(QStringLiteral("B"));
    BuscarCli& b = forms::Get<BuscarCli>();
    for (int criterio : {0, 1, 2, 4, 5, 6}) {
        for (int i = 0; i < 7; ++i) b.Text1(i).SetText(QString());
        Poner(b.Text1(criterio), GetParam().texto);
        Pulsar(b.Command1);
        ASSERT_EQ(b.List1.ListCount(), 1) << "criterio " << criterio;
        EXPECT_EQ(b.List1.ItemData(0), 1) << "criterio " << criterio;
    }
    EXPECT_TRUE(cuadros().Shown().empty());
}

// A hostile text in the date criterion is no date: it is warned about, the focus goes back
// to the box, and nothing is searched, even with another criterion that would find a client.
TEST_P(TextosHostilesTest, TheDateCriterionWarnsThatItIsNoDateAndFindsNothing) {
    PulsarBarra(QStringLiteral("B"));
    BuscarCli& b = forms::Get<BuscarCli>();
    for (bool otroCriterio : {false, true}) {
        cuadros().ClearShown();
        for (int i = 0; i < 7; ++i) b.Text1(i).SetText(QString());
        if (otroCriterio) Poner(b.Text1(0), QStringLiteral("ANA"));
        Poner(b.Text1(3), GetParam().texto);
        cuadros().Answer(forms::vbOK, QStringLiteral("formato de una fecha válida"));
        Pulsar(b.Command1);
        ASSERT_EQ(cuadros().Shown().size(), 1u) << "con otro criterio " << otroCriterio;
        EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Errores");
        EXPECT_EQ(b.List1.ListCount(), 0);
        EXPECT_TRUE(TieneFoco(b, b.Text1(3)));
        EXPECT_EQ(b.Text1(3).Text(), GetParam().texto);
    }
}

// The notes take any text, and store and show it as it was.
TEST_P(TextosHostilesTest, TheNotesStoreAndShowItExactly) {
    clients::Notascli& notas = AbrirNotas();
    Poner(notas.Text1, GetParam().texto);
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(notas.Command3);
    EXPECT_EQ(Leer(kQuelvar, QStringLiteral("SELECT Notas FROM CLIENTES WHERE Codigo = 1")),
              QVariant(GetParam().texto));
    Pulsar(forms::Get<clients::Cliente>().Command2);
    EXPECT_EQ(forms::Get<clients::Notascli>().Text1.Text(), GetParam().texto);
}

// A client box without a key filter stores the text as it is, when it fits its field.
TEST_P(TextosHostilesTest, TheClientNameStoresItExactly) {
    const QString& texto = GetParam().texto;
    if (texto.size() > 50) GTEST_SKIP() << "longer than the field: refused by the check";
    clients::Cliente& cliente = AbrirCliente(1);
    Poner(cliente.Text1, texto);
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(cliente.Command5);
    EXPECT_EQ(Leer(kQuelvar, QStringLiteral("SELECT Nombre FROM CLIENTES WHERE Codigo = 1")),
              QVariant(texto));
}

// Every box of the client screen that the text fits stores what the box shows (a box's key
// rule may have changed what was typed; a paste keeps it), character for character.
TEST_P(TextosHostilesTest, EveryClientBoxStoresWhatItShows) {
    const QString& texto = GetParam().texto;
    clients::Cliente& cliente = AbrirCliente(1);
    std::map<QString, QString> esperado;
    {
        auto base = dao::Workspace::Default().OpenDatabase(kQuelvar, true);
        auto tabla = base->OpenTable(QStringLiteral("CLIENTES"));
        for (const auto& c : frame::CamposCliente()) {
            if (c.caja == frame::kSinCaja || c.fecha) continue;
            const QString columna = QString::fromUtf8(c.columna);
            const int tamano = tabla->Fields(columna).Size();
            if (tamano > 0 && texto.size() > tamano) continue;
            Poner(cliente.Caja(c.caja), texto);
            esperado[columna] = cliente.Caja(c.caja).Text();
        }
    }
    if (esperado.empty()) GTEST_SKIP() << "longer than every field: refused by the check";
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(cliente.Command5);
    for (const auto& [columna, texto] : esperado)
        EXPECT_EQ(Leer(kQuelvar,
                       QStringLiteral("SELECT \"%1\" FROM CLIENTES WHERE Codigo = 1").arg(columna)),
                  QVariant(texto))
            << columna.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Textos, TextosHostilesTest, ::testing::ValuesIn(kHostiles),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
