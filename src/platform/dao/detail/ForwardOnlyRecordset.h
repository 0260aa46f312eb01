#pragma once
// A query's rows read straight from the engine, one at a time: nothing is copied, so a
// whole client list streams through at the engine's own speed.

#include "dao/detail/RecordsetImpl.h"

#include "dao/detail/PreparedStatement.h"

#include <optional>

struct sqlite3_stmt;

namespace dao {

class ForwardOnlyRecordset : public RecordsetImpl {
  public:
    ForwardOnlyRecordset(std::shared_ptr<DatabaseImpl> db, PreparedStatement stmt);

    RecordsetType Type() const override { return RecordsetType::ForwardOnly; }
    void MoveFirst() override;
    void MoveNext() override;
    void MoveLast() override { NotSupported("MoveLast"); }
    void MovePrevious() override { NotSupported("MovePrevious"); }
    bool Eof() const override { return eof_; }
    bool Bof() const override { return eof_ && read_ == 0; }
    long RecordCount() override { return read_; }
    QVariant Value(int column) override;
    QString Text(int column) override;
    void AppendText(int column, QString& out) override;
    void AppendUtf8(int column, std::string& out) override;
    int IntValue(int column) override;
    QDate DateValue(int column) override;

  protected:
    void ReleaseStatements() override;

  private:
    void Step();
    // The stored bytes of a column whose text is the stored text itself, or nullptr when
    // its text has to come from its value (Null, numbers, dates).
    const char* StoredText(int column, int& bytes);

    std::optional<PreparedStatement> stmt_;
    sqlite3_stmt* raw_ = nullptr;
    bool eof_ = false;
    long read_ = 0;
};

}  // namespace dao
