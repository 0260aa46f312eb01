/*
 * Turns the row structs into INSERT statements on a data file and returns the code of each new
 * row. SembrarCliente and SembrarAnimal only pair column names with fields; the shared Sembrar
 * drops the Null ones, binds the rest and finds out the code. Each call opens and closes the data
 * file itself, so no connection stays open between rows.
 */
#include "support/Sembrar.h"

#include "dao/Dao.h"
#include "support/Utf8.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace testsupport {

namespace {

using Columnas = std::vector<std::pair<QString, QVariant>>;

// Inserts the given (non-Null) columns; the code is the one given or the one the engine gave.
int Sembrar(const QString& archivo, const QString& tabla, const Columnas& columnas) {
    // The three lists grow together: the n-th name, the n-th mark and the n-th value belong to the
    // same column.
    QStringList nombres, marcas;
    std::vector<QVariant> valores;
    for (const auto& [nombre, valor] : columnas) {
        // A Null is left out rather than bound, which is what lets the engine number the row when
        // Codigo is not given.
        if (valor.isNull()) continue;
        nombres << nombre;
        marcas << QStringLiteral("?");
        valores.push_back(valor);
    }
    auto base = dao::Workspace::Default().OpenDatabase(archivo);
    // An empty column list is not valid SQL, hence the DEFAULT VALUES form when every field is
    // Null. With Codigo 12 and propietario 2 the text becomes INSERT INTO ANIMALES (Codigo,
    // propietario) VALUES (?, ?), and 12 and 2 travel as bound values.
    base->Execute(nombres.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabla)
                                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(tabla, nombres.join(QStringLiteral(", ")),
                                               marcas.join(QStringLiteral(", "))),
                  valores);
    // Read in the same opening, right after the insert: the highest code is the new row's when the
    // engine numbered it.
    auto rs = base->OpenRecordset(QStringLiteral("SELECT MAX(Codigo) FROM %1").arg(tabla));
    const int codigo = rs->Fields(0).Value().toInt();
    rs->Close();
    base->Close();
    // The first pair must be Codigo, as in both callers. A given code wins over the maximum:
    // adding animal 10 when 11 exists reads 11 but returns 10.
    return columnas.front().second.isNull() ? codigo : columnas.front().second.toInt();
}

}  // namespace

int SembrarCliente(const ClienteSembrado& c, const QString& archivo) {
    return Sembrar(archivo, QStringLiteral("CLIENTES"),
                   {{QStringLiteral("Codigo"), c.Codigo},
                    {QStringLiteral("Nombre"), c.Nombre},
                    {QStringLiteral("Apellidos"), c.Apellidos},
                    {QStringLiteral("Prefijo"), c.Prefijo},
                    {QStringLiteral("Telefono_A"), c.Telefono_A},
                    {QStringLiteral("Telefono_B"), c.Telefono_B},
                    {QStringLiteral("FAX"), c.FAX},
                    {QStringLiteral("NIF"), c.NIF},
                    {QStringLiteral("Via"), c.Via},
                    {QStringLiteral("NombreVia"), c.NombreVia},
                    {QStringLiteral("NumeroVia"), c.NumeroVia},
                    {QStringLiteral("PisoVia"), c.PisoVia},
                    {QStringLiteral("poblacion"), c.poblacion},
                    {QStringLiteral("CP"), c.CP},
                    {QStringLiteral("provincia"), c.provincia},
                    {QStringLiteral("FechaAlta"), c.FechaAlta},
                    {QStringLiteral("Notas"), c.Notas}});
}

int SembrarAnimal(const AnimalSembrado& a, const QString& archivo) {
    // propietario takes a client's code, such as the one SembrarCliente returns.
    return Sembrar(archivo, QStringLiteral("ANIMALES"),
                   {{QStringLiteral("Codigo"), a.Codigo},
                    {QStringLiteral("propietario"), a.propietario},
                    {QStringLiteral("Nombre"), a.Nombre},
                    {QStringLiteral("especie"), a.especie},
                    {QStringLiteral("Raza"), a.Raza},
                    {QStringLiteral("Sexo"), a.Sexo},
                    {QStringLiteral("Piel"), a.Piel},
                    {QStringLiteral("Pelo"), a.Pelo},
                    {QStringLiteral("Nacido"), a.Nacido},
                    {QStringLiteral("Castrado"), a.Castrado},
                    {QStringLiteral("ProxVisita"), a.ProxVisita},
                    {QStringLiteral("Chip"), a.Chip},
                    {QStringLiteral("Identificacion"), a.Identificacion},
                    {QStringLiteral("Chapa"), a.Chapa},
                    {QStringLiteral("Historia"), a.Historia},
                    {QStringLiteral("imagen"), a.imagen}});
}

// Only builds the values; nothing is stored until the result goes to SembrarCliente, so a test may
// change a field first.
ClienteSembrado ClienteCompleto(int codigo) {
    return {.Codigo = codigo,
            .Nombre = U("Ana"),
            .Apellidos = U("ALONSO"),
            .Prefijo = U("91"),
            .Telefono_A = U("5551234"),
            .Telefono_B = U(""),
            .FAX = U("5554321"),
            .NIF = U("12345678Z"),
            .Via = U("C/"),
            .NombreVia = U("MAYOR"),
            .NumeroVia = U("12"),
            .PisoVia = U("3º B"),
            .poblacion = U("MADRID"),
            .CP = U("28013"),
            .provincia = U("MADRID"),
            .FechaAlta = U("1998-03-05"),
            .Notas = U("Buena clienta")};
}

}  // namespace testsupport
