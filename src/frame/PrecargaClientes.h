#pragma once
// The picker's client rows read and sorted on a thread of their own from the program's very
// start, beside the toolkit's start-up, so that the picker shows them as soon as its window
// is ready instead of reading them then. The rows are taken only when they are the file's
// rows at the moment the picker would have read them (nobody wrote the file since); in any
// other case, and when the read ahead failed, the picker reads them itself as it always
// did, and a failure is reported then as it always was.

#include "forms/SortedRows.h"

#include <optional>

namespace dao {
class Database;
}

namespace frame {

// Starts the read of the data file of the working folder. Once per run, before anything
// else (the toolkit's start-up included). A file of many clients is read in pieces of some
// filasPorParte codes each, side by side.
void IniciarPrecargaClientes(int filasPorParte = 25000);

// The rows read ahead, in the picker's order, when the read ahead is of the file `base` is
// open on and nobody has written that file since it was read; nullopt otherwise (also when
// it was never started or was already taken). Waits for the read to end. Once: later calls
// give nullopt.
std::optional<forms::SortedRows> TomarPrecargaClientes(const dao::Database& base);

// Waits for a read ahead that was never taken and lets it go (the run is ending).
void DescartarPrecargaClientes();

}  // namespace frame
