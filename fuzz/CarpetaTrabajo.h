#pragma once
// The working folder of a fuzz target: a temporary folder made the current directory once,
// as the program's own, with the Qt application object the forms layer expects (offscreen,
// no display needed). Kept for the whole run.

#include <QString>

namespace fuzz {

// Made once, at the first call; returns its path.
QString CarpetaTrabajo();

// The supplied data file `nombre` of this build ("Quelvar.mdb", "Idioma.mdb").
QString ArchivoSuministrado(const QString& nombre);

// Writes `bytes` to `nombre` in the working folder, replacing it, and removes the journal
// and shared-memory files SQLite may have left beside it.
void Escribir(const QString& nombre, const char* bytes, qsizetype tamano);

}  // namespace fuzz
