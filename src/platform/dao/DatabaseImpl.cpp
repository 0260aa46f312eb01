/*
 * Opens an SQLite file behind the DAO-style interface, runs SQL on it, describes its tables and
 * takes part in the workspace's nested transactions. An opening checks the file's header,
 * connects, runs SetUp and, unless the connection is detached, registers it with the default
 * Workspace. Queries go through Prepare, which turns engine errors into DaoError, and the
 * statement then goes to Run or to a recordset. The members joined_, began_ and resets_ tie the
 * transaction methods together: how many savepoints are open, whether an explicit BEGIN surrounds
 * them, and how often work was undone. Close undoes what is pending before it drops the
 * connection.
 */
#include "dao/detail/DatabaseImpl.h"

#include "dao/DaoError.h"
#include "dao/Database.h"
#include "dao/Workspace.h"
#include "dao/detail/Engine.h"
#include "dao/detail/EngineErrors.h"
#include "dao/detail/FileCheckWait.h"
#include "dao/detail/ForwardOnlyRecordset.h"
#include "dao/detail/RecordsetImpl.h"
#include "dao/detail/SnapshotRecordset.h"
#include "dao/detail/TableRecordset.h"
#include "dao/detail/Values.h"

#include <QFile>
#include <QFileInfo>

#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace dao {

namespace {

// Every SQLite file starts with these 16 bytes; anything else is refused before the
// engine could touch it.
constexpr char kHeader[] = "SQLite format 3";

bool LooksLikeDatabase(const QString& path, const QString& name) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DaoError(
            err::General,
            QStringLiteral("No se puede leer el archivo «%1»: %2").arg(name, f.errorString()));
    const QByteArray head = f.read(100);
    // The compared 16 bytes are the 15 letters plus the terminating zero, which the file format
    // also has. The full 100-byte header must be there, so an empty file is refused too, although
    // the engine itself would take it for a new database.
    return head.size() == 100 && std::memcmp(head.constData(), kHeader, sizeof kHeader) == 0;
}

DaoError BadFile(const QString& name) {
    return DaoError(
        err::BadFormat,
        QStringLiteral("El archivo «%1» no es una base de datos o está dañado.").arg(name));
}

// Every connection is used from the program's one thread only, so the engine's lock around
// each call (every step and every column read) is dropped.
constexpr int kOneThread = SQLITE_OPEN_NOMUTEX;

QString Savepoint(int level) { return QStringLiteral("dao_%1").arg(level); }

// Skips blanks and comments, so that an error names the line where its statement begins.
const char* SkipBlank(const char* p, const char* end) {
    while (p < end) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') {
            ++p;
        } else if (p + 1 < end && p[0] == '-' && p[1] == '-') {
            while (p < end && *p != '\n') ++p;
        } else if (p + 1 < end && p[0] == '/' && p[1] == '*') {
            const char* close = p + 2;
            while (close + 1 < end && !(close[0] == '*' && close[1] == '/')) ++close;
            // A comment that is never closed runs to the end of the text, as it does for the
            // engine.
            p = close + 1 < end ? close + 2 : end;
        } else {
            break;
        }
    }
    return p;
}

}  // namespace

// Nothing is opened yet: until db_ is filled, CheckOpen throws and Handle returns null.
DatabaseImpl::DatabaseImpl(const QString& path, const QString& name, bool readOnly)
    : path_(path), name_(name), readOnly_(readOnly) {}

// Shared by Open and OpenDetached. The header is tested before the engine sees the file, and the
// object reaches the caller only when SetUp has succeeded.
std::shared_ptr<DatabaseImpl> DatabaseImpl::OpenAtEngine(const QString& path, const QString& name,
                                                         bool readOnly, bool detached, int flags) {
    if (!LooksLikeDatabase(path, name)) throw BadFile(name);
    std::shared_ptr<DatabaseImpl> impl(new DatabaseImpl(path, name, readOnly));
    impl->detached_ = detached;
    try {
        impl->db_.emplace(path.toStdString(), flags | kOneThread);
    } catch (const SQLite::Exception& e) {
        // The mask strips the extended part of the code: SQLITE_CANTOPEN_ISDIR is 526, and 526 &
        // 0xFF is 14, plain SQLITE_CANTOPEN.
        if ((e.getErrorCode() & 0xFF) == SQLITE_CANTOPEN)
            throw DaoError(err::FileNotFound,
                           QStringLiteral("No se puede abrir el archivo «%1».").arg(name));
        throw EngineError(e, name);
    }
    impl->SetUp();
    return impl;
}

std::shared_ptr<DatabaseImpl> DatabaseImpl::Open(const QString& path, const QString& name,
                                                 bool readOnly) {
    // Never OPEN_CREATE: a missing file must stay missing. A file opened for reading is
    // still opened for writing at the engine (query_only keeps it from writing), so that a
    // save another copy left half done when it died is rolled back at the first read
    // instead of making every read fail; a file the system keeps from writing is opened
    // read-only by the engine itself.
    auto impl = OpenAtEngine(path, name, readOnly, false, SQLite::OPEN_READWRITE);
    // Done last, so the workspace does not get a connection whose setup failed.
    Workspace::Default().Attach(impl.get());
    return impl;
}

std::shared_ptr<DatabaseImpl> DatabaseImpl::OpenDetached(const QString& path, const QString& name) {
    // Read-only at the engine too: a save another copy left half done is not undone here
    // (the read fails, and the program's own opening undoes it).
    return OpenAtEngine(path, name, true, true, SQLite::OPEN_READONLY);
}

// Unlike Open, there is no header test, as the engine makes the file here. Any failure after that
// closes the connection and deletes the file, so no half-made database stays behind.
std::shared_ptr<DatabaseImpl> DatabaseImpl::Create(const QString& path, const QString& name) {
    std::shared_ptr<DatabaseImpl> impl(new DatabaseImpl(path, name, false));
    try {
        impl->db_.emplace(path.toStdString(),
                          SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | kOneThread);
        impl->SetUp();
        // Writes the file's header now, so the new file is a database even while it has
        // no table yet.
        impl->RunInternal("PRAGMA user_version = 0");
    } catch (const SQLite::Exception& e) {
        // The connection goes before the file, because Windows does not delete a file that is
        // still open.
        impl->db_.reset();
        QFile::remove(path);
        throw EngineError(e, name);
    } catch (const DaoError&) {
        impl->db_.reset();
        QFile::remove(path);
        throw;
    }
    Workspace::Default().Attach(impl.get());
    return impl;
}

DatabaseImpl::~DatabaseImpl() { Close(); }

// The engine calls this each time it finds the file locked; count is the number of earlier calls
// for the same lock. Returning 1 makes it try again, and 0 makes the waiting statement fail with
// SQLITE_BUSY.
int DatabaseImpl::BusyWait(void* self, int count) {
    auto* impl = static_cast<DatabaseImpl*>(self);
    const Workspace& ws = Workspace::Default();
    // Another connection of this program holds the lock: waiting would only wait for
    // ourselves.
    if (ws.WriteLockHeldBesides(impl)) return 0;
    const auto now = std::chrono::steady_clock::now();
    // A count of 0 means a new wait: the clock restarts and the indicator is called once, not on
    // every retry.
    if (count == 0) {
        impl->waitStart_ = now;
        if (ws.WaitIndicator()) {
            // The callback runs below the engine's C code, which an exception must not pass
            // through.
            try {
                ws.WaitIndicator()();
            } catch (...) {
                // The pointer is only a courtesy; the wait goes on without it.
            }
        }
    }
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - impl->waitStart_).count();
    if (waited >= ws.LockWait()) return 0;
    // Sleeps 10 ms at a time, or less near the limit: with a limit of 1000 ms and 995 waited, it
    // sleeps 5.
    sqlite3_sleep(static_cast<int>(std::min<long long>(10, ws.LockWait() - waited)));
    return 1;
}

// The order matters. The ES collation must exist before SQL touches a column declared with it, and
// the busy handler must be in place before the first statement that reads the file. The handler
// keeps a raw pointer to this object, which stays valid because Close drops the connection before
// the object is gone.
void DatabaseImpl::SetUp() {
    RegisterEngineFunctions(Handle());
    // A detached connection waits for nothing: its thread cannot show the busy pointer.
    if (!detached_) sqlite3_busy_handler(Handle(), &DatabaseImpl::BusyWait, this);
    if (readOnly_) RunInternal("PRAGMA query_only = 1");
    // SQLite keeps this setting per connection, not in the file, and ignores it inside a
    // transaction, so each opening sets it here, before any transaction begins.
    RunInternal("PRAGMA foreign_keys = ON");
    // Reading the schema proves the file is a readable database before anything is written.
    RunInternal("SELECT count(*) FROM sqlite_master");
}

// True when the caller asked for reading only, or when the engine had to fall back to read-only
// because the system does not let the file be written. In the second case readOnly_ is still
// false.
bool DatabaseImpl::ReadOnly() const {
    CheckOpen();
    return readOnly_ || sqlite3_db_readonly(Handle(), "main") == 1;
}

void DatabaseImpl::CheckOpen() const {
    if (!db_)
        throw DaoError(err::ObjectClosed,
                       QStringLiteral("La base de datos «%1» está cerrada.").arg(name_));
}

sqlite3* DatabaseImpl::Handle() const { return db_ ? db_->getHandle() : nullptr; }

void DatabaseImpl::Fail(int rc) const { ThrowEngineError(Handle(), rc, name_); }

// Gives a cheap stamp to compare with an earlier one: if it differs, data read before may be out
// of date. No SQL statement is run to get it.
DatabaseImpl::Generation DatabaseImpl::CurrentGeneration() const {
    Generation g;
    sqlite3* h = Handle();
    g.changes = sqlite3_total_changes64(h);
    unsigned int version = 0;
    sqlite3_file_control(h, "main", SQLITE_FCNTL_DATA_VERSION, &version);
    g.fileVersion = version;
    // Rolling back does not lower the engine's count of changes, so undone work is counted
    // separately.
    g.resets = resets_;
    return g;
}

std::int64_t DatabaseImpl::DataVersion() const {
    PreparedStatement stmt = Prepare(QStringLiteral("PRAGMA data_version"));
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) Fail(rc);
    return sqlite3_column_int64(stmt.get(), 0);
}

// Compiles exactly one statement and binds all its values, or throws. The result has not been
// stepped yet, so callers can still ask whether it writes before anything happens.
PreparedStatement DatabaseImpl::Prepare(const QString& sql,
                                        const std::vector<QVariant>& params) const {
    CheckOpen();
    const QByteArray text = sql.toUtf8();
    const char* begin = text.constData();
    const char* end = begin + text.size();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(Handle(), begin, static_cast<int>(text.size()), &raw, &tail);
    // The statement gets its owner before the checks below, so each throw also frees it.
    PreparedStatement stmt(raw);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(Handle()));
        // The engine reports a missing table with its general error code, so only the message text
        // tells it apart.
        if (message.startsWith(QLatin1String("no such table")))
            throw DaoError(err::TableNotFound,
                           QStringLiteral("No se encuentra la tabla de la consulta en «%1» (%2).")
                               .arg(name_, message));
        Fail(rc);
    }
    // For text with nothing but blanks or comments the engine reports success and gives no
    // statement.
    if (!stmt) throw DaoError(err::General, QStringLiteral("La consulta está vacía."));
    // What follows the first statement may only be blanks or comments: "SELECT 1; -- end" passes,
    // "SELECT 1; SELECT 2" is refused rather than silently losing its second half.
    if (SkipBlank(tail, end) != end)
        throw DaoError(err::General,
                       QStringLiteral("La consulta tiene más de una sentencia; se ejecuta una "
                                      "sola cada vez."));
    // The engine gives the highest parameter number, not the number of marks: FindTable writes ?1
    // twice and passes one value. Without this test a missing value would be read as NULL.
    const int expected = sqlite3_bind_parameter_count(raw);
    if (expected != static_cast<int>(params.size()))
        throw DaoError(err::TooFewParameters,
                       QStringLiteral("La consulta espera %1 parámetros y ha recibido %2.")
                           .arg(expected)
                           .arg(params.size()));
    // Parameters are numbered from 1 in the engine and from 0 in the vector.
    for (size_t i = 0; i < params.size(); ++i) BindValue(raw, static_cast<int>(i) + 1, params[i]);
    return stmt;
}

// Steps the statement to its end and throws away any rows. A statement that writes goes through
// AwaitFileCheck first. The reset ends the statement's hold on the file and leaves it ready to run
// again with the same values.
void DatabaseImpl::Run(PreparedStatement& stmt) const {
    if (!sqlite3_stmt_readonly(stmt.get())) AwaitFileCheck(path_, name_);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // The error is built before the reset, while the connection still holds the message of the
        // failed step.
        const DaoError error = EngineError(Handle(), rc, name_);
        sqlite3_reset(stmt.get());
        throw error;
    }
    sqlite3_reset(stmt.get());
}

// For fixed statements without parameters. It skips both the read-only test of Execute and the
// AwaitFileCheck of Run, so SetUp and the transaction methods can use it.
void DatabaseImpl::RunInternal(const char* sql) const {
    CheckOpen();
    const int rc = sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
}

std::unique_ptr<Recordset> DatabaseImpl::Wrap(std::unique_ptr<RecordsetImpl> impl) {
    return std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
}

std::unique_ptr<Recordset> DatabaseImpl::OpenTable(const QString& table) {
    CheckOpen();
    const QString stored = FindTable(table);
    if (stored.isEmpty())
        throw DaoError(err::TableNotFound,
                       QStringLiteral("No se encuentra la tabla «%1» en «%2».").arg(table, name_));
    // The schema is loaded under the stored spelling, since LoadSchema looks the name up exactly
    // while the caller may have typed another case.
    return Wrap(std::make_unique<TableRecordset>(shared_from_this(), LoadSchema(stored)));
}

// For the Table type, sql is a table name. Otherwise it is a query or a bare table name, and the
// statement must be one that only reads.
std::unique_ptr<Recordset> DatabaseImpl::OpenRecordset(const QString& sql,
                                                       const std::vector<QVariant>& params,
                                                       RecordsetType type) {
    CheckOpen();
    if (type == RecordsetType::Table) return OpenTable(sql);
    QString text = sql.trimmed();
    // A bare table name stands for all its rows, as a table's own name does in a query.
    if (!text.isEmpty() && params.empty() &&
        std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); })) {
        const QString stored = FindTable(text);
        // With a table Clientes, the text "clientes" becomes a SELECT of all its rows. A single
        // word that names no table is left as it is, for Prepare to report.
        if (!stored.isEmpty()) text = QStringLiteral("SELECT * FROM ") + QuoteName(stored);
    }
    PreparedStatement stmt = Prepare(text, params);
    if (!sqlite3_stmt_readonly(stmt.get()))
        throw DaoError(err::NotSupported,
                       QStringLiteral("Un conjunto de registros sólo lee datos; los cambios se "
                                      "hacen con Execute."));
    if (type == RecordsetType::ForwardOnly)
        return Wrap(std::make_unique<ForwardOnlyRecordset>(shared_from_this(), std::move(stmt)));
    return Wrap(std::make_unique<SnapshotRecordset>(shared_from_this(), std::move(stmt)));
}

// Returns the number of rows the statement itself changed, without those changed by triggers or
// foreign key actions, and 0 for a statement that only reads.
int DatabaseImpl::Execute(const QString& sql, const std::vector<QVariant>& params) {
    PreparedStatement stmt = Prepare(sql, params);
    if (sqlite3_stmt_readonly(stmt.get())) {
        Run(stmt);
        return 0;
    }
    if (ReadOnly())
        throw DaoError(err::ReadOnly,
                       QStringLiteral("No se puede modificar «%1»: la base de datos está "
                                      "abierta sólo para lectura.")
                           .arg(name_));
    const auto before = sqlite3_total_changes64(Handle());
    Run(stmt);
    // sqlite3_changes keeps the figure of the last INSERT, UPDATE or DELETE. Without this test, a
    // statement that touches no rows, such as a CREATE TABLE after a DELETE of 5 rows, would
    // return 5.
    if (sqlite3_total_changes64(Handle()) == before) return 0;
    return sqlite3_changes(Handle());
}

// Each statement is compiled after the one before it has run, so a script can fill a table it has
// just created. No transaction is opened here: when a statement fails, the earlier ones stand
// unless the script or the caller has opened one.
void DatabaseImpl::ExecuteScript(const QByteArray& sqlUtf8) {
    CheckOpen();
    const char* begin = sqlUtf8.constData();
    const char* end = begin + sqlUtf8.size();
    const char* p = begin;
    while (true) {
        p = SkipBlank(p, end);
        if (p >= end) break;
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(Handle(), p, static_cast<int>(end - p), &raw, &tail);
        PreparedStatement stmt(raw);
        if (rc == SQLITE_OK && stmt && !sqlite3_stmt_readonly(raw)) AwaitFileCheck(path_, name_);
        if (rc == SQLITE_OK && stmt) {
            while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) {
            const DaoError e = EngineError(Handle(), rc, name_);
            const auto line = std::count(begin, p, '\n') + 1;
            throw DaoError(e.Number(),
                           QStringLiteral("línea %1: %2 (%3)")
                               .arg(line)
                               .arg(QString::fromUtf8(sqlite3_errmsg(Handle())), e.Description()));
        }
        // Stops if the engine consumed nothing, which would otherwise repeat the loop forever.
        if (!tail || tail <= p) break;
        p = tail;
    }
}

// Leaves out the engine's own tables, such as sqlite_sequence, which appears with the first
// AUTOINCREMENT column. The second member of each entry is set to 0; no rows are counted.
std::vector<TableInfo> DatabaseImpl::TableDefs() const {
    PreparedStatement stmt =
        Prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                               "AND lower(substr(name, 1, 7)) <> 'sqlite_' ORDER BY rowid"));
    std::vector<TableInfo> tables;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        tables.push_back(
            {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0))),
             0});
    if (rc != SQLITE_DONE) Fail(rc);
    return tables;
}

QString DatabaseImpl::FindTable(const QString& name) const {
    // An exact match wins over one that differs only in case.
    PreparedStatement stmt = Prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                       "AND lower(substr(name, 1, 7)) <> 'sqlite_' AND name = ?1 COLLATE ES "
                       "ORDER BY name = ?1 DESC, rowid LIMIT 1"),
        {name});
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW)
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
    if (rc != SQLITE_DONE) Fail(rc);
    // An empty string means there is no such table, and callers test for it; only engine errors
    // throw.
    return {};
}

// FindTable compares without regard to case, so a name that differs from an existing one only in
// capitals is refused as well. The final Execute brings the read-only test with it.
void DatabaseImpl::CreateTable(const QString& name, const std::vector<FieldDef>& fields) {
    CheckOpen();
    if (!FindTable(name).isEmpty())
        throw DaoError(err::TableExists,
                       QStringLiteral("La tabla «%1» ya existe en «%2».").arg(name, name_));
    if (fields.empty())
        throw DaoError(err::General,
                       QStringLiteral("La tabla «%1» necesita al menos un campo.").arg(name));
    QStringList columns;
    for (const FieldDef& f : fields) {
        QString type;
        switch (f.type) {
            case FieldType::Text:
                if (f.size <= 0)
                    throw DaoError(err::General,
                                   QStringLiteral("El campo «%1» necesita un tamaño.").arg(f.name));
                // SQLite does not enforce the length; it is kept as part of the declared type.
                // COLLATE ES makes comparisons and indexes on the column ignore case.
                type = QStringLiteral("VARCHAR(%1) COLLATE ES").arg(f.size);
                break;
            case FieldType::Memo:
                type = QStringLiteral("TEXT COLLATE ES");
                break;
            case FieldType::Integer:
                // SMALLINT and INTEGER are stored alike by the engine. The declared name is what
                // keeps the two field types apart.
                type = QStringLiteral("SMALLINT");
                break;
            case FieldType::Long:
                type = QStringLiteral("INTEGER");
                break;
            case FieldType::Counter:
                // This makes the counter the table's primary key, and AUTOINCREMENT keeps numbers
                // of deleted rows from being given out again.
                type = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
                break;
            case FieldType::Double:
                type = QStringLiteral("DOUBLE");
                break;
            case FieldType::Date:
                type = QStringLiteral("DATETIME");
                break;
            case FieldType::Boolean:
                type = QStringLiteral("BIT");
                break;
        }
        columns << QuoteName(f.name) + u' ' + type;
    }
    Execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteName(name), columns.join(u", ")), {});
}

// Reads the table's description from the engine in three steps: its CREATE text, its columns with
// the primary key, and its indexes. The name must be spelled as stored, which is what FindTable
// returns.
TableSchema DatabaseImpl::LoadSchema(const QString& storedName) const {
    TableSchema schema;
    schema.name = storedName;
    auto text = [](sqlite3_stmt* s, int col) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, col)),
                                 sqlite3_column_bytes(s, col));
    };
    int rc;
    {
        PreparedStatement stmt = Prepare(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1"),
            {storedName});
        if ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
            schema.autoincrement =
                text(stmt.get(), 0).contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
        else if (rc != SQLITE_DONE)
            Fail(rc);
    }
    std::vector<int> keyColumns;  // in key order
    {
        PreparedStatement stmt =
            Prepare(QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info(?1) "
                                   "ORDER BY cid"),
                    {storedName});
        std::vector<std::pair<int, int>> pk;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
            sqlite3_stmt* s = stmt.get();
            ColumnInfo c = ColumnFromDeclaredType(
                text(s, 0), reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
            if (sqlite3_column_type(s, 2) != SQLITE_NULL) c.defaultSql = text(s, 2);
            const int pkOrder = sqlite3_column_int(s, 3);
            // Pairs the column's place in the key with its place in the table. For columns a, b
            // and PRIMARY KEY (b, a) the pairs are (2,0) and (1,1); sorted, they give keyColumns
            // {1, 0}, that is, b and then a.
            if (pkOrder > 0) pk.emplace_back(pkOrder, static_cast<int>(schema.columns.size()));
            schema.columns.push_back(std::move(c));
        }
        if (rc != SQLITE_DONE) Fail(rc);
        std::sort(pk.begin(), pk.end());
        for (const auto& [order, column] : pk) keyColumns.push_back(column);
        // An INTEGER PRIMARY KEY is the rowid itself: the engine numbers it.
        if (keyColumns.size() == 1) {
            ColumnInfo& c = schema.columns[static_cast<size_t>(keyColumns[0])];
            // The exact word counts, in any letter case: a column declared INT PRIMARY KEY is an
            // ordinary one and is not numbered by the engine.
            PreparedStatement type =
                Prepare(QStringLiteral("SELECT upper(type) = 'INTEGER' FROM pragma_table_info(?1) "
                                       "WHERE name = ?2"),
                        {storedName, c.name});
            if (sqlite3_step(type.get()) == SQLITE_ROW && sqlite3_column_int(type.get(), 0)) {
                c.type = FieldType::Counter;
                c.defaultSql.clear();
                schema.counter = keyColumns[0];
            }
        }
    }
    {
        PreparedStatement list =
            Prepare(QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?1) "
                                   "ORDER BY seq DESC"),
                    {storedName});
        const QString prefix = storedName + u'.';
        while ((rc = sqlite3_step(list.get())) == SQLITE_ROW) {
            const QString sqlName = text(list.get(), 0);
            const QString origin = text(list.get(), 2);
            if (origin != u"c") continue;  // the engine's own indexes for UNIQUE constraints
            IndexSchema index;
            // Index names are unique in the whole file, so a table name in front is removed:
            // "Clientes.Nombre" on Clientes is shown as "Nombre". The engine is still asked by the
            // full sqlName.
            index.name = sqlName.startsWith(prefix, Qt::CaseInsensitive)
                             ? sqlName.mid(prefix.size())
                             : sqlName;
            index.unique = sqlite3_column_int(list.get(), 1) != 0;
            PreparedStatement cols = Prepare(
                QStringLiteral("SELECT cid, name, coll FROM pragma_index_xinfo(?1) WHERE key = 1 "
                               "ORDER BY seqno"),
                {sqlName});
            bool usable = true;
            while ((rc = sqlite3_step(cols.get())) == SQLITE_ROW) {
                const int cid = sqlite3_column_int(cols.get(), 0);
                if (cid == -2) usable = false;  // an expression: not a key a Seek can give
                IndexColumn column;
                // A cid of -1 stands for the rowid, which has no column name to quote.
                column.expression =
                    cid == -1 ? QStringLiteral("rowid") : QuoteName(text(cols.get(), 1));
                column.collation = text(cols.get(), 2);
                index.columns.push_back(column);
            }
            // The inner loop shares rc with the outer one. It must be tested here, because the
            // outer loop overwrites it with its next step.
            if (rc != SQLITE_DONE) Fail(rc);
            if (usable && !index.columns.empty()) schema.indexes.push_back(std::move(index));
        }
        if (rc != SQLITE_DONE) Fail(rc);
    }
    const bool hasPrimaryKey =
        std::any_of(schema.indexes.begin(), schema.indexes.end(), [](const IndexSchema& i) {
            return i.name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0;
        });
    // A key declared in the table itself has no index of origin "c", so it is added under the name
    // PrimaryKey unless an index already bears that name. Its columns follow key order.
    if (!hasPrimaryKey && !keyColumns.empty()) {
        IndexSchema index;
        index.name = QStringLiteral("PrimaryKey");
        index.unique = true;
        for (int column : keyColumns)
            index.columns.push_back({QuoteName(schema.columns[size_t(column)].name), QString()});
        schema.indexes.push_back(std::move(index));
    }
    return schema;
}

void CheckPages(sqlite3* handle, const QString& path, const QString& name,
                const QStringList* tables) {
    auto prepare = [&](const QString& sql) {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()),
                                          &raw, nullptr);
        PreparedStatement stmt(raw);
        if (rc != SQLITE_OK) ThrowEngineError(handle, rc, name);
        return stmt;
    };
    // quick_check reads every page once, without the index-against-table comparison of
    // integrity_check; given a table it reads only that table's pages and its indexes'.
    auto quickCheck = [&](const QString& sql) {
        PreparedStatement stmt = prepare(sql);
        const int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_ROW) ThrowEngineError(handle, rc, name);
        const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        // A sound file yields the single row "ok"; otherwise the first row describes a problem, so
        // one step is enough to decide.
        if (!first || std::strcmp(first, "ok") != 0) throw BadFile(name);
    };
    // A null list checks the whole file. An empty list checks no table's pages and leaves only the
    // length test below.
    if (!tables) {
        quickCheck(QStringLiteral("PRAGMA quick_check"));
    } else {
        // Each name is copied because replace changes it in place: O'Neil becomes O''Neil inside
        // the quoted argument.
        for (QString table : *tables)
            quickCheck(QStringLiteral("PRAGMA quick_check('%1')")
                           .arg(table.replace(QLatin1Char('\''), QLatin1String("''"))));
    }
    // A file cut short by a few bytes still reads (the engine fills the missing end of
    // its last page with zeros), so its length is checked against its pages as well.
    auto number = [&](const char* sql) {
        PreparedStatement stmt = prepare(QString::fromLatin1(sql));
        const int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_ROW) ThrowEngineError(handle, rc, name);
        return sqlite3_column_int64(stmt.get(), 0);
    };
    const qint64 pageSize = number("PRAGMA page_size");
    const qint64 pages = number("PRAGMA page_count");
    const qint64 size = QFileInfo(path).size();
    // With 10 pages of 4096 bytes the file needs 40960. A size of 40950 fails the remainder test,
    // and 36864, a whole 9 pages, fails the last one.
    if (pageSize <= 0 || size % pageSize != 0 || size < pages * pageSize) throw BadFile(name);
}

void DatabaseImpl::CheckIntegrity(const QStringList* tables) const {
    CheckOpen();
    CheckPages(Handle(), path_, name_, tables);
}

// Can be called again without effect, as the destructor does after an explicit Close. Recordsets
// are told first, while the connection still exists; then pending work is undone and the
// connection dropped.
void DatabaseImpl::Close() {
    if (!db_) return;
    // The loop runs over a copy, so a recordset that calls Detach from DatabaseClosed does not
    // disturb it.
    const std::vector<RecordsetImpl*> open = recordsets_;
    recordsets_.clear();
    for (RecordsetImpl* rs : open) rs->DatabaseClosed();
    RollbackEverything();
    if (!detached_) Workspace::Default().Detach(this);
    db_.reset();
}

// Tries to take the write lock at the start of the transaction instead of at its first write. If
// that is not possible, began_ is not set, and the first SAVEPOINT opens the transaction by itself
// without the write lock.
void DatabaseImpl::BeginWithWriteLock() {
    if (readOnly_ || sqlite3_db_readonly(Handle(), "main") == 1 ||
        !sqlite3_get_autocommit(Handle()) || Workspace::Default().WriteLockHeldBesides(this))
        return;
    began_ = sqlite3_exec(Handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Brings this connection up to the given nesting level, one savepoint for each: with joined_ at 1,
// JoinTo(3) opens dao_2 and dao_3. A connection can thus join when the nesting is already deep.
void DatabaseImpl::JoinTo(int level) {
    while (joined_ < level) {
        if (joined_ == 0) BeginWithWriteLock();
        try {
            RunInternal(("SAVEPOINT " + Savepoint(joined_ + 1)).toUtf8().constData());
        } catch (...) {
            // Without this, a failed first savepoint would leave the BEGIN open with joined_ at 0,
            // and RollbackTo would pass over it. At deeper levels the savepoints already open stay
            // valid.
            if (joined_ == 0) RollbackEverything();
            throw;
        }
        ++joined_;
    }
}

// Keeps the work of this level and those inside it. For level 1 this is the real commit: done by
// RELEASE itself when the savepoint opened the transaction, or by COMMIT when BEGIN did.
void DatabaseImpl::Release(int level) {
    if (joined_ < level) return;
    if (sqlite3_get_autocommit(Handle())) {
        // The engine itself gave the transaction up after an error: nothing of it is kept,
        // and saying it was committed would be a lie.
        joined_ = 0;
        began_ = false;
        ++resets_;
        throw DaoError(err::General,
                       QStringLiteral("La transacción sobre «%1» se anuló por un error anterior; "
                                      "los cambios no se han guardado.")
                           .arg(name_));
    }
    RunInternal(("RELEASE " + Savepoint(level)).toUtf8().constData());
    if (level == 1 && began_) {
        // A failed commit (the disk full, a reader that keeps the lock) leaves the
        // transaction open for the caller's rollback.
        joined_ = 1;
        RunInternal("COMMIT");
        began_ = false;
    }
    joined_ = level - 1;
}

// Undoes this level and those inside it; does nothing if the connection never joined so deep.
// resets_ grows even when the engine has already rolled back, because earlier reads are out of
// date then too.
void DatabaseImpl::RollbackTo(int level) {
    if (joined_ < level) return;
    ++resets_;
    if (sqlite3_get_autocommit(Handle())) {
        joined_ = 0;
        began_ = false;
        return;
    }
    // The outermost level ends the whole transaction, whether BEGIN or the first savepoint opened
    // it.
    if (level == 1) {
        sqlite3_exec(Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        joined_ = 0;
        began_ = false;
        return;
    }
    const QByteArray sql =
        ("ROLLBACK TO " + Savepoint(level) + "; RELEASE " + Savepoint(level)).toUtf8();
    if (sqlite3_exec(Handle(), sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        joined_ = level - 1;
    } else {
        sqlite3_exec(Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        joined_ = 0;
    }
}

// Used while closing, which also happens in the destructor, so errors are ignored and nothing is
// thrown.
void DatabaseImpl::RollbackEverything() noexcept {
    if (!db_) return;
    if (!sqlite3_get_autocommit(Handle())) {
        sqlite3_exec(Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        ++resets_;
    }
    joined_ = 0;
    began_ = false;
}

// Tells whether the connection holds a write transaction, which is already so after a successful
// BEGIN IMMEDIATE, before any row has changed. A closed database gives false.
bool DatabaseImpl::HasWrites() const {
    return db_ && sqlite3_txn_state(Handle(), "main") == SQLITE_TXN_WRITE;
}

// The pointers are not owned. A recordset must call Detach before it is destroyed, or Close would
// call into a dead object.
void DatabaseImpl::Attach(RecordsetImpl* rs) { recordsets_.push_back(rs); }

void DatabaseImpl::Detach(RecordsetImpl* rs) {
    // A recordset that is no longer in the list, as after Close, is simply not found.
    recordsets_.erase(std::remove(recordsets_.begin(), recordsets_.end(), rs), recordsets_.end());
}

}  // namespace dao
