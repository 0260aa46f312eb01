#include "frame/RegistrosConfiguracion.h"

#include "dao/Dao.h"
#include "frame/Fechas.h"
#include "frame/Modulo1.h"

#include <memory>

namespace frame {

namespace {

// The first row of a one-row table, or a clear report of what is missing.
std::unique_ptr<dao::Recordset> PrimeraFila(dao::Database& base, const QString& tabla) {
    std::unique_ptr<dao::Recordset> rs;
    try {
        rs = base.OpenTable(tabla);
    } catch (const dao::DaoError& e) {
        if (e.Number() != dao::err::TableNotFound) throw;
        throw dao::DaoError(dao::err::BadFormat,
                            QStringLiteral("El archivo de datos %1 está dañado: falta la tabla %2.")
                                .arg(base.Name(), tabla));
    }
    if (rs->Eof())
        throw dao::DaoError(
            dao::err::BadFormat,
            QStringLiteral("El archivo de datos %1 está dañado: la tabla %2 no tiene "
                           "ninguna fila.")
                .arg(base.Name(), tabla));
    return rs;
}

QString Texto(dao::Recordset& rs, const char* campo) {
    return rs.Fields(QString::fromUtf8(campo)).Text();
}

}  // namespace

void CargarDatosGenerales(dao::Database& base) {
    auto rs = PrimeraFila(base, QStringLiteral("GENERAL"));
    RegistroDatosGenerales d;
    d.NombreCompania = Texto(*rs, "Nombre-compañia");
    d.NombreTitular = Texto(*rs, "Nombre-titular");
    d.NumeroColegiado = Texto(*rs, "Numero-colegiado");
    d.CifEntidad = Texto(*rs, "cif");
    d.DireccionEntidad = Texto(*rs, "direccion");
    d.TelefonoA = Texto(*rs, "Telefono-A");
    d.TelefonoB = Texto(*rs, "telefono-B");
    d.TelefonoC = Texto(*rs, "telefono-C");
    d.PoblacionEntidad = Texto(*rs, "poblacion");
    d.DistritoPostal = Texto(*rs, "Distrito-Postal");
    d.ProvinciaEntidad = Texto(*rs, "provincia");
    rs->Close();
    Modulo1().DatosGenerales = d;
}

void CargarValoresDefecto(dao::Database& base) {
    auto rs = PrimeraFila(base, QStringLiteral("Defectos"));
    RegistroValoresDefecto v;
    v.PrefijoDefecto = Texto(*rs, "Prefijo");
    v.ViaDefecto = Texto(*rs, "Via");
    v.PoblacionDefecto = Texto(*rs, "poblacion");
    v.ProvinciaDefecto = Texto(*rs, "provincia");
    v.CPDefecto = Texto(*rs, "CP");
    v.EspecieDefecto = Texto(*rs, "especie");
    v.RazaDefecto = Texto(*rs, "Raza");
    const QVariant tipo = rs->Fields(QStringLiteral("tipofecha")).Value();
    v.TipoFecha = tipo.isNull() ? 0 : static_cast<short>(tipo.toInt());
    const QVariant nacimiento = rs->Fields(QStringLiteral("Nacimiento")).Value();
    v.NacimientoDefecto =
        nacimiento.isNull() ? QString() : FormatearFecha(nacimiento.toDate(), v.TipoFecha);
    rs->Close();
    Modulo1().ValoresDefecto = v;
}

}  // namespace frame
