#include "dao/Database.h"

#include "dao/detail/DatabaseImpl.h"

#include <QFileInfo>

namespace dao {

Database::Database(std::shared_ptr<DatabaseImpl> impl) : impl_(std::move(impl)) {}

Database::~Database() { impl_->Close(); }

QString Database::Name() const { return impl_->Name(); }
QString Database::Path() const { return impl_->Path(); }

bool Database::ReadOnly() const { return impl_->ReadOnly(); }

std::unique_ptr<Recordset> Database::OpenTable(const QString& table) {
    return impl_->OpenTable(table);
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql,
                                                   const std::vector<QVariant>& params,
                                                   RecordsetType type) {
    return impl_->OpenRecordset(sql, params, type);
}

int Database::Execute(const QString& sql, const std::vector<QVariant>& params) {
    return impl_->Execute(sql, params);
}

void Database::ExecuteScript(const QByteArray& sqlUtf8) { impl_->ExecuteScript(sqlUtf8); }

std::vector<TableInfo> Database::TableDefs() const { return impl_->TableDefs(); }

// FindTable answers with the stored name, or with an empty string when no table matches.
bool Database::HasTable(const QString& name) const { return !impl_->FindTable(name).isEmpty(); }

void Database::CreateTable(const QString& name, const std::vector<FieldDef>& fields) {
    impl_->CreateTable(name, fields);
}

// A null list means the whole file; an empty list would check only the file's length.
void Database::CheckIntegrity() const { impl_->CheckIntegrity(nullptr); }
void Database::CheckIntegrity(const QStringList& tables) const { impl_->CheckIntegrity(&tables); }
qint64 Database::FileSize() const { return QFileInfo(impl_->Path()).size(); }

std::int64_t Database::DataVersion() const { return impl_->DataVersion(); }

void Database::Close() { impl_->Close(); }

bool Database::IsOpen() const { return impl_->IsOpen(); }

}  // namespace dao
