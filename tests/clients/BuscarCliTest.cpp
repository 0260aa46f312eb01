// The client search screen: each box reaching its criterion, the registration date read in
// the screen's date order, typed text searched exactly as typed, the result list and its
// focus, and opening a found client in place of the record screens left open. What each
// criterion finds, alone and together, is the query's own test (ConsultaBusquedaTest).
#include "clients/BuscarCli.h"
#include "clients/Cliente.h"
#include "clients/Enlaces.h"
#include "clients/Notascli.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Modulo1.h"
#include "support/ProgramaClientes.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

using clients::BuscarCli;
using clients::Cliente;
using clients::Notascli;

using testsupport::U;

// Segment the search adds to the end of the window title. Tests append it to the title that was
// there before, so "Quelvar - Datos Cliente" is expected to become "Quelvar - Datos Cliente -
// Búsqueda de Clientes".
const QString kSegmento = QStringLiteral(" - Búsqueda de Clientes");

// Box numbers of the criteria.
constexpr int kCalle = 0, kTelefono = 1, kDni = 2, kAlta = 3, kAnimal = 4, kIdent = 5, kRaza = 6;

// Row text expected for each seeded client code: surnames, a comma, a space and the name. Client 4
// is seeded without surnames, so its row begins with the comma. A client added to Sembrar needs an
// entry here before a case can expect it, because Esperadas reads this table with at(), which
// throws on an unknown code.
const std::map<int, QString> kTextos = {
    {1, QStringLiteral("GARCÍA LÓPEZ, MARÍA")},
    {2, QStringLiteral("O'BRIEN, PATRICK")},
    {3, QStringLiteral("PEÑA, JOSÉ")},
    {4, QStringLiteral(", SOLO")},
};

// Seeds a small set of clients and animals and works the screen as a user does: toolbar key, typed
// boxes, Search button. Results are compared by client code and row text together.
class BuscarCliTest : public testsupport::ProgramaClientes {
  protected:
    // The rows overlap on purpose. Clients 1 and 3 share street and registration date, the phones
    // sit in three different columns (Telefono_A, Telefono_B, FAX), and the animals carry their
    // identification in three different ones (Chip, Identificacion, Chapa). Changing a value here
    // can alter the expected codes of several cases.
    void Sembrar() override {
        using testsupport::SembrarAnimal;
        using testsupport::SembrarCliente;
        SembrarCliente({.Codigo = 1,
                        .Nombre = U("MARÍA"),
                        .Apellidos = U("GARCÍA LÓPEZ"),
                        .Telefono_A = U("911111111"),
                        .NIF = U("11111111A"),
                        .NombreVia = U("MAYOR"),
                        .FechaAlta = U("2020-03-05")});
        // The apostrophes in surname and street would end a quoted SQL literal early if the typed
        // text were pasted into the query as it is; the "o'donnell" case depends on them.
        SembrarCliente({.Codigo = 2,
                        .Nombre = U("PATRICK"),
                        .Apellidos = U("O'BRIEN"),
                        .Telefono_B = U("922222222"),
                        .NIF = U("22222222B"),
                        .NombreVia = U("O'DONNELL"),
                        .FechaAlta = U("2021-12-01")});
        // Matches client 1 on street and date but owns no animal, so adding an animal criterion to
        // those two must drop this client and leave client 1 alone.
        SembrarCliente({.Codigo = 3,
                        .Nombre = U("JOSÉ"),
                        .Apellidos = U("PEÑA"),
                        .FAX = U("933333333"),
                        .NIF = U("33333333C"),
                        .NombreVia = U("MAYOR"),
                        .FechaAlta = U("2020-03-05")});
        // No surnames, phone, NIF or date: this client must still be found by street and listed,
        // which fails if a missing surname makes the whole row text Null.
        SembrarCliente({.Codigo = 4, .Nombre = U("SOLO"), .NombreVia = U("SOLAR")});
        // Client 1 has two animals of one breed; clients 3 and 4 have none.
        SembrarAnimal({.Codigo = 1,
                       .propietario = 1,
                       .Nombre = U("Toby"),
                       .Raza = U("Mastín"),
                       .Chip = U("CHIP-1")});
        // Second animal of the same owner and breed. A plain join of clients with animals would
        // give client 1 twice for "MASTÍN"; the breed case expects one row.
        SembrarAnimal({.Codigo = 2,
                       .propietario = 1,
                       .Nombre = U("Luna"),
                       .Raza = U("Mastín"),
                       .Identificacion = U("ID-2")});
        SembrarAnimal({.Codigo = 3,
                       .propietario = 2,
                       .Nombre = U("Ñico"),
                       .Raza = U("Podenco"),
                       .Chapa = U("CH-3")});
    }

    // Opens the search from the toolbar and returns the loaded form. A search that did not open
    // throws, which ends the test with a message instead of using a null pointer. The reference is
    // of no use once the screen has closed.
    BuscarCli& AbrirBusqueda() {
        PulsarBarra(QStringLiteral("B"));
        BuscarCli* busqueda = forms::IfLoaded<BuscarCli>();
        if (!busqueda) throw std::runtime_error("the search did not open");
        return *busqueda;
    }

    // The list's rows as (code, text), by code.
    static std::vector<std::pair<int, QString>> Filas(const BuscarCli& b) {
        std::vector<std::pair<int, QString>> filas;
        for (int i = 0; i < b.List1.ListCount(); ++i)
            filas.emplace_back(b.List1.ItemData(i), b.List1.List(i));
        // Pairs sort by code first, so the comparison does not depend on the order in which the
        // screen lists the clients. Repeated rows are kept, so a client listed twice still makes
        // the test fail.
        std::sort(filas.begin(), filas.end());
        return filas;
    }

    // Builds the expected rows in the same sorted form as Filas, so a case may give its codes in
    // whatever order it likes.
    static std::vector<std::pair<int, QString>> Esperadas(std::vector<int> codigos) {
        std::sort(codigos.begin(), codigos.end());
        std::vector<std::pair<int, QString>> filas;
        for (int c : codigos) filas.emplace_back(c, kTextos.at(c));
        return filas;
    }

    // Types the criteria in the order given and then presses Search. Boxes that are not named keep
    // their text, so a later search on the same screen still includes them.
    void Buscar(BuscarCli& b, const std::vector<std::pair<int, QString>>& criterios) {
        for (const auto& [caja, texto] : criterios) {
            // Without this a second search would add to the earlier text: "MAYOR" followed by
            // "O'DONNELL" would search for "MAYORO'DONNELL".
            Vaciar(b.Text1(caja));
            Teclear(b.Text1(caja), texto);
        }
        Pulsar(b.Command1);
    }
};

// One search and its result. Several criteria in one case must all hold for the same client.
struct CasoBusqueda {
    const char* nombre;
    std::vector<std::pair<int, QString>> criterios;
    // Date order in force: with 0 the text 05/03/2020 is 5 March, with 1 it is 3 May.
    short tipoFecha;
    // Codes of the clients expected in the list; empty when the search must find nothing.
    std::vector<int> clientes;
};

// GoogleTest picks this up by argument type and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const CasoBusqueda& caso, std::ostream* os) { *os << caso.nombre; }

// One search typed into the boxes; the found clients are listed with the first row selected
// and the focus on the list.
class BuscarCliCriterioTest : public BuscarCliTest,
                              public ::testing::WithParamInterface<CasoBusqueda> {};

TEST_P(BuscarCliCriterioTest, FindsEachMatchingClientOnce) {
    const CasoBusqueda& caso = GetParam();
    // Set before the screen opens, so that opening and searching both work under the same date
    // order.
    frame::Modulo1().ValoresDefecto.TipoFecha = caso.tipoFecha;
    BuscarCli& b = AbrirBusqueda();
    Buscar(b, caso.criterios);

    // Compares whole sorted lists, so a missing client, an extra one and a repeated one all fail
    // here.
    EXPECT_EQ(Filas(b), Esperadas(caso.clientes));
    if (caso.clientes.empty()) {
        EXPECT_EQ(b.List1.ListIndex(), -1);
    } else {
        // With the first row selected and the focus on the list, Enter opens a client straight
        // after the search.
        EXPECT_EQ(b.List1.ListIndex(), 0);
        EXPECT_TRUE(b.List1.HasFocus());
    }
    // An empty result is not reported with a message box either; only the empty list tells the
    // user.
    EXPECT_TRUE(cuadros().Shown().empty());
}

// The three date cases belong together. "05/03/2020" with order 0 and "03/05/2020" with order 1
// are both 5 March and find clients 1 and 3, while "05/03/2020" with order 1 is 3 May and finds
// nobody. "5/3/2020" shows that leading zeros are not needed, and "MAYOR " with its trailing blank
// must miss "MAYOR".
INSTANTIATE_TEST_SUITE_P(
    Casos, BuscarCliCriterioTest,
    ::testing::Values(CasoBusqueda{"CalleConComilla", {{kCalle, "o'donnell"}}, 0, {2}},
                      CasoBusqueda{"ApellidosNulos", {{kCalle, "SOLAR"}}, 0, {4}},
                      CasoBusqueda{"PrimerTelefono", {{kTelefono, "911111111"}}, 0, {1}},
                      CasoBusqueda{"DniEnMinusculas", {{kDni, "22222222b"}}, 0, {2}},
                      CasoBusqueda{"FechaDiaPrimero", {{kAlta, "05/03/2020"}}, 0, {1, 3}},
                      CasoBusqueda{"FechaMesPrimero", {{kAlta, "03/05/2020"}}, 1, {1, 3}},
                      CasoBusqueda{
                          "FechaLeidaEnElOrdenDeLaPantalla", {{kAlta, "05/03/2020"}}, 1, {}},
                      CasoBusqueda{"NombreDeAnimalConEne", {{kAnimal, "ñico"}}, 0, {2}},
                      CasoBusqueda{"Chip", {{kIdent, "chip-1"}}, 0, {1}},
                      CasoBusqueda{"RazaDeDosAnimalesUnaVez", {{kRaza, "MASTÍN"}}, 0, {1}},
                      CasoBusqueda{"CalleFechaYAnimal",
                                   {{kCalle, "Mayor"}, {kAlta, "5/3/2020"}, {kAnimal, "TOBY"}},
                                   0,
                                   {1}},
                      CasoBusqueda{"ElTextoNoSeRecorta", {{kCalle, "MAYOR "}}, 0, {}}),
    [](const ::testing::TestParamInfo<CasoBusqueda>& info) {
        // Becomes part of the test's name, so each case name has to be unique and made of letters,
        // digits and underscores.
        return std::string(info.param.nombre);
    });

// Every heading and label from its own message, seen in English, whose texts differ from
// the design captions.
TEST_F(BuscarCliTest, CaptionsComeFromTheirMessages) {
    // Has to come before the opening, since the captions are checked just as the screen shows them
    // once opened.
    frame::Modulo1().EstadoPrograma.IdiomaActual = QStringLiteral("English");
    BuscarCli& b = AbrirBusqueda();
    // The twenty trailing blanks belong to the caption, so the comparison fails if the text is
    // trimmed.
    EXPECT_EQ(b.Label5.Caption(), QStringLiteral("Search by...") + QString(20, QLatin1Char(' ')));
    EXPECT_EQ(b.Label6.Caption(), "Search result:");
    EXPECT_EQ(b.Command1.Caption(), "Search");
    EXPECT_EQ(b.Command2.Caption(), "Cancel");
    EXPECT_EQ(b.Label3.Caption(), "Client Data");
    EXPECT_EQ(b.Label7.Caption(), "Animal Data");
    // In the order of the box numbers above: entry 0 labels the street box (kCalle) and entry 6
    // the breed box (kRaza).
    const char* const etiquetas[] = {"Street Name", "Phones:", "ID or Tax No.:",
                                     "Registered:", "Name:",   "Identification",
                                     "Breed:"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(b.Label8(i).Caption(), etiquetas[i]) << i;
}

// Tab into a filled criterion leaves its text unselected, so that the next key adds to it.
TEST_F(BuscarCliTest, TabIntoAFilledCriterionSelectsNothing) {
    BuscarCli& b = AbrirBusqueda();
    Teclear(b.Text1(kTelefono), QStringLiteral("911"));
    // Puts the focus one stop before the phone box, so that a real Tab key enters it.
    b.Text1(kCalle).SetFocus();
    Procesar();
    Tecla(b.Text1(kCalle), Qt::Key_Tab);
    ASSERT_TRUE(b.Text1(kTelefono).HasFocus());
    EXPECT_EQ(b.Text1(kTelefono).SelLength(), 0);
    TeclearAlFoco(QStringLiteral("1"));
    // Had the Tab selected "911", the key would have replaced it and left just "1". The check
    // leaves open where in the text the new digit lands.
    EXPECT_NE(b.Text1(kTelefono).Text(), QStringLiteral("1"));
}

// The Search button is enabled exactly while some box holds text; the steps below go through
// filling and emptying two boxes.
TEST_F(BuscarCliTest, OpensEmptyWithItsSegmentAndTheSearchDisabled) {
    BuscarCli& b = AbrirBusqueda();
    EXPECT_EQ(Caption(), "Quelvar" + kSegmento);
    EXPECT_FALSE(b.Command1.Enabled());
    EXPECT_EQ(b.Command1.Caption(), "Buscar");
    EXPECT_EQ(b.Label8(0).Caption(), "Nombre Calle");
    EXPECT_EQ(b.List1.ListCount(), 0);

    // A single blank counts as text, in line with the criteria not being trimmed.
    Teclear(b.Text1(kIdent), QStringLiteral(" "));
    EXPECT_TRUE(b.Command1.Enabled());
    Teclear(b.Text1(kCalle), QStringLiteral("MAYOR"));
    // Emptying one box must not disable the button while the street box is still filled.
    Vaciar(b.Text1(kIdent));
    EXPECT_TRUE(b.Command1.Enabled());
    Vaciar(b.Text1(kCalle));
    EXPECT_FALSE(b.Command1.Enabled());
}

TEST_F(BuscarCliTest, ANonDateStopsTheSearchWithAWarning) {
    BuscarCli& b = AbrirBusqueda();
    // Prepared before Buscar, because the warning appears during the button press inside it.
    cuadros().Answer(forms::vbOK, QStringLiteral("El texto no tiene formato de una fecha válida."));
    // The date has the right shape but names a day that does not exist. The street alone would
    // find clients 1 and 3, so the empty list below proves that the whole search stopped instead
    // of going on without the date.
    Buscar(b, {{kCalle, "MAYOR"}, {kAlta, "31/02/2020"}});

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Errores");
    EXPECT_EQ(b.List1.ListCount(), 0);
    EXPECT_TRUE(b.Text1(kAlta).HasFocus());
}

TEST_F(BuscarCliTest, ASecondSearchReplacesTheList) {
    BuscarCli& b = AbrirBusqueda();
    Buscar(b, {{kCalle, "MAYOR"}});
    EXPECT_EQ(Filas(b), Esperadas({1, 3}));
    Buscar(b, {{kCalle, "O'DONNELL"}});
    EXPECT_EQ(Filas(b), Esperadas({2}));
    // No client has this street: the old row must go even when there is nothing to put in its
    // place, and the focus stays on the button because there is no row to open.
    Buscar(b, {{kCalle, "NINGUNA"}});
    EXPECT_EQ(b.List1.ListCount(), 0);
    EXPECT_TRUE(b.Command1.HasFocus());
}

TEST_F(BuscarCliTest, EnterOrDoubleClickOnAnEmptyListDoesNothing) {
    BuscarCli& b = AbrirBusqueda();
    Buscar(b, {{kCalle, "NINGUNA"}});
    // Both ways of opening a row are tried with no row to open; neither may close the search, load
    // a client or touch the title.
    Tecla(b.List1, Qt::Key_Return);
    DobleClicFila(b.List1, 0);
    EXPECT_TRUE(forms::IsLoaded<BuscarCli>());
    EXPECT_FALSE(forms::IsLoaded<Cliente>());
    EXPECT_EQ(Caption(), "Quelvar" + kSegmento);
}

TEST_F(BuscarCliTest, CloseReturnsToTheScreenInFrontAndReopeningAddsTheSegmentOnce) {
    Cliente& cliente = AbrirCliente(1);
    BuscarCli& b = AbrirBusqueda();
    EXPECT_EQ(Caption(), "Quelvar - Datos Cliente" + kSegmento);
    // The client screen is hidden but stays loaded, which is why the same reference can be used
    // again after the search closes.
    EXPECT_FALSE(cliente.Visible());
    Pulsar(b.Command2);
    EXPECT_FALSE(forms::IsLoaded<BuscarCli>());
    EXPECT_EQ(Caption(), "Quelvar - Datos Cliente");
    EXPECT_TRUE(cliente.Visible());

    // The segment was taken off on closing, so the second opening shows it once and not twice.
    AbrirBusqueda();
    EXPECT_EQ(Caption(), "Quelvar - Datos Cliente" + kSegmento);
}

// The client screen of another client with its notes open, both with unsaved typing: both
// close without saving, their segments go, and the found client is shown.
TEST_F(BuscarCliTest, OpeningAFoundClientClosesEveryRecordScreen) {
    int animalesCerrados = 0;
    // Stands in for the animal screens: it only counts how often the opening of a found client
    // asks for them to be closed.
    clients::Enlaces().Animales.CerrarPantallasAnimales = [&animalesCerrados] {
        ++animalesCerrados;
    };
    Cliente& otro = AbrirCliente(2);
    Vaciar(otro.Text1);
    Teclear(otro.Text1, QStringLiteral("PEDRO"));
    Pulsar(otro.Command2);
    ASSERT_TRUE(forms::IsLoaded<Notascli>());
    Teclear(forms::Get<Notascli>().Text1, QStringLiteral("sin guardar"));
    EXPECT_EQ(Caption(), "Quelvar - Datos Cliente - Notas");
    // Set by hand as if a new animal were being entered, so that the zero checked further down
    // shows a real reset.
    frame::Modulo1().EstadoNavegacion.AnimalNuevo = 1;

    BuscarCli& b = AbrirBusqueda();
    EXPECT_EQ(Caption(), "Quelvar - Datos Cliente - Notas" + kSegmento);
    // Both animals of this breed belong to client 1, so a single row is left for the Enter key.
    Buscar(b, {{kRaza, "Mastín"}});
    ASSERT_EQ(b.List1.ListCount(), 1);
    Tecla(b.List1, Qt::Key_Return);

    EXPECT_FALSE(forms::IsLoaded<BuscarCli>());
    EXPECT_FALSE(forms::IsLoaded<Notascli>());
    EXPECT_EQ(animalesCerrados, 1);
    const auto& nav = frame::Modulo1().EstadoNavegacion;
    EXPECT_EQ(nav.NotasAbiertas, 0);
    EXPECT_EQ(nav.ClienteAbierto, 1);
    EXPECT_EQ(nav.ClienteNuevo, 0);
    EXPECT_EQ(nav.AnimalNuevo, 0);
    EXPECT_EQ(frame::Modulo1().Selecciones.ClienteSeleccionado, 1);
    EXPECT_EQ(Caption(), "Quelvar - Datos Cliente");

    ASSERT_TRUE(forms::IsLoaded<Cliente>());
    // Fetched again after the opening, because the screen behind the earlier reference was closed
    // on the way.
    Cliente& encontrado = forms::Get<Cliente>();
    EXPECT_TRUE(encontrado.Visible());
    EXPECT_EQ(encontrado.Label2.Caption(), "1");
    EXPECT_EQ(encontrado.Text1.Text(), "MARÍA");
    ASSERT_EQ(encontrado.List1.ListCount(), 2);
    EXPECT_EQ(encontrado.List1.List(0), "Toby");
    EXPECT_EQ(encontrado.List1.List(1), "Luna");

    // The row of client 2 still has its seeded name, so the typed "PEDRO" was dropped; the next
    // check shows the same for the typed notes.
    EXPECT_EQ(
        Leer(testsupport::kQuelvar, QStringLiteral("SELECT Nombre FROM CLIENTES WHERE Codigo = 2"))
            .toString(),
        "PATRICK");
    EXPECT_FALSE(
        Leer(testsupport::kQuelvar, QStringLiteral("SELECT Notas FROM CLIENTES WHERE Codigo = 2"))
            .isValid());
    EXPECT_TRUE(cuadros().Shown().empty());
}

TEST_F(BuscarCliTest, ADoubleClickOpensTheClientInPlaceOfANewOne) {
    AbrirNuevo();
    BuscarCli& b = AbrirBusqueda();
    // This number is the second phone of client 2, so the case also shows that the phones box
    // looks beyond Telefono_A.
    Buscar(b, {{kTelefono, "922222222"}});
    DobleClicFila(b.List1, 0);

    ASSERT_TRUE(forms::IsLoaded<Cliente>());
    Cliente& encontrado = forms::Get<Cliente>();
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.ClienteNuevo, 0);
    EXPECT_EQ(encontrado.Label2.Caption(), "2");
    EXPECT_EQ(encontrado.Text2.Text(), "O'BRIEN");
    EXPECT_EQ(Caption(), "Quelvar - Datos Cliente");
}

// Deleted between the search and the opening: reported, and the search stays as it was.
TEST_F(BuscarCliTest, AClientDeletedSinceTheSearchIsReportedAndNothingCloses) {
    Cliente& cliente = AbrirCliente(3);
    BuscarCli& b = AbrirBusqueda();
    Buscar(b, {{kTelefono, "922222222"}});
    // The list was filled before this, so it still offers client 2 although the row is gone from
    // the table.
    Ejecutar(testsupport::kQuelvar, QStringLiteral("DELETE FROM CLIENTES WHERE Codigo = 2"));
    cuadros().Answer(forms::vbOK, QStringLiteral("No se ha encontrado el cliente"));
    Tecla(b.List1, Qt::Key_Return);

    EXPECT_TRUE(forms::IsLoaded<BuscarCli>());
    EXPECT_EQ(Caption(), "Quelvar - Datos Cliente" + kSegmento);
    ASSERT_TRUE(forms::IsLoaded<Cliente>());
    EXPECT_EQ(cliente.Label2.Caption(), "3");
    // The shared current client is still the one on screen: a failed opening must not have
    // replaced it with the missing one.
    EXPECT_EQ(frame::Modulo1().ClienteActual.CodigoCliente, 3);
}

}  // namespace
