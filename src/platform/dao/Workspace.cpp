/*
 * Finds data files by name without regard to case, opens them and keeps one transaction in step
 * over the connections listed in open_. level_ counts the nested levels: BeginTrans raises it and
 * has each connection join, while CommitTrans and Rollback end just the innermost level. The
 * pointers in open_ are not owned here, so a connection has to be detached before it is destroyed.
 */
#include "dao/Workspace.h"

#include "dao/DaoError.h"
#include "dao/detail/DatabaseImpl.h"
#include "dao/detail/FileCheckWait.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace dao {

Workspace& Workspace::Default() {
    // Never destroyed: a database held until the program's very end still finds it.
    static Workspace* const workspace = new Workspace;
    return *workspace;
}

QString Workspace::FindFile(const QString& name) {
    const QFileInfo given(name);
    const QString base = given.fileName();
    if (base.isEmpty()) return {};
    // What precedes the file name is kept exactly as given, so a relative name stays relative: for
    // "datos/clientes.db" the base has 11 of 17 characters, the folder is "datos/", and a file
    // stored as CLIENTES.DB comes back as "datos/CLIENTES.DB".
    const QString folder = name.left(name.size() - base.size());
    const QDir dir = given.dir();
    // An exact match wins over names that differ only in case, and spares listing the folder.
    if (QFileInfo(dir.filePath(base)).isFile()) return name;
    QStringList entries =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : entries)
        if (entry.compare(base, Qt::CaseInsensitive) == 0) return folder + entry;
    return {};
}

namespace {

QFileInfo FoundFile(const QString& name) {
    const QString found = Workspace::FindFile(name);
    if (found.isEmpty())
        throw DaoError(err::FileNotFound,
                       QStringLiteral("No se encuentra el archivo «%1» en la carpeta «%2».")
                           .arg(QFileInfo(name).fileName(),
                                QDir::toNativeSeparators(QFileInfo(name).absolutePath())));
    return QFileInfo(found);
}

}  // namespace

std::unique_ptr<Database> Workspace::OpenDatabase(const QString& name, bool readOnly) {
    const QFileInfo file = FoundFile(name);
    return std::unique_ptr<Database>(
        new Database(DatabaseImpl::Open(file.absoluteFilePath(), file.fileName(), readOnly)));
}

std::unique_ptr<Database> Workspace::OpenDetached(const QString& name) {
    const QFileInfo file = FoundFile(name);
    return std::unique_ptr<Database>(
        new Database(DatabaseImpl::OpenDetached(file.absoluteFilePath(), file.fileName())));
}

std::unique_ptr<Database> Workspace::CreateDatabase(const QString& name, const QString&) {
    const QString found = FindFile(name);
    if (!found.isEmpty())
        throw DaoError(
            err::DatabaseExists,
            QStringLiteral("Ya existe el archivo «%1».").arg(QFileInfo(found).fileName()));
    const QFileInfo file(name);
    return std::unique_ptr<Database>(
        new Database(DatabaseImpl::Create(file.absoluteFilePath(), file.fileName())));
}

// The waits come before level_ changes, so a refusal there leaves the level as it was.
void Workspace::BeginTrans() {
    // A transaction is begun to write: on a file still being checked it waits for the
    // verdict, and is refused on a damaged one.
    for (DatabaseImpl* db : open_)
        if (!db->ReadOnly()) AwaitFileCheck(db->Path(), db->Name());
    ++level_;
    try {
        for (DatabaseImpl* db : open_) db->JoinTo(level_);
    } catch (...) {
        // If a join fails while going from level 1 to 2, every connection is told to undo level 2
        // and level_ returns to 1 before the error goes on to the caller.
        for (DatabaseImpl* db : open_) db->RollbackTo(level_);
        --level_;
        throw;
    }
}

void Workspace::CommitTrans() {
    if (level_ == 0)
        throw DaoError(err::NoTransaction, QStringLiteral("No hay ninguna transacción abierta."));
    // Files that were only read let go of their locks first, so that a file written
    // through one connection is not kept from committing by a reader of it.
    std::vector<DatabaseImpl*> order = open_;
    // With A written, B only read and C written, the order becomes B, A, C. Sorting a copy leaves
    // open_ in its order of attachment.
    std::stable_partition(order.begin(), order.end(),
                          [](DatabaseImpl* db) { return !db->HasWrites(); });
    for (DatabaseImpl* db : order) db->Release(level_);
    // Reached only when every Release has returned: after a throw InTransaction() still answers
    // true.
    --level_;
}

void Workspace::Rollback() {
    if (level_ == 0)
        throw DaoError(err::NoTransaction, QStringLiteral("No hay ninguna transacción abierta."));
    for (DatabaseImpl* db : open_) db->RollbackTo(level_);
    --level_;
}

bool Workspace::InTransaction() const { return level_ > 0; }

void Workspace::RollbackAll() {
    for (DatabaseImpl* db : open_) db->RollbackEverything();
    level_ = 0;
}

void Workspace::Attach(DatabaseImpl* db) {
    open_.push_back(db);
    // A database opened at level 2 joins both levels at once, so later commits and rollbacks find
    // it level with the others.
    db->JoinTo(level_);
}

bool Workspace::WriteLockHeldBesides(const DatabaseImpl* db) const {
    return std::any_of(open_.begin(), open_.end(), [db](const DatabaseImpl* other) {
        // HasWrites() also counts a connection that wrote without taking the lock at the start.
        // Paths are compared as exact strings.
        return other != db && (other->HoldsWriteLock() || other->HasWrites()) &&
               other->Path() == db->Path();
    });
}

void Workspace::Detach(DatabaseImpl* db) {
    open_.erase(std::remove(open_.begin(), open_.end(), db), open_.end());
}

}  // namespace dao
