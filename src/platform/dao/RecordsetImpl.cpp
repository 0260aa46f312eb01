/*
 * Holds what all kinds of recordset share: registration with the database, the closed state, field
 * lookup, text conversion and the common errors. Operations that a kind may lack have defaults
 * here that throw, so a subclass overrides only what it supports. A recordset is attached to its
 * database from construction until it is closed or destroyed, or until the database closes it.
 */
#include "dao/detail/RecordsetImpl.h"

#include "dao/DaoError.h"
#include "dao/detail/DatabaseImpl.h"

namespace dao {

RecordsetImpl::RecordsetImpl(std::shared_ptr<DatabaseImpl> db) : db_(std::move(db)) {
    db_->Attach(this);
}

RecordsetImpl::~RecordsetImpl() {
    // Close has already detached a closed recordset, and one closed by DatabaseClosed must not
    // detach.
    if (!closed_) db_->Detach(this);
}

void RecordsetImpl::SetIndex(const QString&) { NotSupported("Index"); }

void RecordsetImpl::Seek(const QString&, const QVariant&, const QVariant&) { NotSupported("Seek"); }

Field RecordsetImpl::FieldAt(int index) {
    // Valid numbers run from 0 to FieldCount() - 1. Readers such as ForwardOnlyRecordset::Value
    // index columns_ unchecked and rely on this test.
    if (index < 0 || index >= FieldCount())
        throw DaoError(err::ItemNotFound,
                       QStringLiteral("No existe el campo número %1 en este conjunto de registros.")
                           .arg(index));
    return Field(this, index);
}

Field RecordsetImpl::FieldNamed(const QString& name) {
    // When a query returns two columns with the same name, the first one wins.
    for (int i = 0; i < FieldCount(); ++i)
        if (columns_[static_cast<size_t>(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return Field(this, i);
    throw DaoError(
        err::ItemNotFound,
        QStringLiteral("No existe el campo «%1» en este conjunto de registros.").arg(name));
}

QString RecordsetImpl::Text(int column) {
    const QVariant v = Value(column);
    if (!v.isValid()) return {};
    return v.toString();
}

// Going through QString makes the output valid UTF-8 even when the stored bytes are not, which is
// why ForwardOnlyRecordset falls back on it.
void RecordsetImpl::AppendUtf8(int column, std::string& out) {
    const QByteArray utf8 = Text(column).toUtf8();
    out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void RecordsetImpl::SetValue(int, const QVariant&) { ReadOnlyError(); }
void RecordsetImpl::AddNew() { ReadOnlyError(); }
void RecordsetImpl::Edit() { ReadOnlyError(); }
void RecordsetImpl::Delete() { ReadOnlyError(); }

void RecordsetImpl::Update() {
    throw DaoError(err::UpdateWithoutEdit,
                   QStringLiteral("Se intentó actualizar un registro sin AddNew ni Edit."));
}

// Throws the same UpdateWithoutEdit error. A subclass that overrides Update must override this
// too, or cancelling would run its Update.
void RecordsetImpl::CancelUpdate() { Update(); }

void RecordsetImpl::Close() {
    if (closed_) return;
    ReleaseStatements();
    db_->Detach(this);
    closed_ = true;
}

// Like Close but without Detach; setting closed_ keeps the destructor from detaching later.
void RecordsetImpl::DatabaseClosed() {
    if (closed_) return;
    ReleaseStatements();
    closed_ = true;
}

void RecordsetImpl::CheckOpen() const {
    if (closed_)
        throw DaoError(err::ObjectClosed, QStringLiteral("El conjunto de registros está cerrado."));
}

void RecordsetImpl::NotSupported(const char* operation) const {
    throw DaoError(err::NotSupported,
                   QStringLiteral("La operación %1 no está admitida en este tipo de conjunto de "
                                  "registros.")
                       .arg(QString::fromLatin1(operation)));
}

void RecordsetImpl::ReadOnlyError() const {
    throw DaoError(err::ReadOnly,
                   QStringLiteral("No se puede modificar: el conjunto de registros de «%1» es "
                                  "sólo de lectura.")
                       .arg(db_->Name()));
}

// Must throw: callers use it as a guard and read the row straight after it.
void RecordsetImpl::NoCurrentRecord() {
    throw DaoError(err::NoCurrentRecord, QStringLiteral("No hay ningún registro activo."));
}

}  // namespace dao
