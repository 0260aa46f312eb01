#include "frame/PrecargaClientes.h"

#include "dao/Dao.h"
#include "forms/ListRows.h"
#include "frame/ListaClientes.h"
#include "frame/Modulo1.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

// At most this many pieces of the file's codes are read and sorted side by side, each on a
// connection of its own, and then merged.
constexpr int kPartes = 4;

forms::SortedRows LeerPorPartes(dao::Database& base, int filasPorParte) {
    // Plain variables, not a structured binding: the lambdas below capture them.
    const auto limites = CodigosClientes(base);
    const qint64 desde = limites.first;
    const qint64 codigos = limites.second - desde;
    const int partes =
        static_cast<int>(std::clamp<qint64>(codigos / std::max(filasPorParte, 1), 1, kPartes));
    if (partes == 1) return forms::SortedRows(LeerFilasClientes(base));
    std::vector<forms::SortedRows> hechas(static_cast<std::size_t>(partes));
    std::vector<std::exception_ptr> fallos(static_cast<std::size_t>(partes));
    const auto leer = [&](int i, dao::Database& conexion) {
        const auto n = static_cast<std::size_t>(i);
        try {
            hechas[n] = forms::SortedRows(LeerFilasClientes(conexion, desde + codigos * i / partes,
                                                            desde + codigos * (i + 1) / partes));
        } catch (...) {
            fallos[n] = std::current_exception();
        }
    };
    std::vector<std::thread> hilos;
    for (int i = 1; i < partes; ++i) {
        hilos.emplace_back([&, i] {
            try {
                auto conexion = dao::Workspace::OpenDetached(kArchivoDatos);
                leer(i, *conexion);
            } catch (...) {
                fallos[static_cast<std::size_t>(i)] = std::current_exception();
            }
        });
    }
    leer(0, base);
    for (std::thread& hilo : hilos) hilo.join();
    for (const std::exception_ptr& fallo : fallos)
        if (fallo) std::rethrow_exception(fallo);
    return forms::SortedRows::Merge(std::move(hechas));
}

void Leer(Precarga& p, int filasPorParte) {
    try {
        auto base = dao::Workspace::OpenDetached(kArchivoDatos);
        // Taken before the read, whose other connections open after it: an equal version
        // afterwards means nobody wrote the file from before the read until then.
        const std::int64_t version = base->DataVersion();
        forms::SortedRows filas = LeerPorPartes(*base, filasPorParte);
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

void IniciarPrecargaClientes(int filasPorParte) {
    Precarga& p = Estado();
    std::lock_guard lock(p.mutex);
    if (p.hilo.joinable() || p.base) return;
    p.hilo = std::thread(Leer, std::ref(p), filasPorParte);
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
