#include "ListaClientes.h"

#include "Dao.h"
#include "ListControl.h"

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
    std::vector<std::pair<QString, int>> filas;
    while (!consulta->Eof()) {
        filas.emplace_back(TextoFilaCliente(consulta->Fields(1).Text(), consulta->Fields(2).Text()),
                           consulta->Fields(0).Value().toInt());
        consulta->MoveNext();
    }
    consulta->Close();
    lista.AddItems(filas);
}

}  // namespace frame
