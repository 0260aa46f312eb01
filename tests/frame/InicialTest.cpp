// The client picker: its list, type-ahead, the arrow and page keys, opening, creating and
// deleting clients.
#include "ProgramaMarco.h"
#include "forms/Forms.h"
#include "frame/Enlaces.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "support/BloqueoEscritura.h"
#include "support/Sembrar.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace frametest {
namespace {

using testsupport::kQuelvar;

// Fixture for the picker tests. A test seeds the file first, starts the program, then drives the
// real controls and checks four places: the list, the box, the selection in Modulo1 and the file
// itself. Clients whose rows read the same cannot go through ArrancarCon, because codigos_ keeps
// one code per text.
class InicialTest : public ProgramaMarco {
  protected:
    // Starts the program over these clients; codigos_ maps each row text to its code.
    void ArrancarCon(const std::vector<ClientePrueba>& clientes) {
        // The clients are written before Arrancar because the tests expect the list to be filled
        // once the program has started.
        const std::vector<int> codigos = AgregarClientes(clientes);
        // AgregarClientes returns one code per client in input order, so index i pairs both
        // vectors. {"ALONSO", "ANA"} is stored under "ALONSO, ANA", the text its row shows.
        for (std::size_t i = 0; i < clientes.size(); ++i)
            codigos_[clientes[i].apellidos + QStringLiteral(", ") + clientes[i].nombre] =
                codigos[i];
        Arrancar();
    }
    // A text that ArrancarCon did not seed throws std::out_of_range, so a misspelt row fails its
    // test instead of comparing against 0.
    int Codigo(const QString& fila) const { return codigos_.at(fila); }
    QStringList Filas() const {
        QStringList filas;
        for (int i = 0; i < Picker().List1.ListCount(); ++i) filas << Picker().List1.List(i);
        return filas;
    }
    int Seleccionado() const { return frame::Modulo1().Selecciones.ClienteSeleccionado; }
    // Counts in the file, not in the list, so a test can tell a deleted client from a row that was
    // merely removed from view.
    int ClientesConCodigo(int codigo) {
        return Leer(kQuelvar, QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE Codigo = ?"),
                    {codigo})
            .toInt();
    }
    // The client link runs this instead of a client screen.
    void EnlazarCliente() {
        // The lambda keeps a pointer to this fixture, so the link may run only while the fixture
        // is alive.
        frame::Enlaces().MostrarCliente = [this] { ++aperturas_; };
    }
    int aperturas_ = 0;

  private:
    std::map<QString, int> codigos_;
};

// The picker's own rows of the type-ahead cases, in list order.
const std::vector<ClientePrueba> kClientes = {
    {"OLMO", "IRENE"},   {"MUÑOZ", "JUAN"},    {"ALONSO", "ANA"}, {"MURO", "ROSA"},
    {"ÁLVAREZ", "LUIS"}, {"CANO", "EVA"},      {"ÑECO", "LUIS"},  {"BLANCO", "LUIS"},
    {"MUNOZ", "PEDRO"},  {"ALVAREZ", "MARTA"},
};

// The expected order ignores accents but treats Ñ as a letter of its own between N and O. ÁLVAREZ,
// LUIS comes before ALVAREZ, MARTA because L precedes M once the accent is set aside, while MUNOZ,
// MUÑOZ and MURO follow each other as N, Ñ, R.
TEST_F(InicialTest, LoadsEveryClientInSpanishOrderAndSelectsTheFirst) {
    ArrancarCon(kClientes);
    EXPECT_EQ(Filas(), (QStringList{"ALONSO, ANA", "ÁLVAREZ, LUIS", "ALVAREZ, MARTA",
                                    "BLANCO, LUIS", "CANO, EVA", "MUNOZ, PEDRO", "MUÑOZ, JUAN",
                                    "MURO, ROSA", "ÑECO, LUIS", "OLMO, IRENE"}));
    // Each row must carry its own client's code, since sorting the texts without their codes would
    // open the wrong client.
    for (int i = 0; i < Picker().List1.ListCount(); ++i)
        EXPECT_EQ(Picker().List1.ItemData(i), Codigo(Picker().List1.List(i))) << i;
    EXPECT_EQ(Picker().List1.ListIndex(), 0);
    EXPECT_EQ(Picker().Text1.Text(), "ALONSO, ANA");
    EXPECT_EQ(Seleccionado(), Codigo("ALONSO, ANA"));
}

// A missing part leaves its side of the separator empty but keeps the comma and space. The row ",
// LUIS" therefore sorts ahead of the letters.
TEST_F(InicialTest, NullNamePartsAddEmptyText) {
    testsupport::SembrarCliente({.Apellidos = QStringLiteral("PÉREZ")});
    testsupport::SembrarCliente({.Nombre = QStringLiteral("LUIS")});
    Arrancar();
    EXPECT_EQ(Filas(), (QStringList{", LUIS", "PÉREZ, "}));
}

TEST_F(InicialTest, ShowsThePracticeAndTheCatalogueTexts) {
    // The language is stored before the start because the captions are checked straight after it,
    // with nothing in between to reload them.
    Ejecutar(kQuelvar, QStringLiteral("UPDATE REGISTRO SET Idioma = 'English'"));
    Arrancar();
    const frame::Inicial& p = Picker();
    EXPECT_EQ(p.Label2.Caption(), "CLÍNICA EL PRADO");
    EXPECT_EQ(p.Label3.Caption(), "DRA. ANA GIL RUIZ");
    EXPECT_EQ(p.Label5.Caption(), "Col. 2815");
    EXPECT_EQ(p.Command1.Caption(), "New Client");
    EXPECT_EQ(p.Command2.Caption(), "Delete a Client");
    EXPECT_TRUE(p.Label1.Caption().contains(QStringLiteral("Type the name of a Client")));
    EXPECT_EQ(frame::Modulo1().EstadoPrograma.ArchivoDatos, "QUELVAR.MDB");
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.PrefijoDefecto, "91");
}

TEST_F(InicialTest, KeepsItsDesignTextsWhileTheCatalogueIsOff) {
    // The catalogue has to be gone, and the answer to the resulting notice ready, before the
    // start, which is when the notice appears.
    workdir().Remove(QStringLiteral("Idioma.mdb"));
    cuadros().Answer(forms::vbOK, QStringLiteral("El idioma solocitado no está presente"));
    ArrancarCon({{"ALONSO", "ANA"}});
    const frame::Inicial& p = Picker();
    EXPECT_EQ(p.Label1.Caption(),
              "           Teclee e nombre de un Cliente para Seleccionarlo. Una vez "
              "seleccionado, pulse INTRO o de Doble Click con el ratón sobre el Cliente a "
              "seleccionar, para ver sus datos.");
    EXPECT_EQ(p.Command1.Caption(), "Nuevo Cliente");
    EXPECT_EQ(p.Command2.Caption(), "Baja de un Cliente");
    EXPECT_EQ(p.Label2.Caption(), "CLÍNICA EL PRADO");

    // The question's title ends in a small "datos" here, while BajaTest, which keeps the
    // catalogue, expects "Datos". The difference shows that this text is the built-in one. back()
    // skips the notice from the start.
    cuadros().Answer(forms::vbNo, QStringLiteral("¿Desea borrar el Cliente: 'ALONSO, ANA'?"));
    Pulsar(Picker().Command2);
    EXPECT_EQ(cuadros().Shown().back().title, "Quelvar - Confirmación de datos");
}

// Coming back to the box must leave its old text ready to be overwritten. If the letter were
// appended instead, the box would hold the whole of BLANCO, LUIS plus a C, and the search would
// not reach row 2.
TEST_F(InicialTest, TypingAfterTheBoxGetsTheFocusReplacesItsText) {
    ArrancarCon({{"ALONSO", "ANA"}, {"BLANCO", "LUIS"}, {"CANO", "EVA"}});
    frame::Inicial& p = Picker();
    ClicFila(p.List1, 1);  // the focus leaves the box
    ASSERT_EQ(p.Text1.Text(), "BLANCO, LUIS");
    Teclear(p.Text1, QStringLiteral("c"));
    EXPECT_EQ(p.Text1.Text(), "C");
    EXPECT_EQ(p.List1.ListIndex(), 2);
}

TEST_F(InicialTest, EmptyListLeavesEverythingAlone) {
    // No client is seeded, so 77 cannot come from a row. If it survives to the end, no key or
    // button wrote to the selection.
    frame::Modulo1().Selecciones.ClienteSeleccionado = 77;
    EnlazarCliente();
    Arrancar();
    frame::Inicial& p = Picker();
    EXPECT_EQ(p.List1.ListCount(), 0);
    EXPECT_EQ(p.Text1.Text(), "");
    // Return is among the keys and the client link is set, so aperturas_ staying 0 proves that
    // Enter on an empty list opens nothing.
    for (int tecla : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return})
        Tecla(p.Text1, tecla);
    Pulsar(p.Command2);  // no question: nothing to delete
    EXPECT_EQ(p.Text1.Text(), "");
    EXPECT_EQ(p.List1.ListIndex(), -1);
    EXPECT_EQ(Seleccionado(), 77);
    EXPECT_EQ(aperturas_, 0);
    EXPECT_TRUE(p.Visible());
    EXPECT_TRUE(cuadros().Shown().empty());
}

// The texts are UTF-8 bytes and go through QString::fromUtf8 before use; a plain byte comparison
// would break on Ñ and the accented letters.
struct CasoBusqueda {
    const char* tecleado;
    const char* caja;  // what the box shows: typed letters arrive in capitals
    const char* fila;  // the row selected
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const CasoBusqueda& c) { return os << c.tecleado; }

class BusquedaTest : public InicialTest, public ::testing::WithParamInterface<CasoBusqueda> {};

TEST_P(BusquedaTest, SelectsTheFirstRowAtOrAfterTheTypedText) {
    const CasoBusqueda& c = GetParam();
    ArrancarCon(kClientes);
    frame::Inicial& p = Picker();
    // The box starts with the first row's text, so it is cleared to make the typed letters the
    // whole search text. In the case that types nothing, clearing alone has to select the first
    // row.
    Vaciar(p.Text1);
    Teclear(p.Text1, QString::fromUtf8(c.tecleado));
    EXPECT_EQ(p.Text1.Text(), QString::fromUtf8(c.caja));
    // Stops the test when no row is selected, because the next line uses the index to read a row.
    ASSERT_GE(p.List1.ListIndex(), 0);
    EXPECT_EQ(p.List1.List(p.List1.ListIndex()), QString::fromUtf8(c.fila));
    EXPECT_EQ(Seleccionado(), Codigo(QString::fromUtf8(c.fila)));
}

// The selected row is the first one not below the typed text. BZ lies after BLANCO and before
// CANO, so CANO is taken. MUNP is past MUNOZ but still before MUÑOZ, as Ñ follows N, whereas MUÑP
// is past MUÑOZ and lands on MURO. "ÁLVAREZ, M" skips LUIS and finds MARTA although her surname
// has no accent.
INSTANTIATE_TEST_SUITE_P(
    Casos, BusquedaTest,
    ::testing::Values(CasoBusqueda{"", "", "ALONSO, ANA"}, CasoBusqueda{"B", "B", "BLANCO, LUIS"},
                      CasoBusqueda{"BZ", "BZ", "CANO, EVA"},
                      CasoBusqueda{"Z", "Z", "OLMO, IRENE"},  // past the end: the last row
                      CasoBusqueda{"alv", "ALV", "ÁLVAREZ, LUIS"},
                      CasoBusqueda{"ALVAREZ, L", "ALVAREZ, L", "ÁLVAREZ, LUIS"},
                      CasoBusqueda{"ÁLVAREZ, M", "ÁLVAREZ, M", "ALVAREZ, MARTA"},
                      CasoBusqueda{"MUN", "MUN", "MUNOZ, PEDRO"},
                      CasoBusqueda{"MUNP", "MUNP", "MUÑOZ, JUAN"},
                      CasoBusqueda{"muñ", "MUÑ", "MUÑOZ, JUAN"},
                      CasoBusqueda{"MUÑP", "MUÑP", "MURO, ROSA"},
                      CasoBusqueda{"NZ", "NZ", "ÑECO, LUIS"}, CasoBusqueda{"Ñ", "Ñ", "ÑECO, LUIS"},
                      CasoBusqueda{"O", "O", "OLMO, IRENE"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, and names must
        // be unique. Each byte of a non-ASCII letter turns into an underscore, so "muñ" at index 9
        // becomes t9_mu__, and the index keeps similar texts apart. The unsigned char matters
        // because isalnum is undefined for negative values.
        std::string nombre;
        for (unsigned char ch : std::string(info.param.tecleado))
            nombre += std::isalnum(ch) ? static_cast<char>(ch) : '_';
        return "t" + std::to_string(info.index) + "_" + nombre;
    });

TEST_F(InicialTest, TheSecondOfTwoClientsOfTheSameNameCanBeReachedAndOpened) {
    // Seeds directly instead of through ArrancarCon, whose map would keep only the second GARCÍA's
    // code.
    const std::vector<int> codigos =
        AgregarClientes({{"GARCÍA", "ANA"}, {"LÓPEZ", "EVA"}, {"GARCÍA", "ANA"}});
    Arrancar();
    frame::Inicial& p = Picker();
    ASSERT_EQ(Filas(), (QStringList{"GARCÍA, ANA", "GARCÍA, ANA", "LÓPEZ, EVA"}));
    const int segunda = p.List1.ItemData(1);
    // Either twin may come first, so the two codes are compared as a sorted pair. Everything below
    // follows segunda, the code that row 1 really holds.
    EXPECT_EQ(std::minmax(p.List1.ItemData(0), segunda), std::minmax(codigos[0], codigos[2]));

    // The box changes from another client's text to the twins' own.
    ClicFila(p.List1, 2);
    // From row 2 the arrow must stop at row 1. Searching for the new box text would find row 0
    // first, as both twins read the same.
    Tecla(p.Text1, Qt::Key_Up);
    EXPECT_EQ(p.List1.ListIndex(), 1);
    EXPECT_EQ(p.Text1.Text(), "GARCÍA, ANA");
    EXPECT_EQ(Seleccionado(), segunda);

    ClicFila(p.List1, 2);
    ClicFila(p.List1, 1);
    EXPECT_EQ(p.List1.ListIndex(), 1);
    EXPECT_EQ(Seleccionado(), segunda);

    // From the first twin the arrow still reaches the second.
    Tecla(p.Text1, Qt::Key_Up);
    ASSERT_EQ(p.List1.ListIndex(), 0);
    // Moving between the twins leaves the box's text as it was, so the selection cannot depend on
    // the text changing.
    Tecla(p.Text1, Qt::Key_Down);
    EXPECT_EQ(p.List1.ListIndex(), 1);
    EXPECT_EQ(Seleccionado(), segunda);

    EnlazarCliente();
    Teclear(p.Text1, QStringLiteral("\n"));
    EXPECT_EQ(aperturas_, 1);
    // Opening has to go by the row's code: the name alone would fit either twin.
    EXPECT_EQ(frame::Modulo1().ClienteActual.CodigoCliente, segunda);
}

// Type-ahead and arrows move the list's selection from code, and a click that follows must still
// count as the user's own choice. Both routes are tried: typing C selects row 2 before row 1 is
// clicked, then Up goes to row 0 before row 2 is clicked.
TEST_F(InicialTest, AClickAfterTypeAheadAndArrowsIsNotIgnored) {
    ArrancarCon({{"ALONSO", "ANA"}, {"BLANCO", "LUIS"}, {"CANO", "EVA"}});
    frame::Inicial& p = Picker();
    Vaciar(p.Text1);
    Teclear(p.Text1, QStringLiteral("C"));
    ClicFila(p.List1, 1);
    EXPECT_EQ(p.Text1.Text(), "BLANCO, LUIS");
    EXPECT_EQ(Seleccionado(), Codigo("BLANCO, LUIS"));

    Tecla(p.Text1, Qt::Key_Up);
    ClicFila(p.List1, 2);
    EXPECT_EQ(p.Text1.Text(), "CANO, EVA");
    EXPECT_EQ(Seleccionado(), Codigo("CANO, EVA"));
}

// A move from row desde to row hasta in a list of three rows.
struct CasoFlecha {
    int desde;
    int tecla;
    int hasta;
};

std::ostream& operator<<(std::ostream& os, const CasoFlecha& c) {
    return os << (c.tecla == Qt::Key_Up ? "Up" : "Down") << " from " << c.desde;
}

class FlechaTest : public InicialTest, public ::testing::WithParamInterface<CasoFlecha> {};

TEST_P(FlechaTest, MovesOneRowAndTheBoxFollows) {
    const CasoFlecha& c = GetParam();
    ArrancarCon({{"ALONSO", "ANA"}, {"BLANCO", "LUIS"}, {"CANO", "EVA"}});
    frame::Inicial& p = Picker();
    ClicFila(p.List1, c.desde);
    Tecla(p.Text1, c.tecla);
    EXPECT_EQ(p.List1.ListIndex(), c.hasta);
    EXPECT_EQ(p.Text1.Text(), p.List1.List(c.hasta));
    EXPECT_EQ(Seleccionado(), p.List1.ItemData(c.hasta));
}

// Up from row 0 and Down from row 2 stay put: the arrows stop at the ends and do not wrap round.
INSTANTIATE_TEST_SUITE_P(
    Casos, FlechaTest,
    ::testing::Values(CasoFlecha{0, Qt::Key_Up, 0}, CasoFlecha{1, Qt::Key_Up, 0},
                      CasoFlecha{2, Qt::Key_Up, 1}, CasoFlecha{0, Qt::Key_Down, 1},
                      CasoFlecha{1, Qt::Key_Down, 2}, CasoFlecha{2, Qt::Key_Down, 2}));

// Rows are "CLIENTE 000" to "CLIENTE 099"; a negative value counts from the largest top
// row the list can show (100 - visible rows): -1 is the row above it.
struct CasoPagina {
    const char* nombre;
    int tecla;
    int arriba;
    int fila;
};

std::ostream& operator<<(std::ostream& os, const CasoPagina& c) { return os << c.nombre; }

class PaginaTest : public InicialTest, public ::testing::WithParamInterface<CasoPagina> {};

// Paging counts from the top row in view, not from the selected row. After the start row 0 is
// selected, yet with row 40 on top Page Down goes to 54.
TEST_P(PaginaTest, SelectsTheRowAtTheTopOfTheNewPage) {
    const CasoPagina& c = GetParam();
    AgregarClientesNumerados(100);
    Arrancar();
    frame::Inicial& p = Picker();
    const int visibles = p.List1.VisibleRows();
    ASSERT_GT(visibles, 3);
    ASSERT_LT(visibles, 16);  // the cases need a list that shows fewer rows than a page step
    // The largest row that can stand at the top. With 10 visible rows it is 90.
    const int ultimoArriba = 100 - visibles;
    p.List1.SetTopIndex(c.arriba);
    // Checks that the list accepted the starting position. With at most 15 visible rows the
    // largest top row is at least 85, so the highest start used, 84, can be reached.
    ASSERT_EQ(p.List1.TopIndex(), c.arriba);

    Tecla(p.Text1, c.tecla);

    // Turns a negative expectation into a row number: -1 gives the largest top row and -2 the row
    // above it, which are 90 and 89 when 10 rows are visible.
    const int fila = c.fila >= 0 ? c.fila : ultimoArriba + 1 + c.fila;
    EXPECT_EQ(p.List1.ListIndex(), fila);
    EXPECT_EQ(p.List1.TopIndex(), fila);  // the selected row is the first one in view
    EXPECT_EQ(p.Text1.Text(), p.List1.List(fila));
    EXPECT_EQ(Seleccionado(), p.List1.ItemData(fila));
}

// A full step is 14 rows, as in 20 to 6 or 40 to 54. Near the ends the step is cut: a top row of
// 16 goes to 0, not 2, and 83 and 84 end at the last two possible top rows, since 14 more would
// pass them.
INSTANTIATE_TEST_SUITE_P(Casos, PaginaTest,
                         ::testing::Values(CasoPagina{"UpFrom20", Qt::Key_PageUp, 20, 6},
                                           CasoPagina{"UpFrom17", Qt::Key_PageUp, 17, 3},
                                           CasoPagina{"UpFrom16", Qt::Key_PageUp, 16, 0},
                                           CasoPagina{"UpFrom0", Qt::Key_PageUp, 0, 0},
                                           CasoPagina{"DownFrom0", Qt::Key_PageDown, 0, 14},
                                           CasoPagina{"DownFrom40", Qt::Key_PageDown, 40, 54},
                                           CasoPagina{"DownFrom83", Qt::Key_PageDown, 83, -2},
                                           CasoPagina{"DownFrom84", Qt::Key_PageDown, 84, -1}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(InicialTest, PagingAListThatShowsEveryRowSelectsTheFirst) {
    AgregarClientesNumerados(4);
    Arrancar();
    frame::Inicial& p = Picker();
    ASSERT_GE(p.List1.VisibleRows(), 4);
    for (int tecla : {Qt::Key_PageDown, Qt::Key_PageUp}) {
        // Clicking the last row again in each round makes the jump to row 0 visible, because the
        // first key has already left the selection there.
        ClicFila(p.List1, 3);
        Tecla(p.Text1, tecla);
        EXPECT_EQ(p.List1.ListIndex(), 0);
        EXPECT_EQ(p.Text1.Text(), "CLIENTE 000, ANA");
    }
}

struct CasoBaja {
    const char* nombre;
    int filas;
    int borrada;
    bool yaBorrada;  // another workstation deleted the row after the list was loaded
    int despues;     // the row selected afterwards, -1: the list is empty
};

std::ostream& operator<<(std::ostream& os, const CasoBaja& c) { return os << c.nombre; }

class BajaTest : public InicialTest, public ::testing::WithParamInterface<CasoBaja> {};

// One body serves both a normal delete and one whose client has already gone from the file;
// yaBorrada decides which.
TEST_P(BajaTest, DeletesTheClientAndSelectsTheRowAbove) {
    const CasoBaja& c = GetParam();
    const std::vector<int> codigos = AgregarClientesNumerados(c.filas);
    Arrancar();
    frame::Inicial& p = Picker();
    ClicFila(p.List1, c.borrada);
    // Code and text are taken before the delete, since afterwards the same index may hold another
    // client.
    const int codigo = p.List1.ItemData(c.borrada);
    const QString texto = p.List1.List(c.borrada);
    if (c.yaBorrada)
        Ejecutar(kQuelvar, QStringLiteral("DELETE FROM CLIENTES WHERE Codigo = %1").arg(codigo));

    // The answer is set up before the press because the question is asked while Pulsar runs.
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea borrar el Cliente: '%1'?").arg(texto));
    Pulsar(p.Command2);

    // A single box means the question only: a client that is already gone brings no warning.
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].style, 292);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Confirmación de Datos");
    EXPECT_EQ(ClientesConCodigo(codigo), 0);
    // The total guards against deleting more than the chosen client. It is one less in both
    // situations, as the row is removed either by the program or by the statement above.
    EXPECT_EQ(Leer(kQuelvar, QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt(), c.filas - 1);
    // A row whose client was already gone stays in the list.
    EXPECT_EQ(p.List1.ListCount(), c.yaBorrada ? c.filas : c.filas - 1);
    if (c.despues < 0) {
        EXPECT_EQ(p.Text1.Text(), "");
        return;
    }
    EXPECT_EQ(p.List1.ListIndex(), c.despues);
    EXPECT_EQ(p.Text1.Text(), p.List1.List(c.despues));
    EXPECT_EQ(Seleccionado(), p.List1.ItemData(c.despues));
}

// Deleting row 5 selects row 4. Row 0 has none above it, so the client that moves up into row 0 is
// selected. AlreadyGone goes from 3 to 2 although row 3 is still listed.
INSTANTIATE_TEST_SUITE_P(Casos, BajaTest,
                         ::testing::Values(CasoBaja{"Row5", 8, 5, false, 4},
                                           CasoBaja{"Row0", 8, 0, false, 0},
                                           CasoBaja{"LastRow", 8, 7, false, 6},
                                           CasoBaja{"OnlyRow", 1, 0, false, -1},
                                           CasoBaja{"AlreadyGone", 8, 3, true, 2}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(InicialTest, DeleteAnsweredNoChangesNothing) {
    AgregarClientesNumerados(3);
    Arrancar();
    frame::Inicial& p = Picker();
    ClicFila(p.List1, 1);
    const int codigo = p.List1.ItemData(1);
    // With No as the answer, the list, the box and the file must all stay as they were.
    cuadros().Answer(forms::vbNo, QStringLiteral("'CLIENTE 001, ANA'?"));
    Pulsar(p.Command2);
    EXPECT_EQ(p.List1.ListCount(), 3);
    EXPECT_EQ(p.List1.ListIndex(), 1);
    EXPECT_EQ(p.Text1.Text(), "CLIENTE 001, ANA");
    EXPECT_EQ(ClientesConCodigo(codigo), 1);
}

TEST_F(InicialTest, RefusedDeleteIsAWarningAndTheRowStays) {
    AgregarClientesNumerados(3);
    Arrancar();
    frame::Inicial& p = Picker();
    ClicFila(p.List1, 2);
    const int codigo = p.List1.ItemData(2);
    {
        // The second writer lives only inside this block, so the delete is refused while the
        // checks below run after it has been destroyed.
        testsupport::BloqueoEscritura otro(workdir().FilePath(kQuelvar));
        // The answers follow the order of the boxes: first the question, then the warning, which
        // is why the warning is Shown()[1].
        cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea borrar"));
        cuadros().Answer(forms::vbOK, QStringLiteral("No se ha podido dar de baja"));
        Pulsar(p.Command2);
    }
    ASSERT_EQ(cuadros().Shown().size(), 2u);
    EXPECT_EQ(cuadros().Shown()[1].style, 48);
    EXPECT_EQ(p.List1.ListCount(), 3);
    EXPECT_EQ(p.List1.ListIndex(), 2);
    EXPECT_EQ(p.Text1.Text(), "CLIENTE 002, ANA");
    EXPECT_EQ(ClientesConCodigo(codigo), 1);
    EXPECT_TRUE(p.Visible());
}

enum class Apertura { Intro, DobleClic };

struct CasoApertura {
    const char* nombre;
    Apertura como;
    bool enlazado;  // a client screen is linked
    bool existe;    // the client's row is still there
};

std::ostream& operator<<(std::ostream& os, const CasoApertura& c) { return os << c.nombre; }

class AperturaTest : public InicialTest, public ::testing::WithParamInterface<CasoApertura> {};

// Enter and double click must behave alike. The client is read from the file first, and the link
// is followed only after a successful read.
TEST_P(AperturaTest, ReadsTheHighlightedClientThenOpensItOnlyWhenFound) {
    const CasoApertura& c = GetParam();
    ArrancarCon({{"ALONSO", "ANA"}, {"BLANCO", "LUIS"}, {"CANO", "EVA"}});
    if (c.enlazado) EnlazarCliente();
    frame::Inicial& p = Picker();
    ClicFila(p.List1, 1);
    const int codigo = Codigo("BLANCO, LUIS");
    if (!c.existe) {
        // Deleting after the start leaves a row in the list whose client no longer exists, which
        // is what makes the read fail.
        Ejecutar(kQuelvar, QStringLiteral("DELETE FROM CLIENTES WHERE Codigo = %1").arg(codigo));
        cuadros().Answer(forms::vbOK, QStringLiteral("No se ha encontrado el cliente"));
    }

    if (c.como == Apertura::Intro) {
        Teclear(p.Text1, QStringLiteral("\n"));
    } else {
        DobleClicFila(p.List1, 1);
    }

    // Opening needs both a linked screen and a stored client; if either is missing the picker
    // stays in view.
    const bool abierto = c.enlazado && c.existe;
    EXPECT_EQ(aperturas_, abierto ? 1 : 0);
    EXPECT_EQ(p.Visible(), !abierto);
    EXPECT_EQ(Seleccionado(), codigo);
    // A failed read leaves the code at 0, while the selection keeps the clicked row's code.
    // Without a linked screen the client is still read, so the code is set even though nothing
    // opens.
    EXPECT_EQ(frame::Modulo1().ClienteActual.CodigoCliente, c.existe ? codigo : 0);
    if (c.existe) EXPECT_EQ(frame::Modulo1().ClienteActual.ApellidosCliente, "BLANCO");
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.ClienteNuevo, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AperturaTest,
    ::testing::Values(CasoApertura{"EnterOpens", Apertura::Intro, true, true},
                      CasoApertura{"DoubleClickOpens", Apertura::DobleClic, true, true},
                      CasoApertura{"EnterNotFoundStays", Apertura::Intro, true, false},
                      CasoApertura{"DoubleClickNotFoundStays", Apertura::DobleClic, true, false},
                      CasoApertura{"EnterWithoutClientScreenStays", Apertura::Intro, false, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ClienteNuevo set to 1 is what separates this route from opening an existing client, where
// AperturaTest expects 0. The client screen is reached through the same link.
TEST_F(InicialTest, NewClientOpensTheClientScreenForANewClient) {
    ArrancarCon({{"ALONSO", "ANA"}});
    EnlazarCliente();
    frame::Inicial& p = Picker();
    Pulsar(p.Command1);
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.ClienteNuevo, 1);
    EXPECT_EQ(aperturas_, 1);
    EXPECT_FALSE(p.Visible());
    EXPECT_EQ(frame::Modulo1().ClienteActual.CodigoCliente, 0);  // nothing was read
}

TEST_F(InicialTest, AClientScreenThatFailsToOpenBringsThePickerBack) {
    ArrancarCon({{"ALONSO", "ANA"}});
    // The link throws after Enter has started the opening. The error must end as a message box
    // with its text, not escape from the key press, and the picker must be visible again so the
    // user is not left without a screen.
    frame::Enlaces().MostrarCliente = [] { throw std::runtime_error("sin pantalla"); };
    frame::Inicial& p = Picker();
    cuadros().Answer(forms::vbOK, QStringLiteral("sin pantalla"));
    Teclear(p.Text1, QStringLiteral("\n"));
    EXPECT_TRUE(p.Visible());
}

}  // namespace
}  // namespace frametest
