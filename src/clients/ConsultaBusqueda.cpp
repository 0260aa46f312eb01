/*
 * Turns the typed search criteria into one SELECT on CLIENTES and supplies the query for one
 * client's animals. A table ties each text criterion to its columns and to the client or animal
 * side; conditions and values are gathered by side and joined with AND. Typed text travels only as
 * parameters, so the values must stand in the order of their question marks.
 */
#include "clients/ConsultaBusqueda.h"

#include <QStringList>

namespace clients {

namespace {

struct Campos {
    CriteriosBusqueda::Caja caja;
    bool delAnimal;
    std::initializer_list<const char*> campos;  // any of them equal to the typed text
};

const Campos kCampos[] = {
    {CriteriosBusqueda::Calle, false, {"NombreVia"}},
    {CriteriosBusqueda::Telefono, false, {"Telefono_A", "Telefono_B", "FAX"}},
    {CriteriosBusqueda::Nif, false, {"NIF"}},
    {CriteriosBusqueda::NombreAnimal, true, {"Nombre"}},
    {CriteriosBusqueda::Identificacion, true, {"Chip", "Identificacion", "Chapa"}},
    {CriteriosBusqueda::Raza, true, {"Raza"}},
};

}  // namespace

ConsultaBusqueda ConstruirConsultaBusqueda(const CriteriosBusqueda& criterios) {
    QStringList delCliente;
    QStringList delAnimal;
    std::vector<QVariant> paramsCliente;
    std::vector<QVariant> paramsAnimal;
    for (const Campos& c : kCampos) {
        const QString& texto = criterios.textos[c.caja];
        if (texto.isEmpty()) continue;
        QStringList iguales;
        for (const char* campo : c.campos) {
            // Each column needs its own placeholder and value: a phone adds three of each.
            iguales << QString::fromUtf8(campo) + QStringLiteral(" = ?");
            (c.delAnimal ? paramsAnimal : paramsCliente).emplace_back(texto);
        }
        // AND binds tighter than OR, so alternatives need parentheses before they are joined to
        // other conditions.
        const QString condicion =
            iguales.size() == 1
                ? iguales.front()
                : QStringLiteral("(") + iguales.join(QStringLiteral(" OR ")) + QStringLiteral(")");
        (c.delAnimal ? delAnimal : delCliente) << condicion;
    }
    if (criterios.fechaAlta) {
        delCliente << QStringLiteral("FechaAlta = ?");
        paramsCliente.emplace_back(*criterios.fechaAlta);
    }
    // With no criteria the returned sql is empty, and the caller must test for that before running
    // it.
    if (delCliente.isEmpty() && delAnimal.isEmpty()) return {};

    // The animal criteria pick the owners of the animals that meet them all; the client key
    // then finds each owner once.
    QStringList condiciones = delCliente;
    if (!delAnimal.isEmpty()) {
        condiciones << QStringLiteral("Codigo IN (SELECT propietario FROM ANIMALES WHERE ") +
                           delAnimal.join(QStringLiteral(" AND ")) + QStringLiteral(")");
    }
    ConsultaBusqueda consulta;
    consulta.sql = QStringLiteral("SELECT Codigo, Apellidos, Nombre FROM CLIENTES WHERE ") +
                   condiciones.join(QStringLiteral(" AND "));
    consulta.parametros = std::move(paramsCliente);
    // The animal values go last because their subquery is the last condition.
    consulta.parametros.insert(consulta.parametros.end(), paramsAnimal.begin(), paramsAnimal.end());
    return consulta;
}

// Cliente::CargarDatos reads these columns by position, so their order must stay.
QString ConsultaAnimalesDeCliente() {
    return QStringLiteral("SELECT Nombre, Codigo FROM ANIMALES WHERE propietario = ?");
}

}  // namespace clients
