// Reading one client into ClienteActual.
#include "ProgramaMarco.h"
#include "forms/Forms.h"
#include "frame/CargarCliente.h"
#include "frame/Modulo1.h"
#include "support/Sembrar.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

namespace frametest {
namespace {

using CargarClienteTest = ProgramaMarco;
using testsupport::ClienteSembrado;
using testsupport::SembrarCliente;

using testsupport::U;

// Every field filled.
ClienteSembrado Completo(const QVariant& fechaAlta) {
    // Codigo is left unset, so tests take the client's code from what SembrarCliente returns.
    // Designated initialisers must follow the order in which ClienteSembrado declares its fields.
    return {.Nombre = U("ANA"),
            .Apellidos = U("RUIZ"),
            .Prefijo = U("91"),
            .Telefono_A = U("1"),
            .Telefono_B = U("2"),
            .FAX = U("3"),
            .NIF = U("4"),
            .Via = U("C/"),
            .NombreVia = U("MAYOR"),
            .NumeroVia = U("5"),
            .PisoVia = U("2º"),
            .poblacion = U("MADRID"),
            .CP = U("28013"),
            .provincia = U("MADRID"),
            .FechaAlta = fechaAlta,
            .Notas = U("nada")};
}

// One stored date, the order to show it in, and the text expected in ClienteActual.
struct CasoFecha {
    short tipoFecha;
    const char* fechaAlta;  // nullptr: Null
    const char* esperado;
};

// GoogleTest prints the parameter through this operator; without it a failing case would be shown
// as raw bytes. The null check matters because streaming a null char pointer is undefined.
std::ostream& operator<<(std::ostream& os, const CasoFecha& c) {
    return os << "TipoFecha " << c.tipoFecha << ", " << (c.fechaAlta ? c.fechaAlta : "Null");
}

class FechaAltaTest : public CargarClienteTest, public ::testing::WithParamInterface<CasoFecha> {};

TEST_P(FechaAltaTest, ShowsTheRegistrationDateInTheDateOrder) {
    const CasoFecha& c = GetParam();
    const int codigo =
        SembrarCliente(Completo(c.fechaAlta ? QVariant(U(c.fechaAlta)) : QVariant()));
    // Set before the load, because the date is compared as the text the load leaves in
    // ClienteActual: 1998-03-05 reads 05/03/1998 with 0 (day first) and 03/05/1998 with 1 (month
    // first).
    frame::Modulo1().ValoresDefecto.TipoFecha = c.tipoFecha;
    ASSERT_TRUE(frame::CargarCliente(codigo));
    EXPECT_EQ(frame::Modulo1().ClienteActual.FechaAltaCliente, QString::fromUtf8(c.esperado));
}

// A Null date gives the fixed text 1/1/1997, without leading zeros, under both orders.
INSTANTIATE_TEST_SUITE_P(Casos, FechaAltaTest,
                         ::testing::Values(CasoFecha{0, "1998-03-05", "05/03/1998"},
                                           CasoFecha{1, "1998-03-05", "03/05/1998"},
                                           CasoFecha{0, nullptr, "1/1/1997"},
                                           CasoFecha{1, nullptr, "1/1/1997"}));

TEST_F(CargarClienteTest, NullFieldsReadAsHyphenAndEmptyTextStaysEmpty) {
    // Telefono_B is stored as empty text, not left out like the other fields, to tell empty from
    // Null.
    const int codigo = SembrarCliente({.Nombre = U("ANA"), .Telefono_B = U("")});
    ASSERT_TRUE(frame::CargarCliente(codigo));
    const auto& c = frame::Modulo1().ClienteActual;
    EXPECT_EQ(c.CodigoCliente, codigo);
    EXPECT_EQ(c.NombreCliente, "ANA");
    EXPECT_EQ(c.TelefonoBCliente, "");
    // The registration date is not in this list because its Null has its own text, checked in
    // FechaAltaTest.
    for (const QString& campo :
         {c.ApellidosCliente, c.PrefijoCliente, c.TelefonoACliente, c.FaxCliente, c.NifCliente,
          c.ViaCliente, c.NombreViaCliente, c.NumeroViaCliente, c.PisoViaCliente,
          c.PoblacionCliente, c.ProvinciaCliente, c.CPCliente, c.NotasCliente})
        EXPECT_EQ(campo, "-");
}

TEST_F(CargarClienteTest, AMissingClientIsAWarningAndTheCurrentClientStays) {
    const int primero = SembrarCliente(Completo(U("2001-02-03")));
    ASSERT_TRUE(frame::CargarCliente(primero));
    // A copy, not a reference: ClienteActual is shared by the whole program, and a reference would
    // compare the record with itself.
    const auto antes = frame::Modulo1().ClienteActual;

    cuadros().Answer(forms::vbOK, QStringLiteral("No se ha encontrado el cliente"));
    // The code following the one just seeded belongs to no client.
    EXPECT_FALSE(frame::CargarCliente(primero + 1));
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Notificación de errores");
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    const auto& despues = frame::Modulo1().ClienteActual;
    // Completo fills these fields with values other than the hyphen, so a record cleared or partly
    // overwritten by the failed load would differ here.
    EXPECT_EQ(despues.CodigoCliente, antes.CodigoCliente);
    EXPECT_EQ(despues.NombreCliente, antes.NombreCliente);
    EXPECT_EQ(despues.NotasCliente, antes.NotasCliente);
    EXPECT_EQ(despues.FechaAltaCliente, antes.FechaAltaCliente);
}

}  // namespace
}  // namespace frametest
