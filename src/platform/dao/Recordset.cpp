/*
 * The public face of a recordset: it checks that the implementation is open and hands the call to
 * it, so the behaviour of each kind of recordset lives in the RecordsetImpl subclasses. Closing
 * doesn't free the implementation, which lasts as long as this object. That is why a later call,
 * here or through a Field, gets ObjectClosed.
 */
#include "dao/Recordset.h"

#include "dao/detail/RecordsetImpl.h"

namespace dao {

Recordset::Recordset(std::unique_ptr<RecordsetImpl> impl) : impl_(std::move(impl)) {}

// Defined here because deleting through the unique_ptr needs the complete RecordsetImpl, which the
// public header only declares.
Recordset::~Recordset() = default;

// Skips the open check, so the type can still be asked after Close.
RecordsetType Recordset::Type() const { return impl_->Type(); }

void Recordset::SetIndex(const QString& indexName) {
    impl_->CheckOpen();
    impl_->SetIndex(indexName);
}

QString Recordset::Index() const {
    impl_->CheckOpen();
    return impl_->Index();
}

void Recordset::Seek(const QString& comparison, const QVariant& key1, const QVariant& key2) {
    impl_->CheckOpen();
    impl_->Seek(comparison, key1, key2);
}

bool Recordset::NoMatch() const {
    impl_->CheckOpen();
    return impl_->NoMatch();
}

void Recordset::MoveFirst() {
    impl_->CheckOpen();
    impl_->MoveFirst();
}

void Recordset::MoveNext() {
    impl_->CheckOpen();
    impl_->MoveNext();
}

void Recordset::MoveLast() {
    impl_->CheckOpen();
    impl_->MoveLast();
}

void Recordset::MovePrevious() {
    impl_->CheckOpen();
    impl_->MovePrevious();
}

bool Recordset::Eof() const {
    impl_->CheckOpen();
    return impl_->Eof();
}

bool Recordset::Bof() const {
    impl_->CheckOpen();
    return impl_->Bof();
}

long Recordset::RecordCount() const {
    impl_->CheckOpen();
    return impl_->RecordCount();
}

int Recordset::FieldCount() const {
    impl_->CheckOpen();
    return impl_->FieldCount();
}

Field Recordset::Fields(int index) const {
    impl_->CheckOpen();
    return impl_->FieldAt(index);
}

Field Recordset::Fields(const QString& name) const {
    impl_->CheckOpen();
    return impl_->FieldNamed(name);
}

void Recordset::AddNew() {
    impl_->CheckOpen();
    impl_->AddNew();
}

void Recordset::Edit() {
    impl_->CheckOpen();
    impl_->Edit();
}

void Recordset::Update() {
    impl_->CheckOpen();
    impl_->Update();
}

void Recordset::CancelUpdate() {
    impl_->CheckOpen();
    impl_->CancelUpdate();
}

void Recordset::Delete() {
    impl_->CheckOpen();
    impl_->Delete();
}

EditMode Recordset::GetEditMode() const {
    impl_->CheckOpen();
    return impl_->GetEditMode();
}

// No open check either: closing twice is harmless because the implementation returns at once when
// already closed.
void Recordset::Close() { impl_->Close(); }

}  // namespace dao
