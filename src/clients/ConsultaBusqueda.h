#pragma once
// The client search's query, built from what the user typed: every typed criterion an
// equality with a bound parameter (typed text never enters the SQL), joined with AND; the
// animal criteria all on one animal, found through the owner index
// (Codigo IN (SELECT propietario FROM ANIMALES WHERE ...)), so that each client comes once
// and a client without animals is found while no animal criterion is typed.

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace clients {

struct CriteriosBusqueda {
    // The criteria in the order of the search screen's boxes.
    enum Caja {
        Calle,           // CLIENTES.NombreVia
        Telefono,        // any of CLIENTES.Telefono_A, Telefono_B, FAX
        Nif,             // CLIENTES.NIF
        FechaAlta,       // CLIENTES.FechaAlta, by the date alone
        NombreAnimal,    // ANIMALES.Nombre
        Identificacion,  // any of ANIMALES.Chip, Identificacion, Chapa
        Raza,            // ANIMALES.Raza
        Cajas
    };
    // The boxes' texts exactly as typed; an empty text is no criterion. The registration
    // date's text is not read: its date is fechaAlta.
    std::array<QString, Cajas> textos;
    std::optional<QDate> fechaAlta;
};

struct ConsultaBusqueda {
    QString sql;  // empty when no criterion was given
    std::vector<QVariant> parametros;
};

// The query that lists the matching clients' Codigo, Apellidos and Nombre.
ConsultaBusqueda ConstruirConsultaBusqueda(const CriteriosBusqueda& criterios);

// The query that lists a client's animals (Nombre, Codigo) by its one parameter, the owner's
// code, through the same owner index.
QString ConsultaAnimalesDeCliente();

}  // namespace clients
