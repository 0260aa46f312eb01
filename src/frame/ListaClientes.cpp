#include "frame/ListaClientes.h"

#include "dao/Dao.h"
#include "forms/ListControl.h"
#include "forms/ListRows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace frame {

QString TextoFilaCliente(const QString& apellidos, const QString& nombre) {
    // One allocation per row: a whole file of clients passes through here.
    QString texto;
    texto.reserve(apellidos.size() + 2 + nombre.size());
    texto.append(apellidos).append(QLatin1String(", ")).append(nombre);
    return texto;
}

namespace {

// The highest client code, a bound of the clients' count read from the index at once; at most
// some four million, so that a stray huge code reserves no memory the list will not use.
int FilasPrevistas(dao::Database& base) {
    auto mayor = base.OpenRecordset(QStringLiteral("SELECT max(Codigo) FROM CLIENTES"), {},
                                    dao::RecordsetType::ForwardOnly);
    const int codigo = mayor->Eof() ? 0 : mayor->Fields(0).IntValue();
    mayor->Close();
    return std::clamp(codigo, 0, 1 << 22);
}

}  // namespace

namespace {

forms::ListRows Leer(dao::Database& base, const QString& sql, const std::vector<QVariant>& valores,
                     std::size_t previstas) {
    auto consulta = base.OpenRecordset(sql, valores, dao::RecordsetType::ForwardOnly);
    const dao::Field codigo = consulta->Fields(0);
    const dao::Field apellidos = consulta->Fields(1);
    const dao::Field nombre = consulta->Fields(2);
    // The rows' texts go end to end into one block, straight from the engine's UTF-8: the
    // list makes a text only for the rows it shows. The block is sized once; a row takes
    // some 24 bytes.
    forms::ListRows filas;
    filas.Reserve(previstas, previstas * 24);
    std::string& textos = filas.Texts();
    while (!consulta->Eof()) {
        apellidos.AppendUtf8(textos);
        textos.append(", ");
        nombre.AppendUtf8(textos);
        filas.EndRow(codigo.IntValue());
        consulta->MoveNext();
    }
    consulta->Close();
    return filas;
}

}  // namespace

forms::ListRows LeerFilasClientes(dao::Database& base, int enLista) {
    // Room for as many rows as the highest code (codes only grow) or as the list holds.
    return Leer(base, QStringLiteral("SELECT Codigo, Apellidos, Nombre FROM CLIENTES"), {},
                static_cast<std::size_t>(std::max(enLista, FilasPrevistas(base))));
}

forms::ListRows LeerFilasClientes(dao::Database& base, qint64 desde, qint64 hasta) {
    return Leer(base,
                QStringLiteral("SELECT Codigo, Apellidos, Nombre FROM CLIENTES "
                               "WHERE Codigo >= ? AND Codigo < ?"),
                {desde, hasta},
                static_cast<std::size_t>(std::clamp<qint64>(hasta - desde, 0, 1 << 22)));
}

std::pair<qint64, qint64> CodigosClientes(dao::Database& base) {
    auto extremos =
        base.OpenRecordset(QStringLiteral("SELECT min(Codigo), max(Codigo) FROM CLIENTES"), {},
                           dao::RecordsetType::ForwardOnly);
    const QVariant menor = extremos->Fields(0).Value();
    const QVariant mayor = extremos->Fields(1).Value();
    extremos->Close();
    if (menor.isNull() || mayor.isNull()) return {0, 0};
    return {menor.toLongLong(), mayor.toLongLong() + 1};
}

void LlenarListaClientes(dao::Database& base, forms::ListControl& lista) {
    lista.AddItems(LeerFilasClientes(base, lista.ListCount()));
}

}  // namespace frame
