/*
 * Ties an SQLite statement handle to one C++ object that can be moved but not copied, so that each
 * handle is finalized once.
 */
#pragma once
// Owns one compiled SQL statement; finalized when it goes.

#include <sqlite3.h>

#include <utility>

namespace dao {

class PreparedStatement {
  public:
    PreparedStatement() = default;
    explicit PreparedStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    // A default-built or moved-from object holds null, which sqlite3_finalize accepts and ignores.
    ~PreparedStatement() { sqlite3_finalize(stmt_); }
    PreparedStatement(PreparedStatement&& other) noexcept
        : stmt_(std::exchange(other.stmt_, nullptr)) {}
    PreparedStatement& operator=(PreparedStatement&& other) noexcept {
        // Without this test, moving an object onto itself would finalize the statement it goes on
        // holding.
        if (this != &other) {
            sqlite3_finalize(stmt_);
            stmt_ = std::exchange(other.stmt_, nullptr);
        }
        return *this;
    }
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace dao
