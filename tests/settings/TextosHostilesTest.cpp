// The hostile texts through every box of the practice data and default values screens:
// stored exactly where they fit their field, refused with the length warning where not.
#include "AjustesTest.h"

#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Defectos.h"
#include "frame/General.h"
#include "support/TextosHostiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <tuple>
#include <vector>

namespace settingstest {
namespace {

using testsupport::Hostil;

// One screen under test, held as data and callables so a single test body can drive forms of
// different classes.
struct Pantalla {
    const char* nombre;
    const char* tag;
    const char* tabla;
    const std::map<int, QString>* campos;  // box -> field
    // The three callables look the form up on each call, so they stay usable after the form is
    // closed and opened again. caja and aceptar dereference the result, so the form must be loaded
    // when they are called.
    std::function<bool()> abierta;
    std::function<forms::TextBox&(int)> caja;
    std::function<forms::CommandButton&()> aceptar;
};

// GoogleTest finds this by argument-dependent lookup and prints the screen's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const Pantalla& p, std::ostream* os) { *os << p.nombre; }

template <class T>
Pantalla Describir(const char* nombre, const char* tag, const char* tabla,
                   const std::map<int, QString>* campos) {
    return Pantalla{
        nombre,
        tag,
        tabla,
        campos,
        [] { return forms::IsLoaded<T>(); },
        [](int i) -> forms::TextBox& { return forms::IfLoaded<T>()->Text1(i); },
        []() -> forms::CommandButton& { return forms::IfLoaded<T>()->Command1; },
    };
}

const Pantalla kPantallas[] = {
    Describir<frame::General>("General", "G", "GENERAL", &kCamposGeneral),
    Describir<frame::Defectos>("Defectos", "D", "Defectos", &kCamposDefectos),
};

class TextosHostilesAjustesTest
    : public AjustesTest,
      public ::testing::WithParamInterface<std::tuple<Pantalla, Hostil>> {
  protected:
    // Reads the stored value from the data file, not from the form; at() throws for a box missing
    // from the map.
    QVariant Guardado(const Pantalla& p, int caja) {
        return Campo(kQuelvar, QString::fromUtf8(p.tabla), p.campos->at(caja));
    }
};

TEST_P(TextosHostilesAjustesTest, EveryBoxItFitsStoresItExactlyAndTheRestAreRefused) {
    const auto& [p, hostil] = GetParam();
    const QString& texto = hostil.texto;
    std::vector<int> caben, noCaben;
    {
        auto base = dao::Workspace::Default().OpenDatabase(kQuelvar, true);
        auto tabla = base->OpenTable(QString::fromUtf8(p.tabla));
        for (const auto& [caja, campo] : *p.campos) {
            // A size of 0 or less counts as no limit. With a field of size 50, a text of 50 goes
            // to caben and one of 51 to noCaben; texto.size() counts UTF-16 units. Leaving the
            // block releases the table and then the database before the program starts.
            const int tamano = tabla->Fields(campo).Size();
            (tamano > 0 && texto.size() > tamano ? noCaben : caben).push_back(caja);
        }
    }
    Iniciar();
    PulsarBarra(QString::fromUtf8(p.tag));

    if (!caben.empty()) {
        for (int caja : caben) Poner(p.caja(caja), texto);
        // Queued before the click, because the box is answered while Pulsar() is still running.
        cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
        Pulsar(p.aceptar());
        // Exactly one box means the confirmation came alone, with no length warning beside it.
        ASSERT_EQ(cuadros().Shown().size(), 1u);
        EXPECT_FALSE(p.abierta());
        for (int caja : caben) EXPECT_EQ(Guardado(p, caja), QVariant(texto)) << "caja " << caja;

        // Opened again, every box shows it as it was.
        PulsarBarra(QString::fromUtf8(p.tag));
        for (int caja : caben) EXPECT_EQ(p.caja(caja).Text(), texto) << "caja " << caja;
    }

    if (!noCaben.empty()) {
        // One box stands for the whole group: a text too long for several fields is tried only in
        // the first. The screen is open here either way, from the first PulsarBarra() when caben
        // is empty or from the reopening above.
        const int caja = noCaben.front();
        // Read before the text is typed, so the last check compares the stored value on both sides
        // of the refused save.
        const QVariant antes = Guardado(p, caja);
        // Drops the confirmation from the first half, so that the count below covers the warning
        // alone.
        cuadros().ClearShown();
        Poner(p.caja(caja), texto);
        cuadros().Answer(forms::vbOK, QStringLiteral("admite como máximo"));
        Pulsar(p.aceptar());
        ASSERT_EQ(cuadros().Shown().size(), 1u);
        EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Errores");
        ASSERT_TRUE(p.abierta());
        EXPECT_EQ(p.caja(caja).Text(), texto);
        // A refused save must not leave a transaction open, or later work in the same workspace
        // would run inside it.
        EXPECT_FALSE(dao::Workspace::Default().InTransaction());
        EXPECT_EQ(Guardado(p, caja), antes);
    }
}

INSTANTIATE_TEST_SUITE_P(Textos, TextosHostilesAjustesTest,
                         ::testing::Combine(::testing::ValuesIn(kPantallas),
                                            ::testing::ValuesIn(testsupport::kHostiles)),
                         [](const auto& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, so both nombre values must keep to that.
                             return std::string(std::get<0>(info.param).nombre) + "_" +
                                    std::get<1>(info.param).nombre;
                         });

}  // namespace
}  // namespace settingstest
