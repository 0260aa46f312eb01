/*
 * Checks the main data file in two separate ways: its structure, by looking up a fixed list of
 * tables and fields by name, and its pages, through the engine's integrity check. The waiting and
 * the background page checks both ask TablasComprobadas what to cover, so the same size limit
 * gives the same coverage. Missing structure is thrown as BadFormat, while the background check
 * reports through its callback.
 */
#include "frame/ComprobarEstructura.h"

#include "dao/Dao.h"
#include "frame/LectorMensajes.h"
#include "frame/TextosAvisos.h"

#include <initializer_list>

namespace frame {

namespace {

struct Tabla {
    const char* nombre;
    std::initializer_list<const char*> campos;
};

// The tables of the main data file and the fields the program reads and writes.
const Tabla kTablas[] = {
    {"GENERAL",
     {"Nombre-compañia", "Nombre-titular", "Numero-colegiado", "cif", "direccion", "Telefono-A",
      "telefono-B", "telefono-C", "poblacion", "Distrito-Postal", "provincia"}},
    {"Defectos",
     {"Prefijo", "Via", "poblacion", "provincia", "CP", "especie", "Raza", "tipofecha",
      "Nacimiento"}},
    {"CLIENTES",
     {"Codigo", "Nombre", "Apellidos", "Prefijo", "Telefono_A", "Telefono_B", "FAX", "NIF", "Via",
      "NombreVia", "NumeroVia", "PisoVia", "poblacion", "CP", "provincia", "FechaAlta", "Notas"}},
    {"ANIMALES",
     {"Codigo", "propietario", "Nombre", "especie", "Raza", "Sexo", "Piel", "Pelo", "Nacido",
      "Castrado", "ProxVisita", "Chip", "Identificacion", "Chapa", "Historia", "imagen"}},
    {"Vacunaciones", {"IdVacunacion", "IdAnimal", "Vacuna", "FechaVacunacion", "Notificar"}},
    {"Especies", {"especie"}},
    {"Razas", {"especie", "Raza"}},
    {"Vacunas", {"IdVacuna", "Vacuna", "especie", "descripcion"}},
};

// The record tables that grow with the clinic: checked whole only in a file small enough.
bool TablaGrande(const QString& nombre) {
    // Case is ignored, so a table the file calls "Clientes" still counts as CLIENTES.
    for (const char* grande : {"CLIENTES", "ANIMALES", "Vacunaciones"})
        if (nombre.compare(QString::fromUtf8(grande), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Only builds the error; the callers throw it.
dao::DaoError Danado(const dao::Database& base, const QString& que) {
    return dao::DaoError(dao::err::BadFormat, TextoArchivoDanado(base.Name(), que));
}

}  // namespace

void ComprobarEstructura(dao::Database& base) {
    for (const Tabla& t : kTablas) {
        const QString tabla = QString::fromUtf8(t.nombre);
        if (!base.HasTable(tabla)) throw Danado(base, LeerMensaje(msg::FaltaTabla) + tabla);
        auto rs = base.OpenTable(tabla);
        for (const char* c : t.campos) {
            const QString campo = QString::fromUtf8(c);
            try {
                // Looked up only for the exception a missing field raises; the result is dropped.
                rs->Fields(campo);
            } catch (const dao::DaoError& e) {
                // Other errors pass through unchanged, so a failed read is not reported as a
                // missing field.
                if (e.Number() != dao::err::ItemNotFound) throw;
                LectorMensajes m;
                throw Danado(base, m(msg::FaltaCampo) + campo + m(msg::DeLaTabla) + tabla);
            }
        }
        rs->Close();
    }
}

std::optional<QStringList> TablasComprobadas(const dao::Database& base, long long completaHasta) {
    // The limit is inclusive: with the default, a file of exactly 134217728 bytes is still checked
    // whole. No value means the whole file, which is not the same as an empty list.
    if (base.FileSize() <= completaHasta) return std::nullopt;
    QStringList tablas;
    // Walks the tables the file really has, not kTablas, so a table absent from that list is
    // checked too.
    for (const dao::TableInfo& tabla : base.TableDefs())
        if (!TablaGrande(tabla.name)) tablas.push_back(tabla.name);
    return tablas;
}

void ComprobarPaginas(dao::Database& base, long long completaHasta) {
    const std::optional<QStringList> tablas = TablasComprobadas(base, completaHasta);
    if (tablas)
        base.CheckIntegrity(*tablas);
    else
        base.CheckIntegrity();
}

void IniciarComprobacionPaginas(const dao::Database& base,
                                std::function<void(const dao::DaoError&)> alDanado,
                                long long completaHasta) {
    dao::StartFileCheck(base, TablasComprobadas(base, completaHasta), std::move(alDanado));
}

}  // namespace frame
