/*
 * Holds a write transaction open on its own connection until Soltar() or the destructor rolls it
 * back.
 */
#include "support/BloqueoEscritura.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace testsupport {

BloqueoEscritura::BloqueoEscritura(const QString& ruta)
    : db_(std::make_unique<SQLite::Database>(ruta.toStdString(), SQLite::OPEN_READWRITE)) {
    db_->exec("BEGIN IMMEDIATE");
}

BloqueoEscritura::~BloqueoEscritura() { Soltar(); }

void BloqueoEscritura::Soltar() {
    // An empty db_ marks the lock as already released, so the destructor can follow an explicit
    // call.
    if (!db_) return;
    db_->exec("ROLLBACK");
    db_.reset();
}

}  // namespace testsupport
