// The species and breeds screen: loading from the toolbar, listing a species' breeds from
// the file by the index, adding and deleting species and breeds after the question, the engine's
// refusals, the caption trail and the way back to the screen that was in front.
#include "ProgramaCatalogos.h"
#include "catalogues/ModEspRaz.h"
#include "catalogues/PantallaRazas.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Cabecera.h"
#include "frame/General.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"

#include <gtest/gtest.h>

namespace {

using catalogues::Especief;
using catalogues::ModEspRaz;

// This is the caption when the screen opens straight from the toolbar. With another screen in
// front, the segment goes after that screen's own caption instead, as the closing test checks.
const QString kTrail = QStringLiteral("Quelvar - Especies y Razas");
// In the order List1 shows them. CONEJO comes first, so it is the species selected at opening and
// again after a species delete.
const QStringList kEspecies = {"CONEJO", "GATO", "HURÓN", "PERRO"};
const QStringList kRazasConejo = {"BELIER", "ENANO HOLANDÉS", "MESTIZO"};
// Tests click breeds by position: row 2 here is PERSA. Another GATO breed sorted before it would
// move that row and change what those tests select or delete.
const QStringList kRazasGato = {"COMÚN EUROPEO", "MESTIZO", "PERSA", "SIAMÉS"};

// The tests compare three views of the same data: the rows stored in the file, the breed cache,
// and the lists on the screen. An action that updates one and forgets another fails on the
// comparison between them.
class EspeciefTest : public testsupport::ProgramaCatalogos {
  protected:
    // Sorted here because the query gives no order. This is QString's plain order, not necessarily
    // the one List1 shows, so the result is compared with another call of this method or searched,
    // not matched against the list.
    QStringList EspeciesGuardadas() {
        QStringList especies = Columna(QStringLiteral("SELECT especie FROM Especies"));
        especies.sort();
        return especies;
    }
    // The name must be listed exactly as spelled: indexOf tells case apart and gives -1 for a
    // missing row.
    void Seleccionar(Especief& pantalla, const QString& especie) {
        ClicFila(pantalla.List1, Filas(pantalla.List1).indexOf(especie));
    }
    // Called after an action has ended, whether with a Yes, a No or a refusal: a transaction left
    // open by one of those paths shows up here.
    void NadaAbierto() { EXPECT_FALSE(dao::Workspace::Default().InTransaction()); }
};

// Opening does the work of a click on the first species: row 0 is selected in both lists, both
// boxes are filled and CONEJO's breeds are cached.
TEST_F(EspeciefTest, ToolbarOpensItWithTheFirstSpeciesAndItsBreeds) {
    Especief& pantalla = AbrirEspecies();
    EXPECT_TRUE(pantalla.Visible());
    EXPECT_FALSE(Picker().Visible());
    EXPECT_EQ(Caption(), kTrail);
    EXPECT_EQ(Filas(pantalla.List1), kEspecies);
    EXPECT_EQ(pantalla.List1.ListIndex(), 0);
    EXPECT_EQ(Filas(pantalla.List2), kRazasConejo);
    EXPECT_EQ(pantalla.List2.ListIndex(), 0);
    EXPECT_EQ(pantalla.Text1.Text(), "CONEJO");
    EXPECT_EQ(pantalla.Text2.Text(), "BELIER");
    EXPECT_EQ(pantalla.Label1(2).Caption(), "CLÍNICA EL PRADO");
    EXPECT_EQ(pantalla.Label2.Caption(), "DRA. ANA GIL RUIZ");
    EXPECT_EQ(pantalla.Label4.Caption(), "Col. 2815");
    EXPECT_EQ(pantalla.Label1(0).Caption(), "Especie:");
    EXPECT_EQ(pantalla.Command3.Caption(), "Salir");
    // The cache holds the species listed, none of the others' breeds.
    EXPECT_EQ(Cache(), (QStringList{"CONEJO/BELIER", "CONEJO/ENANO HOLANDÉS", "CONEJO/MESTIZO"}));
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());

    // Pressed again while it is open: shown, not loaded again.
    Seleccionar(pantalla, "GATO");
    PulsarBarra("E");
    EXPECT_EQ(&forms::Get<Especief>(), &pantalla);
    // A second load would have selected the first species again and left CONEJO in the box, so
    // GATO shows that the open screen was kept as the user left it.
    EXPECT_EQ(pantalla.Text1.Text(), "GATO");
    EXPECT_EQ(Caption(), kTrail);
}

TEST_F(EspeciefTest, ASpeciesClickListsItsBreedsAndABreedClickShowsIt) {
    Especief& pantalla = AbrirEspecies();
    Seleccionar(pantalla, "GATO");
    EXPECT_EQ(pantalla.Text1.Text(), "GATO");
    EXPECT_EQ(Filas(pantalla.List2), kRazasGato);
    EXPECT_EQ(pantalla.Text2.Text(), "COMÚN EUROPEO");
    EXPECT_TRUE(TieneFoco(pantalla, pantalla.Text1));
    // The choice is also published in the selections shared through Modulo1, outside the form.
    EXPECT_EQ(frame::Modulo1().Selecciones.EspecieElegida, "GATO");

    ClicFila(pantalla.List2, 2);
    EXPECT_EQ(pantalla.Text2.Text(), "PERSA");
    EXPECT_TRUE(TieneFoco(pantalla, pantalla.Text2));
}

// Breeds another copy added or removed while this screen was open show at the species'
// click, and at the next opening for the first species.
TEST_F(EspeciefTest, AnotherCopysBreedsShowAtTheClickAndTheNextOpening) {
    Especief& pantalla = AbrirEspecies();
    Ejecutar("Quelvar.mdb",
             "INSERT INTO Razas (especie, Raza) VALUES ('GATO', 'BOSQUE DE NORUEGA')");
    Ejecutar("Quelvar.mdb", "DELETE FROM Razas WHERE especie = 'GATO' AND Raza = 'PERSA'");
    Seleccionar(pantalla, "GATO");
    // Both changes were made after the screen had loaded, so the new breed in its sorted place and
    // the missing PERSA can come only from reading the file again at the click.
    EXPECT_EQ(Filas(pantalla.List2),
              (QStringList{"BOSQUE DE NORUEGA", "COMÚN EUROPEO", "MESTIZO", "SIAMÉS"}));
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());

    Pulsar(pantalla.Command3);
    Ejecutar("Quelvar.mdb", "DELETE FROM Razas WHERE especie = 'CONEJO' AND Raza = 'BELIER'");
    // Salir unloaded the first form, so from here on the test works through the new reference and
    // no longer touches pantalla.
    Especief& otra = AbrirEspecies();
    EXPECT_EQ(Filas(otra.List2), (QStringList{"ENANO HOLANDÉS", "MESTIZO"}));
    EXPECT_EQ(otra.Text2.Text(), "ENANO HOLANDÉS");
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
}

// Breeds that cannot be read are not listed, and the user is told which and why.
TEST_F(EspeciefTest, BreedsThatCannotBeReadAreToldAndNotListed) {
    Especief& pantalla = AbrirEspecies();
    Ejecutar("Quelvar.mdb", "DROP TABLE Razas");
    // The answer is queued before the click because the warning appears during it. The text given
    // is just the start of the message: what follows the colon is the reason, which the test
    // leaves open.
    cuadros().Answer(forms::vbOK, "No se han podido leer las razas de la especie 'GATO': ");
    Seleccionar(pantalla, "GATO");
    EXPECT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(pantalla.List2.ListCount(), 0);
    EXPECT_EQ(pantalla.Text1.Text(), "GATO");
    EXPECT_EQ(pantalla.Text2.Text(), "");
}

TEST_F(EspeciefTest, ABoxReachedByTabOrClickHasItsNameSelected) {
    // The box shows the selected name; the user types over it to give a new one.
    Especief& pantalla = AbrirEspecies();
    ASSERT_EQ(pantalla.Text2.Text(), "BELIER");
    // Reaching the box must select its whole text. Without that, typing "angora" would add to
    // BELIER instead of replacing it. The box also turns what is typed into capitals.
    Tecla(pantalla.Text1, Qt::Key_Tab);
    ASSERT_TRUE(TieneFoco(pantalla, pantalla.Text2));
    TeclearAlFoco("angora");
    EXPECT_EQ(pantalla.Text2.Text(), "ANGORA");
    Pulsar(pantalla.Text1);
    TeclearAlFoco("liebre");
    EXPECT_EQ(pantalla.Text1.Text(), "LIEBRE");
}

// A heading that is too wide is fitted by shrinking its font. The cases cover a name that needs no
// shrinking, one that fits once shrunk, and one that does not fit even at the smallest size.
struct CasoCabecera {
    const char* nombre;
    QString compania;
    double puntos;  // the company's font size, 0 for any below 24
    bool cabe;      // a name too long for the smallest size stays cut
};

// GoogleTest finds this function through the argument's type and uses it to print the case's name
// in its messages, where it would otherwise dump the struct's bytes.
void PrintTo(const CasoCabecera& caso, std::ostream* os) { *os << caso.nombre; }

class EspeciefCabeceraTest : public EspeciefTest,
                             public ::testing::WithParamInterface<CasoCabecera> {};

TEST_P(EspeciefCabeceraTest, TheCompanysNameIsShownWhole) {
    // Set before the screen opens, so that the heading is laid out for this case's name.
    frame::Modulo1().DatosGenerales.NombreCompania = GetParam().compania;
    Especief& pantalla = AbrirEspecies();
    EXPECT_EQ(CabeEntero(pantalla.Label1(2)), GetParam().cabe);
    EXPECT_TRUE(CabeEntero(pantalla.Label2));
    EXPECT_TRUE(CabeEntero(pantalla.Label4));
    // Two cases fix the size exactly: 24 for the short name and kPuntosMinimosCabecera for the
    // fifty W's. For "Largo", with 0 here, the upper bound below and the fit are what is checked.
    if (GetParam().puntos > 0) EXPECT_EQ(pantalla.Label1(2).FontSize(), GetParam().puntos);
    EXPECT_LT(pantalla.Label1(2).FontSize(), 24.5);
    // The label keeps its width whatever the name, so the fit has to come from the font. The
    // caption also stays whole, even when its end is cut on the screen.
    EXPECT_EQ(pantalla.Label1(2).Width(), 5205);
    EXPECT_EQ(pantalla.Label1(2).Caption(), GetParam().compania);
}

// The last argument turns nombre into the test's suffix. GoogleTest accepts just ASCII letters,
// digits and underscores there, and the names within a suite must differ.
INSTANTIATE_TEST_SUITE_P(
    Casos, EspeciefCabeceraTest,
    ::testing::Values(CasoCabecera{"Corto", "VETERINARIA", 24, true},
                      CasoCabecera{"Largo", "CLÍNICA VETERINARIA SAN ANTÓN", 0, true},
                      CasoCabecera{"MuyLargo", QString(50, QLatin1Char('W')),
                                   frame::kPuntosMinimosCabecera, false}),
    [](const ::testing::TestParamInfo<CasoCabecera>& info) { return info.param.nombre; });

TEST_F(EspeciefTest, EnterInAnEmptyBoxBringsBackTheSelectedName) {
    Especief& pantalla = AbrirEspecies();
    Seleccionar(pantalla, "GATO");
    ClicFila(pantalla.List2, 2);
    Vaciar(pantalla.Text1);
    Teclear(pantalla.Text1, "\n");
    EXPECT_EQ(pantalla.Text1.Text(), "GATO");
    Vaciar(pantalla.Text2);
    Teclear(pantalla.Text2, "\n");
    EXPECT_EQ(pantalla.Text2.Text(), "COMÚN EUROPEO");  // the first breed, not the selected
    // Still the four species of the seed: Enter on an empty box must not store a blank name.
    EXPECT_EQ(EspeciesGuardadas().size(), 4);
}

struct CasoAlta {
    const char* nombre;
    // This flag chooses the box, the list and the stored rows that the test looks at, so one body
    // covers species and breeds.
    bool raza;         // typed into the breed box, with GATO selected
    QString tecleado;  // typed into the emptied box, then Enter
    int respuesta;     // the answer to the question
    // The typed text in capitals: "ñandú" becomes "ÑANDÚ". In the No cases nothing is stored, and
    // this is the text left in the box.
    QString guardado;  // what is stored and listed
    // The whole question, since the test compares it for equality and does not just look for a
    // part of it.
    QString pregunta;
};

void PrintTo(const CasoAlta& caso, std::ostream* os) { *os << caso.nombre; }

class EspeciefAltaTest : public EspeciefTest, public ::testing::WithParamInterface<CasoAlta> {};

// Yes and No share everything up to the answer: one question, no transaction left open, and a
// cache that agrees with the file. They differ in whether the row stays stored and in what the
// screen shows afterwards.
TEST_P(EspeciefAltaTest, WrittenThenKeptOnlyAfterYes) {
    const CasoAlta& caso = GetParam();
    Especief& pantalla = AbrirEspecies();
    Seleccionar(pantalla, "GATO");
    forms::TextBox& caja = caso.raza ? pantalla.Text2 : pantalla.Text1;
    forms::ListBox& lista = caso.raza ? pantalla.List2 : pantalla.List1;
    const QStringList antes = Filas(lista);
    cuadros().Answer(caso.respuesta, caso.pregunta);
    // The closing "\n" is the Enter that submits the name. The answer must already be queued,
    // because the question comes up during this call.
    Escribir(caja, caso.tecleado + "\n");

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].text, caso.pregunta);
    EXPECT_EQ(cuadros().Shown()[0].style, 36);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Confirmación de Datos");
    NadaAbierto();
    const bool si = caso.respuesta == forms::vbYes;
    // Stored breeds are read as "species/breed". For the BELIER case the row sought is
    // "GATO/BELIER", so the "CONEJO/BELIER" of the seed cannot pass for it.
    const QString fila = caso.raza ? "GATO/" + caso.guardado : caso.guardado;
    const QStringList guardados = caso.raza ? RazasGuardadas() : EspeciesGuardadas();
    EXPECT_EQ(guardados.contains(fila), si);
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
    if (si) {
        EXPECT_EQ(lista.ListCount(), antes.size() + 1);
        EXPECT_EQ(lista.Text(), caso.guardado);
        EXPECT_EQ(caja.Text(), caso.guardado);
        EXPECT_TRUE(TieneFoco(pantalla, caja));
        if (!caso.raza) {
            // Adding a species selects it, and it has no breeds yet, so GATO's breeds must leave
            // the second list.
            EXPECT_EQ(pantalla.List2.ListCount(), 0);
        }
    } else {
        EXPECT_EQ(Filas(lista), antes);
        EXPECT_EQ(caja.Text(), caso.guardado);
        // After a No the rejected name stays in the box, fully selected, so that the next key
        // typed replaces it. The list keeps GATO selected.
        EXPECT_EQ(caja.SelText(), caso.guardado);
        EXPECT_EQ(pantalla.List1.Text(), "GATO");
    }
}

// BELIER already belongs to CONEJO, so adding it to GATO shows that a breed name has to be unique
// just within its species. O'MALLEY carries a quote mark, which must reach the question as typed.
INSTANTIATE_TEST_SUITE_P(
    Casos, EspeciefAltaTest,
    ::testing::Values(CasoAlta{"EspecieSi", false, "reptil", forms::vbYes, "REPTIL",
                               "¿Desea dar de alta la especie 'REPTIL'?"},
                      CasoAlta{"EspecieAcentosSi", false, "ñandú", forms::vbYes, "ÑANDÚ",
                               "¿Desea dar de alta la especie 'ÑANDÚ'?"},
                      CasoAlta{"EspecieNo", false, "AVE", forms::vbNo, "AVE",
                               "¿Desea dar de alta la especie 'AVE'?"},
                      CasoAlta{"EspecieConCifrasYBlancos", false, "gato 2", forms::vbYes, "GATO 2",
                               "¿Desea dar de alta la especie 'GATO 2'?"},
                      CasoAlta{"RazaSi", true, "bengalí", forms::vbYes, "BENGALÍ",
                               "¿Desea dar de alta la raza 'BENGALÍ' de la especie 'GATO'?"},
                      CasoAlta{"RazaDeOtraEspecieSi", true, "belier", forms::vbYes, "BELIER",
                               "¿Desea dar de alta la raza 'BELIER' de la especie 'GATO'?"},
                      CasoAlta{"RazaNo", true, "O'MALLEY", forms::vbNo, "O'MALLEY",
                               "¿Desea dar de alta la raza 'O'MALLEY' de la especie 'GATO'?"}),
    [](const ::testing::TestParamInfo<CasoAlta>& info) { return info.param.nombre; });

// A new breed goes to the species selected in the list, not to a name typed but not entered.
TEST_F(EspeciefTest, ANewBreedGoesToTheSelectedSpecies) {
    Especief& pantalla = AbrirEspecies();
    Seleccionar(pantalla, "HURÓN");
    // With no Enter, the box says GATO while the list still has HURÓN selected. GATO exists and
    // has breeds of its own, so a breed filed by the box's text would land there unnoticed.
    Escribir(pantalla.Text1, "GATO");
    cuadros().Answer(forms::vbYes, "de la especie 'HURÓN'");
    Escribir(pantalla.Text2, "ANGORA\n");
    EXPECT_TRUE(RazasGuardadas().contains("HURÓN/ANGORA"));
    EXPECT_TRUE(Cache().contains("HURÓN/ANGORA"));
}

// The engine's refusals: nothing kept, no question, a warning in plain words, the lists
// and the cache as they were.
struct CasoRechazo {
    const char* nombre;
    bool raza;
    QString tecleado;
    QString aviso;
};

void PrintTo(const CasoRechazo& caso, std::ostream* os) { *os << caso.nombre; }

class EspeciefRechazoTest : public EspeciefTest,
                            public ::testing::WithParamInterface<CasoRechazo> {};

// A refused name must leave no trace: the file, the cache and both lists are compared with copies
// taken before typing. The single message shown proves that the question was not asked.
TEST_P(EspeciefRechazoTest, RolledBackAndWarned) {
    const CasoRechazo& caso = GetParam();
    // The mixed-case rows go in by SQL because the boxes turn typing into capitals. They must be
    // there before the screen opens, so that both lists show them and the copies below include
    // them.
    Ejecutar("Quelvar.mdb", "INSERT INTO Especies (especie) VALUES ('Loro')");
    Ejecutar("Quelvar.mdb", "INSERT INTO Razas (especie, Raza) VALUES ('GATO', 'Angora')");
    Especief& pantalla = AbrirEspecies();
    Seleccionar(pantalla, "GATO");
    const QStringList especies = EspeciesGuardadas();
    const QStringList razas = RazasGuardadas();
    const QStringList lista1 = Filas(pantalla.List1);
    const QStringList lista2 = Filas(pantalla.List2);
    forms::TextBox& caja = caso.raza ? pantalla.Text2 : pantalla.Text1;

    cuadros().Answer(forms::vbOK, caso.aviso);
    Escribir(caja, caso.tecleado + "\n");

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].text, caso.aviso);
    // Warnings carry style 48 and questions style 36 throughout these tests, so this also tells a
    // refusal from a question.
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Errores");
    NadaAbierto();
    EXPECT_EQ(EspeciesGuardadas(), especies);
    EXPECT_EQ(RazasGuardadas(), razas);
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
    EXPECT_EQ(Filas(pantalla.List1), lista1);
    EXPECT_EQ(Filas(pantalla.List2), lista2);
    // The refused text is left selected, ready to be typed over.
    EXPECT_EQ(caja.SelText(), caja.Text());
}

// One character over the limit of 50 that the warnings name. It is already in capitals, so the box
// does not change it.
const QString k51 = QString(51, QLatin1Char('X'));

// The first two cases depend on rows the test inserts: LORO meets the stored 'Loro', and ANGORA
// meets GATO's 'Angora'.
INSTANTIATE_TEST_SUITE_P(
    Casos, EspeciefRechazoTest,
    ::testing::Values(
        CasoRechazo{"EspecieSoloMayusculas", false, "LORO",
                    "Ya existe la especie 'LORO', escrita con otras mayúsculas o minúsculas. No "
                    "se ha grabado nada."},
        CasoRechazo{"RazaSoloMayusculas", true, "ANGORA",
                    "Ya existe la raza 'ANGORA' de la especie 'GATO', escrita con otras "
                    "mayúsculas o minúsculas. No se ha grabado nada."},
        CasoRechazo{"EspecieLarga", false, k51,
                    "El campo «Especie» admite como máximo 50 caracteres. No se ha grabado "
                    "nada."},
        CasoRechazo{"RazaLarga", true, k51,
                    "El campo «Raza» admite como máximo 50 caracteres. No se ha grabado nada."}),
    [](const ::testing::TestParamInfo<CasoRechazo>& info) { return info.param.nombre; });

TEST_F(EspeciefTest, WithNoSpeciesBothListsStayEmptyAndANewBreedDoesNothing) {
    Ejecutar("Quelvar.mdb", "DELETE FROM Especies");
    Especief& pantalla = AbrirEspecies();
    EXPECT_EQ(pantalla.List1.ListCount(), 0);
    EXPECT_EQ(pantalla.List2.ListCount(), 0);
    EXPECT_EQ(pantalla.Text1.Text(), "");
    EXPECT_EQ(pantalla.Text2.Text(), "");
    // A breed needs a selected species to belong to. With none selected, Enter is ignored without
    // a question or a warning.
    Escribir(pantalla.Text2, "MESTIZO\n");
    EXPECT_TRUE(cuadros().Shown().empty());
    // The species were deleted by SQL, which left their breeds in the file. All 15 are still there
    // and MESTIZO has not been added to them.
    EXPECT_EQ(RazasGuardadas().size(), 15);
}

// The species delete: the species and every breed spelled exactly with its name, after Yes.
TEST_F(EspeciefTest, DeletingASpeciesTakesItsBreedsAfterYes) {
    // Spelled in lower case, this row belongs to no listed species. It must outlive the delete of
    // 'GATO', which compares the name exactly.
    Ejecutar("Quelvar.mdb", "INSERT INTO Razas (especie, Raza) VALUES ('gato', 'PERDIDA')");
    // No goes first because a Yes removes GATO, which the other round needs to select.
    for (int respuesta : {forms::vbNo, forms::vbYes}) {
        SCOPED_TRACE(respuesta == forms::vbYes ? "Yes" : "No");
        Especief& pantalla = forms::Get<Especief>();
        // The first round opens the screen. The second finds it still open and goes on from the
        // state the No left.
        if (!pantalla.Visible()) AbrirEspecies();
        Seleccionar(pantalla, "GATO");
        cuadros().Answer(respuesta);
        Pulsar(pantalla.Command1);
        ASSERT_EQ(cuadros().Shown().size(), 1u);
        EXPECT_EQ(cuadros().Shown()[0].text, "¿Desea borrar la especie 'GATO' y todas sus razas?");
        EXPECT_EQ(cuadros().Shown()[0].style, 36);
        // The next round expects exactly one message, so this round's question is dropped from the
        // record.
        cuadros().ClearShown();
        NadaAbierto();
        const bool si = respuesta == forms::vbYes;
        EXPECT_EQ(EspeciesGuardadas().contains("GATO"), !si);
        EXPECT_EQ(RazasGuardadas().contains("GATO/PERSA"), !si);
        EXPECT_TRUE(RazasGuardadas().contains("gato/PERDIDA"));
        EXPECT_TRUE(RazasGuardadas().contains("PERRO/MESTIZO"));
        EXPECT_EQ(Cache(), RazasGuardadasEnCache());
        EXPECT_EQ(Filas(pantalla.List1).contains("GATO"), !si);
        // Either way the first species is the selected one.
        EXPECT_EQ(pantalla.List1.ListIndex(), 0);
        EXPECT_EQ(pantalla.Text1.Text(), "CONEJO");
        EXPECT_EQ(Filas(pantalla.List2), kRazasConejo);
        EXPECT_EQ(Caption(), kTrail);
    }
}

// Clicked from the species box being typed in, quickly or slowly, each button acts on its
// first click: the two deletes ask, and Salir closes the screen.
struct CasoBotonEspecies {
    const char* nombre;
    // A pointer to member lets a case name its button before a form exists. The test applies it to
    // the open screen with the .* operator.
    forms::CommandButton Especief::*boton;
    bool deGolpe;
    const char* pregunta;  // "" for none: the screen closes
};

class EspeciefClicTest : public EspeciefTest,
                         public ::testing::WithParamInterface<CasoBotonEspecies> {};

// The box holds the unfinished "gat" and has the focus when the button is clicked. The delete
// questions must still name GATO, the species selected in the list, and the click must not be lost
// to the box giving up the focus.
TEST_P(EspeciefClicTest, EachButtonActsOnTheFirstClickFromTheSpeciesBox) {
    const CasoBotonEspecies& caso = GetParam();
    Especief& pantalla = AbrirEspecies();
    Seleccionar(pantalla, "GATO");
    Escribir(pantalla.Text1, "gat");
    ASSERT_TRUE(TieneFoco(pantalla, pantalla.Text1));
    const QString pregunta = QString::fromUtf8(caso.pregunta);
    // Answered No so that the delete cases change nothing, and the final checks on GATO and PERSA
    // hold for the six cases alike.
    if (!pregunta.isEmpty()) cuadros().Answer(forms::vbNo, pregunta);
    forms::CommandButton& boton = pantalla.*caso.boton;
    if (caso.deGolpe)
        PulsarDeGolpe(boton);
    else
        Pulsar(boton);
    EXPECT_EQ(cuadros().Shown().size(), pregunta.isEmpty() ? 0u : 1u);
    // Salir is the one button of the three that unloads the screen. The form must not be touched
    // after this point, since in those cases it is gone.
    EXPECT_EQ(forms::IsLoaded<Especief>(), !pregunta.isEmpty());
    EXPECT_TRUE(EspeciesGuardadas().contains("GATO"));
    EXPECT_TRUE(RazasGuardadas().contains("GATO/PERSA"));
}

INSTANTIATE_TEST_SUITE_P(
    Botones, EspeciefClicTest,
    ::testing::Values(
        CasoBotonEspecies{"BorrarEspecieDeGolpe", &Especief::Command1, true, "la especie 'GATO'"},
        CasoBotonEspecies{"BorrarEspecieDespacio", &Especief::Command1, false, "la especie 'GATO'"},
        CasoBotonEspecies{"BorrarRazaDeGolpe", &Especief::Command2, true, "de la especie 'GATO'"},
        CasoBotonEspecies{"BorrarRazaDespacio", &Especief::Command2, false, "de la especie 'GATO'"},
        CasoBotonEspecies{"SalirDeGolpe", &Especief::Command3, true, ""},
        CasoBotonEspecies{"SalirDespacio", &Especief::Command3, false, ""}),
    [](const ::testing::TestParamInfo<CasoBotonEspecies>& info) { return info.param.nombre; });

TEST_F(EspeciefTest, DeletingTheLastSpeciesClearsTheScreen) {
    Ejecutar("Quelvar.mdb", "DELETE FROM Especies WHERE especie <> 'HURÓN'");
    Especief& pantalla = AbrirEspecies();
    ASSERT_EQ(Filas(pantalla.List1), QStringList{"HURÓN"});
    cuadros().Answer(forms::vbYes);
    Pulsar(pantalla.Command1);
    EXPECT_EQ(pantalla.List1.ListCount(), 0);
    EXPECT_EQ(pantalla.List2.ListCount(), 0);
    EXPECT_EQ(pantalla.Text1.Text(), "");
    EXPECT_EQ(pantalla.Text2.Text(), "");
    EXPECT_TRUE(EspeciesGuardadas().isEmpty());
    EXPECT_FALSE(RazasGuardadas().contains("HURÓN/COMÚN"));
    // Nothing selected: both deletes now find nothing.
    cuadros().Answer(forms::vbOK, "No se ha encontrado la especie.");
    Pulsar(pantalla.Command1);
    cuadros().Answer(forms::vbOK, "No se ha encontrado la raza.");
    Pulsar(pantalla.Command2);
    NadaAbierto();
}

// A file that relates other records to a species: the engine refuses the species row, and
// the breeds deleted before it come back.
TEST_F(EspeciefTest, ASpeciesWithRelatedRecordsIsKeptWhole) {
    // While a row of Fichas points to GATO, the foreign key makes the engine refuse to delete that
    // species.
    Ejecutar("Quelvar.mdb",
             "CREATE TABLE Fichas (especie VARCHAR(50) COLLATE ES REFERENCES Especies(especie))");
    Ejecutar("Quelvar.mdb", "INSERT INTO Fichas (especie) VALUES ('GATO')");
    Especief& pantalla = AbrirEspecies();
    Seleccionar(pantalla, "GATO");
    const QStringList razas = RazasGuardadas();
    cuadros().Answer(forms::vbOK);
    Pulsar(pantalla.Command1);
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].text,
              "No se puede borrar la especie 'GATO' porque tiene registros relacionados.");
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    NadaAbierto();
    EXPECT_TRUE(EspeciesGuardadas().contains("GATO"));
    EXPECT_EQ(RazasGuardadas(), razas);
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
    // After a refusal the screen stays on GATO with its breeds, whereas a Yes or a No to the
    // question returns it to the first species.
    EXPECT_EQ(pantalla.List1.Text(), "GATO");
    EXPECT_EQ(Filas(pantalla.List2), kRazasGato);
}

// Any other refusal of the species delete is told too, and undone.
TEST_F(EspeciefTest, AnotherRefusalOfTheSpeciesDeleteIsWarned) {
    // This refusal has nothing to do with related records, so it must take the general warning.
    // RAISE(ABORT) undoes just the failing statement and leaves the transaction open: the breeds
    // come back only if the screen rolls back.
    Ejecutar("Quelvar.mdb",
             "CREATE TRIGGER NoBorrar BEFORE DELETE ON Especies "
             "BEGIN SELECT RAISE(ABORT, 'prohibido'); END");
    Especief& pantalla = AbrirEspecies();
    Seleccionar(pantalla, "GATO");
    cuadros().Answer(forms::vbOK,
                     "No se ha podido borrar la especie 'GATO' y no se ha "
                     "modificado nada: ");
    Pulsar(pantalla.Command1);
    NadaAbierto();
    EXPECT_TRUE(EspeciesGuardadas().contains("GATO"));
    EXPECT_TRUE(RazasGuardadas().contains("GATO/PERSA"));
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
}

struct CasoBajaRaza {
    const char* nombre;
    // Pasted as it stands into the VALUES list, so it must hold two quoted SQL values, as in
    // "'GATO', 'PERSA'".
    QString animal;  // especie and Raza of an animal, "" for none
    int respuesta;   // 0: the in-use warning instead of the question
    bool borrada;
};

void PrintTo(const CasoBajaRaza& caso, std::ostream* os) { *os << caso.nombre; }

class EspeciefBajaRazaTest : public EspeciefTest,
                             public ::testing::WithParamInterface<CasoBajaRaza> {};

// The check for animals comes before the question: for a breed in use the warning is the single
// message, and the user is not asked at all.
TEST_P(EspeciefBajaRazaTest, DeletesTheSelectedBreedUnlessAnAnimalHasIt) {
    const CasoBajaRaza& caso = GetParam();
    if (!caso.animal.isEmpty()) {
        Ejecutar("Quelvar.mdb", "INSERT INTO ANIMALES (Nombre, especie, Raza) VALUES ('MICHI', " +
                                    caso.animal + ")");
    }
    Especief& pantalla = AbrirEspecies();
    Seleccionar(pantalla, "GATO");
    ClicFila(pantalla.List2, 2);  // PERSA
    if (caso.respuesta == 0) {
        cuadros().Answer(forms::vbOK);
    } else {
        cuadros().Answer(caso.respuesta);
    }
    Pulsar(pantalla.Command2);

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    if (caso.respuesta == 0) {
        EXPECT_EQ(cuadros().Shown()[0].text,
                  "No se puede borrar la raza 'PERSA' de la especie 'GATO' porque hay animales "
                  "de esa raza.");
        EXPECT_EQ(cuadros().Shown()[0].style, 48);
    } else {
        EXPECT_EQ(cuadros().Shown()[0].text,
                  "¿Desea borrar la raza 'PERSA' de la especie 'GATO' ?");
        EXPECT_EQ(cuadros().Shown()[0].style, 36);
    }
    NadaAbierto();
    EXPECT_EQ(RazasGuardadas().contains("GATO/PERSA"), !caso.borrada);
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
    EXPECT_EQ(Filas(pantalla.List2).contains("PERSA"), !caso.borrada);
    EXPECT_EQ(pantalla.List1.Text(), "GATO");
    // The selection moves to the first breed left, with its name in the box, while GATO stays
    // selected in the other list.
    if (caso.borrada) {
        EXPECT_EQ(pantalla.List2.ListIndex(), 0);
        EXPECT_EQ(pantalla.Text2.Text(), "COMÚN EUROPEO");
    }
}

// An animal blocks the delete when its species and breed both match, whatever their case: 'gato'
// with 'Persa' does, 'PERRO' with 'PERSA' does not.
INSTANTIATE_TEST_SUITE_P(
    Casos, EspeciefBajaRazaTest,
    ::testing::Values(CasoBajaRaza{"Si", "", forms::vbYes, true},
                      CasoBajaRaza{"No", "", forms::vbNo, false},
                      CasoBajaRaza{"EnUso", "'GATO', 'PERSA'", 0, false},
                      CasoBajaRaza{"EnUsoConOtrasMayusculas", "'gato', 'Persa'", 0, false},
                      CasoBajaRaza{"UsadaSoloPorOtraEspecie", "'PERRO', 'PERSA'", forms::vbYes,
                                   true}),
    [](const ::testing::TestParamInfo<CasoBajaRaza>& info) { return info.param.nombre; });

// HURÓN has a single breed. Once it is gone the breed list has no selection and its box is empty,
// but the species stays selected.
TEST_F(EspeciefTest, DeletingTheLastBreedEmptiesTheBreedBox) {
    Especief& pantalla = AbrirEspecies();
    Seleccionar(pantalla, "HURÓN");
    ASSERT_EQ(Filas(pantalla.List2), QStringList{"COMÚN"});
    cuadros().Answer(forms::vbYes);
    Pulsar(pantalla.Command2);
    EXPECT_EQ(pantalla.List2.ListCount(), 0);
    EXPECT_EQ(pantalla.List2.ListIndex(), -1);
    EXPECT_EQ(pantalla.Text2.Text(), "");
    EXPECT_EQ(pantalla.Text1.Text(), "HURÓN");
    EXPECT_FALSE(Cache().contains("HURÓN/COMÚN"));
}

TEST_F(EspeciefTest, ClosingGoesBackToTheScreenInFrontWithTheCaptionAsBefore) {
    PulsarBarra("G");
    auto* general = forms::IfLoaded<frame::General>();
    ASSERT_NE(general, nullptr);
    const QString antes = Caption();
    Especief& pantalla = AbrirEspecies();
    // The screen in front is hidden, not unloaded: the same object is visible again after Salir.
    EXPECT_FALSE(general->Visible());
    EXPECT_EQ(Caption(), antes + " - Especies y Razas");
    Pulsar(pantalla.Command3);
    EXPECT_FALSE(forms::IsLoaded<Especief>());
    EXPECT_TRUE(general->Visible());
    EXPECT_EQ(Caption(), antes);

    // Opened again: one segment again.
    Pulsar(general->Command2);
    AbrirEspecies();
    EXPECT_EQ(Caption(), kTrail);
    Pulsar(forms::Get<Especief>().Command3);
    EXPECT_EQ(Caption(), "Quelvar");
    // With no other screen left to return to, Salir brings back the picker that opening had
    // hidden.
    EXPECT_TRUE(Picker().Visible());
}

// While the catalogue is off the screen keeps its own captions, adds no caption segment,
// and asks the species question with its own text.
class EspeciefSinCatalogoTest : public EspeciefTest {
  protected:
    // The answer is queued here, next to the dropped table, because the program looks for its
    // language before the test's body runs.
    void Sembrar() override {
        Ejecutar("Idioma.mdb", "DROP TABLE \"Español\"");
        cuadros().Answer(forms::vbOK, "El idioma solocitado no está presente");
    }
};

TEST_F(EspeciefSinCatalogoTest, KeepsItsOwnTexts) {
    ASSERT_FALSE(frame::IdiomaCargado());
    const QString antes = Caption();
    Especief& pantalla = AbrirEspecies();
    EXPECT_EQ(Caption(), antes);
    EXPECT_EQ(pantalla.Label1(0).Caption(), "Especies:");
    EXPECT_EQ(pantalla.Label1(1).Caption(), "Razas:");
    EXPECT_EQ(pantalla.Command3.Caption(), "C A N C E L A R ");
    EXPECT_EQ(pantalla.Command1.Caption(), "Baja de la Especie");
    // The screen's own question has a blank before the question mark and the catalogue's has none,
    // so this text shows which of the two was used.
    cuadros().Answer(forms::vbNo, "¿Desea dar de alta la especie 'AVE' ?");
    Escribir(pantalla.Text1, "AVE\n");
    EXPECT_EQ(cuadros().Shown().back().title, "Quelvar - Confirmación de Datos");
    Pulsar(pantalla.Command3);
    EXPECT_EQ(Caption(), antes);
}

// Under another language the catalogue's texts are shown, question included.
class EspeciefOtroIdiomaTest : public EspeciefTest {
  protected:
    // The language is set in the file during seeding, so the program already starts with it.
    void Sembrar() override { Ejecutar("Quelvar.mdb", "UPDATE REGISTRO SET Idioma = 'English'"); }
};

TEST_F(EspeciefOtroIdiomaTest, TakesTheCurrentLanguagesTexts) {
    Especief& pantalla = AbrirEspecies();
    // The 21 characters are exactly the length of " - Species and Breeds", so just the segment
    // this screen adds is compared.
    EXPECT_EQ(Caption().right(21), " - Species and Breeds");
    EXPECT_EQ(pantalla.Label1(0).Caption(), "Species:");
    cuadros().Answer(forms::vbNo, "Do you want to add the species 'AVE'?");
    Escribir(pantalla.Text1, "AVE\n");
    Pulsar(pantalla.Command3);
    // Closing must remove the segment in the language it was added in, not just the Spanish one.
    EXPECT_EQ(Caption().indexOf("Species and Breeds"), -1);
}

}  // namespace
