#include "frame/CargarCliente.h"

#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/BuscarPorCodigo.h"
#include "frame/Fechas.h"
#include "frame/Modulo1.h"

namespace frame {

namespace {

QString TextoOGuion(const dao::Recordset& rs, const char* campo) {
    const QVariant v = rs.Fields(QString::fromUtf8(campo)).Value();
    return v.isNull() ? QStringLiteral("-") : v.toString();
}

}  // namespace

bool CargarCliente(int codigo) {
    auto base = dao::Workspace::Default().OpenDatabase(kArchivoDatos);
    auto tabla = BuscarPorCodigo(*base, QStringLiteral("CLIENTES"), codigo);
    if (tabla->NoMatch()) {
        tabla->Close();
        base->Close();
        // These texts are built in and shown in every language.
        Aviso(QStringLiteral("No se ha encontrado el cliente"),
              QStringLiteral("Quelvar - Notificación de errores"));
        return false;
    }
    RegistroClienteActual c;
    c.NombreCliente = TextoOGuion(*tabla, "Nombre");
    c.ApellidosCliente = TextoOGuion(*tabla, "Apellidos");
    c.CodigoCliente = tabla->Fields(QStringLiteral("Codigo")).Value().toInt();
    c.PrefijoCliente = TextoOGuion(*tabla, "Prefijo");
    c.TelefonoACliente = TextoOGuion(*tabla, "Telefono_A");
    c.TelefonoBCliente = TextoOGuion(*tabla, "Telefono_B");
    c.FaxCliente = TextoOGuion(*tabla, "FAX");
    c.NifCliente = TextoOGuion(*tabla, "NIF");
    c.ViaCliente = TextoOGuion(*tabla, "Via");
    c.NombreViaCliente = TextoOGuion(*tabla, "NombreVia");
    c.NumeroViaCliente = TextoOGuion(*tabla, "NumeroVia");
    c.PisoViaCliente = TextoOGuion(*tabla, "PisoVia");
    c.PoblacionCliente = TextoOGuion(*tabla, "poblacion");
    c.ProvinciaCliente = TextoOGuion(*tabla, "provincia");
    c.CPCliente = TextoOGuion(*tabla, "CP");
    c.NotasCliente = TextoOGuion(*tabla, "Notas");
    const QVariant alta = tabla->Fields(QStringLiteral("FechaAlta")).Value();
    c.FechaAltaCliente = alta.isNull()
                             ? QStringLiteral("1/1/1997")
                             : FormatearFecha(alta.toDate(), Modulo1().ValoresDefecto.TipoFecha);
    tabla->Close();
    base->Close();
    Modulo1().ClienteActual = c;
    return true;
}

}  // namespace frame
