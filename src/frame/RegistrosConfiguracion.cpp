/*
 * Copies the first row of each settings table into the shared state. Both loaders get their row
 * from PrimeraFila, which turns a missing or empty table into a damaged-file error, and then fill
 * a local record through LeerFila.
 */
#include "frame/RegistrosConfiguracion.h"

#include "dao/Dao.h"
#include "frame/CamposRegistros.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/TextosAvisos.h"

#include <memory>

namespace frame {

namespace {

// The first row of a one-row table, or a clear report of what is missing.
std::unique_ptr<dao::Recordset> PrimeraFila(dao::Database& base, const QString& tabla) {
    std::unique_ptr<dao::Recordset> rs;
    try {
        rs = base.OpenTable(tabla);
    } catch (const dao::DaoError& e) {
        // Other errors, such as a failed read, pass on unchanged.
        if (e.Number() != dao::err::TableNotFound) throw;
        throw dao::DaoError(dao::err::BadFormat,
                            TextoArchivoDanado(base.Name(), LeerMensaje(msg::FaltaTabla) + tabla));
    }
    if (rs->Eof()) {
        LectorMensajes m;
        throw dao::DaoError(
            dao::err::BadFormat,
            TextoArchivoDanado(base.Name(), m(msg::LaTabla) + tabla + m(msg::SinFilas)));
    }
    return rs;
}

}  // namespace

void CargarDatosGenerales(dao::Database& base) {
    auto rs = PrimeraFila(base, QStringLiteral("GENERAL"));
    RegistroDatosGenerales d;
    LeerFila(*rs, CamposDatosGenerales(), d, 0);
    rs->Close();
    // Assigned only once the whole row is read, so an error on the way leaves the shared record as
    // it was.
    Modulo1().DatosGenerales = d;
}

void CargarValoresDefecto(dao::Database& base) {
    auto rs = PrimeraFila(base, QStringLiteral("Defectos"));
    RegistroValoresDefecto v;
    const QVariant tipo = rs->Fields(QStringLiteral("tipofecha")).Value();
    // Read ahead of the other fields because LeerFila needs it as an argument.
    v.TipoFecha = tipo.isNull() ? 0 : static_cast<short>(tipo.toInt());
    // The birth date is held in the order the same row gives.
    LeerFila(*rs, CamposValoresDefecto(), v, v.TipoFecha);
    rs->Close();
    Modulo1().ValoresDefecto = v;
}

}  // namespace frame
