// Reading one client into ClienteActual.
#include "ProgramaMarco.h"
#include "forms/Forms.h"
#include "frame/CargarCliente.h"
#include "frame/Modulo1.h"

#include <gtest/gtest.h>

namespace frametest {
namespace {

const QString kQuelvar = QStringLiteral("Quelvar.mdb");

class CargarClienteTest : public ProgramaMarco {
  protected:
    int Insertar(const QString& valores) {
        Ejecutar(kQuelvar,
                 QStringLiteral("INSERT INTO CLIENTES (Nombre, Apellidos, Prefijo, Telefono_A, "
                                "Telefono_B, FAX, NIF, Via, NombreVia, NumeroVia, PisoVia, "
                                "poblacion, provincia, CP, Notas, FechaAlta) VALUES (%1)")
                     .arg(valores));
        return Leer(kQuelvar, QStringLiteral("SELECT MAX(Codigo) FROM CLIENTES")).toInt();
    }
};

struct CasoFecha {
    short tipoFecha;
    const char* fechaAlta;  // SQL literal
    const char* esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoFecha& c) {
    return os << "TipoFecha " << c.tipoFecha << ", " << c.fechaAlta;
}

class FechaAltaTest : public CargarClienteTest, public ::testing::WithParamInterface<CasoFecha> {};

TEST_P(FechaAltaTest, ShowsTheRegistrationDateInTheDateOrder) {
    const CasoFecha& c = GetParam();
    const int codigo = Insertar(
        QStringLiteral("'ANA', 'RUIZ', '91', '1', '2', '3', '4', 'C/', 'MAYOR', '5', '2º', "
                       "'MADRID', 'MADRID', '28013', 'nada', %1")
            .arg(QString::fromUtf8(c.fechaAlta)));
    frame::Modulo1().ValoresDefecto.TipoFecha = c.tipoFecha;
    ASSERT_TRUE(frame::CargarCliente(codigo));
    EXPECT_EQ(frame::Modulo1().ClienteActual.FechaAltaCliente, QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, FechaAltaTest,
                         ::testing::Values(CasoFecha{0, "'1998-03-05'", "05/03/1998"},
                                           CasoFecha{1, "'1998-03-05'", "03/05/1998"},
                                           CasoFecha{0, "NULL", "1/1/1997"},
                                           CasoFecha{1, "NULL", "1/1/1997"}));

TEST_F(CargarClienteTest, NullFieldsReadAsHyphenAndEmptyTextStaysEmpty) {
    const int codigo = Insertar(QStringLiteral(
        "'ANA', NULL, NULL, NULL, '', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL"));
    ASSERT_TRUE(frame::CargarCliente(codigo));
    const auto& c = frame::Modulo1().ClienteActual;
    EXPECT_EQ(c.CodigoCliente, codigo);
    EXPECT_EQ(c.NombreCliente, "ANA");
    EXPECT_EQ(c.TelefonoBCliente, "");
    for (const QString& campo :
         {c.ApellidosCliente, c.PrefijoCliente, c.TelefonoACliente, c.FaxCliente, c.NifCliente,
          c.ViaCliente, c.NombreViaCliente, c.NumeroViaCliente, c.PisoViaCliente,
          c.PoblacionCliente, c.ProvinciaCliente, c.CPCliente, c.NotasCliente})
        EXPECT_EQ(campo, "-");
}

TEST_F(CargarClienteTest, AMissingClientIsAWarningAndTheCurrentClientStays) {
    const int primero = Insertar(QStringLiteral(
        "'ANA', 'RUIZ', '91', '1', '2', '3', '4', 'C/', 'MAYOR', '5', '2º', 'MADRID', "
        "'MADRID', '28013', 'nada', '2001-02-03'"));
    ASSERT_TRUE(frame::CargarCliente(primero));
    const auto antes = frame::Modulo1().ClienteActual;

    cuadros().Answer(forms::vbOK, QStringLiteral("No se ha encontrado el cliente"));
    EXPECT_FALSE(frame::CargarCliente(primero + 1));
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Notificación de errores");
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    const auto& despues = frame::Modulo1().ClienteActual;
    EXPECT_EQ(despues.CodigoCliente, antes.CodigoCliente);
    EXPECT_EQ(despues.NombreCliente, antes.NombreCliente);
    EXPECT_EQ(despues.NotasCliente, antes.NotasCliente);
    EXPECT_EQ(despues.FechaAltaCliente, antes.FechaAltaCliente);
}

}  // namespace
}  // namespace frametest
