#pragma once
// The rows of the client list: "Apellidos, Nombre" of every client, with its code as the
// row's data.

#include <QString>
#include <QtGlobal>

#include <utility>

namespace dao {
class Database;
}

namespace forms {
class ListControl;
class ListRows;
}  // namespace forms

namespace frame {

// A client's row text; a Null part adds empty text.
QString TextoFilaCliente(const QString& apellidos, const QString& nombre);

// Adds every client of the open main database to the list: one query read straight
// through and one bulk load, so that a list of many thousand clients is sorted once.
void LlenarListaClientes(dao::Database& base, forms::ListControl& lista);
// The rows LlenarListaClientes adds, in the order the file gives them; room is made for at
// least enLista rows (those of the list they are for).
forms::ListRows LeerFilasClientes(dao::Database& base, int enLista = 0);
// The same rows of the clients whose codes are from desde to before hasta, in the same order.
forms::ListRows LeerFilasClientes(dao::Database& base, qint64 desde, qint64 hasta);
// The lowest client code and one past the highest (0, 0 without clients).
std::pair<qint64, qint64> CodigosClientes(dao::Database& base);

}  // namespace frame
