#include "frame/PrecargaClientes.h"

#include "dao/Dao.h"
#include "forms/ListRows.h"
#include "frame/ListaClientes.h"
#include "frame/Modulo1.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace frame {

namespace {

struct Precarga {
    std::mutex mutex;  // around starting, taking and letting go
    std::thread hilo;
    // Written by the thread, read once it has ended.
    std::unique_ptr<dao::Database> base;  // the thread's connection, its version kept
    std::int64_t version = 0;
    std::optional<forms::SortedRows> filas;
};

Precarga& Estado() {
    // Never destroyed: a run that ends by another way than the main window's still finds it.
    static Precarga* const estado = new Precarga;
    return *estado;
}

void Leer(Precarga& p) {
    try {
        auto base = dao::Workspace::OpenDetached(kArchivoDatos);
        // Taken before the read: an equal version afterwards means nobody wrote the file
        // from before the read until then.
        const std::int64_t version = base->DataVersion();
        forms::SortedRows filas(LeerFilasClientes(*base));
        p.version = version;
        p.filas = std::move(filas);
        p.base = std::move(base);
    } catch (...) {
        // Nothing is kept: the picker reads the rows itself, and says why it could not.
        p.filas.reset();
        p.base.reset();
    }
}

// The thread's results, once it has ended; the mutex is held.
void Esperar(Precarga& p) {
    if (p.hilo.joinable()) p.hilo.join();
}

}  // namespace

void IniciarPrecargaClientes() {
    Precarga& p = Estado();
    std::lock_guard lock(p.mutex);
    if (p.hilo.joinable() || p.base) return;
    p.hilo = std::thread(Leer, std::ref(p));
}

std::optional<forms::SortedRows> TomarPrecargaClientes(const dao::Database& base) {
    Precarga& p = Estado();
    std::lock_guard lock(p.mutex);
    Esperar(p);
    std::optional<forms::SortedRows> filas = std::move(p.filas);
    p.filas.reset();
    const std::unique_ptr<dao::Database> leida = std::move(p.base);
    if (!filas || !leida) return std::nullopt;
    try {
        if (leida->Path() != base.Path() || leida->DataVersion() != p.version) return std::nullopt;
    } catch (const dao::DaoError&) {
        return std::nullopt;
    }
    return filas;
}

void DescartarPrecargaClientes() {
    Precarga& p = Estado();
    std::lock_guard lock(p.mutex);
    Esperar(p);
    p.filas.reset();
    p.base.reset();
}

}  // namespace frame
