#include "frame/ListaClientes.h"

#include "dao/Dao.h"
#include "forms/ListControl.h"
#include "forms/ListRows.h"

#include <algorithm>
#include <string>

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
    // The rows' texts go end to end into one block, straight from the engine's UTF-8: the
    // list makes a text only for the rows it shows. Room for as many rows as the list holds
    // already (a reload into a full list), or a start from which the block grows.
    forms::ListRows filas;
    const auto previstas = static_cast<std::size_t>(std::max(lista.ListCount(), 4096));
    filas.Reserve(previstas, previstas * 32);
    std::string& textos = filas.Texts();
    while (!consulta->Eof()) {
        apellidos.AppendUtf8(textos);
        textos.append(", ");
        nombre.AppendUtf8(textos);
        filas.EndRow(codigo.IntValue());
        consulta->MoveNext();
    }
    consulta->Close();
    lista.AddItems(filas);
}

}  // namespace frame
