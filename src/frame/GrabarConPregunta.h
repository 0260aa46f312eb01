#pragma once
// The save of a record screen: one row of a table written inside a transaction of the
// default workspace that the user's answer to the save question ends.

#include <QString>

#include <functional>

namespace dao {
class Recordset;
}

namespace frame {

struct Grabacion {
    bool encontrado = true;   // false: the row of that code is gone; nothing was written
    bool confirmado = false;  // written and committed after Yes
    int codigo = 0;           // the row's code (a new row's is known before it is written)
};

// Opens the main data file and `tabla`, begins the transaction, and adds a row (`nuevo`) or
// puts the row of `codigo` (index PrimaryKey) into edit. `escribir` writes into it what
// differs from the screen and returns whether it wrote anything; it is given the row's
// code. When something was written, the row is written and `pregunta` asked under
// `titulo`: Yes commits, anything else rolls back. When nothing was, nothing is asked and no
// transaction stays open. An error, of the engine or thrown by `escribir`, is rolled back
// and thrown on.
Grabacion GrabarConPregunta(const QString& tabla, bool nuevo, int codigo,
                            const std::function<bool(dao::Recordset& fila, int codigo)>& escribir,
                            const QString& pregunta, const QString& titulo);

}  // namespace frame
