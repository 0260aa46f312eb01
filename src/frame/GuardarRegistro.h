#pragma once
// The one way a record screen (a client, an animal, the practice data, the default values,
// a clinical history, a client's notes) saves its row after the user's Yes: the transaction
// begun before the row is read, the two-copies rule applied per field against the row as
// it is inside it, the question, commit or roll back, and what the engine or another copy
// refused turned into a plain warning that says what was not saved.

#include <QString>

#include <functional>

namespace dao {
class Recordset;
}

namespace frame {

// Which row a save writes.
enum class FilaGuardada {
    Nueva,     // a row added now
    DeCodigo,  // the row of that code (PrimaryKey)
    Unica,     // the one row of a settings table
};

struct Registro {
    QString tabla{};
    FilaGuardada fila = FilaGuardada::DeCodigo;
    int codigo = 0;
    // The warning of a save the engine refused: noGrabado, its cause, finNoGrabado.
    QString noGrabado{};
    QString finNoGrabado{};
    // Puts the screen's own state back as it was before the save, when the save did not
    // happen (refused, or another copy's change in the way), before the warning shows.
    std::function<void()> deshacer{};
};

struct Guardado {
    enum class Fin {
        Confirmado,    // written and kept (Yes)
        NoConfirmado,  // written, then rolled back (No)
        SinCambios,    // nothing differed: nothing asked or kept
        NoEncontrado,  // the row has gone since the screen loaded it: nothing written
        Ajeno,         // another copy changed what was typed here: warned, nothing written
        Rechazado,     // the engine refused: warned, nothing written
    };
    Fin fin = Fin::SinCambios;
    int codigo = 0;  // the row's code (a new row's own)

    bool confirmado() const { return fin == Fin::Confirmado; }
    // Whether the save went through to its end (asked or not), so the screen may close.
    bool terminado() const {
        return fin == Fin::Confirmado || fin == Fin::NoConfirmado || fin == Fin::SinCambios;
    }
};

// escribir() applies the two-copies rule to the row (throwing CambioAjeno or TextoFusionado
// when another copy's change is in the way) and writes what changed, telling whether it
// wrote a field. When it did, the row is updated and the question asked: Yes commits, No
// rolls back; otherwise nothing is asked or kept. A row not found writes nothing and warns
// of nothing (each record says it its own way). Whatever leaves escribir() or the engine
// rolls every transaction back first; any other error than the engine's or another copy's
// leaves the routine after that.
Guardado GuardarRegistro(const Registro& registro,
                         const std::function<bool(dao::Recordset& fila)>& escribir);

}  // namespace frame
