#pragma once
// The data engine layer: a workspace, databases, recordsets and fields over SQLite,
// spoken in the vocabulary the screens use (OpenDatabase, Seek, NoMatch, AddNew...).
//
// Files are opened by bare name in the working directory; the name is matched without
// regard to case. Text is compared without regard to case (Spanish letters included)
// in keys, seeks, unique indexes and query conditions.
//
// Schema conventions of the data files (see data/*.sql):
//   VARCHAR(n)   Text field of n characters       SMALLINT  16-bit integer
//   TEXT / MEMO  Memo field (no size)              INTEGER   32-bit integer
//   DATETIME     Date (stored as 'YYYY-MM-DD')     DOUBLE    double
//   BIT          Yes/No
//   Codigo INTEGER PRIMARY KEY AUTOINCREMENT       Counter (never reused)
//   text columns are declared COLLATE ES (case-insensitive, Unicode)
//   index "<Table>.<IndexName>" is the index <IndexName> of <Table>; a table's rowid
//   counter is reachable under the index name of a unique index on it.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

namespace dao {

// Engine error numbers the program relies on.
namespace err {
constexpr int UpdateWithoutEdit = 3020;  // Update or CancelUpdate without AddNew or Edit
constexpr int NoCurrentRecord = 3021;
constexpr int Duplicate = 3022;            // a unique index refused the value
constexpr int FileNotFound = 3024;
constexpr int ReadOnly = 3027;             // database or recordset is read-only
constexpr int TableExists = 3010;
constexpr int TableNotFound = 3078;
constexpr int FieldTooSmall = 3163;        // text longer than the field's size
constexpr int RelatedRecords = 3200;       // a related-records rule refused a delete or change
constexpr int Locked = 3260;               // the file is locked by another user
constexpr int ItemNotFound = 3265;         // no field or index of that name
constexpr int BadFormat = 3343;            // not a database file, or a damaged one
constexpr int NotSupported = 3251;         // operation not supported on this recordset type
constexpr int General = 3000;
}  // namespace err

class DaoError : public std::runtime_error {
public:
    DaoError(int number, const QString& description);
    int Number() const { return number_; }
    QString Description() const { return description_; }

private:
    int number_;
    QString description_;
};

enum class FieldType { Boolean, Integer, Long, Counter, Double, Date, Text, Memo };

enum class RecordsetType {
    Table,        // a whole table, with Index/Seek; updatable unless the database is read-only
    Snapshot,     // read-only result of a query, all rows, MoveFirst/MoveLast/RecordCount
    ForwardOnly,  // read-only result of a query, streamed row by row (MoveNext only)
};

enum class EditMode { None, Edit, AddNew };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 50;  // characters, for Text
};

struct TableInfo {
    QString name;
    long attributes = 0;  // 0 for a plain table
};

class Recordset;
class DatabaseImpl;
class RecordsetImpl;

// One field of the current row (or of the edit buffer between AddNew/Edit and Update).
class Field {
public:
    QString Name() const;
    FieldType Type() const;
    int Size() const;  // declared characters of a Text field; 0 when unlimited
    // Null is an invalid QVariant. Text fields give QString, dates QDate, numbers int/double.
    QVariant Value() const;
    bool IsNull() const;
    // The value as text; Null gives "".
    QString Text() const;
    // Only between AddNew/Edit and Update. Throws FieldTooSmall for a text longer than Size().
    void SetValue(const QVariant& value);
    Field& operator=(const QVariant& value) {
        SetValue(value);
        return *this;
    }
    // True when the text would fit this field (always true for non-text fields).
    bool Fits(const QString& text) const;

private:
    friend class RecordsetImpl;
    Field(RecordsetImpl* owner, int column) : owner_(owner), column_(column) {}
    RecordsetImpl* owner_;
    int column_;
};

class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    RecordsetType Type() const;

    // Table recordsets: the current index by name (any case), and Seek on it.
    void SetIndex(const QString& indexName);
    QString Index() const;
    // Comparison "=", ">=", ">", "<=", "<" on one or two key values (the index's columns).
    void Seek(const QString& comparison, const QVariant& key1, const QVariant& key2 = {});
    bool NoMatch() const;

    void MoveFirst();
    void MoveNext();
    void MoveLast();      // not on ForwardOnly
    void MovePrevious();  // not on ForwardOnly
    bool Eof() const;
    bool Bof() const;
    long RecordCount() const;  // all rows for Snapshot/Table

    int FieldCount() const;
    Field Fields(int index) const;
    Field Fields(const QString& name) const;  // any case; ItemNotFound when there is none
    Field operator[](const QString& name) const { return Fields(name); }
    Field operator[](int index) const { return Fields(index); }

    void AddNew();  // a Counter field is readable at once, before Update
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    EditMode GetEditMode() const;

    void Close();

private:
    friend class DatabaseImpl;
    explicit Recordset(std::unique_ptr<RecordsetImpl> impl);
    std::unique_ptr<RecordsetImpl> impl_;
};

class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString Name() const;  // the file name as found on disk
    bool ReadOnly() const;

    // A table by name (any case): TableNotFound when there is none.
    std::unique_ptr<Recordset> OpenTable(const QString& table);
    // A query with bound parameters (?); typed text is always a parameter.
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql,
                                             const std::vector<QVariant>& params = {},
                                             RecordsetType type = RecordsetType::Snapshot);
    // A statement that changes data; returns the rows affected.
    int Execute(const QString& sql, const std::vector<QVariant>& params = {});

    // The plain tables of the database, in the order they were created.
    std::vector<TableInfo> TableDefs() const;
    bool HasTable(const QString& name) const;
    // A new table holding the given fields; TableExists when one of that name exists.
    void CreateTable(const QString& name, const std::vector<FieldDef>& fields);

    void Close();
    bool IsOpen() const;

private:
    friend class Workspace;
    explicit Database(std::shared_ptr<DatabaseImpl> impl);
    std::shared_ptr<DatabaseImpl> impl_;
};

// The default workspace: opens the files and holds the transaction that covers every
// database open in it. A transaction may stay open across a modal question.
class Workspace {
public:
    static Workspace& Default();

    // FileNotFound when no file of that name (any case) is in the working directory;
    // BadFormat when it is not a readable database (the file is left as it was).
    std::unique_ptr<Database> OpenDatabase(const QString& name, bool readOnly = false);
    // A new empty database file; the locale string is accepted for compatibility.
    std::unique_ptr<Database> CreateDatabase(const QString& name, const QString& locale = {});
    // The file on disk whose name matches without regard to case, or "" when none.
    static QString FindFile(const QString& name);

    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool InTransaction() const;
    // Rolls back whatever is open; used by the event dispatch after an unexpected error.
    void RollbackAll();

private:
    Workspace() = default;
};

}  // namespace dao
