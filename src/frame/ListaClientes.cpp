#include "frame/ListaClientes.h"

#include "dao/Dao.h"
#include "forms/ListControl.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace frame {

QString TextoFilaCliente(const QString& apellidos, const QString& nombre) {
    // One allocation per row: a whole file of clients passes through here.
    QString texto;
    texto.reserve(apellidos.size() + 2 + nombre.size());
    texto.append(apellidos).append(QLatin1String(", ")).append(nombre);
    return texto;
}

void LlenarListaClientes(dao::Database& base, forms::ListControl& lista) {
    auto consulta =
        base.OpenRecordset(QStringLiteral("SELECT Codigo, Apellidos, Nombre FROM CLIENTES"), {},
                           dao::RecordsetType::ForwardOnly);
    const dao::Field codigo = consulta->Fields(0);
    const dao::Field apellidos = consulta->Fields(1);
    const dao::Field nombre = consulta->Fields(2);
    std::vector<std::pair<QString, int>> filas;
    // Room for as many rows as the list holds already (a reload into a full list), or a
    // start from which the vector grows.
    filas.reserve(static_cast<std::size_t>(std::max(lista.ListCount(), 1024)));
    // Each row is decoded into one buffer kept from row to row, then copied once at its
    // exact size: one allocation a row.
    QString fila;
    while (!consulta->Eof()) {
        fila.truncate(0);
        apellidos.AppendText(fila);
        fila.append(QLatin1String(", "));
        nombre.AppendText(fila);
        filas.emplace_back(QString(fila.constData(), fila.size()), codigo.Value().toInt());
        consulta->MoveNext();
    }
    consulta->Close();
    lista.AddItems(std::move(filas));
}

}  // namespace frame
