/*
 * Holds the lock through an open transaction on a connection of its own, which writes nothing.
 */
#include "support/BloqueoEscritura.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace testsupport {

BloqueoEscritura::BloqueoEscritura(const QString& ruta, bool exclusivo)
    : db_(std::make_unique<SQLite::Database>(ruta.toStdString(), SQLite::OPEN_READWRITE)) {
    db_->exec(exclusivo ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
}

BloqueoEscritura::~BloqueoEscritura() { Soltar(); }

void BloqueoEscritura::Soltar() {
    // Already let go: the destructor calls this again.
    if (!db_) return;
    db_->exec("ROLLBACK");
    db_.reset();
}

}  // namespace testsupport
