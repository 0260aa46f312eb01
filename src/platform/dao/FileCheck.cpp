/*
 * Checks a data file on a worker thread and holds back writes until the verdict is known.
 * StartFileCheck launches Run, which opens its own connection, lets CheckPages go through the file
 * and stores the outcome in the one Check that State returns. AwaitFileCheck reads that outcome to
 * let a write pass, wait or fail. The mutex guards the shared fields, while the condition variable
 * wakes waiters when a verdict arrives or the check is stopped. A generation number tells the
 * current check from a stopped one.
 */
#include "dao/FileCheck.h"

#include "dao/Database.h"
#include "dao/Workspace.h"
#include "dao/detail/Engine.h"
#include "dao/detail/EngineErrors.h"
#include "dao/detail/FileCheckWait.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace dao {

namespace {

// One instance serves the whole program; the worker and the callers share it, so its fields are
// read and written with mutex held.
struct Check {
    std::mutex mutex;
    std::condition_variable done;
    std::thread worker;
    CheckVerdict verdict = CheckVerdict::None;
    DaoError error{err::General, QString()};
    QString path;
    QString name;
    sqlite3* handle = nullptr;  // the check's connection while it is open
    bool stopping = false;
    std::uint64_t generation = 0;  // a stopped check's late report is recognised by it
};

Check& State() {
    // Never destroyed: the event loop's last queued report still finds it.
    static Check* const check = new Check;
    return *check;
}

// Body of the worker thread. Failures are gathered in found rather than passed on, since an
// exception leaving a thread function ends the program.
void Run(std::uint64_t generation, QString path, QString name, std::optional<QStringList> tables,
         int lockWait, std::function<void(const DaoError&)> onDamage) {
    Check& c = State();
    // The check yields the processor to the program's own thread, which loads the screens
    // the user waits for meanwhile (on Linux a thread has a priority of its own).
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
    std::optional<DaoError> found;
    sqlite3* handle = nullptr;
    try {
        // Read-only, one thread (this one) without the engine's per-call lock.
        const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) ThrowEngineError(handle, rc, name);
        RegisterEngineFunctions(handle);
        // Another workstation's save in progress is waited for as the program's own reads
        // wait for it.
        sqlite3_busy_timeout(handle, lockWait);
        {
            std::lock_guard lock(c.mutex);
            // A stop that came before the handle was published had nothing to interrupt, so it is
            // noticed here; the throw leads to the common closing code below.
            if (c.stopping) throw DaoError(err::General, QString());
            c.handle = handle;
        }
        CheckPages(handle, path, name, tables ? &*tables : nullptr);
    } catch (const DaoError& e) {
        found = e;
    } catch (const std::exception& e) {
        found = DaoError(err::General, QString::fromUtf8(e.what()));
    }
    {
        std::lock_guard lock(c.mutex);
        // The handle is withdrawn under the mutex before it is closed, so StopFileCheck can never
        // interrupt a closed connection.
        c.handle = nullptr;
    }
    sqlite3_close(handle);
    std::lock_guard lock(c.mutex);
    // An interrupted check may arrive here with an error in found; that is no sign of damage, so
    // nothing is published.
    if (c.stopping || c.generation != generation) return;
    if (!found) {
        c.verdict = CheckVerdict::Sound;
    } else {
        c.verdict = CheckVerdict::Damaged;
        c.error = *found;
        if (onDamage && QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [generation, onDamage, error = *found] {
                    Check& s = State();
                    {
                        std::lock_guard lock(s.mutex);
                        // A stop or a new start between queuing and delivery changes the
                        // generation, and the old report is dropped.
                        if (s.generation != generation || s.verdict != CheckVerdict::Damaged)
                            return;
                    }
                    // The mutex is released before the callback, which may itself call functions
                    // here that take it, such as StopFileCheck.
                    onDamage(error);
                },
                Qt::QueuedConnection);
        }
    }
    c.done.notify_all();
}

}  // namespace

void StartFileCheck(const Database& base, const std::optional<QStringList>& tables,
                    std::function<void(const DaoError&)> onDamage) {
    StopFileCheck();
    Check& c = State();
    std::lock_guard lock(c.mutex);
    c.path = QFileInfo(base.Path()).absoluteFilePath();
    c.name = base.Name();
    c.verdict = CheckVerdict::Pending;
    c.stopping = false;
    const std::uint64_t generation = ++c.generation;
    c.worker = std::thread(Run, generation, c.path, c.name, tables, Workspace::Default().LockWait(),
                           std::move(onDamage));
}

CheckVerdict FileCheckVerdict() {
    Check& c = State();
    std::lock_guard lock(c.mutex);
    return c.verdict;
}

CheckVerdict WaitFileCheck(int ms) {
    Check& c = State();
    std::unique_lock lock(c.mutex);
    // With 0 this just returns the present verdict; a check stopped meanwhile ends the wait with
    // None.
    c.done.wait_for(lock, std::chrono::milliseconds(ms),
                    [&] { return c.verdict != CheckVerdict::Pending; });
    return c.verdict;
}

DaoError FileCheckError() {
    Check& c = State();
    std::lock_guard lock(c.mutex);
    return c.error;
}

void StopFileCheck() noexcept {
    Check& c = State();
    std::thread worker;
    {
        std::lock_guard lock(c.mutex);
        c.stopping = true;
        if (c.handle) sqlite3_interrupt(c.handle);
        // The thread is taken out of the shared state so that it can be joined after the mutex is
        // released; Run needs the mutex to finish, and joining under it would deadlock.
        worker = std::move(c.worker);
        ++c.generation;
        c.verdict = CheckVerdict::None;
        c.path.clear();
    }
    if (worker.joinable()) worker.join();
    std::lock_guard lock(c.mutex);
    c.stopping = false;
    // Run skips its own notification when stopped, so waiters are woken here and see None.
    c.done.notify_all();
}

void AwaitFileCheck(const QString& path, const QString& name) {
    Check& c = State();
    std::unique_lock lock(c.mutex);
    if (c.verdict == CheckVerdict::None || c.verdict == CheckVerdict::Sound) return;
    // Paths are compared in absolute form, as StartFileCheck stored them; a write to another file
    // goes ahead.
    if (QFileInfo(path).absoluteFilePath() != c.path) return;
    if (c.verdict == CheckVerdict::Pending) {
        const Workspace& ws = Workspace::Default();
        if (ws.WaitIndicator()) {
            lock.unlock();
            try {
                ws.WaitIndicator()();
            } catch (...) {
                // The pointer is only a courtesy; the wait goes on without it.
            }
            lock.lock();
        }
        // The predicate is tested before sleeping, so a verdict that came while the mutex was free
        // is not missed.
        c.done.wait_for(lock, std::chrono::milliseconds(ws.CheckWait()),
                        [&] { return c.verdict != CheckVerdict::Pending; });
    }
    switch (c.verdict) {
        case CheckVerdict::Pending:
            throw DaoError(err::General,
                           QStringLiteral("Todavía se está comprobando el archivo «%1»; no se ha "
                                          "hecho el cambio. Inténtelo de nuevo en un momento.")
                               .arg(name));
        case CheckVerdict::Damaged:
            if (c.error.Number() == err::BadFormat)
                throw DaoError(err::BadFormat,
                               QStringLiteral("El archivo «%1» está dañado; no se ha hecho el "
                                              "cambio. %2")
                                   .arg(name, c.error.Description()));
            // The check could not read the file (another program kept it locked, a disk
            // error): it is not known to be sound.
            throw DaoError(c.error.Number(),
                           QStringLiteral("No se ha podido comprobar el archivo «%1»; no se ha "
                                          "hecho el cambio. %2")
                               .arg(name, c.error.Description()));
        // None can turn up here when the check was stopped during the wait; the write then goes
        // ahead.
        case CheckVerdict::None:
        case CheckVerdict::Sound:
            return;
    }
}

}  // namespace dao
