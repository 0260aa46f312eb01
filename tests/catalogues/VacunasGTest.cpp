// The vaccines screen: the default species' vaccines at loading, a species' and a
// vaccine's choice, adding with "O. K." after the question, deleting from the pop-up
// menu, the caption trail and the way back.
#include "ProgramaCatalogos.h"
#include "catalogues/VacunasG.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "support/BloqueoEscritura.h"

#include <gtest/gtest.h>

namespace {

using catalogues::VacunasG;

// In the order the list shows them. The tests click by position and rely on it: PARVOVIRUS is row
// 1 and RABIA row 3.
const QStringList kVacunasPerro = {"LEISHMANIOSIS", "PARVOVIRUS", "POLIVALENTE", "RABIA",
                                   "TOS DE LAS PERRERAS"};
const QString kPolivalente = QStringLiteral(
    "Moquillo, hepatitis, parvovirosis, parainfluenza y leptospirosis. Primovacunación a las 8 "
    "semanas, recuerdo anual.");

class VacunasGTest : public testsupport::ProgramaCatalogos {
  protected:
    // The stored vaccines of a species as "name|description", sorted.
    QStringList Vacunas(const QString& especie) {
        // BINARY matches the species in its exact case, so a vaccine stored under 'perro' would
        // not count for 'PERRO'. COALESCE is needed because joining a Null with || makes the whole
        // text Null, and the row would lose its name too.
        QStringList filas = Columna(
            "SELECT Vacuna || '|' || COALESCE(descripcion, '<Null>') FROM Vacunas "
            "WHERE especie = ? COLLATE BINARY",
            {especie});
        filas.sort();
        return filas;
    }
    void Seleccionar(VacunasG& pantalla, const QString& especie) {
        // The species must be listed exactly as given: indexOf returns -1 for a text it does not
        // find.
        ClicFila(pantalla.List1, Filas(pantalla.List1).indexOf(especie));
    }
    const frame::RegistroSelecciones& Selecciones() { return frame::Modulo1().Selecciones; }
};

TEST_F(VacunasGTest, ToolbarOpensItOnTheDefaultSpecies) {
    VacunasG& pantalla = AbrirVacunas();
    EXPECT_TRUE(pantalla.Visible());
    EXPECT_EQ(Caption(), "Quelvar - Vacunas");
    EXPECT_EQ(Filas(pantalla.List1), (QStringList{"CONEJO", "GATO", "HURÓN", "PERRO"}));
    EXPECT_EQ(pantalla.List1.Text(), "PERRO");
    EXPECT_EQ(Filas(pantalla.List2), kVacunasPerro);
    EXPECT_EQ(pantalla.List2.ListIndex(), 0);
    EXPECT_EQ(pantalla.Text1.Text(), "LEISHMANIOSIS");
    EXPECT_EQ(pantalla.Text2.Text(),
              "A partir de los 6 meses, en perros con análisis negativo. Recuerdo anual.");
    EXPECT_TRUE(TieneFoco(pantalla, pantalla.Text1));
    EXPECT_EQ(Selecciones().EspecieVacunaElegida, "PERRO");
    EXPECT_EQ(Selecciones().NombreVacunaElegida, "LEISHMANIOSIS");
    EXPECT_EQ(pantalla.Label3.Caption(), "CLÍNICA EL PRADO");
    EXPECT_EQ(pantalla.Label1.Caption(), "Especie:");
    EXPECT_EQ(pantalla.Command1.Caption(), "O.K.");
    EXPECT_TRUE(pantalla.Label6.Caption().startsWith("Seleccione una especie"));
    // Each row keeps its vaccine's key.
    const int fila = Filas(pantalla.List2).indexOf("RABIA");
    // The key is looked up in the table instead of being compared with a number, so the check does
    // not depend on the ids that the supplied data happens to have.
    EXPECT_EQ(
        Columna("SELECT Vacuna FROM Vacunas WHERE IdVacuna = ?", {pantalla.List2.ItemData(fila)}),
        QStringList{"RABIA"});
}

TEST_F(VacunasGTest, TheHeaderShowsItsTextsWhole) {
    // A company name too long for the heading font is shown whole in a smaller one.
    frame::Modulo1().DatosGenerales.NombreCompania =
        QStringLiteral("CLÍNICA VETERINARIA SAN ANTÓN DE LA FLORIDA");
    VacunasG& pantalla = AbrirVacunas();
    for (forms::Label* etiqueta : {&pantalla.Label3, &pantalla.Label4, &pantalla.Label5}) {
        EXPECT_TRUE(CabeEntero(*etiqueta)) << etiqueta->Caption().toStdString();
    }
    // The fit has to come from the font: the size falls below 18 while the width stays at 6615, so
    // a label widened to hold the long name would fail here.
    EXPECT_LT(pantalla.Label3.FontSize(), 18);
    EXPECT_EQ(pantalla.Label3.Width(), 6615);
}

TEST_F(VacunasGTest, ADefaultSpeciesNotListedSelectsNothing) {
    // Compared exactly: the species is listed as "PERRO".
    frame::Modulo1().ValoresDefecto.EspecieDefecto = "perro";
    VacunasG& pantalla = AbrirVacunas();
    EXPECT_EQ(pantalla.List1.ListIndex(), -1);
    // The engine would find PERRO's vaccines for "perro" too, since it ignores letter case. The
    // empty list therefore shows that the vaccines follow the selected row, not the text of the
    // default.
    EXPECT_EQ(pantalla.List2.ListCount(), 0);
    EXPECT_EQ(pantalla.Text1.Text(), "");
    EXPECT_EQ(pantalla.Text2.Text(), "");
}

TEST_F(VacunasGTest, ChoosingASpeciesAndAVaccine) {
    // One row serves two checks: its lower-case species must still be found under GATO, and its
    // Null description must show as an empty box. By name it falls between RABIA and TRIVALENTE
    // FELINA, which makes it row 2.
    Ejecutar("Quelvar.mdb",
             "INSERT INTO Vacunas (Vacuna, especie, descripcion) VALUES ('SIN TEXTO', 'gato', "
             "NULL)");
    VacunasG& pantalla = AbrirVacunas();
    Seleccionar(pantalla, "GATO");
    // The engine finds the species in any letter case.
    EXPECT_EQ(Filas(pantalla.List2),
              (QStringList{"LEUCEMIA FELINA", "RABIA", "SIN TEXTO", "TRIVALENTE FELINA"}));
    EXPECT_EQ(Selecciones().EspecieVacunaElegida, "GATO");
    ClicFila(pantalla.List2, 2);
    EXPECT_EQ(pantalla.Text1.Text(), "SIN TEXTO");
    EXPECT_EQ(pantalla.Text2.Text(), "");  // a Null description
    EXPECT_EQ(Selecciones().DescripcionVacunaElegida, "");
    EXPECT_TRUE(TieneFoco(pantalla, pantalla.Text1));

    // The rows go while the screen is open, and the list is read again when the species is chosen.
    // Text1 still holds "SIN TEXTO" at this point, so finding it empty shows that a species
    // without vaccines clears the previous choice.
    Ejecutar("Quelvar.mdb", "DELETE FROM Vacunas WHERE especie = 'HURÓN'");
    Seleccionar(pantalla, "HURÓN");
    EXPECT_EQ(pantalla.List2.ListCount(), 0);
    EXPECT_EQ(pantalla.Text1.Text(), "");
    EXPECT_EQ(pantalla.Text2.Text(), "");
    EXPECT_EQ(Selecciones().EspecieVacunaElegida, "HURÓN");
}

// One addition typed into the screen and what it must leave in the table. The name becomes part of
// the test's name, so it has to be unique and made of letters and digits. The stored row is not
// looked at when the answer is No.
struct CasoAltaVacuna {
    const char* nombre;
    QString tecleado;
    QString descripcion;  // typed into the emptied description box
    int respuesta;
    QString guardada;  // "name|description" stored after Yes
};

// gtest finds this by argument lookup and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const CasoAltaVacuna& caso, std::ostream* os) { *os << caso.nombre; }

class VacunasGAltaTest : public VacunasGTest,
                         public ::testing::WithParamInterface<CasoAltaVacuna> {};

TEST_P(VacunasGAltaTest, AddedAfterYesAndListedUnselected) {
    const CasoAltaVacuna& caso = GetParam();
    // Stored in mixed case so that typing "giardia", which the box turns into "GIARDIA", gives a
    // name differing from a listed one in letter case alone. That must count as a new vaccine.
    Ejecutar("Quelvar.mdb",
             "INSERT INTO Vacunas (Vacuna, especie, descripcion) VALUES ('Giardia', 'PERRO', '-')");
    VacunasG& pantalla = AbrirVacunas();
    // The added Giardia sorts first and moves the others down one: Giardia 0, LEISHMANIOSIS 1,
    // PARVOVIRUS 2.
    ClicFila(pantalla.List2, 2);  // PARVOVIRUS
    const QStringList antes = Vacunas("PERRO");
    Escribir(pantalla.Text1, caso.tecleado);
    Vaciar(pantalla.Text2);
    Teclear(pantalla.Text2, caso.descripcion);
    // Read back from the box because it changes what is typed: "moquillo" becomes "MOQUILLO". The
    // question, the list and the table are all checked against this form.
    const QString nombre = pantalla.Text1.Text();
    // The answer is queued before the button is pressed, because the question comes up and is
    // answered while Pulsar is still running.
    cuadros().Answer(caso.respuesta);
    Pulsar(pantalla.Command1);

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].text,
              "¿Desea dar de alta la vacuna '" + nombre + "' de la especie 'PERRO' ?");
    EXPECT_EQ(cuadros().Shown()[0].style, 36);
    const bool si = caso.respuesta == forms::vbYes;
    // Built from the rows read before the addition, so the comparison covers the whole species.
    // After No nothing may differ, and after Yes exactly one row may be new, with the others
    // untouched.
    QStringList esperadas = antes;
    if (si) {
        esperadas.append(caso.guardada);
        esperadas.sort();
    }
    EXPECT_EQ(Vacunas("PERRO"), esperadas);
    // The comparison is exact, so in the case of "giardia" the listed "Giardia" does not pass for
    // the new "GIARDIA".
    EXPECT_EQ(Filas(pantalla.List2).contains(nombre), si);
    // The selection and the boxes stay as they were.
    EXPECT_EQ(pantalla.List2.Text(), "PARVOVIRUS");
    EXPECT_EQ(Selecciones().NombreVacunaElegida, "PARVOVIRUS");
    EXPECT_EQ(pantalla.Text1.Text(), nombre);
    if (si) {
        // The new row may land above the selected one, as MOQUILLO does before PARVOVIRUS, so it
        // is found by its name and not by a fixed position. Its key must lead to the record just
        // added.
        const int fila = Filas(pantalla.List2).indexOf(nombre);
        EXPECT_EQ(Columna("SELECT Vacuna FROM Vacunas WHERE IdVacuna = ?",
                          {pantalla.List2.ItemData(fila)}),
                  QStringList{nombre});
        // Enter in the name box, which holds the new name, opens no dialog.
        Tecla(pantalla.Text1, Qt::Key_Return);
        EXPECT_EQ(Dialogos(), 0);
    }
}

// The expected rows show what is changed on the way to the table: the name goes to capitals, a
// line break typed as \n is stored as \r\n, and an empty description is stored as "-". MOQUILLO is
// already supplied for the ferret, so the first case also shows that a name is refused only within
// its own species.
INSTANTIATE_TEST_SUITE_P(
    Casos, VacunasGAltaTest,
    ::testing::Values(
        CasoAltaVacuna{"Si", "moquillo", "Primera dosis.\nRecuerdo.", forms::vbYes,
                       "MOQUILLO|Primera dosis.\r\nRecuerdo."},
        CasoAltaVacuna{"SinDescripcionGuardaGuion", "ñ-2 ü", "", forms::vbYes, "Ñ-2 Ü|-"},
        CasoAltaVacuna{"SoloDifiereEnMayusculas", "giardia", "otra", forms::vbYes, "GIARDIA|otra"},
        CasoAltaVacuna{"DeOtraEspecie", "mixomatosis", "x", forms::vbYes, "MIXOMATOSIS|x"},
        CasoAltaVacuna{"No", "moquillo", "x", forms::vbNo, ""}),
    [](const ::testing::TestParamInfo<CasoAltaVacuna>& info) { return info.param.nombre; });

TEST_F(VacunasGTest, TheFocusStaysWhereTheUserPutsIt) {
    // Only the screen's coming up puts the focus in the name box: moving to the description
    // (which repaints the screen around the boxes) leaves it there to type in.
    VacunasG& pantalla = AbrirVacunas();
    Escribir(pantalla.Text1, "giardia");
    Tecla(pantalla.Text1, Qt::Key_Tab);
    EXPECT_TRUE(TieneFoco(pantalla, pantalla.Text2));
    Vaciar(pantalla.Text2);
    // The keys go to whatever control has the focus, not to a named box. Had the focus jumped back
    // to the name box, this text would end up there and both box checks below would fail.
    TeclearAlFoco("Dos dosis");
    Pulsar(pantalla.Text2);
    TeclearAlFoco(".");
    EXPECT_EQ(pantalla.Text1.Text(), "GIARDIA");
    EXPECT_EQ(pantalla.Text2.Text(), "Dos dosis.");
    cuadros().Answer(forms::vbYes);
    Pulsar(pantalla.Command1);
    // filter keeps the rows containing the text, so the comparison also fails if GIARDIA was
    // stored twice.
    EXPECT_EQ(Vacunas("PERRO").filter("GIARDIA"), QStringList{"GIARDIA|Dos dosis."});

    // Shown again from the toolbar, it comes up with the focus in the name box.
    PulsarBarra("E");
    // The species screen hid this one without unloading it, so the second "V" shows the same form
    // and the reference is still good.
    PulsarBarra("V");
    EXPECT_TRUE(TieneFoco(pantalla, pantalla.Text1));
}

// Clicked from the description box, quickly or slowly, each button acts on its first click:
// the focus the press moves repaints the screen, which is no paint that takes the focus back.
struct CasoClic {
    const char* nombre;
    bool deGolpe;
};

class VacunasGClicTest : public VacunasGTest, public ::testing::WithParamInterface<CasoClic> {
  protected:
    void Clic(forms::Control& boton) {
        if (GetParam().deGolpe)
            PulsarDeGolpe(boton);
        else
            Pulsar(boton);
    }
};

TEST_P(VacunasGClicTest, EachButtonActsOnTheFirstClickFromTheDescription) {
    VacunasG& pantalla = AbrirVacunas();
    Escribir(pantalla.Text1, "giardia");
    Escribir(pantalla.Text2, "Dos dosis");
    ASSERT_TRUE(TieneFoco(pantalla, pantalla.Text2));
    cuadros().Answer(forms::vbYes, QStringLiteral("GIARDIA"));
    Clic(pantalla.Command1);
    EXPECT_EQ(Vacunas("PERRO").filter("GIARDIA"), QStringList{"GIARDIA|Dos dosis"});

    Escribir(pantalla.Text2, "otra");
    ASSERT_TRUE(TieneFoco(pantalla, pantalla.Text2));
    Clic(pantalla.Command2);
    EXPECT_FALSE(forms::IsLoaded<VacunasG>());
}

INSTANTIATE_TEST_SUITE_P(Velocidades, VacunasGClicTest,
                         ::testing::Values(CasoClic{"DeGolpe", true}, CasoClic{"Despacio", false}),
                         [](const ::testing::TestParamInfo<CasoClic>& info) {
                             return info.param.nombre;
                         });

TEST_F(VacunasGTest, OKDoesNothingForAnEmptyOrListedName) {
    VacunasG& pantalla = AbrirVacunas();
    const QStringList antes = Vacunas("PERRO");
    Vaciar(pantalla.Text1);
    Pulsar(pantalla.Command1);
    // The box turns this into "RABIA", which is listed for PERRO. No answer is queued for either
    // press, as neither may bring up a dialog.
    Escribir(pantalla.Text1, "rabia");
    Pulsar(pantalla.Command1);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(Vacunas("PERRO"), antes);
}

TEST_F(VacunasGTest, NoVaccineIsAddedWithoutASpecies) {
    // No species has this name, so nothing is selected at loading and the vaccine would have no
    // species to belong to.
    frame::Modulo1().ValoresDefecto.EspecieDefecto = "NINGUNA";
    VacunasG& pantalla = AbrirVacunas();
    ASSERT_EQ(pantalla.List1.ListIndex(), -1);
    Escribir(pantalla.Text1, "MOQUILLO");
    cuadros().Answer(forms::vbOK, "Seleccione primero la especie de la vacuna.");
    Pulsar(pantalla.Command1);
    // Counted over the whole table, whatever the species, so a row added with an empty or a wrong
    // species would raise the count to 2.
    EXPECT_EQ(Columna("SELECT COUNT(*) FROM Vacunas WHERE Vacuna = 'MOQUILLO'"),
              QStringList{"1"});  // the ferret's, supplied
}

TEST_F(VacunasGTest, ANameTooLongIsRefusedBeforeTheQuestion) {
    VacunasG& pantalla = AbrirVacunas();
    const QStringList antes = Vacunas("PERRO");
    Escribir(pantalla.Text1, QString(51, QLatin1Char('V')));
    cuadros().Answer(forms::vbOK,
                     "El campo «Vacuna» admite como máximo 50 caracteres. No se ha grabado nada.");
    Pulsar(pantalla.Command1);
    EXPECT_EQ(Vacunas("PERRO"), antes);
    EXPECT_EQ(Filas(pantalla.List2), kVacunasPerro);
}

// The delete acts on the selected row, whatever row the pointer is over, and then selects
// the row before it (or the new first row).
TEST_F(VacunasGTest, DeletingFromThePopUpMenu) {
    // A vaccination already given under this name. It must outlive the vaccine, which is checked
    // after the deletion.
    Ejecutar("Quelvar.mdb", "INSERT INTO Vacunaciones (IdAnimal, Vacuna) VALUES (1, 'PARVOVIRUS')");
    VacunasG& pantalla = AbrirVacunas();
    ClicFila(pantalla.List2, 1);  // PARVOVIRUS

    cuadros().ChoosePopup(0).Answer(forms::vbNo);
    // The pointer is over row 3, RABIA, while row 1 is selected. The question must name
    // PARVOVIRUS, the selected one.
    ClicDerecho(pantalla.List2, 3);
    ASSERT_EQ(cuadros().Popups().size(), 1u);
    EXPECT_EQ(cuadros().Popups()[0].items, QStringList{"¿Eliminar?"});
    EXPECT_EQ(cuadros().Shown().at(0).text,
              "¿Desea borrar la vacuna 'PARVOVIRUS' de la especie 'PERRO' ?");
    EXPECT_EQ(Filas(pantalla.List2), kVacunasPerro);

    cuadros().ChoosePopup(0).Answer(forms::vbYes);
    ClicDerecho(pantalla.List2, 3);
    EXPECT_FALSE(Vacunas("PERRO").join(',').contains("PARVOVIRUS"));
    EXPECT_FALSE(Filas(pantalla.List2).contains("PARVOVIRUS"));
    // Row 1 was deleted, so the selection moves to row 0 and the boxes follow it to LEISHMANIOSIS.
    EXPECT_EQ(pantalla.List2.ListIndex(), 0);
    EXPECT_EQ(pantalla.Text1.Text(), "LEISHMANIOSIS");
    EXPECT_EQ(Columna("SELECT Vacuna FROM Vacunaciones"), QStringList{"PARVOVIRUS"});

    cuadros().ChoosePopup(0).Answer(forms::vbYes);
    ClicDerecho(pantalla.List2, 0);  // row 0 selected: the new row 0 follows
    EXPECT_EQ(pantalla.List2.ListIndex(), 0);
    EXPECT_EQ(pantalla.Text1.Text(), "POLIVALENTE");
    EXPECT_EQ(pantalla.Text2.Text(), kPolivalente);
    EXPECT_EQ(Selecciones().NombreVacunaElegida, "POLIVALENTE");
}

TEST_F(VacunasGTest, DeletingTheOnlyVaccineEmptiesTheBoxes) {
    VacunasG& pantalla = AbrirVacunas();
    Seleccionar(pantalla, "HURÓN");
    ClicFila(pantalla.List2, 0);
    // Two vaccines are supplied for this species, so row 0 is deleted twice to empty the list. The
    // count is asserted first because the rest of the test depends on it.
    ASSERT_EQ(pantalla.List2.ListCount(), 2);
    cuadros().ChoosePopup(0).Answer(forms::vbYes);
    ClicDerecho(pantalla.List2, 0);
    cuadros().ChoosePopup(0).Answer(forms::vbYes);
    ClicDerecho(pantalla.List2, 0);
    EXPECT_EQ(pantalla.List2.ListCount(), 0);
    EXPECT_EQ(pantalla.Text1.Text(), "");
    EXPECT_EQ(pantalla.Text2.Text(), "");
    EXPECT_TRUE(Vacunas("HURÓN").isEmpty());
    // An empty list shows no menu.
    ClicDerecho(pantalla.List2, 0);
    // The two menus are those of the deletions. A menu on the empty list would make three.
    EXPECT_EQ(cuadros().Popups().size(), 2u);
}

TEST_F(VacunasGTest, AVaccineGoneMeanwhileIsNotDeletedAndSaysSo) {
    VacunasG& pantalla = AbrirVacunas();
    Ejecutar("Quelvar.mdb", "DELETE FROM Vacunas WHERE Vacuna = 'LEISHMANIOSIS'");
    cuadros()
        .ChoosePopup(0)
        .Answer(forms::vbYes)
        .Answer(forms::vbOK, "No se ha encontrado la vacuna 'LEISHMANIOSIS'");
    ClicDerecho(pantalla.List2, 0);
    // The list is read again: it shows what the file holds now, and nothing else went.
    EXPECT_EQ(Filas(pantalla.List2),
              (QStringList{"PARVOVIRUS", "POLIVALENTE", "RABIA", "TOS DE LAS PERRERAS"}));
    EXPECT_EQ(pantalla.List1.Text(), "PERRO");
    EXPECT_EQ(Vacunas("PERRO").size(), 4);
}

TEST_F(VacunasGTest, ClosingAndOpeningAgainKeepsOneSegment) {
    VacunasG& pantalla = AbrirVacunas();
    AbrirEspecies();  // hides it; its segment stays
    EXPECT_FALSE(pantalla.Visible());
    EXPECT_EQ(Caption(), "Quelvar - Vacunas - Especies y Razas");
    PulsarBarra("V");  // shown again without loading
    EXPECT_TRUE(pantalla.Visible());
    EXPECT_EQ(Caption(), "Quelvar - Vacunas - Especies y Razas");
    // Closing takes out the screen's own segment, here from the middle of the trail, and leaves
    // the one after it. Opening it again then adds the segment at the end.
    Pulsar(pantalla.Command2);
    EXPECT_FALSE(forms::IsLoaded<VacunasG>());
    EXPECT_EQ(Caption(), "Quelvar - Especies y Razas");
    AbrirVacunas();
    EXPECT_EQ(Caption(), "Quelvar - Especies y Razas - Vacunas");
    // The first reference belongs to the form unloaded above, so the newly loaded one is fetched
    // from the registry.
    Pulsar(forms::Get<VacunasG>().Command2);
    EXPECT_EQ(Caption(), "Quelvar - Especies y Razas");
}

TEST_F(VacunasGTest, ClosingBringsBackThePicker) {
    VacunasG& pantalla = AbrirVacunas();
    EXPECT_FALSE(Picker().Visible());
    Pulsar(pantalla.Command2);
    EXPECT_TRUE(Picker().Visible());
    EXPECT_EQ(Caption(), "Quelvar");
}

}  // namespace

namespace {

// While the catalogue is off the screen keeps its own captions, its instruction labels
// take the built-in texts and its caption segment is the built-in title.
class VacunasGSinCatalogoTest : public VacunasGTest {
  protected:
    void Sembrar() override {
        Ejecutar("Idioma.mdb", "DROP TABLE \"Español\"");
        cuadros().Answer(forms::vbOK, "El idioma solocitado no está presente");
    }
};

TEST_F(VacunasGSinCatalogoTest, KeepsItsOwnTexts) {
    ASSERT_FALSE(frame::IdiomaCargado());
    const QString antes = Caption();
    VacunasG& pantalla = AbrirVacunas();
    EXPECT_EQ(Caption(), antes + " - Vacunas");
    EXPECT_EQ(pantalla.Label1.Caption(), "Especies");
    EXPECT_EQ(pantalla.Command1.Caption(), "O. K.");
    EXPECT_EQ(pantalla.Command2.Caption(), "Cancelar");
    EXPECT_TRUE(pantalla.Label8.Caption().startsWith("Para modificar una vacuna"));
    Pulsar(pantalla.Command2);
    EXPECT_EQ(Caption(), antes);
}

// Under another language the catalogue's texts are shown.
class VacunasGOtroIdiomaTest : public VacunasGTest {
  protected:
    void Sembrar() override { Ejecutar("Quelvar.mdb", "UPDATE REGISTRO SET Idioma = 'English'"); }
};

TEST_F(VacunasGOtroIdiomaTest, TakesTheCurrentLanguagesTexts) {
    VacunasG& pantalla = AbrirVacunas();
    EXPECT_TRUE(Caption().endsWith(" - Vaccines"));
    EXPECT_EQ(pantalla.Label1.Caption(), "Species:");
    ClicFila(pantalla.List2, 0);
    cuadros().ChoosePopup(0).Answer(forms::vbNo, "of the species 'PERRO'");
    ClicDerecho(pantalla.List2, 0);
    Pulsar(pantalla.Command2);
    EXPECT_FALSE(Caption().contains("Vaccines"));
}

// Another workstation holds the file while the vaccine is added, for writing or, in the
// middle of its commit, for reading too: the warning says so in the user's words under the
// errors title, and nothing is added.
class VacunasGBloqueoTest : public VacunasGTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VacunasGBloqueoTest, AnAddTheFileRefusesIsToldInPlainWords) {
    VacunasG& pantalla = AbrirVacunas();
    const QStringList antes = Vacunas("PERRO");
    Escribir(pantalla.Text1, "GIARDIA");
    // Kept out of the file, the screen cannot even read it: it says so before any question.
    const bool exclusivo = GetParam();
    if (!exclusivo) cuadros().Answer(forms::vbYes, "GIARDIA");
    cuadros().Answer(forms::vbOK,
                     "No se ha podido grabar el cambio: el archivo de datos está bloqueado por "
                     "otro equipo o programa: espere un momento y vuelva a intentarlo. No se ha "
                     "modificado nada.");
    {
        testsupport::BloqueoEscritura otro(workdir().FilePath("Quelvar.mdb"), exclusivo);
        Pulsar(pantalla.Command1);
    }
    ASSERT_EQ(cuadros().Shown().size(), exclusivo ? 1u : 2u);
    EXPECT_EQ(cuadros().Shown().back().title, "Quelvar - Errores");
    EXPECT_EQ(Vacunas("PERRO"), antes);
    EXPECT_FALSE(Filas(pantalla.List2).contains("GIARDIA"));
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Bloqueos, VacunasGBloqueoTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exclusivo" : "Escritura"; });

}  // namespace
