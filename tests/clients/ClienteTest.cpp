#include "clients/Cliente.h"

#include "clients/Enlaces.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Fechas.h"
#include "frame/Inicial.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "support/ProgramaClientes.h"
#include "support/Utf8.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using clients::Cliente;
using frame::TextoIncorporado;

using testsupport::U;

// Expected titles: warnings carry the first, yes or no questions the second, and the third is the
// window's own title while the client screen is in front.
const QString kTituloAviso = U("Quelvar - Errores");
const QString kTituloPregunta = U("Quelvar - Confirmación de Datos");
const QString kConSegmento = U("Quelvar - Datos Cliente");

// The clients, as the picker lists them.
constexpr int kAlonso = 1, kBlanco = 2, kCano = 3;

// The boxes by the field they show.
using CajaCliente = forms::TextBox Cliente::*;
// These are pointers to members, not to boxes: c.*kNombre yields the box of a given screen. That
// lets the case tables name a box although they are built before a screen exists.
constexpr CajaCliente kNombre = &Cliente::Text1, kApellidos = &Cliente::Text2,
                      kPrefijo = &Cliente::Text3, kTelefonoA = &Cliente::Text4,
                      kTelefonoB = &Cliente::Text5, kFax = &Cliente::Text6, kNif = &Cliente::Text7,
                      kVia = &Cliente::Text8, kNombreVia = &Cliente::Text9,
                      kNumeroVia = &Cliente::Text10, kPiso = &Cliente::Text11,
                      kPoblacion = &Cliente::Text12, kCP = &Cliente::Text13,
                      kProvincia = &Cliente::Text14, kFechaAlta = &Cliente::Text15;

// A plain array searched in turn, because pointers to members can be compared for equality but
// have no order, so they cannot be the keys of a std::map.
const std::pair<CajaCliente, const char*> kNombresCajas[] = {
    {kNombre, "Nombre"},
    {kApellidos, "Apellidos"},
    {kPrefijo, "Prefijo"},
    {kTelefonoA, "TelefonoA"},
    {kTelefonoB, "TelefonoB"},
    {kFax, "Fax"},
    {kNif, "Nif"},
    {kVia, "Via"},
    {kNombreVia, "NombreVia"},
    {kNumeroVia, "NumeroVia"},
    {kPiso, "Piso"},
    {kPoblacion, "Poblacion"},
    {kCP, "CP"},
    {kProvincia, "Provincia"},
    {kFechaAlta, "FechaAlta"},
};

// The box's name, for the failure messages and the cases' names.
std::string NombreCaja(CajaCliente caja) {
    for (const auto& [c, nombre] : kNombresCajas)
        if (c == caja) return nombre;
    // A box used in the typing cases needs an entry in the table above: this text ends up in their
    // test names, where GoogleTest does not accept a question mark.
    return "?";
}

// Common ground of the client screen tests: the seeded rows, a new client that passes the check,
// and ways to look at the stored data without going through the screen.
class ClienteTest : public testsupport::ProgramaClientes {
  protected:
    // Three clients (one of them read from a row with Null fields) and three animals; the
    // picker lists them as ALONSO, BLANCO, CANO.
    void Sembrar() override {
        using testsupport::SembrarAnimal;
        using testsupport::SembrarCliente;
        SembrarCliente(testsupport::ClienteCompleto(kAlonso));
        // Its empty fields are stored as "" or "-", not as Null. That matters to the test that
        // saves this client unchanged: a Null field would be shown as "-" and count as a change.
        SembrarCliente({.Codigo = kBlanco,
                        .Nombre = U("Luis"),
                        .Apellidos = U("BLANCO"),
                        .Prefijo = U("93"),
                        .Telefono_A = U("5550000"),
                        .Telefono_B = U(""),
                        .FAX = U(""),
                        .NIF = U("-"),
                        .Via = U("AV."),
                        .NombreVia = U("DIAGONAL"),
                        .NumeroVia = U("100"),
                        .PisoVia = U("-"),
                        .poblacion = U("BARCELONA"),
                        .CP = U("08019"),
                        .provincia = U("BARCELONA"),
                        .FechaAlta = U("2001-11-20")});
        // Everything but the name is left Null, which makes this the client whose boxes show
        // dashes and whose first save writes them.
        SembrarCliente({.Codigo = kCano, .Nombre = U("Eva"), .Apellidos = U("CANO")});
        // Has a value in each field the animal tests read back, so opening it shows stored values
        // and none of the replacements for Null.
        SembrarAnimal({.Codigo = 10,
                       .propietario = kAlonso,
                       .Nombre = U("TOBY"),
                       .especie = U("PERRO"),
                       .Raza = U("MESTIZO"),
                       .Sexo = U("M"),
                       .Piel = U("NEGRA"),
                       .Pelo = U("CORTO"),
                       .Nacido = U("2010-06-15"),
                       .Castrado = U("S"),
                       .ProxVisita = U("2024-01-10"),
                       .Chip = U("941000"),
                       .Identificacion = U("ID-1"),
                       .Chapa = U("CH-1"),
                       .Historia = U("Sano"),
                       .imagen = U("TOBY")});
        SembrarAnimal(
            {.Codigo = 11, .propietario = kAlonso, .Nombre = U("MISI"), .especie = U("GATO")});
        // Only code and owner: opening this animal shows what replaces each Null field.
        SembrarAnimal({.Codigo = 12, .propietario = kBlanco});
        // A vaccination of animal 11, there to prove that deleting the animal leaves it in its
        // table.
        Ejecutar(testsupport::kQuelvar,
                 U("INSERT INTO Vacunaciones (IdAnimal, Vacuna, FechaVacunacion, Notificar) "
                   "VALUES (11, 'TRIVALENTE FELINA', '2020-05-01', 1)"));
    }

    // Asks whether the screen is loaded, which is not the same as visible: while an animal is
    // shown the client screen is hidden but still loaded.
    bool PantallaAbierta() { return forms::IfLoaded<Cliente>() != nullptr; }

    // Paints the screen at once and then lets pending events run, so that a focus or selection
    // changed by painting shows up before the next check.
    void Repintar() {
        PantallaCliente().ClientWidget()->repaint();
        Procesar();
    }

    // A new client with every required box filled.
    Cliente& NuevoValido(const QString& apellidos = U("PRUEBA")) {
        // Only the required boxes that a new client leaves empty are typed. The town is required
        // too but comes from the defaults, as do the prefix, street type, postal code and
        // province. The street is typed in small letters and is expected in the table as MAYOR.
        Cliente& c = AbrirNuevo();
        Escribir(c.Text1, U("Pedro"));
        Escribir(c.Text2, apellidos);
        Escribir(c.Text9, U("mayor"));
        Escribir(c.Text10, U("1"));
        return c;
    }

    // The stored row of a client, field by field; empty when there is none.
    std::map<QString, QVariant> FilaCliente(int codigo) {
        std::map<QString, QVariant> fila;
        auto base = dao::Workspace::Default().OpenDatabase(testsupport::kQuelvar, true);
        auto rs = base->OpenRecordset(U("SELECT * FROM CLIENTES WHERE Codigo = ?"), {codigo});
        // A client that does not exist gives an empty map, while a Null field of an existing
        // client is an entry holding a null value. Tests can therefore tell "no row" from "nothing
        // stored".
        if (!rs->Eof()) {
            for (int i = 0; i < rs->FieldCount(); ++i)
                fila[rs->Fields(i).Name()] = rs->Fields(i).Value();
        }
        // The values have already been copied into the map, so recordset and database can be
        // closed before returning.
        rs->Close();
        base->Close();
        return fila;
    }

    int Contar(const QString& tabla) {
        // A table name cannot be passed as a query parameter, so it is joined to the text; callers
        // give fixed names.
        return Leer(testsupport::kQuelvar, U("SELECT COUNT(*) FROM ") + tabla).toInt();
    }

    // At least one message box must have been shown, as back() on an empty list is undefined.
    const forms::testing::ShownBox& UltimoCuadro() { return cuadros().Shown().back(); }
};

// ---------------------------------------------------------------------------------------
// Loading

TEST_F(ClienteTest, NewClientStartsWithTheDefaultsAndTodayInTheShownOrder) {
    // Opened through the picker, which is hidden while the client screen is in front.
    Cliente& c = AbrirNuevo();
    EXPECT_EQ(Caption(), kConSegmento);
    EXPECT_FALSE(Picker().Visible());
    EXPECT_TRUE(c.Visible());
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.ClienteAbierto, 1);
    // A new client has no code until it is saved, so the label stays empty.
    EXPECT_EQ(c.Label2.Caption(), "");
    EXPECT_EQ(c.List1.ListCount(), 0);
    EXPECT_EQ(c.Text3.Text(), "91");
    EXPECT_EQ(c.Text8.Text(), "C/");
    EXPECT_EQ(c.Text12.Text(), "MADRID");
    EXPECT_EQ(c.Text13.Text(), "28013");
    EXPECT_EQ(c.Text14.Text(), "MADRID");
    // Order 0 puts the day first, the same order that option button 0 shows as chosen on the next
    // line.
    EXPECT_EQ(c.Text15.Text(), frame::FormatearFecha(QDate::currentDate(), 0));
    EXPECT_TRUE(c.Option1(0).Value());
    // With no animals to select, the focus starts in the first box; a client with animals starts
    // in the list instead.
    EXPECT_TRUE(c.Text1.HasFocus());
}

TEST_F(ClienteTest, ExistingClientShowsItsRowAndItsAnimals) {
    Cliente& c = AbrirCliente(kAlonso);
    EXPECT_EQ(Caption(), kConSegmento);
    EXPECT_EQ(c.Label2.Caption(), "1");
    // The boxes as loaded from the seeded row. The stored date 1998-03-05 has to appear as
    // 05/03/1998, day first.
    const std::pair<CajaCliente, const char*> esperado[] = {
        {kNombre, "Ana"},        {kApellidos, "ALONSO"}, {kPrefijo, "91"},
        {kTelefonoA, "5551234"}, {kTelefonoB, ""},       {kFax, "5554321"},
        {kNif, "12345678Z"},     {kVia, "C/"},           {kNombreVia, "MAYOR"},
        {kNumeroVia, "12"},      {kPiso, "3º B"},        {kPoblacion, "MADRID"},
        {kCP, "28013"},          {kProvincia, "MADRID"}, {kFechaAlta, "05/03/1998"}};
    for (const auto& [caja, texto] : esperado)
        EXPECT_EQ((c.*caja).Text(), U(texto)) << NombreCaja(caja);
    EXPECT_TRUE(c.Option1(0).Value());
    ASSERT_EQ(c.List1.ListCount(), 2);
    EXPECT_EQ(c.List1.List(0), "TOBY");
    // The row carries the animal's code beside its name, so animals with equal or missing names
    // can still be told apart.
    EXPECT_EQ(c.List1.ItemData(0), 10);
    EXPECT_EQ(c.List1.List(1), "MISI");
    EXPECT_EQ(c.List1.ItemData(1), 11);
    // Shown with animals: the first one is selected and the list has the focus.
    EXPECT_EQ(c.List1.ListIndex(), 0);
    EXPECT_TRUE(c.List1.HasFocus());
}

struct CasoRotulos {
    // Whether captions are taken from the message catalogue; when false the design captions stay.
    bool catalogo;
    const char* codigo;     // Label1(14)
    const char* pista;      // Label1(13)
    const char* nombreVia;  // Label1(6)
    const char* bloque;     // Label5
    const char* cancelar;   // Command4
    // Defaulted together with the segment below, so that the Spanish cases need not give them.
    const char* idioma = "Español";
    const char* segmento = "Datos Cliente";  // the trail segment
};

void PrintTo(const CasoRotulos& k, std::ostream* os) { *os << (k.catalogo ? k.idioma : "off"); }

class RotulosTest : public ClienteTest, public ::testing::WithParamInterface<CasoRotulos> {};

TEST_P(RotulosTest, CaptionsComeFromTheCatalogueOnlyWhileItIsOn) {
    const CasoRotulos& k = GetParam();
    // Set before the screen opens, because the test looks at the captions just as loading leaves
    // them. Only kActivado is used here for a catalogue that is on.
    frame::Modulo1().EstadoPrograma.IdiomaCargado = k.catalogo ? frame::kActivado : 0;
    frame::Modulo1().EstadoPrograma.IdiomaActual = U(k.idioma);
    Cliente& c = AbrirNuevo();
    EXPECT_EQ(c.Label1(14).Caption(), U(k.codigo));
    EXPECT_EQ(c.Label1(13).Caption(), U(k.pista));
    EXPECT_EQ(c.Label1(6).Caption(), U(k.nombreVia));
    EXPECT_EQ(c.Label5.Caption(), U(k.bloque));
    EXPECT_EQ(c.Command4.Caption(), U(k.cancelar));
    // The title segment is compared as well: with English chosen it must read "Client Data".
    EXPECT_EQ(Caption(), U("Quelvar - ") + U(k.segmento));
}

// With the catalogue off even the placeholder "Label5" is shown as designed. "- Nombre:" reads the
// same in both Spanish cases, so for that label only the English case proves where the text comes
// from.
INSTANTIATE_TEST_SUITE_P(
    Catalogo, RotulosTest,
    ::testing::Values(
        CasoRotulos{true, "- Código:", "- ( C/ Plz. Pº. etc...)", "- Nombre:",
                    "Haga doble click sobre un animal para ver sus datos.", "Cancelar"},
        CasoRotulos{false, "Código:", "( C/ Plz. Pº. etc...)", "- Nombre:", "Label5", "CANCELAR"},
        // Texts other than the design captions show that each caption has its own number.
        CasoRotulos{true, "- Code:", "- ( St. Sq. Av. etc...)",
                    "- Name:", "Double click on an animal to see its data.", "Cancel", "English",
                    "Client Data"}));

TEST_F(ClienteTest, TabGoesThroughTheBoxesWithTheDateAfterTheIdentityNumber) {
    Cliente& c = AbrirNuevo();
    // Expected stops in order. Text15, the registration date, comes between Text7 and Text8
    // although its number is the highest of the boxes.
    const std::vector<forms::Control*> orden = {
        &c.Text1,  &c.Text2,    &c.Text3,    &c.Text4,    &c.Text5,    &c.Text6,   &c.Text7,
        &c.Text15, &c.Text8,    &c.Text9,    &c.Text10,   &c.Text11,   &c.Text12,  &c.Text13,
        &c.Text14, &c.Command5, &c.Command4, &c.Command2, &c.Command3, &c.Command6};
    ASSERT_TRUE(c.Text1.HasFocus());
    // Starts at 1 because the first box already has the focus, as asserted above.
    for (std::size_t i = 1; i < orden.size(); ++i) {
        // The key goes to whichever widget has the focus at that moment, so a wrong stop also
        // shifts the stops after it; the first number reported is the one to look at.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Procesar();
        EXPECT_TRUE(orden[i]->HasFocus()) << "stop " << i;
    }
}

// ---------------------------------------------------------------------------------------
// Typing

struct CasoTecleo {
    CajaCliente caja;
    // May hold control characters: \r is the Enter key and \b is Backspace.
    const char* tecleado;
    const char* esperado;
    // Beeps expected while typing, one for each key the box refuses.
    int pitidos;
};

class TecleoTest : public ClienteTest, public ::testing::WithParamInterface<CasoTecleo> {};

TEST_P(TecleoTest, EachBoxTakesWhatItsFilterLetThrough) {
    const CasoTecleo& k = GetParam();
    Cliente& c = AbrirNuevo();
    forms::TextBox& caja = c.*k.caja;
    caja.SetFocus();
    Procesar();
    // Empties a box that opens with a default. Text13 starts with "28013" and its case expects
    // just "e28013", so this single key must remove the whole text, which takes the text being
    // selected when the box gets the focus.
    Teclear(caja, U("\b"));
    // Reset after the Backspace, so that only the keys of the case are counted.
    forms::testing::ResetBeepCount();
    Teclear(caja, U(k.tecleado));
    EXPECT_EQ(caja.Text(), U(k.esperado));
    EXPECT_EQ(forms::testing::BeepCount(), k.pitidos);
}

// Refused keys are dropped and the rest goes on: "garcía" loses its í with one beep and leaves
// "GARCA"; in "a,b\r" the comma and the Enter both beep and leave "AB". Backspace is obeyed
// without a beep, so "abc\b" gives "AB".
INSTANTIATE_TEST_SUITE_P(
    Filtros, TecleoTest,
    ::testing::Values(
        // The surname box: capitals, Ñ, digits and - . / and space; nothing else, with a beep.
        CasoTecleo{kApellidos, "muñoz", "MUÑOZ", 0}, CasoTecleo{kApellidos, "ÑANDU", "ÑANDU", 0},
        CasoTecleo{kApellidos, "san-juan./2 b", "SAN-JUAN./2 B", 0},
        CasoTecleo{kApellidos, "garcía", "GARCA", 1}, CasoTecleo{kApellidos, "o'neil", "ONEIL", 1},
        CasoTecleo{kApellidos, "güell", "GELL", 1}, CasoTecleo{kApellidos, "ÁVILA", "VILA", 1},
        CasoTecleo{kApellidos, "a,b\r", "AB", 2}, CasoTecleo{kApellidos, "abc\b", "AB", 0},
        // Capital boxes keep accents and turn them into capitals.
        CasoTecleo{kNombreVia, "peñón del río", "PEÑÓN DEL RÍO", 0},
        CasoTecleo{kNif, "x1234567l", "X1234567L", 0},
        CasoTecleo{kFechaAlta, "1/2/2003", "1/2/2003", 0},
        // As typed.
        CasoTecleo{kNombre, "José Mª", "José Mª", 0},
        CasoTecleo{kTelefonoA, "91 555-12 ab", "91 555-12 ab", 0},
        CasoTecleo{kCP, "e28013", "e28013", 0},
        // The street type takes five characters; each key beyond them beeps.
        CasoTecleo{kVia, "avenida", "AVENI", 2}),
    [](const auto& info) {
        // The index keeps the names unique, since the surname box appears in many cases.
        return NombreCaja(info.param.caja) + "_" + std::to_string(info.index);
    });

// ---------------------------------------------------------------------------------------
// The check

struct CasoComprobacion {
    const char* nombre;
    // Typed in this order over a screen that would otherwise pass the check.
    std::vector<std::pair<CajaCliente, const char*>> tecleado;  // box and the text typed over it
    int mensaje;  // 0: the text too long for its field
    // The box that must have the focus once the warning is closed.
    CajaCliente foco;
    // Shows how far the check got: optional boxes that come before the failing rule have been
    // filled, later ones are still as typed.
    std::vector<std::pair<CajaCliente, const char*>> despues;  // boxes as the check leaves them
    const char* largo = nullptr;  // the warning of a text too long, naming the field
};

class ComprobacionTest : public ClienteTest,
                         public ::testing::WithParamInterface<CasoComprobacion> {};

TEST_P(ComprobacionTest, FirstFailingRuleWarnsAndKeepsTheFocusOnItsBox) {
    const CasoComprobacion& k = GetParam();
    // Starts from a client that would be accepted, so the failure can only come from what the case
    // types over it.
    Cliente& c = NuevoValido();
    for (const auto& [caja, texto] : k.tecleado) Escribir(c.*caja, U(texto));
    cuadros().Answer(forms::vbOK);
    Pulsar(c.Command5);

    // One box only: the check stops at the first rule that fails instead of listing them all.
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    const auto& aviso = UltimoCuadro();
    if (k.mensaje != 0) {
        EXPECT_EQ(aviso.text, TextoIncorporado(k.mensaje));
    } else {
        // Worded as the settings screens word it, the field named by its label.
        EXPECT_EQ(aviso.text, U(k.largo));
    }
    EXPECT_EQ(aviso.style, 48);
    EXPECT_EQ(aviso.title, kTituloAviso);
    for (const auto& [caja, texto] : k.despues)
        EXPECT_EQ((c.*caja).Text(), U(texto)) << NombreCaja(caja);

    // Nothing was written and the screen stays for correction, its focus where the warning
    // put it also after the screen is painted again.
    EXPECT_EQ(Contar(U("CLIENTES")), 3);
    // A refused check must not leave a transaction open, as the next save would then start inside
    // it.
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    ASSERT_TRUE(PantallaAbierta());
    EXPECT_TRUE(c.Visible());
    EXPECT_EQ(Caption(), kConSegmento);
    EXPECT_TRUE((c.*k.foco).HasFocus());
    Repintar();
    EXPECT_TRUE((c.*k.foco).HasFocus());
}

// Rules and fillings take turns. The street number case leaves the floor box empty, while the town
// case finds it filled with "-" and the province still empty, so the floor is filled between those
// two rules. The impossible date case gets further: the empty province has already taken the town,
// TOLEDO. The length cases go one character over: 11 for a limit of 10, 26 for a limit of 25.
INSTANTIATE_TEST_SUITE_P(
    Reglas, ComprobacionTest,
    ::testing::Values(
        CasoComprobacion{"Nombre", {{kNombre, ""}}, 106, kNombre, {}},
        CasoComprobacion{"Apellidos", {{kApellidos, ""}}, 107, kApellidos, {}},
        // Fillings before the failing rule stay done.
        CasoComprobacion{"NombreVia",
                         {{kPrefijo, ""}, {kNif, ""}, {kVia, ""}, {kNombreVia, ""}},
                         108,
                         kNombreVia,
                         {{kPrefijo, "-"}, {kNif, "-"}, {kVia, "-"}}},
        CasoComprobacion{
            "NumeroVia", {{kNumeroVia, ""}, {kPiso, ""}}, 109, kNumeroVia, {{kPiso, ""}}},
        CasoComprobacion{"Poblacion",
                         {{kPoblacion, ""}, {kPiso, ""}, {kProvincia, ""}},
                         28,
                         kPoblacion,
                         {{kPiso, "-"}, {kProvincia, ""}}},
        CasoComprobacion{"FechaImposible",
                         {{kPoblacion, "toledo"}, {kProvincia, ""}, {kFechaAlta, "31/02/2020"}},
                         111,
                         kFechaAlta,
                         {{kProvincia, "TOLEDO"}}},
        CasoComprobacion{"FechaTexto", {{kFechaAlta, "ayer"}}, 111, kFechaAlta, {}},
        // Lengths come from the table: these boxes have no typing limit.
        CasoComprobacion{
            "CodigoPostal",
            {{kCP, "12345678901"}},
            0,
            kCP,
            {},
            "El campo «Distrito Postal» admite como máximo 10 caracteres. No se ha grabado "
            "nada."},
        CasoComprobacion{"Telefono",
                         {{kTelefonoA, "12345678901234567890123456"}},
                         0,
                         kTelefonoA,
                         {},
                         "El campo «Teléfonos» admite como máximo 25 caracteres. No se ha grabado "
                         "nada."},
        CasoComprobacion{"Fax",
                         {{kFax, "12345678901234567890123456"}},
                         0,
                         kFax,
                         {},
                         "El campo «Fax» admite como máximo 25 caracteres. No se ha grabado "
                         "nada."}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The warning is read in the current language; an older catalogue without its numbers
// gives the compiled-in Spanish pieces around the field's name.
struct CasoIdiomaAviso {
    const char* nombre;
    // True removes the messages numbered 1000 and above from the English catalogue, as in a
    // catalogue that lacks them.
    bool catalogoAntiguo;
    const char* aviso;
};

void PrintTo(const CasoIdiomaAviso& k, std::ostream* os) { *os << k.nombre; }

class AvisoIdiomaTest : public ClienteTest, public ::testing::WithParamInterface<CasoIdiomaAviso> {
  protected:
    // Changes the stored language after the common seeding, so that the program takes it from its
    // own settings and the test need not set Modulo1.
    void Sembrar() override {
        ClienteTest::Sembrar();
        Ejecutar(U("Quelvar.mdb"), U("UPDATE REGISTRO SET Idioma = 'English'"));
        if (GetParam().catalogoAntiguo)
            Ejecutar(U("Idioma.mdb"), U("DELETE FROM English WHERE Numero >= 1000"));
    }
};

TEST_P(AvisoIdiomaTest, TheLengthWarningIsInTheCurrentLanguage) {
    Cliente& c = NuevoValido();
    Escribir(c.Text13, U("12345678901"));
    cuadros().Answer(forms::vbOK);
    Pulsar(c.Command5);
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    // Compares the whole sentence, so both the field's name and the wording around it are covered.
    EXPECT_EQ(UltimoCuadro().text, U(GetParam().aviso));
}

// In the second case the field is still called "Postal code", because that label keeps its
// message; only the sentence around it falls back to Spanish.
INSTANTIATE_TEST_SUITE_P(
    Catalogos, AvisoIdiomaTest,
    ::testing::Values(
        CasoIdiomaAviso{"Actual", false,
                        "The field «Postal code» takes at most 10 characters. Nothing "
                        "has been saved."},
        CasoIdiomaAviso{"Antiguo", true,
                        "El campo «Postal code» admite como máximo 10 caracteres. No se "
                        "ha grabado nada."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ClienteTest, OptionalBoxesAreFilledAndBlanksPass) {
    Cliente& c = AbrirNuevo();
    // Blanks count as content: the required name and street pass with nothing but spaces and are
    // stored that way.
    Escribir(c.Text1, U("  "));
    Escribir(c.Text2, U("LOPEZ"));
    // Optional boxes emptied on purpose. The first four are expected as "-" in the table, while
    // the province takes the town instead.
    for (CajaCliente caja : {kPrefijo, kNif, kVia, kPiso, kProvincia}) Escribir(c.*caja, U(""));
    Escribir(c.Text9, U("   "));
    Escribir(c.Text10, U("7"));
    Escribir(c.Text13, U(""));
    cuadros().Answer(forms::vbYes, U("¿Desea actualizar los Datos?"));
    Pulsar(c.Command5);

    // The code is given out on saving, so the new row is found by its surname, which no seeded
    // client has.
    const int codigo = Leer(testsupport::kQuelvar,
                            U("SELECT Codigo FROM CLIENTES WHERE Apellidos = ?"), {U("LOPEZ")})
                           .toInt();
    const auto fila = FilaCliente(codigo);
    // Stops here if the row is missing, since at() below would throw on an empty map.
    ASSERT_FALSE(fila.empty());
    EXPECT_EQ(fila.at("Nombre").toString(), "  ");
    EXPECT_EQ(fila.at("NombreVia").toString(), "   ");
    EXPECT_EQ(fila.at("Prefijo").toString(), "-");
    EXPECT_EQ(fila.at("NIF").toString(), "-");
    EXPECT_EQ(fila.at("Via").toString(), "-");
    EXPECT_EQ(fila.at("PisoVia").toString(), "-");
    EXPECT_EQ(fila.at("provincia").toString(), "MADRID");
    // Empty phones, fax and postal code are never written into a new row.
    EXPECT_TRUE(fila.at("Telefono_A").isNull());
    EXPECT_TRUE(fila.at("FAX").isNull());
    EXPECT_TRUE(fila.at("CP").isNull());
}

// ---------------------------------------------------------------------------------------
// Saving a new client

class NuevoClienteTest : public ClienteTest, public ::testing::WithParamInterface<int> {};

// One body for both answers: first what must hold either way, then what differs.
TEST_P(NuevoClienteTest, SavedOnlyAfterYesAndListedInItsSortedPlace) {
    const bool si = GetParam() == forms::vbYes;
    Cliente& c = NuevoValido(U("bravo muñoz"));
    Escribir(c.Text4, U("600111222"));
    cuadros().Answer(GetParam(), U("¿Desea actualizar los Datos?"));
    Pulsar(c.Command5);

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(UltimoCuadro().style, 36);
    EXPECT_EQ(UltimoCuadro().title, kTituloPregunta);
    // Whatever the answer, the screen closes and the picker comes back.
    EXPECT_FALSE(PantallaAbierta());
    EXPECT_EQ(Caption(), U("Quelvar"));
    EXPECT_TRUE(Picker().Visible());
    const auto& m1 = frame::Modulo1();
    EXPECT_EQ(m1.EstadoNavegacion.ClienteNuevo, 0);
    EXPECT_EQ(m1.EstadoNavegacion.ClienteAbierto, 0);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    // The copy of the boxes stands after either answer.
    EXPECT_EQ(m1.ClienteActual.ApellidosCliente, U("BRAVO MUÑOZ"));

    // Comes back invalid when no row has this surname, which is the expected result after No.
    const QVariant codigo =
        Leer(testsupport::kQuelvar, U("SELECT Codigo FROM CLIENTES WHERE Apellidos = ?"),
             {U("BRAVO MUÑOZ")});
    // After No neither the table nor the picker may have grown.
    if (!si) {
        EXPECT_FALSE(codigo.isValid());
        EXPECT_EQ(Contar(U("CLIENTES")), 3);
        EXPECT_EQ(Picker().List1.ListCount(), 3);
        return;
    }
    ASSERT_TRUE(codigo.isValid());
    // The shared copy carries the code the new row received, so that what follows can refer to the
    // client just saved.
    EXPECT_EQ(m1.ClienteActual.CodigoCliente, codigo.toInt());
    const auto fila = FilaCliente(codigo.toInt());
    EXPECT_EQ(fila.at("Nombre").toString(), "Pedro");
    // The prefix was never typed: defaults shown in the boxes are stored like typed text.
    EXPECT_EQ(fila.at("Prefijo").toString(), "91");
    EXPECT_EQ(fila.at("Telefono_A").toString(), "600111222");
    // An empty phone box leaves the field Null, unlike the empty NIF, which becomes "-".
    EXPECT_TRUE(fila.at("Telefono_B").isNull());
    EXPECT_EQ(fila.at("NIF").toString(), "-");
    EXPECT_EQ(fila.at("Via").toString(), "C/");
    EXPECT_EQ(fila.at("NombreVia").toString(), "MAYOR");
    EXPECT_EQ(fila.at("NumeroVia").toString(), "1");
    EXPECT_EQ(fila.at("PisoVia").toString(), "-");
    EXPECT_EQ(fila.at("poblacion").toString(), "MADRID");
    EXPECT_EQ(fila.at("CP").toString(), "28013");
    EXPECT_EQ(fila.at("provincia").toString(), "MADRID");
    EXPECT_EQ(fila.at("FechaAlta").toDate(), QDate::currentDate());
    EXPECT_TRUE(fila.at("Notas").isNull());

    // ALONSO, BLANCO, then the new row, then CANO.
    forms::ListBox& lista = Picker().List1;
    ASSERT_EQ(lista.ListCount(), 4);
    EXPECT_EQ(lista.List(2), U("BRAVO MUÑOZ, Pedro"));
    // The inserted row must carry the new code and not just the right text, since opening a client
    // from the picker depends on it.
    EXPECT_EQ(lista.ItemData(2), codigo.toInt());
}

INSTANTIATE_TEST_SUITE_P(Respuestas, NuevoClienteTest,
                         ::testing::Values(forms::vbYes, forms::vbNo));

TEST_F(ClienteTest, CancelWritesNothingAndReturnsToThePicker) {
    Cliente& c = NuevoValido();
    // Cancelling asks nothing even though boxes have been filled in; the typing is simply dropped.
    Pulsar(c.Command4);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_FALSE(PantallaAbierta());
    EXPECT_EQ(Contar(U("CLIENTES")), 3);
    EXPECT_EQ(Caption(), U("Quelvar"));
    EXPECT_TRUE(Picker().Visible());
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.ClienteNuevo, 0);
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.ClienteAbierto, 0);
}

// However the client screen is left, the picker comes back with the focus in its search
// box: the next surname typed and Enter open the next client, return after return.
struct CasoVuelta {
    const char* nombre;
    bool nuevo;    // "Nuevo Cliente" rather than an existing client
    // The button that leaves the screen: Command5 when true, Command4 when false.
    bool aceptar;  // O.K. (an existing client unchanged, a new one saved) or CANCELAR
};

void PrintTo(const CasoVuelta& k, std::ostream* os) { *os << k.nombre; }

class VueltaTest : public ClienteTest, public ::testing::WithParamInterface<CasoVuelta> {};

TEST_P(VueltaTest, ThePickersRoadWorksOnEveryReturn) {
    const CasoVuelta& k = GetParam();
    Cliente& c = k.nuevo ? NuevoValido() : AbrirCliente(kAlonso);
    // Only saving the new client brings up the question. The existing client is accepted
    // unchanged, which asks nothing, so no answer is prepared for it.
    if (k.aceptar && k.nuevo) cuadros().Answer(forms::vbYes, U("¿Desea actualizar los Datos?"));
    Pulsar(k.aceptar ? c.Command5 : c.Command4);
    ASSERT_FALSE(PantallaAbierta());
    EXPECT_TRUE(TieneFoco(Picker(), Picker().Text1));
    EXPECT_FALSE(TieneFoco(Picker(), Picker().Command2));

    // Typed to whatever has the focus and not to a named box, so the client opens only if the
    // picker's search box really got it. "bla" followed by Enter leads to BLANCO.
    TeclearAlFoco(U("bla\r"));
    ASSERT_TRUE(PantallaAbierta());
    EXPECT_EQ(PantallaCliente().Text2.Text(), U("BLANCO"));
    Pulsar(PantallaCliente().Command4);
    // A second round after another return, as focus that comes back once may still be lost the
    // next time.
    TeclearAlFoco(U("can\r"));
    ASSERT_TRUE(PantallaAbierta());
    EXPECT_EQ(PantallaCliente().Text2.Text(), U("CANO"));
}

INSTANTIATE_TEST_SUITE_P(Salidas, VueltaTest,
                         ::testing::Values(CasoVuelta{"ExistenteOK", false, true},
                                           CasoVuelta{"ExistenteCancelar", false, false},
                                           CasoVuelta{"NuevoGuardado", true, true},
                                           CasoVuelta{"NuevoCancelado", true, false}),
                         [](const ::testing::TestParamInfo<CasoVuelta>& info) {
                             return std::string(info.param.nombre);
                         });

// ---------------------------------------------------------------------------------------
// Saving an existing client

TEST_F(ClienteTest, ChangedClientKeepsAnEmptiedPhoneAndStoresAnEmptiedPostalCode) {
    Cliente& c = AbrirCliente(kAlonso);
    Escribir(c.Text9, U("alcalá"));
    // Emptying the phone does not clear it in the table: the check below still finds 5551234. The
    // postal code emptied on the next line is stored as an empty text.
    Escribir(c.Text4, U(""));
    Escribir(c.Text13, U(""));
    cuadros().Answer(forms::vbYes, U("¿Desea actualizar los Datos?"));
    Pulsar(c.Command5);

    EXPECT_FALSE(PantallaAbierta());
    EXPECT_EQ(Caption(), U("Quelvar"));
    const auto fila = FilaCliente(1);
    EXPECT_EQ(fila.at("NombreVia").toString(), U("ALCALÁ"));
    EXPECT_EQ(fila.at("Telefono_A").toString(), "5551234");
    // Empty and Null are told apart here: an emptied postal code must be stored as "", whereas in
    // a new row it is left Null.
    ASSERT_FALSE(fila.at("CP").isNull());
    EXPECT_EQ(fila.at("CP").toString(), "");
    EXPECT_EQ(fila.at("FechaAlta").toDate(), QDate(1998, 3, 5));
    // The notes are not edited on this screen, so a save has to leave them as they were.
    EXPECT_EQ(fila.at("Notas").toString(), "Buena clienta");
    EXPECT_EQ(frame::Modulo1().ClienteActual.NombreViaCliente, U("ALCALÁ"));

    // Opened again, the stored phone is back.
    Cliente& otra = AbrirCliente(kAlonso);
    // The box shows what the table holds and not the emptied text of the earlier visit.
    EXPECT_EQ(otra.Text4.Text(), "5551234");
}

TEST_F(ClienteTest, NullFieldsShowAsDashesAndTheFirstSaveWritesThem) {
    Cliente& c = AbrirCliente(kCano);
    for (CajaCliente caja : {kPrefijo, kTelefonoA, kTelefonoB, kFax, kNif, kVia, kNombreVia,
                             kNumeroVia, kPiso, kPoblacion, kCP, kProvincia})
        EXPECT_EQ((c.*caja).Text(), "-") << NombreCaja(caja);
    // Date shown in place of a Null one, here without leading zeros, unlike a stored date such as
    // 05/03/1998.
    EXPECT_EQ(c.Text15.Text(), "1/1/1997");
    EXPECT_EQ(c.List1.ListCount(), 0);
    EXPECT_TRUE(c.Text1.HasFocus());

    // Nothing typed, but "-" differs from a Null field: that is a change.
    cuadros().Answer(forms::vbYes, U("¿Desea actualizar los Datos?"));
    // Accepting without typing still asks and writes, because the boxes are compared with the
    // stored fields and not with what was first shown.
    Pulsar(c.Command5);
    const auto fila = FilaCliente(3);
    for (const char* campo : {"Prefijo", "Telefono_A", "Telefono_B", "FAX", "NIF", "Via",
                              "NombreVia", "NumeroVia", "PisoVia", "poblacion", "CP", "provincia"})
        EXPECT_EQ(fila.at(U(campo)).toString(), "-") << campo;
    EXPECT_EQ(fila.at("FechaAlta").toDate(), QDate(1997, 1, 1));
    // Notes have no box here, so the dashes do not reach that field and it stays Null.
    EXPECT_TRUE(fila.at("Notas").isNull());
}

TEST_F(ClienteTest, UnchangedClientAsksNothingAndLeavesNoTransaction) {
    // Opened with a double click on its row of the picker.
    DobleClicFila(Picker().List1, 1);
    // Row 1 of the picker is BLANCO, whose stored fields match what the boxes show, so there is
    // nothing to save.
    Cliente& c = PantallaCliente();
    ASSERT_EQ(c.Label2.Caption(), "2");
    Pulsar(c.Command5);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_FALSE(PantallaAbierta());
    // Finding no change must also end whatever transaction was begun for the comparison.
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    EXPECT_EQ(Picker().List1.ListCount(), 3);
    EXPECT_EQ(Picker().List1.List(1), U("BLANCO, Luis"));
}

// The registration date is read back in the order it was shown in, whatever the date order
// setting says by the time of the save.
struct CasoOrdenFecha {
    const char* nombre;
    // Order in the settings when the client is opened: 0 puts the day first, 1 the month.
    short ordenAlAbrir;
    // Order in the settings when Command5 is pressed; in each case the opposite of the one at
    // opening.
    short ordenAlGrabar;
    const char* fechaMostrada;
    const char* fechaTecleada;  // "" leaves it as shown
    bool otroCambio;
    QDate guardada;
};

class OrdenFechaTest : public ClienteTest, public ::testing::WithParamInterface<CasoOrdenFecha> {
  protected:
    // Writes the order into the stored defaults, so that the program reads it as its own setting
    // before the client is opened.
    void Sembrar() override {
        ClienteTest::Sembrar();
        Ejecutar(testsupport::kQuelvar,
                 U("UPDATE Defectos SET tipofecha = %1").arg(GetParam().ordenAlAbrir));
    }
};

TEST_P(OrdenFechaTest, ChangingTheDateOrderWhileOpenNeverSwapsDayAndMonth) {
    const CasoOrdenFecha& k = GetParam();
    Cliente& c = AbrirCliente(kAlonso);
    EXPECT_EQ(c.Text15.Text(), U(k.fechaMostrada));
    EXPECT_TRUE(c.Option1(k.ordenAlAbrir != 0 ? 1 : 0).Value());
    // Tests the first character: an empty text means that the date box is left alone.
    if (*k.fechaTecleada) Escribir(c.Text15, U(k.fechaTecleada));
    if (k.otroCambio) Escribir(c.Text11, U("1º A"));
    // The default values screen changes the setting while this screen waits behind it.
    frame::Modulo1().ValoresDefecto.TipoFecha = k.ordenAlGrabar;

    // The question may only come when something was really typed. If the date were read in the new
    // order, the unchanged case would see 5 March turn into 3 May and ask.
    const bool cambia = k.otroCambio || *k.fechaTecleada;
    if (cambia) cuadros().Answer(forms::vbYes, U("¿Desea actualizar los Datos?"));
    Pulsar(c.Command5);
    EXPECT_EQ(cuadros().Shown().size(), cambia ? 1u : 0u);
    EXPECT_FALSE(PantallaAbierta());
    EXPECT_EQ(FilaCliente(1).at("FechaAlta").toDate(), k.guardada);
}

// The typed "07/04/2001" shows the rule. Opened with the day first it is saved as 7 April, opened
// with the month first as 4 July, although the setting has been turned round in both cases before
// saving.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdenFechaTest,
    ::testing::Values(
        CasoOrdenFecha{"DiaPrimeroSinCambios", 0, 1, "05/03/1998", "", false, QDate(1998, 3, 5)},
        CasoOrdenFecha{"DiaPrimeroOtroCampo", 0, 1, "05/03/1998", "", true, QDate(1998, 3, 5)},
        CasoOrdenFecha{"DiaPrimeroTecleada", 0, 1, "05/03/1998", "07/04/2001", false,
                       QDate(2001, 4, 7)},
        CasoOrdenFecha{"MesPrimeroOtroCampo", 1, 0, "03/05/1998", "", true, QDate(1998, 3, 5)},
        CasoOrdenFecha{"MesPrimeroTecleada", 1, 0, "03/05/1998", "07/04/2001", false,
                       QDate(2001, 7, 4)}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------
// Keeping the picker in step

struct CasoRenombre {
    const char* nombre;
    // False leaves the selection on the client being renamed.
    bool otroSeleccionado;  // the picker's selection is on BLANCO, as the search leaves it
};

class RenombreTest : public ClienteTest, public ::testing::WithParamInterface<CasoRenombre> {};

TEST_P(RenombreTest, RenamedRowMovesToItsSortedPlaceAndTheSelectionStays) {
    Cliente& c = AbrirCliente(kAlonso);
    forms::ListBox& lista = Picker().List1;
    // Moves the picker's selection away from the open client, so that a selection kept by row
    // number or forced onto the saved client is noticed.
    if (GetParam().otroSeleccionado) lista.SetListIndex(FilaSelector(2), false);
    // The new surname sends the row from first to last place: ALONSO, BLANCO, CANO become BLANCO,
    // CANO, DIAZ.
    Escribir(c.Text2, U("diaz"));
    cuadros().Answer(forms::vbYes);
    Pulsar(c.Command5);

    ASSERT_EQ(lista.ListCount(), 3);
    EXPECT_EQ(lista.List(0), U("BLANCO, Luis"));
    EXPECT_EQ(lista.List(1), U("CANO, Eva"));
    EXPECT_EQ(lista.List(2), U("DIAZ, Ana"));
    EXPECT_EQ(lista.ItemData(2), 1);
    // The selection follows the client and not the row number. For the renamed client it must end
    // on row 2, for BLANCO on row 0.
    const int seleccionado = GetParam().otroSeleccionado ? 2 : 1;
    EXPECT_EQ(lista.ListIndex(), FilaSelector(seleccionado));
    EXPECT_EQ(FilaCliente(1).at("Apellidos").toString(), "DIAZ");
}

INSTANTIATE_TEST_SUITE_P(Seleccion, RenombreTest,
                         ::testing::Values(CasoRenombre{"ElMismo", false},
                                           CasoRenombre{"OtroCliente", true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------
// Failures while saving

TEST_F(ClienteTest, RowDeletedMeanwhileIsAWarningAndTheTypingStays) {
    Cliente& c = AbrirCliente(kAlonso);
    // Deletes the row behind the open screen, as another user of the same database could.
    Ejecutar(testsupport::kQuelvar, U("DELETE FROM CLIENTES WHERE Codigo = 1"));
    Escribir(c.Text9, U("alcala"));
    cuadros().Answer(forms::vbOK, U("No se ha encontrado el cliente"));
    Pulsar(c.Command5);

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(UltimoCuadro().style, 48);
    EXPECT_EQ(UltimoCuadro().title, kTituloAviso);
    ASSERT_TRUE(PantallaAbierta());
    EXPECT_TRUE(c.Visible());
    // The typed street stays in its box, so the user loses nothing through the failed save.
    EXPECT_EQ(c.Text9.Text(), "ALCALA");
    EXPECT_EQ(Caption(), kConSegmento);
    EXPECT_TRUE(FilaCliente(1).empty());
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    // The shared copy still has the stored street: it may only take the typed values once the row
    // has been written.
    EXPECT_EQ(frame::Modulo1().ClienteActual.NombreViaCliente, "MAYOR");
}

struct CasoRechazo {
    const char* nombre;
    bool nuevo;
    // The operation that the trigger refuses: INSERT for a new client, UPDATE for a changed one.
    const char* disparador;
};

class RechazoTest : public ClienteTest, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoTest, RefusedWriteIsRolledBackAndTheScreenStays) {
    const CasoRechazo& k = GetParam();
    // Makes the database engine itself refuse the write: RAISE(ABORT) fails the statement with the
    // given text. The program's own check passes, so the failure comes in the middle of the save.
    Ejecutar(testsupport::kQuelvar, U("CREATE TRIGGER Rechazo BEFORE %1 ON CLIENTES "
                                      "BEGIN SELECT RAISE(ABORT, 'archivo bloqueado'); END")
                                        .arg(U(k.disparador)));
    Cliente& c = k.nuevo ? NuevoValido(U("GIL")) : AbrirCliente(kAlonso);
    // A copy by value taken before the save, to compare with the shared client after the failure.
    const auto antes = frame::Modulo1().ClienteActual;
    Escribir(c.Text11, U("2º C"));
    cuadros().Answer(forms::vbOK);
    Pulsar(c.Command5);

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(UltimoCuadro().style, 48);
    EXPECT_EQ(UltimoCuadro().title, kTituloAviso);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    ASSERT_TRUE(PantallaAbierta());
    EXPECT_EQ(c.Text11.Text(), U("2º C"));
    // The refused new client must not keep a code on screen, as it would then pass for a saved
    // one.
    EXPECT_EQ(c.Label2.Caption(), k.nuevo ? "" : "1");
    EXPECT_EQ(Caption(), kConSegmento);
    // Still marked as new, so that the next press of Command5 inserts instead of looking for a row
    // to update.
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.ClienteNuevo, k.nuevo ? 1 : 0);
    EXPECT_EQ(frame::Modulo1().ClienteActual.PisoViaCliente, antes.PisoViaCliente);
    EXPECT_EQ(frame::Modulo1().ClienteActual.CodigoCliente, antes.CodigoCliente);
    // Three in both cases: the refused insert left nothing behind, and a refused change adds no
    // row.
    EXPECT_EQ(Contar(U("CLIENTES")), 3);
    EXPECT_EQ(FilaCliente(1).at("PisoVia").toString(), U("3º B"));

    // Once the engine takes it again, the same typing saves as usual.
    Ejecutar(testsupport::kQuelvar, U("DROP TRIGGER Rechazo"));
    cuadros().Answer(forms::vbYes);
    // Pressed again without retyping: the failed attempt must leave the screen and the database
    // ready for an ordinary save.
    Pulsar(c.Command5);
    EXPECT_FALSE(PantallaAbierta());
    // The new client's code is not known beforehand and is looked up by surname; the changed one
    // is always client 1.
    const QVariant codigo =
        k.nuevo ? Leer(testsupport::kQuelvar, U("SELECT Codigo FROM CLIENTES WHERE Apellidos = ?"),
                       {U("GIL")})
                : QVariant(1);
    ASSERT_TRUE(codigo.isValid());
    EXPECT_EQ(FilaCliente(codigo.toInt()).at("PisoVia").toString(), U("2º C"));
    EXPECT_EQ(Picker().List1.ListCount(), k.nuevo ? 4 : 3);
}

INSTANTIATE_TEST_SUITE_P(Casos, RechazoTest,
                         ::testing::Values(CasoRechazo{"Alta", true, "INSERT"},
                                           CasoRechazo{"Cambio", false, "UPDATE"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------
// The client's animals

class AnimalesTest : public ClienteTest {
  protected:
    void SetUp() override {
        ClienteTest::SetUp();
        clients::Enlaces().Animales.MostrarAnimal = [this] {
            ++mostrado;
            // Copied during the call, because the flag and the title may have changed by the time
            // the test checks them.
            animalNuevo = frame::Modulo1().EstadoNavegacion.AnimalNuevo;
            captionAlMostrar = Caption();
            // The animal records' link puts the animal screen's own segment on.
            frame::AgregarTituloVentana(U("Animal"));
        };
    }
    int mostrado = 0;
    // The -1 is a value the flag does not take in these tests, so a link that was never called
    // cannot pass for "existing animal" (0).
    short animalNuevo = -1;
    QString captionAlMostrar;
};

TEST_F(AnimalesTest, EnterOnTheListOpensTheAnimalWithItsNullRules) {
    // Sets the letter for a male, which the test then expects as the sex of an animal that has
    // none stored.
    frame::Modulo1().AnimalActual.LetraMacho = U("M");
    Cliente& c = AbrirCliente(kBlanco);
    ASSERT_EQ(c.List1.ListCount(), 1);
    ASSERT_TRUE(c.List1.HasFocus());
    // Enter on the list opens the selected row; nothing is clicked, so this relies on the first
    // animal being selected on opening.
    Teclear(c.List1, U("\r"));

    ASSERT_EQ(mostrado, 1);
    EXPECT_EQ(animalNuevo, 0);
    EXPECT_EQ(captionAlMostrar, U("Quelvar"));
    EXPECT_EQ(Caption(), U("Quelvar - Animal"));
    EXPECT_FALSE(c.Visible());
    EXPECT_FALSE(Picker().Visible());
    const auto& a = frame::Modulo1().AnimalActual;
    EXPECT_EQ(a.CodigoAnimal, 12);
    EXPECT_EQ(a.NombreAnimal, "-");
    EXPECT_EQ(a.EspecieAnimal, "-");
    EXPECT_EQ(a.RazaAnimal, "-");
    EXPECT_EQ(a.SexoAnimal, "M");
    EXPECT_EQ(a.PielAnimal, "-");
    EXPECT_EQ(a.PeloAnimal, "-");
    // Null dates are replaced by fixed ones, a past one for the birth and a far future one for the
    // next visit, so the shared copy holds a valid date in both.
    EXPECT_EQ(a.NacidoAnimal, QDate(1995, 1, 1));
    // The one text here that is left empty instead of becoming "-".
    EXPECT_EQ(a.CastradoAnimal, "");
    EXPECT_EQ(a.ProxVisitaAnimal, QDate(2999, 1, 1));
    EXPECT_EQ(a.ChipAnimal, "-");
    EXPECT_EQ(a.IdentificacionAnimal, "-");
    EXPECT_EQ(a.ChapaAnimal, "-");
    EXPECT_EQ(a.HistoriaAnimal, "-");
    EXPECT_EQ(a.ImagenAnimal, "-");
}

TEST_F(AnimalesTest, DoubleClickOpensTheClickedAnimalAndTheReturnSelectsTheFirstAgain) {
    Cliente& c = AbrirCliente(kAlonso);
    DobleClicFila(c.List1, 0);
    ASSERT_EQ(mostrado, 1);
    // Unlike the Null case, each value checked below must be the stored one.
    const auto& a = frame::Modulo1().AnimalActual;
    EXPECT_EQ(a.CodigoAnimal, 10);
    EXPECT_EQ(a.NombreAnimal, "TOBY");
    EXPECT_EQ(a.SexoAnimal, "M");
    EXPECT_EQ(a.CastradoAnimal, "S");
    EXPECT_EQ(a.NacidoAnimal, QDate(2010, 6, 15));
    EXPECT_EQ(a.ProxVisitaAnimal, QDate(2024, 1, 10));
    EXPECT_EQ(a.HistoriaAnimal, "Sano");
    EXPECT_EQ(a.ImagenAnimal, "TOBY");

    // The animal screen takes the client's segment away and puts it back itself; shown
    // again, the client screen adds no segment of its own (it is not loaded again).
    frame::QuitarTituloVentana(U("Animal"));
    frame::AgregarTituloVentana(U("Datos Cliente"));
    const QString antes = Caption();
    // Selects another row first, so that a screen which leaves the selection alone when shown
    // again fails the check below.
    c.List1.SetListIndex(1);
    c.SetVisible(true);
    c.Show();
    Procesar();
    EXPECT_EQ(Caption(), antes);
    EXPECT_EQ(c.List1.ListIndex(), 0);
    EXPECT_TRUE(c.List1.HasFocus());
}

TEST_F(AnimalesTest, AnimalMissingFromTheTableIsAWarningAndOpensNothing) {
    Cliente& c = AbrirCliente(kAlonso);
    // The list was filled on opening and still shows TOBY, so Enter asks for a row that no longer
    // exists.
    Ejecutar(testsupport::kQuelvar, U("DELETE FROM ANIMALES WHERE Codigo = 10"));
    cuadros().Answer(forms::vbOK, U("No se ha encontrado el animal"));
    Teclear(c.List1, U("\r"));
    EXPECT_EQ(mostrado, 0);
    EXPECT_EQ(UltimoCuadro().title, kTituloAviso);
    EXPECT_EQ(Caption(), kConSegmento);
    EXPECT_TRUE(c.Visible());
    // Zero means that no animal was loaded: a failed search must not leave half of one in the
    // shared copy.
    EXPECT_EQ(frame::Modulo1().AnimalActual.CodigoAnimal, 0);
}

TEST_F(AnimalesTest, AnimalScreenThatFailsToOpenLeavesTheClientScreenInFront) {
    clients::Enlaces().Animales.MostrarAnimal = [] {
        throw dao::DaoError(dao::err::TableNotFound, U("No se encuentra la tabla Razas"));
    };
    Cliente& c = AbrirCliente(kAlonso);
    cuadros().Answer(forms::vbOK, U("Razas"));
    Teclear(c.List1, U("\r"));
    // By the time the link throws, the client's segment has been taken off and the screen may be
    // hidden; both must be put back, or the user is left without a screen.
    EXPECT_EQ(Caption(), kConSegmento);
    EXPECT_TRUE(c.Visible());
}

struct CasoNuevoAnimal {
    const char* nombre;
    bool clienteNuevo;
};

class NuevoAnimalTest : public AnimalesTest,
                        public ::testing::WithParamInterface<CasoNuevoAnimal> {};

// An animal needs its owner's code, which a client not yet saved does not have; pressing Command3
// then only warns.
TEST_P(NuevoAnimalTest, OnlyASavedClientGetsANewAnimal) {
    Cliente& c = GetParam().clienteNuevo ? AbrirNuevo() : AbrirCliente(kAlonso);
    if (GetParam().clienteNuevo) {
        cuadros().Answer(forms::vbOK, TextoIncorporado(103));
        Pulsar(c.Command3);
        EXPECT_EQ(mostrado, 0);
        EXPECT_EQ(UltimoCuadro().title, kTituloAviso);
        EXPECT_EQ(Caption(), kConSegmento);
        EXPECT_TRUE(c.Visible());
        // Still zero after the refusal, otherwise the next animal opened would be taken for a new
        // one.
        EXPECT_EQ(frame::Modulo1().EstadoNavegacion.AnimalNuevo, 0);
        // The notes have the same rule.
        cuadros().Answer(forms::vbOK, TextoIncorporado(103));
        Pulsar(c.Command2);
        EXPECT_TRUE(c.Visible());
        return;
    }
    Pulsar(c.Command3);
    EXPECT_EQ(mostrado, 1);
    // The flag has to be set before the link is called, as it is what tells the animal screen to
    // start empty.
    EXPECT_EQ(animalNuevo, 1);
    EXPECT_EQ(captionAlMostrar, U("Quelvar"));
    EXPECT_FALSE(c.Visible());
    EXPECT_FALSE(Picker().Visible());
}

INSTANTIATE_TEST_SUITE_P(Clientes, NuevoAnimalTest,
                         ::testing::Values(CasoNuevoAnimal{"SinGrabar", true},
                                           CasoNuevoAnimal{"Grabado", false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

class BorrarAnimalTest : public ClienteTest, public ::testing::WithParamInterface<int> {};

TEST_P(BorrarAnimalTest, DeletesTheSelectedAnimalOnlyAfterYes) {
    const bool si = GetParam() == forms::vbYes;
    Cliente& c = AbrirCliente(kAlonso);
    // Moves to the second row with a key, as a user would, so that the test shows the chosen
    // animal being deleted and not just the first.
    QTest::keyClick(c.List1.Widget(), Qt::Key_Down);
    Procesar();
    ASSERT_EQ(c.List1.ListIndex(), 1);
    cuadros().Answer(GetParam(), U("¿Desea borrar el Animal seleccionado?"));
    Pulsar(c.Command6);

    EXPECT_EQ(UltimoCuadro().style, 36);
    EXPECT_EQ(UltimoCuadro().title, kTituloPregunta);
    // Looks for animal 11, MISI, in the table itself, as the list alone could hide a row that is
    // still stored.
    const bool queda =
        Leer(testsupport::kQuelvar, U("SELECT COUNT(*) FROM ANIMALES WHERE Codigo = 11")).toInt() ==
        1;
    EXPECT_EQ(queda, !si);
    // List and table must agree: one row left after Yes, both after No.
    ASSERT_EQ(c.List1.ListCount(), si ? 1 : 2);
    EXPECT_EQ(c.List1.List(0), "TOBY");
    // Its vaccinations stay.
    EXPECT_EQ(
        Leer(testsupport::kQuelvar, U("SELECT COUNT(*) FROM Vacunaciones WHERE IdAnimal = 11"))
            .toInt(),
        1);
    EXPECT_TRUE(c.Visible());
    if (!si) {
        // The user's choice in the list survives the repaint after the question.
        Repintar();
        EXPECT_EQ(c.List1.ListIndex(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Respuestas, BorrarAnimalTest,
                         ::testing::Values(forms::vbYes, forms::vbNo));

// After a deletion the row before the deleted one (or the first) is selected and the list
// keeps the focus, so that the next press deletes the next animal.
TEST_F(ClienteTest, AfterADeletionARowStaysSelectedAndTheListHasTheFocus) {
    // Added after the common seeding and before the screen opens, so the list starts with three
    // animals.
    testsupport::SembrarAnimal({.Codigo = 13, .propietario = kAlonso, .Nombre = U("LUNA")});
    Cliente& c = AbrirCliente(kAlonso);
    ASSERT_EQ(c.List1.ListCount(), 3);
    c.List1.SetListIndex(2);
    // The texts are remembered before deleting, so the test does not depend on the order in which
    // the three animals are listed.
    const QString borrada = c.List1.List(2);
    const QString anterior = c.List1.List(1);
    cuadros().Answer(forms::vbYes, U("¿Desea borrar el Animal seleccionado?"));
    Pulsar(c.Command6);
    ASSERT_EQ(c.List1.ListCount(), 2);
    EXPECT_NE(c.List1.List(1), borrada);
    // Row 2 was deleted, so the row before it, 1, is now selected.
    EXPECT_EQ(c.List1.ListIndex(), 1);
    EXPECT_EQ(c.List1.List(1), anterior);
    EXPECT_TRUE(TieneFoco(c, c.List1));

    // Deleting the first row has none before it: the row that moves up to place 0 must be selected
    // instead.
    c.List1.SetListIndex(0);
    cuadros().Answer(forms::vbYes, U("¿Desea borrar el Animal seleccionado?"));
    Pulsar(c.Command6);
    ASSERT_EQ(c.List1.ListCount(), 1);
    EXPECT_EQ(c.List1.ListIndex(), 0);
    EXPECT_EQ(c.List1.List(0), anterior);
    // Deletes the only row left: there is nothing to select afterwards, and the list must simply
    // end up empty.
    cuadros().Answer(forms::vbYes, U("¿Desea borrar el Animal seleccionado?"));
    Pulsar(c.Command6);
    EXPECT_EQ(c.List1.ListCount(), 0);
    EXPECT_EQ(Leer(testsupport::kQuelvar, U("SELECT COUNT(*) FROM ANIMALES WHERE propietario = 1"))
                  .toInt(),
              0);
}

// None of the links is set in this test, so each button and key finds nothing to call. The screen
// must notice that before hiding itself, changing the title or marking a new animal.
TEST_F(ClienteTest, WithoutTheAnimalScreenOrPrintingTheButtonsLeaveTheScreenAsItIs) {
    Cliente& c = AbrirCliente(kAlonso);
    Teclear(c.List1, U("\r"));
    DobleClicFila(c.List1, 1);
    Pulsar(c.Command3);
    Pulsar(c.Command7);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_TRUE(c.Visible());
    EXPECT_EQ(Caption(), kConSegmento);
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.AnimalNuevo, 0);
}

TEST_F(ClienteTest, PrintTakesTheScreenAsItStands) {
    // Collects the calls in order, so that the comparison below checks both what is printed and
    // that the first link runs before the second.
    std::vector<QString> impreso;
    clients::Enlaces().Impresion.ImprimirMembrete = [&] { impreso.push_back(U("membrete")); };
    clients::Enlaces().Impresion.ImprimirFichaCliente = [&] {
        // Reads the box from the open form at the moment of printing, so the test sees what the
        // screen holds and not what is stored.
        impreso.push_back(forms::Get<Cliente>().Text9.Text());
    };
    Cliente& c = AbrirCliente(kAlonso);
    Escribir(c.Text9, U("sin grabar"));
    Pulsar(c.Command7);
    EXPECT_EQ(impreso, (std::vector<QString>{U("membrete"), U("SIN GRABAR")}));
    EXPECT_TRUE(cuadros().Shown().empty());
    // The unsaved street was printed but not written: printing must not save the client on the
    // way.
    EXPECT_EQ(FilaCliente(1).at("NombreVia").toString(), "MAYOR");
}

}  // namespace
