// The species, breed, sex and neutering entry of the animal screen, and what its boxes take
// from the keyboard, an input method and a paste.

#include "animals/Animals.h"
#include "catalogues/EnlacesCatalogos.h"
#include "catalogues/ModEspRaz.h"
#include "catalogues/PantallaRazas.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "support/BloqueoEscritura.h"
#include "support/ProgramaAnimales.h"
#include "support/Utf8.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using animals::Animals;
using testsupport::kQuelvar;
using testsupport::kTituloAviso;
using testsupport::kTituloPregunta;

using testsupport::U;

class EntradaTest : public testsupport::ProgramaAnimales {
  protected:
    void Sembrar() override {
        ProgramaAnimales::Sembrar();
        // A species without breeds, and catalogue rows in another letter case than typed.
        Ejecutar(kQuelvar, U("INSERT INTO Especies (especie) VALUES ('AVE'), ('Pez')"));
        Ejecutar(kQuelvar, U("INSERT INTO Razas (especie, Raza) VALUES ('PERRO', 'Bodeguero')"));
    }

    int Especies(const QString& nombre) {
        return Contar(U("SELECT COUNT(*) FROM Especies WHERE especie = ?"), {nombre});
    }
    int Razas(const QString& especie, const QString& raza) {
        return Contar(U("SELECT COUNT(*) FROM Razas WHERE especie = ? AND Raza = ?"),
                      {especie, raza});
    }
    using ProgramaAnimales::Contar;
    // Without the using-declaration above, this overload would hide the base class's one-argument
    // Contar, which the tests call to count whole tables.
    int Contar(const QString& sql, const std::vector<QVariant>& params) {
        return Leer(kQuelvar, sql, params).toInt();
    }

    // Types the species and leaves the box with Tab.
    void TeclearEspecie(Animals& a, const QString& texto) {
        Escribir(a.Combo1, texto);
        Tabular(a.Combo1);
    }
    // The Tab matters as much as the typing: the box checks its breed when the focus leaves it,
    // not at each key.
    void TeclearRaza(Animals& a, const QString& texto) {
        Escribir(a.Text2, texto);
        Tabular(a.Text2);
    }

    // Call it only after a box has been shown, since back() on an empty list is undefined
    // behaviour.
    const forms::testing::ShownBox& Ultimo() { return cuadros().Shown().back(); }
};

TEST_F(EntradaTest, PickingASpeciesListsItsBreedsAndTakesTheFirst) {
    Animals& a = NuevoAnimal(kAlonso);
    ASSERT_EQ(a.Combo1.List(2), U("GATO"));
    ElegirEnCombo(a.Combo1, 2);
    EXPECT_EQ(frame::Modulo1().AnimalActual.EspecieAnimal, U("GATO"));
    ASSERT_EQ(a.List1.ListCount(), 4);
    EXPECT_EQ(a.List1.List(0), U("COMÚN EUROPEO"));
    EXPECT_EQ(a.Text2.Text(), U("COMÚN EUROPEO"));

    // A species without breeds empties the list and leaves the breed box as it was.
    ASSERT_EQ(a.Combo1.List(0), U("AVE"));
    ElegirEnCombo(a.Combo1, 0);
    EXPECT_EQ(a.List1.ListCount(), 0);
    EXPECT_EQ(a.Text2.Text(), U("COMÚN EUROPEO"));
    EXPECT_TRUE(cuadros().Shown().empty());
}

TEST_F(EntradaTest, PickingABreedPutsItInTheBreedBox) {
    Animals& a = NuevoAnimal(kAlonso);
    ClicFila(a.List1, 2);
    EXPECT_EQ(a.Text2.Text(), a.List1.List(2));
}

TEST_F(EntradaTest, AnEmptySpeciesOrBreedIsRefusedWhenItsBoxIsLeft) {
    Animals& a = NuevoAnimal(kAlonso);
    cuadros().Answer(forms::vbOK, U("La Especie no puede quedar en blanco."));
    TeclearEspecie(a, U(""));
    EXPECT_EQ(Ultimo().title, kTituloAviso);
    EXPECT_EQ(Ultimo().style, 48);
    EXPECT_TRUE(TieneFoco(a, a.Combo1));

    Escribir(a.Combo1, U("perro"));
    cuadros().Answer(forms::vbOK, U("La Raza no puede quedar en blanco."));
    TeclearRaza(a, U(""));
    EXPECT_TRUE(TieneFoco(a, a.Text2));
    EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM Especies")), 6);
}

TEST_F(EntradaTest, AListedSpeciesAsksNothingAndItsBreedsAreListed) {
    Animals& a = NuevoAnimal(kAlonso);
    TeclearEspecie(a, U("gato"));
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(a.Combo1.Text(), U("GATO"));
    EXPECT_EQ(a.List1.ListCount(), 4);
}

class NuevaEspecieTest : public EntradaTest, public ::testing::WithParamInterface<int> {};

TEST_P(NuevaEspecieTest, ATypedSpeciesIsAddedOnlyAfterYes) {
    const bool si = GetParam() == forms::vbYes;
    Animals& a = NuevoAnimal(kAlonso);
    cuadros().Answer(GetParam(), U("¿Desea dar de alta la especie 'LORO'  ?"));
    TeclearEspecie(a, U("loro"));
    EXPECT_EQ(Ultimo().title, kTituloPregunta);
    EXPECT_EQ(Ultimo().style, 36);
    EXPECT_EQ(Especies(U("LORO")), si ? 1 : 0);
    EXPECT_EQ(a.Combo1.Text(), U("LORO"));
    EXPECT_EQ(a.Combo1.ListCount(), si ? 7 : 6);
    if (!si) {
        EXPECT_EQ(a.Text2.Text(), U("MESTIZO"));
        return;
    }
    // In its sorted place; the breed box and the breed list are empty.
    EXPECT_EQ(a.Combo1.List(4), U("LORO"));
    EXPECT_EQ(a.Text2.Text(), U(""));
    EXPECT_EQ(a.List1.ListCount(), 0);

    // A breed added for it is listed under it, and is not asked for again.
    cuadros().Answer(forms::vbYes,
                     U("¿Desea dar de alta la raza 'AMAZONA' de la especie 'LORO' ?"));
    TeclearRaza(a, U("amazona"));
    EXPECT_EQ(Razas(U("LORO"), U("AMAZONA")), 1);
    ASSERT_EQ(a.List1.ListCount(), 1);
    Tabular(a.Combo1);
    TeclearRaza(a, U("amazona"));
    EXPECT_EQ(Razas(U("LORO"), U("AMAZONA")), 1);

    // Rows added here stay when the animal is cancelled.
    Pulsar(a.Command2);
    EXPECT_EQ(Especies(U("LORO")), 1);
    EXPECT_EQ(Razas(U("LORO"), U("AMAZONA")), 1);
}
INSTANTIATE_TEST_SUITE_P(Respuestas, NuevaEspecieTest, ::testing::Values(forms::vbYes, forms::vbNo),
                         [](const auto& info) { return info.param == forms::vbYes ? "Si" : "No"; });

// A typed species that looks like markup is asked about as typed, isolated from the words
// of the question, and so is the breed with its species.
TEST_F(EntradaTest, TheAddQuestionsIsolateTheTypedNames) {
    Animals& a = NuevoAnimal(kAlonso);
    const QChar fsi(0x2068), pdi(0x2069);
    cuadros().Answer(forms::vbYes, U("<H1>GRANDE</H1>"));
    TeclearEspecie(a, U("<h1>grande</h1>"));
    ASSERT_EQ(cuadros().ShownWithMarks().size(), 1u);
    EXPECT_EQ(cuadros().ShownWithMarks().back().text,
              U("¿Desea dar de alta la especie '") + fsi + U("<H1>GRANDE</H1>") + pdi + U("'  ?"));
    EXPECT_EQ(Especies(U("<H1>GRANDE</H1>")), 1);
    cuadros().Answer(forms::vbYes, U("AMAZONA"));
    TeclearRaza(a, U("amazona"));
    EXPECT_EQ(cuadros().ShownWithMarks().back().text,
              U("¿Desea dar de alta la raza '") + fsi + U("AMAZONA") + pdi +
                  U("' de la especie '") + fsi + U("<H1>GRANDE</H1>") + pdi + U("' ?"));
}

class NuevaRazaTest : public EntradaTest, public ::testing::WithParamInterface<int> {};

TEST_P(NuevaRazaTest, ATypedBreedIsAddedForTheSpeciesOnlyAfterYes) {
    const bool si = GetParam() == forms::vbYes;
    Animals& a = NuevoAnimal(kAlonso);
    cuadros().Answer(GetParam(), U("¿Desea dar de alta la raza 'BEAGLE' de la especie 'PERRO' ?"));
    TeclearRaza(a, U("beagle"));
    EXPECT_EQ(Razas(U("PERRO"), U("BEAGLE")), si ? 1 : 0);
    EXPECT_EQ(a.List1.ListCount(), si ? 9 : 8);
    EXPECT_EQ(a.Text2.Text(), U("BEAGLE"));
}
INSTANTIATE_TEST_SUITE_P(Respuestas, NuevaRazaTest, ::testing::Values(forms::vbYes, forms::vbNo),
                         [](const auto& info) { return info.param == forms::vbYes ? "Si" : "No"; });

TEST_F(EntradaTest, NamesTheCatalogueHoldsInAnotherCaseAreTakenAsListed) {
    Animals& a = NuevoAnimal(kAlonso);
    TeclearRaza(a, U("bodeguero"));
    EXPECT_EQ(a.Text2.Text(), U("Bodeguero"));
    TeclearEspecie(a, U("pez"));
    EXPECT_EQ(a.Combo1.Text(), U("Pez"));
    EXPECT_EQ(frame::Modulo1().AnimalActual.EspecieAnimal, U("Pez"));
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM Especies")), 6);
    EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM Razas")), 16);
}

TEST_F(EntradaTest, NamesAddedMeanwhileByAnotherCopyAreTakenAsListed) {
    Animals& a = NuevoAnimal(kAlonso);
    Ejecutar(kQuelvar, U("INSERT INTO Especies (especie) VALUES ('TORTUGA')"));
    Ejecutar(kQuelvar, U("INSERT INTO Razas (especie, Raza) VALUES ('TORTUGA', 'MORA')"));
    TeclearEspecie(a, U("tortuga"));
    EXPECT_EQ(a.Combo1.ListCount(), 7);
    EXPECT_EQ(a.List1.ListCount(), 1);
    TeclearRaza(a, U("mora"));
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(Razas(U("TORTUGA"), U("MORA")), 1);
}

// A button clicked straight from the box: the box's check runs before the button acts, and
// the question it asks takes that click.
TEST_F(EntradaTest, ClickingOKFromTheSpeciesBoxAsksForTheSpeciesFirst) {
    Animals& a = NuevoAnimal(kAlonso);
    Escribir(a.Text1, U("rex"));
    Escribir(a.Text4, U("m"));
    Escribir(a.Text8, U("n"));
    Escribir(a.Combo1, U("loro"));
    cuadros().Answer(forms::vbYes, U("especie 'LORO'"));
    Pulsar(a.Command1);
    EXPECT_EQ(Especies(U("LORO")), 1);
    ASSERT_TRUE(AnimalCargado());
    EXPECT_EQ(cuadros().Shown().size(), 1u);
    // The species was added and emptied the breed: the next click's save stops at the breed.
    cuadros().Answer(forms::vbOK, U("La Raza no puede quedar en blanco."));
    Pulsar(a.Command1);
    ASSERT_TRUE(AnimalCargado());
    EXPECT_TRUE(TieneFoco(a, a.Text2));

    cuadros().Answer(forms::vbYes, U("raza 'AMAZONA' de la especie 'LORO'"));
    Escribir(a.Text2, U("amazona"));
    Pulsar(a.Command1);
    ASSERT_TRUE(AnimalCargado());
    cuadros().Answer(forms::vbYes, U("actualizar"));
    Pulsar(a.Command1);
    EXPECT_FALSE(AnimalCargado());
    EXPECT_EQ(Razas(U("LORO"), U("AMAZONA")), 1);
    EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM ANIMALES WHERE especie = 'LORO' AND Raza = "
                       "'AMAZONA'")),
              1);
}

// Leaving the species box for a button keeps the breed: only picking a species from the
// list puts its first breed in the breed box.
TEST_F(EntradaTest, OKClickedFromTheSpeciesBoxKeepsTheBreed) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    ASSERT_EQ(a.Text2.Text(), U("PODENCO"));
    Escribir(a.Text1, U("rex"));
    Tabular(a.Text1);
    ASSERT_TRUE(TieneFoco(a, a.Combo1));
    EXPECT_EQ(a.Text2.Text(), U("PODENCO"));
    cuadros().Answer(forms::vbYes, U("actualizar"));
    Pulsar(a.Command1);
    EXPECT_FALSE(AnimalCargado());
    EXPECT_EQ(FilaAnimal(10)[U("Nombre")], U("REX"));
    EXPECT_EQ(FilaAnimal(10)[U("Raza")], U("PODENCO"));
}

// Every button of the screen, clicked quickly or slowly straight from a species nobody
// listed: the question comes first and takes the click, so the screen stays as it was.
struct CasoBoton {
    const char* nombre;
    forms::CommandButton Animals::*boton;
    bool deGolpe;
};

class BotonDesdeEspecie : public EntradaTest, public ::testing::WithParamInterface<CasoBoton> {};

TEST_P(BotonDesdeEspecie, AnUnlistedSpeciesIsAskedForBeforeTheButtonActs) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    const QString titulo = Caption();
    Escribir(a.Combo1, U("dragon"));
    cuadros().Answer(forms::vbNo, U("¿Desea dar de alta la especie 'DRAGON'  ?"));
    forms::CommandButton& boton = a.*GetParam().boton;
    if (GetParam().deGolpe)
        PulsarDeGolpe(boton);
    else
        Pulsar(boton);
    EXPECT_EQ(cuadros().Shown().size(), 1u);
    ASSERT_TRUE(AnimalCargado());
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(Caption(), titulo);
    EXPECT_EQ(Especies(U("DRAGON")), 0);
    EXPECT_EQ(FilaAnimal(10)[U("especie")], U("PERRO"));
}

INSTANTIATE_TEST_SUITE_P(
    Botones, BotonDesdeEspecie,
    ::testing::Values(CasoBoton{"OKDeGolpe", &Animals::Command1, true},
                      CasoBoton{"OKDespacio", &Animals::Command1, false},
                      CasoBoton{"CancelarDeGolpe", &Animals::Command2, true},
                      CasoBoton{"CancelarDespacio", &Animals::Command2, false},
                      CasoBoton{"HistoriaDeGolpe", &Animals::Command3, true},
                      CasoBoton{"HistoriaDespacio", &Animals::Command3, false},
                      CasoBoton{"VacunasDeGolpe", &Animals::Command4, true},
                      CasoBoton{"VacunasDespacio", &Animals::Command4, false},
                      CasoBoton{"ImprimirDeGolpe", &Animals::Command5, true},
                      CasoBoton{"ImprimirDespacio", &Animals::Command5, false}),
    [](const ::testing::TestParamInfo<CasoBoton>& info) { return info.param.nombre; });

// Tabbed into, the species box has its text selected: what is typed replaces it.
TEST_F(EntradaTest, TypingAfterTabbingIntoTheSpeciesReplacesIt) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    ASSERT_EQ(a.Combo1.Text(), U("PERRO"));
    Tabular(a.Text1);
    ASSERT_TRUE(TieneFoco(a, a.Combo1));
    TeclearAlFoco(U("reptil"));
    EXPECT_EQ(a.Combo1.Text(), U("REPTIL"));
}

TEST_F(EntradaTest, AnEmptySpeciesLeftByAButtonStopsTheButton) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    Vaciar(a.Combo1);
    cuadros().Answer(forms::vbOK, U("La Especie no puede quedar en blanco."));
    Pulsar(a.Command4);
    EXPECT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_TRUE(a.Visible());
    EXPECT_TRUE(TieneFoco(a, a.Combo1));
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
}

TEST_F(EntradaTest, AnAddTheFileRefusesIsWarnedAndAddsNothing) {
    Animals& a = NuevoAnimal(kAlonso);
    {
        testsupport::BloqueoEscritura otro(workdir().FilePath(kQuelvar));
        cuadros().Answer(forms::vbYes, U("'LORO'"));
        cuadros().Answer(forms::vbOK, U("No se ha podido dar de alta en el catálogo: "));
        TeclearEspecie(a, U("loro"));
    }
    EXPECT_EQ(Ultimo().title, kTituloAviso);
    EXPECT_EQ(Especies(U("LORO")), 0);
    EXPECT_EQ(a.Combo1.ListCount(), 6);
    EXPECT_TRUE(TieneFoco(a, a.Combo1));
}

// The animal screen, left loaded behind the species screen, follows a rename there: it
// shows and lists the new names, asks nothing when its boxes are left, and its save finds
// nothing of its own to write.
TEST_F(EntradaTest, AnOpenAnimalFollowsARenameInTheCatalogues) {
    catalogues::EnlazarCatalogos();
    Animals& a = AbrirAnimal(kAlonso, 0);  // TOBY, PERRO / PODENCO
    ASSERT_EQ(a.Combo1.Text(), U("PERRO"));
    ASSERT_EQ(a.Text2.Text(), U("PODENCO"));
    PulsarBarra(U("E"));
    auto& especies = forms::Get<catalogues::Especief>();
    // Enter on a listed name opens the dialog, where the new name is typed and accepted.
    auto renombrar = [&](forms::TextBox& caja, const QString& nuevo) {
        bool abierto = false;
        QTimer::singleShot(0, [&] {
            auto* d = forms::IfLoaded<catalogues::ModEspRaz>();
            if (!d || !d->Visible()) return;
            abierto = true;
            Escribir(d->Text1, nuevo);
            Pulsar(d->Command1);
        });
        Tecla(caja, Qt::Key_Return);
        EXPECT_TRUE(abierto);
    };
    const int perro = [&] {
        for (int i = 0; i < especies.List1.ListCount(); ++i)
            if (especies.List1.List(i) == U("PERRO")) return i;
        return -1;
    }();
    ClicFila(especies.List1, perro);
    renombrar(especies.Text1, U("CAN"));
    ClicFila(especies.List1, perro);
    for (int i = 0; i < especies.List2.ListCount(); ++i)
        if (especies.List2.List(i) == U("PODENCO")) ClicFila(especies.List2, i);
    ASSERT_EQ(especies.Text2.Text(), U("PODENCO"));
    renombrar(especies.Text2, U("PODENCO IBICENCO"));
    Pulsar(especies.Command3);

    ASSERT_TRUE(a.Visible());
    EXPECT_EQ(a.Combo1.Text(), U("CAN"));
    EXPECT_EQ(a.Text2.Text(), U("PODENCO IBICENCO"));
    QStringList lista;
    for (int i = 0; i < a.Combo1.ListCount(); ++i) lista.append(a.Combo1.List(i));
    EXPECT_TRUE(lista.contains(U("CAN")));
    EXPECT_FALSE(lista.contains(U("PERRO")));
    QStringList razas;
    for (int i = 0; i < a.List1.ListCount(); ++i) razas.append(a.List1.List(i));
    EXPECT_TRUE(razas.contains(U("PODENCO IBICENCO")));
    Escribir(a.Combo1, U("CAN"));
    Tabular(a.Combo1);
    Tabular(a.Text2);
    Pulsar(a.Command1);  // O.K.: nothing changed, nothing asked
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_FALSE(AnimalCargado());
    EXPECT_EQ(FilaAnimal(10)[U("especie")].toString(), U("CAN"));
    EXPECT_EQ(FilaAnimal(10)[U("Raza")].toString(), U("PODENCO IBICENCO"));
    EXPECT_EQ(Especies(U("PERRO")), 0);
}

// A file whose keys refuse the new breed: the warning gives the reason in the user's words
// (not the engine's), says nothing was changed, and the focus goes back to the breed.
TEST_F(EntradaTest, ABreedTheFileKeysRefuseIsToldInPlainWords) {
    Ejecutar(kQuelvar, U("CREATE UNIQUE INDEX UnBeagle ON Razas (Raza) WHERE Raza = 'BEAGLE'"));
    Ejecutar(kQuelvar, U("INSERT INTO Razas (especie, Raza) VALUES ('AVE', 'BEAGLE')"));
    Animals& a = NuevoAnimal(kAlonso);
    cuadros().Answer(forms::vbYes, U("'BEAGLE' de la especie 'PERRO' ?"));
    cuadros().Answer(forms::vbOK, U("No se ha podido dar de alta en el catálogo: ya hay en el "
                                    "catálogo otra entrada con ese nombre, quizá escrita con "
                                    "otras mayúsculas o minúsculas. No se ha modificado nada."));
    TeclearRaza(a, U("beagle"));
    EXPECT_FALSE(Ultimo().text.contains(U("UNIQUE"))) << Ultimo().text.toStdString();
    EXPECT_EQ(Ultimo().title, kTituloAviso);
    EXPECT_EQ(Razas(U("PERRO"), U("BEAGLE")), 0);
    EXPECT_TRUE(TieneFoco(a, a.Text2));
}

// Another copy renamed the species since the screen listed it: the breed is not written
// under a species that is no longer there, and the species list is read again.
TEST_F(EntradaTest, ABreedForASpeciesAnotherCopyRenamedAddsNothing) {
    Animals& a = NuevoAnimal(kAlonso);
    ASSERT_EQ(a.Combo1.Text(), U("PERRO"));
    for (const char* tabla : {"Especies", "Razas", "Vacunas", "ANIMALES", "Defectos"}) {
        Ejecutar(kQuelvar,
                 U("UPDATE %1 SET especie = 'CAN' WHERE especie = 'PERRO'").arg(U(tabla)));
    }
    cuadros().Answer(forms::vbYes, U("'BEAGLE' de la especie 'PERRO' ?"));
    cuadros().Answer(forms::vbOK, U("La especie 'PERRO' ya no está en el catálogo: puede que se "
                                    "haya borrado o cambiado de nombre desde otro puesto. No se "
                                    "ha grabado nada y las listas se han vuelto a leer."));
    TeclearRaza(a, U("beagle"));
    EXPECT_EQ(Ultimo().title, kTituloAviso);
    EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM Razas WHERE Raza = 'BEAGLE'")), 0);
    QStringList especies;
    for (int i = 0; i < a.Combo1.ListCount(); ++i) especies.append(a.Combo1.List(i));
    EXPECT_TRUE(especies.contains(U("CAN")));
    EXPECT_FALSE(especies.contains(U("PERRO")));
    EXPECT_TRUE(TieneFoco(a, a.Text2));
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
}

// ---------------------------------------------------------------------------------------
// What the boxes take

struct CasoTecla {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char* nombre;
    bool sexo;  // the sex box, else the neutered box
    const char* tecleado;
    // The box's text after the key. A refused key leaves the former letter, so "f" typed over "M"
    // still gives "M".
    const char* queda;
    const char* palabra;  // the sex word afterwards
    int pitidos;
};
class TeclaTest : public EntradaTest, public ::testing::WithParamInterface<CasoTecla> {};

TEST_P(TeclaTest, TheSexAndNeuteredBoxesTakeOnlyTheirLetters) {
    const CasoTecla& c = GetParam();
    Animals& a = AbrirAnimal(kAlonso, 0);  // a male, neutered
    forms::testing::ResetBeepCount();
    Teclear(c.sexo ? a.Text4 : a.Text8, U(c.tecleado));
    EXPECT_EQ((c.sexo ? a.Text4 : a.Text8).Text(), U(c.queda));
    EXPECT_EQ(a.Label2.Caption(), U(c.palabra));
    EXPECT_EQ(forms::testing::BeepCount(), c.pitidos);
}
INSTANTIATE_TEST_SUITE_P(
    Teclas, TeclaTest,
    ::testing::Values(CasoTecla{"HembraEnMinuscula", true, "h", "H", "Hembra", 0},
                      CasoTecla{"MachoEnMinuscula", true, "m", "M", "Macho", 0},
                      CasoTecla{"OtraLetra", true, "f", "M", "Macho", 1},
                      CasoTecla{"Cifra", true, "1", "M", "Macho", 1},
                      CasoTecla{"Retroceso", true, "\b", "M", "Macho", 1},
                      CasoTecla{"NoCastrado", false, "n", "N", "Macho", 0},
                      CasoTecla{"Castrado", false, "s", "S", "Macho", 0},
                      CasoTecla{"OtraLetraCastrado", false, "x", "S", "Macho", 1},
                      CasoTecla{"RetrocesoCastrado", false, "\b", "S", "Macho", 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EntradaTest, NameBoxesTurnLettersIntoCapitals) {
    Animals& a = NuevoAnimal(kAlonso);
    for (forms::TextBox* caja :
         {&a.Text1, &a.Text5, &a.Text6, &a.Text10, &a.Text11, &a.Text12, &a.Text13}) {
        Escribir(*caja, U("ñú-3 ç"));
        EXPECT_EQ(caja->Text(), U("ÑÚ-3 Ç"));
    }
    Escribir(a.Combo1, U("ñú-3"));
    EXPECT_EQ(a.Combo1.Text(), U("ÑÚ-3"));
    cuadros().Answer(forms::vbNo, U("especie 'ÑÚ-3'"));
    Escribir(a.Text2, U("ñú-3 ç"));
    EXPECT_EQ(a.Text2.Text(), U("ÑÚ-3 Ç"));
    cuadros().Answer(forms::vbNo, U("raza 'ÑÚ-3 Ç'"));
    // The dates take what is typed.
    Escribir(a.Text3, U("1/2/2020 a"));
    EXPECT_EQ(a.Text3.Text(), U("1/2/2020 a"));
}

// Pasted text and an input method's letters pass the same rules as typed keys.
TEST_F(EntradaTest, PastedAndComposedTextPassTheBoxesRules) {
    Animals& a = NuevoAnimal(kAlonso);
    auto pegar = [&](forms::Control& caja, const QString& texto) {
        caja.SetFocus();
        Procesar();
        QGuiApplication::clipboard()->setText(texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        Procesar();
    };
    pegar(a.Text1, U("peña"));
    EXPECT_EQ(a.Text1.Text(), U("PEÑA"));
    pegar(a.Text4, U("x"));
    EXPECT_EQ(a.Text4.Text(), U(""));
    pegar(a.Text4, U("h"));
    EXPECT_EQ(a.Text4.Text(), U("H"));
    EXPECT_EQ(a.Label2.Caption(), U("Hembra"));
    pegar(a.Text8, U("sí"));
    EXPECT_EQ(a.Text8.Text(), U("S"));
    Vaciar(a.Combo1);
    pegar(a.Combo1, U("hurón"));
    EXPECT_EQ(a.Combo1.Text(), U("HURÓN"));

    a.Text6.SetFocus();
    Procesar();
    QInputMethodEvent previo(QStringLiteral("´"), {});
    QApplication::sendEvent(QApplication::focusWidget(), &previo);
    QInputMethodEvent compuesto;
    compuesto.setCommitString(U("é"));
    QApplication::sendEvent(QApplication::focusWidget(), &compuesto);
    Procesar();
    EXPECT_EQ(a.Text6.Text(), U("É"));
}

}  // namespace
