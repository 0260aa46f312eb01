/*
 * Looks up a client by code in the data file and makes the row found the program-wide current
 * client.
 */
#include "frame/CargarCliente.h"

#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/BuscarPorCodigo.h"
#include "frame/CamposRegistros.h"
#include "frame/Modulo1.h"

namespace frame {

bool CargarCliente(int codigo) {
    auto base = dao::Workspace::Default().OpenDatabase(NombreArchivoDatos());
    auto tabla = BuscarPorCodigo(*base, QStringLiteral("CLIENTES"), codigo);
    if (tabla->NoMatch()) {
        tabla->Close();
        base->Close();
        // These texts are built in and shown in every language.
        Aviso(QStringLiteral("No se ha encontrado el cliente"),
              QStringLiteral("Quelvar - Notificación de errores"));
        return false;
    }
    // Filled apart and assigned only after both closes, so an error thrown while reading leaves
    // the previous client whole instead of half replaced.
    RegistroClienteActual c;
    c.CodigoCliente = tabla->Fields(QStringLiteral("Codigo")).Value().toInt();
    LeerFila(*tabla, CamposCliente(), c, Modulo1().ValoresDefecto.TipoFecha);
    tabla->Close();
    base->Close();
    Modulo1().ClienteActual = c;
    return true;
}

}  // namespace frame
