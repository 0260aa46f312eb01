#pragma once
// Rows a test puts in the main data file before it drives the screens. Every field is
// Null unless the test gives it; a text is stored as given (a date as 'yyyy-MM-dd' text, as
// the engine keeps dates), through bound parameters, not by the program's own writing.
//
//     const int codigo = testsupport::SembrarCliente({.Nombre = U("Ana"), .Apellidos = U("RUIZ")});
//     testsupport::SembrarAnimal({.propietario = codigo, .Nombre = U("TOBY")});
//
// The members are in the tables' column order, which designated initializers keep.

#include "support/Workdir.h"

#include <QString>
#include <QVariant>

namespace testsupport {

struct ClienteSembrado {
    QVariant Codigo = {};  // Null: the engine's next code
    QVariant Nombre = {};
    QVariant Apellidos = {};
    QVariant Prefijo = {};
    QVariant Telefono_A = {};
    QVariant Telefono_B = {};
    QVariant FAX = {};
    QVariant NIF = {};
    QVariant Via = {};
    QVariant NombreVia = {};
    QVariant NumeroVia = {};
    QVariant PisoVia = {};
    QVariant poblacion = {};
    QVariant CP = {};
    QVariant provincia = {};
    QVariant FechaAlta = {};
    QVariant Notas = {};
};

struct AnimalSembrado {
    QVariant Codigo = {};  // Null: the engine's next code
    QVariant propietario = {};
    QVariant Nombre = {};
    QVariant especie = {};
    QVariant Raza = {};
    QVariant Sexo = {};
    QVariant Piel = {};
    QVariant Pelo = {};
    QVariant Nacido = {};
    QVariant Castrado = {};
    QVariant ProxVisita = {};
    QVariant Chip = {};
    QVariant Identificacion = {};
    QVariant Chapa = {};
    QVariant Historia = {};
    QVariant imagen = {};
};

// Adds the row to CLIENTES (ANIMALES) of the data file of the working directory and returns
// its code.
int SembrarCliente(const ClienteSembrado& cliente, const QString& archivo = kQuelvar);
int SembrarAnimal(const AnimalSembrado& animal, const QString& archivo = kQuelvar);

// ALONSO, Ana: a client with every field filled (one phone empty, notes), under the given
// code, as the client screen and the client card tests show it.
ClienteSembrado ClienteCompleto(int codigo);

}  // namespace testsupport
