#pragma once
// What the O.K. of a record screen (a client, an animal) does with the record's row of its
// table: a save in a transaction of its own, kept only after the user's Yes.

#include <QString>

#include <functional>

namespace dao {
class Recordset;
}

namespace frame {

struct Guardado {
    bool encontrado = true;   // false: the row has gone since the screen loaded it
    bool confirmado = false;  // the save was kept (Yes)
    int codigo = 0;           // the row's code (a new row's own)
};

// Adds a row (nuevo) or finds the row of that code and puts it into edit, then escribir()
// writes it and tells whether it changed a field. When it did, the row is updated and the
// question asked: Yes commits, No rolls back; otherwise nothing is asked or kept. A row not
// found writes nothing. Whatever leaves escribir() or the engine (a refused write, another
// copy's change) rolls every transaction back first.
Guardado GuardarRegistro(const QString& tabla, bool nuevo, int codigo,
                         const std::function<bool(dao::Recordset& fila)>& escribir);

}  // namespace frame
