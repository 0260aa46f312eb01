#pragma once
// The start-up check of both data files and of the current language.

#include <QString>

#include <functional>
#include <optional>

namespace dao {
class Database;
class DaoError;
}  // namespace dao

namespace frame {

enum class EstadoArranque {
    Correcto,        // both files, REGISTRO and the language table found (REGISTRO maybe created)
    SinIdioma,       // the language cannot be used: warning shown, catalogue off
    SinArchivoDatos  // the main data file is missing or damaged: reported, the program ends
};

// Checks Quelvar.mdb, its REGISTRO and the language table of Idioma.mdb, in that order.
// Sets IdiomaActual; turns IdiomaCargado off (after the missing-language warning) when the
// language cannot be used. Creates REGISTRO with "Español" when it is missing and an empty
// Idioma.mdb when that file is missing; never creates or changes Quelvar.mdb otherwise.
// Leaves no file open. The check of the main file's pages goes on, on a thread of its own,
// after it returns (frame/ComprobarEstructura.h); when it finds damage, alDanado runs from
// the event loop. A failure on the way is told as that damage when the check finds it.
EstadoArranque AbrirBasesDatos(std::function<void(const dao::DaoError&)> alDanado = {});

// The warning that the main data file cannot be opened (missing, not a database, damaged):
// the program ends, the file as it was.
void AvisarArchivoDatos(const dao::DaoError& e);

// Waits (bounded) for the verdict of the running check of the main file's pages; the
// damage it found, or nothing when it found none or none is running.
std::optional<dao::DaoError> DanoEncontrado();

// Creates REGISTRO with one row "Español" in the given open main database.
void CrearTablaRegistro(dao::Database& base);

// The warning that the main data file opens but lacks what the program needs (a table, a
// field, a row): the program ends, the file as it was.
void AvisarArchivoInutilizable(const dao::DaoError& e);

// The built-in title of the program, used where the catalogue is off.
QString TituloAplicacion();

}  // namespace frame
