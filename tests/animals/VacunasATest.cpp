/*
 * Checks an animal's vaccinations screen: the list it builds from the Vacunaciones table, the
 * vaccines it offers for the species, and the adding and deleting of rows. The fixture seeds the
 * table and the date order, and its helpers open the screen from the animal screen and work the
 * list's pop-up menu. Answers and menu choices are queued before the click that needs them, since
 * the boxes open during that click. The tests then compare the list with rows counted or read
 * straight from the table.
 */
#include "animals/VacunasA.h"

#include "animals/Animals.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Modulo1.h"
#include "support/BloqueoEscritura.h"
#include "support/ProgramaAnimales.h"
#include "support/Utf8.h"

#include <QAbstractItemView>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using animals::Animals;
using animals::VacunasA;
using testsupport::kQuelvar;
using testsupport::kTituloAviso;
using testsupport::kTituloPregunta;

using testsupport::U;

const QString kHoy0 = QDate::currentDate().toString(U("dd-MM-yyyy"));

// TOBY's three vaccinations, in the order they were given; MISI has none.
class VacunasATest : public testsupport::ProgramaAnimales {
  protected:
    // The base seeding comes first because these statements add to its tables and animals. Row 4
    // belongs to animal 12, so it must stay out of the counts for animal 10. A derived fixture
    // that wants the other date order sets tipoFecha before calling this, as the last statement
    // writes it to the file.
    void Sembrar() override {
        ProgramaAnimales::Sembrar();
        Ejecutar(kQuelvar,
                 U("INSERT INTO Vacunaciones (IdVacunacion, IdAnimal, Vacuna, FechaVacunacion, "
                   "Notificar) VALUES (1, 10, 'RABIA', '2020-03-07', 1), (2, 10, 'POLIVALENTE', "
                   "'2021-01-02', 0), (3, 10, 'LEISHMANIOSIS', '2022-11-30', NULL), "
                   "(4, 12, 'RABIA', '2022-01-01', 1)"));
        Ejecutar(kQuelvar, U("UPDATE Defectos SET tipofecha = %1").arg(tipoFecha));
    }

    // Row 0 of the client's list is animal 10 (TOBY), with three vaccinations; row 1 is animal 11,
    // with none unless a test adds some.
    VacunasA& AbrirVacunas(int fila) {
        Animals& a = AbrirAnimal(kAlonso, fila);
        Pulsar(a.Command4);
        return Pantalla();
    }
    VacunasA& Pantalla() {
        auto* v = forms::IfLoaded<VacunasA>();
        if (!v) throw std::runtime_error("the vaccinations screen is not loaded");
        return *v;
    }
    int Vacunaciones(int animal) {
        return Contar(U("SELECT COUNT(*) FROM Vacunaciones WHERE IdAnimal = %1").arg(animal));
    }
    // A right-button click on a row of the list.
    void ClicDerecho(forms::ListBox& lista, int fila) {
        auto* vista = qobject_cast<QAbstractItemView*>(lista.Widget());
        const QModelIndex indice = vista->model()->index(fila, 0);
        // visualRect gives viewport coordinates, which is why the click goes to the viewport. A
        // row that does not exist has no rectangle, so a fixed point is used and an empty list can
        // still be clicked.
        const QPoint punto = indice.isValid() ? vista->visualRect(indice).center() : QPoint(10, 10);
        QTest::mouseClick(vista->viewport(), Qt::RightButton, Qt::NoModifier, punto);
        Procesar();
    }
    // The pop-up's "¿Eliminar?" on the selected row, answered.
    void Eliminar(VacunasA& v, int fila, int respuesta, const QString& pregunta = {}) {
        // Both replies are queued before the click, the menu choice and then the answer to its
        // question. fila is where the pointer lands; it does not select the row, so callers select
        // another one first with ClicFila when they need to.
        cuadros().ChoosePopup(0);
        cuadros().Answer(respuesta, pregunta);
        ClicDerecho(v.List1, fila);
    }

    // 0 shows days as dd-MM-yyyy, 1 as MM-dd-yyyy.
    int tipoFecha = 0;
};

TEST_F(VacunasATest, ListsTheAnimalsVaccinationsAndTheVaccinesOfItsSpecies) {
    VacunasA& v = AbrirVacunas(0);
    EXPECT_EQ(Caption(), U("Quelvar - Animal - Vacunas"));
    EXPECT_FALSE(Animal().Visible());
    EXPECT_TRUE(forms::IsLoaded<Animals>());
    EXPECT_EQ(v.Label2.Caption(), U("TOBY"));
    EXPECT_EQ(v.Label4.Caption(), U("PERRO"));
    EXPECT_EQ(v.Label6.Caption(), U("10"));
    EXPECT_EQ(v.Label9.Caption(),
              QLocale::system().toString(QDate::currentDate(), U("dd MMMM yyyy")));
    ASSERT_EQ(v.List1.ListCount(), 3);
    EXPECT_EQ(v.List1.List(0), U("07-03-2020\tSí\tRABIA"));
    EXPECT_EQ(v.List1.List(1), U("02-01-2021\tNo\tPOLIVALENTE"));
    // An empty mark reads as not notified.
    EXPECT_EQ(v.List1.List(2), U("30-11-2022\tNo\tLEISHMANIOSIS"));
    // ItemData carries the row's IdVacunacion: list row 1 is vaccination 2. The tests on new and
    // deleted rows use it to find the record in the file.
    EXPECT_EQ(v.List1.ItemData(1), 2);
    EXPECT_EQ(v.List1.ListIndex(), 0);
    EXPECT_EQ(v.Combo1.ListCount(), 5);
    EXPECT_EQ(v.Combo1.Text(), U("LEISHMANIOSIS"));
    EXPECT_EQ(v.Check1.Value(), 1);
    // Centred both ways, without the lift of the other screens.
    const auto& m = frame::Modulo1().MedidasPantalla;
    EXPECT_EQ(v.Top(), static_cast<int>((m.AltoPantalla - v.Height()) / 2));
}

// Each stored day as the list shows it, day first and month first: early and late years
// with their four digits, and what is no day shown as no day.
struct CasoDia {
    const char* nombre;
    int tipoFecha;
    const char* guardada;  // NULL for a Null day
    const char* mostrada;
};

void PrintTo(const CasoDia& caso, std::ostream* os) { *os << caso.nombre; }

class DiaVacunacionTest : public VacunasATest, public ::testing::WithParamInterface<CasoDia> {
  protected:
    // The date order must be set before the inherited seeding writes it. The extra row goes to
    // animal 11, so it is the single one in that animal's list.
    void Sembrar() override {
        tipoFecha = GetParam().tipoFecha;
        VacunasATest::Sembrar();
        // A null guardada becomes the bare word NULL; any other value is put in quotes, as in
        // '2021-01-02'.
        Ejecutar(kQuelvar,
                 U("INSERT INTO Vacunaciones (IdAnimal, Vacuna, FechaVacunacion, Notificar) "
                   "VALUES (11, 'RABIA', %1, 1)")
                     .arg(GetParam().guardada ? U("'%1'").arg(U(GetParam().guardada)) : U("NULL")));
    }
};

TEST_P(DiaVacunacionTest, ShowsTheStoredDay) {
    VacunasA& v = AbrirVacunas(1);
    ASSERT_EQ(v.List1.ListCount(), 1);
    // What is no day leaves its column empty but keeps the row: "ayer" gives a line that starts
    // with the tab before "Sí".
    EXPECT_EQ(v.List1.List(0), U(GetParam().mostrada) + U("\tSí\tRABIA"));
}

// The same stored 2021-01-02 reads 02-01-2021 with order 0 and 01-02-2021 with order 1. A time
// after the day is left out: "2019-07-05 10:30:00" gives 05-07-2019.
INSTANTIATE_TEST_SUITE_P(
    Dias, DiaVacunacionTest,
    ::testing::Values(CasoDia{"DiaPrimero", 0, "2021-01-02", "02-01-2021"},
                      CasoDia{"MesPrimero", 1, "2021-01-02", "01-02-2021"},
                      CasoDia{"Bisiesto", 0, "2000-02-29", "29-02-2000"},
                      CasoDia{"AnioAntiguo", 0, "0999-12-31", "31-12-0999"},
                      CasoDia{"AnioLejano", 1, "9999-11-30", "11-30-9999"},
                      CasoDia{"ConHora", 0, "2019-07-05 10:30:00", "05-07-2019"},
                      CasoDia{"NoEsDia", 0, "ayer", ""}, CasoDia{"Nula", 1, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VacunasATest, AnOlderFileWithoutTheAnimalIndexListsTheSameRows) {
    Ejecutar(kQuelvar, U("DROP INDEX \"Vacunaciones.IdAnimal\""));
    VacunasA& v = AbrirVacunas(0);
    ASSERT_EQ(v.List1.ListCount(), 3);
    EXPECT_EQ(v.List1.List(2), U("30-11-2022\tNo\tLEISHMANIOSIS"));
}

TEST_F(VacunasATest, AScreenThatCannotLoadLeavesTheAnimalScreenInFront) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    // Dropped after the animal screen has opened, so the failure falls on the loading of the
    // vaccinations. That screen must leave nothing behind: it is not loaded, the animal is still
    // visible, and the caption has no "Vacunas".
    Ejecutar(kQuelvar, U("DROP TABLE Vacunaciones"));
    cuadros().Answer(forms::vbOK, U("Vacunaciones"));
    Pulsar(a.Command4);
    EXPECT_FALSE(forms::IsLoaded<VacunasA>());
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
}

TEST_F(VacunasATest, AnAnimalWithoutVaccinationsListsNothingAndShowsNoMenu) {
    VacunasA& v = AbrirVacunas(1);
    EXPECT_EQ(v.List1.ListCount(), 0);
    EXPECT_EQ(v.List1.ListIndex(), -1);
    EXPECT_EQ(v.Combo1.ListCount(), 3);
    // Row 0 does not exist, so the click lands on the fixed point; with nothing to delete no menu
    // may open.
    ClicDerecho(v.List1, 0);
    EXPECT_TRUE(cuadros().Popups().empty());
}

TEST_F(VacunasATest, ASpeciesWithoutVaccinesOffersNothingAndAnEmptyBoxIsRefused) {
    Ejecutar(kQuelvar, U("UPDATE ANIMALES SET especie = 'AVE' WHERE Codigo = 11"));
    VacunasA& v = AbrirVacunas(1);
    EXPECT_EQ(v.Combo1.ListCount(), 0);
    EXPECT_EQ(v.Combo1.Text(), U(""));
    // A species without vaccines leaves the box empty. The press then warns and stops before the
    // question, as the single box shown proves, and no row is written.
    cuadros().Answer(forms::vbOK, U("Debe indicar la vacuna que desea aplicar."));
    Pulsar(v.Command1);
    EXPECT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown().back().title, kTituloAviso);
    EXPECT_EQ(v.List1.ListCount(), 0);
    EXPECT_EQ(Vacunaciones(11), 0);
}

struct CasoAplicar {
    const char* nombre;
    bool notificar;
    const char* vacuna;  // typed into the box; "" keeps the first offered
    int respuesta;
};
class AplicarTest : public VacunasATest, public ::testing::WithParamInterface<CasoAplicar> {};

TEST_P(AplicarTest, RecordsTodaysVaccinationAfterYesAndListsItLast) {
    const CasoAplicar& c = GetParam();
    VacunasA& v = AbrirVacunas(0);
    if (!c.notificar) Pulsar(v.Check1);
    if (*c.vacuna) Escribir(v.Combo1, U(c.vacuna));
    const QString vacuna = *c.vacuna ? U(c.vacuna) : U("LEISHMANIOSIS");
    cuadros().Answer(c.respuesta,
                     U("¿Desea aplicar la vacuna '") + vacuna + U("' al animal 'TOBY' ?"));
    Pulsar(v.Command1);
    EXPECT_EQ(cuadros().Shown().back().title, kTituloPregunta);
    EXPECT_EQ(cuadros().Shown().back().style, 36);
    if (c.respuesta != forms::vbYes) {
        EXPECT_EQ(v.List1.ListCount(), 3);
        EXPECT_EQ(Vacunaciones(10), 3);
        return;
    }
    ASSERT_EQ(v.List1.ListCount(), 4);
    EXPECT_EQ(v.List1.ListIndex(), 3);
    EXPECT_EQ(v.List1.List(3),
              kHoy0 + U("\t") + (c.notificar ? U("Sí") : U("No")) + U("\t") + vacuna);
    // The new row's id comes from the list, so the reads below also prove that the list points at
    // the record just written.
    const int id = v.List1.ItemData(3);
    EXPECT_EQ(Leer(kQuelvar, U("SELECT Vacuna FROM Vacunaciones WHERE IdVacunacion = ?"), {id}),
              QVariant(vacuna));
    EXPECT_EQ(Leer(kQuelvar, U("SELECT IdAnimal FROM Vacunaciones WHERE IdVacunacion = ?"), {id}),
              QVariant(10));
    EXPECT_EQ(
        Leer(kQuelvar, U("SELECT FechaVacunacion FROM Vacunaciones WHERE IdVacunacion = ?"), {id}),
        QVariant(QDate::currentDate()));
    EXPECT_EQ(Leer(kQuelvar, U("SELECT Notificar FROM Vacunaciones WHERE IdVacunacion = ?"), {id}),
              QVariant(c.notificar));
}
INSTANTIATE_TEST_SUITE_P(
    Casos, AplicarTest,
    ::testing::Values(CasoAplicar{"Notificada", true, "", forms::vbYes},
                      CasoAplicar{"SinNotificar", false, "", forms::vbYes},
                      // Typed, it is recorded as typed: no capitals, no catalogue look-up.
                      CasoAplicar{"Tecleada", true, "Rabia lote 7", forms::vbYes},
                      CasoAplicar{"No", true, "", forms::vbNo}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A vaccine name whose last mark would turn the rest of the question round is isolated in
// it, as is the animal's name; it is recorded as typed.
TEST_F(VacunasATest, TheQuestionIsolatesTheTypedVaccineAndTheAnimal) {
    VacunasA& v = AbrirVacunas(0);
    // U+202E turns the text after it right to left until something ends it.
    const QString vacuna = U("RABIA") + QChar(0x202E);
    Escribir(v.Combo1, vacuna);
    cuadros().Answer(forms::vbYes, U("¿Desea aplicar la vacuna '") + vacuna + U("' al animal"));
    Pulsar(v.Command1);
    ASSERT_EQ(cuadros().ShownWithMarks().size(), 1u);
    // U+2068 opens an isolate and U+2069 closes it, ending the override inside it, so the rest of
    // the question reads normally. The marks belong to the question alone: the file gets the name
    // without them.
    const QChar fsi(0x2068), pdi(0x2069);
    EXPECT_EQ(cuadros().ShownWithMarks().back().text, U("¿Desea aplicar la vacuna '") + fsi +
                                                          vacuna + pdi + U("' al animal '") + fsi +
                                                          U("TOBY") + pdi + U("' ?"));
    ASSERT_EQ(v.List1.ListCount(), 4);
    EXPECT_EQ(Leer(kQuelvar, U("SELECT Vacuna FROM Vacunaciones WHERE IdVacunacion = ?"),
                   {v.List1.ItemData(3)}),
              QVariant(vacuna));
}

TEST_F(VacunasATest, AVaccineListedTwiceForTheSpeciesIsOfferedTwice) {
    Ejecutar(kQuelvar, U("INSERT INTO Vacunas (Vacuna, especie) VALUES ('RABIA', 'gato')"));
    VacunasA& v = AbrirVacunas(1);
    ASSERT_EQ(v.Combo1.ListCount(), 4);
    EXPECT_EQ(v.Combo1.List(1), U("RABIA"));
    EXPECT_EQ(v.Combo1.List(2), U("RABIA"));
}

TEST_F(VacunasATest, TwiceTheSameVaccineGivesTwoRows) {
    VacunasA& v = AbrirVacunas(1);
    // The answers are used in the order queued, one for each press below.
    cuadros().Answer(forms::vbYes).Answer(forms::vbYes);
    Pulsar(v.Command1);
    Pulsar(v.Command1);
    EXPECT_EQ(v.List1.ListCount(), 2);
    EXPECT_EQ(v.List1.List(0), v.List1.List(1));
    EXPECT_NE(v.List1.ItemData(0), v.List1.ItemData(1));
    EXPECT_EQ(Vacunaciones(11), 2);
}

TEST_F(VacunasATest, AWriteTheFileRefusesLeavesNoListRow) {
    VacunasA& v = AbrirVacunas(0);
    {
        testsupport::BloqueoEscritura otro(workdir().FilePath(kQuelvar));
        // Yes goes to the question, OK to the warning that follows the refused write. The lock
        // ends with the block, before the counts are read.
        cuadros().Answer(forms::vbYes).Answer(forms::vbOK, U("La vacunación no se ha grabado: "));
        Pulsar(v.Command1);
    }
    EXPECT_EQ(v.List1.ListCount(), 3);
    EXPECT_EQ(v.List1.ListIndex(), 0);
    EXPECT_EQ(Vacunaciones(10), 3);
}

// Deleting, in both date orders: the question quotes the row as the list shows it, and the
// row before the deleted one is selected.
struct CasoBorrar {
    const char* nombre;
    int tipoFecha;
    int fila;
    const char* texto;
    // Row selected afterwards: the one before the deleted row, or 0 when the first was deleted and
    // others remain. Deleting 2 gives 1, deleting 1 gives 0.
    int seleccion;
};
class BorrarTest : public VacunasATest, public ::testing::WithParamInterface<CasoBorrar> {
  protected:
    void Sembrar() override {
        tipoFecha = GetParam().tipoFecha;
        VacunasATest::Sembrar();
    }
};

TEST_P(BorrarTest, DeletesTheSelectedRowAfterYes) {
    const CasoBorrar& c = GetParam();
    VacunasA& v = AbrirVacunas(0);
    ClicFila(v.List1, c.fila);
    // Read before deleting, because afterwards this row number belongs to another vaccination or
    // to none.
    const int id = v.List1.ItemData(c.fila);
    Eliminar(v, c.fila, forms::vbYes,
             U("¿Desea eliminar la vacunación '") + U(c.texto) + U("' del animal 'TOBY' ?"));
    ASSERT_EQ(cuadros().Popups().size(), 1u);
    EXPECT_EQ(cuadros().Popups().back().items, QStringList{U("¿Eliminar?")});
    EXPECT_EQ(v.List1.ListCount(), 2);
    EXPECT_EQ(v.List1.ListIndex(), c.seleccion);
    EXPECT_EQ(Contar(U("SELECT COUNT(*) FROM Vacunaciones WHERE IdVacunacion = %1").arg(id)), 0);
    EXPECT_EQ(Vacunaciones(10), 2);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, BorrarTest,
    ::testing::Values(CasoBorrar{"PrimeraDiaPrimero", 0, 0, "07-03-2020\tSí\tRABIA", 0},
                      CasoBorrar{"UltimaDiaPrimero", 0, 2, "30-11-2022\tNo\tLEISHMANIOSIS", 1},
                      CasoBorrar{"PrimeraMesPrimero", 1, 0, "03-07-2020\tSí\tRABIA", 0},
                      CasoBorrar{"SegundaMesPrimero", 1, 1, "01-02-2021\tNo\tPOLIVALENTE", 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VacunasATest, TheMenuActsOnTheSelectedRowWhicheverRowThePointerIsOn) {
    VacunasA& v = AbrirVacunas(0);
    // Row 1 is selected but the pointer will be on row 2: the question names POLIVALENTE and that
    // row goes, leaving the first and third.
    ClicFila(v.List1, 1);
    Eliminar(v, 2, forms::vbYes, U("POLIVALENTE"));
    EXPECT_EQ(v.List1.List(0), U("07-03-2020\tSí\tRABIA"));
    EXPECT_EQ(v.List1.List(1), U("30-11-2022\tNo\tLEISHMANIOSIS"));
    EXPECT_EQ(v.List1.ListIndex(), 0);
}

TEST_F(VacunasATest, DeletingTheOnlyRowLeavesNothingSelected) {
    VacunasA& v = AbrirVacunas(1);
    // This animal starts without vaccinations, so one is added first to have a row to delete.
    cuadros().Answer(forms::vbYes);
    Pulsar(v.Command1);
    Eliminar(v, 0, forms::vbYes);
    EXPECT_EQ(v.List1.ListCount(), 0);
    EXPECT_EQ(v.List1.ListIndex(), -1);
    EXPECT_EQ(Vacunaciones(11), 0);
}

TEST_F(VacunasATest, ADeleteTheFileRefusesIsWarnedAndTheRowStays) {
    VacunasA& v = AbrirVacunas(0);
    {
        testsupport::BloqueoEscritura otro(workdir().FilePath(kQuelvar));
        // Three replies in order: the menu entry, Yes to the question, OK to the warning. The
        // click has to stay in this block, while the lock is held.
        cuadros()
            .ChoosePopup(0)
            .Answer(forms::vbYes)
            .Answer(forms::vbOK, U("La vacunación no se ha eliminado: "));
        ClicDerecho(v.List1, 0);
    }
    EXPECT_EQ(cuadros().Shown().back().title, kTituloAviso);
    EXPECT_EQ(v.List1.ListCount(), 3);
    EXPECT_EQ(Vacunaciones(10), 3);
}

TEST_F(VacunasATest, NoOrARowAlreadyGoneDeletesNothing) {
    VacunasA& v = AbrirVacunas(0);
    Eliminar(v, 0, forms::vbNo);
    EXPECT_EQ(v.List1.ListCount(), 3);
    EXPECT_EQ(Vacunaciones(10), 3);

    // Deleted behind the screen's back, so the list still shows a row the file no longer has.
    // After Yes the list keeps its three rows, and the two boxes shown are the two questions, with
    // no warning.
    Ejecutar(kQuelvar, U("DELETE FROM Vacunaciones WHERE IdVacunacion = 1"));
    Eliminar(v, 0, forms::vbYes);
    EXPECT_EQ(v.List1.ListCount(), 3);
    EXPECT_EQ(cuadros().Shown().size(), 2u);
}

TEST_F(VacunasATest, CancelarGoesBackToTheAnimalWithItsTyping) {
    Animals& a = AbrirAnimal(kAlonso, 0);
    Escribir(a.Text6, U("largo"));
    Pulsar(a.Command4);
    Pulsar(Pantalla().Command2);
    EXPECT_FALSE(forms::IsLoaded<VacunasA>());
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
    ASSERT_TRUE(a.Visible());
    EXPECT_EQ(a.Text6.Text(), U("LARGO"));

    // Opened again, it lists again from the file.
    Ejecutar(kQuelvar, U("DELETE FROM Vacunaciones WHERE IdVacunacion = 2"));
    // The first loading listed three rows; the new one gives two and has Check1 ticked again.
    Pulsar(a.Command4);
    EXPECT_EQ(Pantalla().List1.ListCount(), 2);
    EXPECT_EQ(Pantalla().Check1.Value(), 1);
}

}  // namespace
