/*
 * Registers a SQLite file system that wraps the default one and forwards every file operation to
 * it, except that writes to the counted kind of file draw on a byte budget. Open() places the
 * forwarding method table in each file, and Write() charges the budget and records a refusal. The
 * budget and the wrapped file system are shared by all open files through one static state, so
 * only one DiscoLleno may live at a time. It must exist before the connections it is to affect are
 * opened.
 */
#include "support/DiscoLleno.h"

#include <sqlite3.h>

#include <stdexcept>

namespace testsupport {

namespace {

struct Estado {
    sqlite3_vfs* real = nullptr;
    DiscoLleno::Donde donde = DiscoLleno::Donde::Diario;
    qint64 libres = 0;
    bool rechazado = false;
};
Estado estado;

// Our file: the shim's header, followed by the real file of the real file system.
struct Archivo {
    // Must stay first: SQLite sees the block as a sqlite3_file and reads pMethods from its start.
    sqlite3_file base;
    int flags;
};

// The real file begins right after the Archivo header, in the extra room that szOsFile asks SQLite
// to allocate.
sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<Archivo*>(f) + 1);
}

bool Cuenta(int flags) {
    return estado.donde == DiscoLleno::Donde::Diario ? (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0
                                                     : (flags & SQLITE_OPEN_MAIN_DB) != 0;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    return Real(f)->pMethods->xRead(Real(f), buf, n, off);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    if (Cuenta(reinterpret_cast<Archivo*>(f)->flags)) {
        // A write is refused whole and costs nothing. With 1000 bytes left, a write of 600 leaves
        // 400; a second of 600 is refused and the 400 remain, so a later write of 300 still
        // passes. Rewriting the same bytes is charged again.
        if (n > estado.libres) {
            estado.rechazado = true;
            return SQLITE_FULL;
        }
        estado.libres -= n;
    }
    return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1: no memory mapping and no shared memory, which a rollback journal never needs.
const sqlite3_io_methods kMetodos = {
    1,
    &Close,
    &Read,
    &Write,
    &Truncate,
    &Sync,
    &FileSize,
    &Lock,
    &Unlock,
    &CheckReservedLock,
    &FileControl,
    &SectorSize,
    &DeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* a = reinterpret_cast<Archivo*>(f);
    // SQLite calls xClose only when pMethods is set, so it starts null in case the real open fails
    // early.
    a->base.pMethods = nullptr;
    a->flags = flags;
    const int rc = estado.real->xOpen(estado.real, name, Real(f), flags, outFlags);
    // Follows the real file and not rc: a failed open may still set its methods, and that file
    // then needs closing.
    if (Real(f)->pMethods) a->base.pMethods = &kMetodos;
    return rc;
}

sqlite3_vfs vfs;

}  // namespace

DiscoLleno::DiscoLleno(Donde donde, qint64 bytesLibres) {
    sqlite3_initialize();
    estado.real = sqlite3_vfs_find(nullptr);
    if (!estado.real) throw std::runtime_error("no default file system in the engine");
    estado.donde = donde;
    estado.libres = bytesLibres;
    estado.rechazado = false;
    // The copy keeps the real system's other entries, such as deleting and path handling, so only
    // opening is replaced.
    vfs = *estado.real;
    vfs.zName = "disco_lleno";
    // SQLite allocates this many bytes per file: our header plus whatever the real system needs.
    vfs.szOsFile = static_cast<int>(sizeof(Archivo)) + estado.real->szOsFile;
    vfs.xOpen = &Open;
    vfs.pNext = nullptr;
    // Registered as the default, so connections that name no file system go through it.
    sqlite3_vfs_register(&vfs, 1);
}

DiscoLleno::~DiscoLleno() {
    sqlite3_vfs_unregister(&vfs);
    // Makes the real file system the default again for connections opened later.
    sqlite3_vfs_register(estado.real, 1);
}

bool DiscoLleno::Rechazado() const { return estado.rechazado; }

}  // namespace testsupport
