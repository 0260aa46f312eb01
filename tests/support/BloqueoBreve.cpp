/*
 * Takes a SQLite write lock on a second connection in its own thread, reports through a promise
 * whether that worked, and rolls back after the given time.
 */
#include "support/BloqueoBreve.h"

#include <sqlite3.h>

#include <chrono>
#include <future>
#include <stdexcept>

namespace testsupport {

BloqueoBreve::BloqueoBreve(const QString& ruta, int milisegundos) {
    std::promise<bool> tomado;
    auto listo = tomado.get_future();
    hilo_ = std::thread([ruta = ruta.toStdString(), milisegundos, &tomado] {
        sqlite3* db = nullptr;
        const bool ok =
            sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        tomado.set_value(ok);
        if (ok) {
            std::this_thread::sleep_for(std::chrono::milliseconds(milisegundos));
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // Also reached when opening or locking failed; closing a null handle does nothing.
        sqlite3_close(db);
    });
    if (!listo.get()) {
        // The destructor does not run when the constructor throws, and destroying a joinable
        // std::thread ends the process.
        hilo_.join();
        throw std::runtime_error("the other program could not take the lock");
    }
}

BloqueoBreve::~BloqueoBreve() {
    if (hilo_.joinable()) hilo_.join();
}

}  // namespace testsupport
