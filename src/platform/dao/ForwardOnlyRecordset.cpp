#include "dao/detail/ForwardOnlyRecordset.h"

#include "dao/detail/DatabaseImpl.h"
#include "dao/detail/EngineErrors.h"
#include "dao/detail/Values.h"

#include <QStringDecoder>

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace dao {

namespace {

// Decodes UTF-8 into out, which has room for one unit a byte, and returns the end. ASCII
// and two-byte characters (all that Spanish text holds) are decoded here; from the first
// byte of anything else, Qt's own decoder takes the rest, so that every text, broken ones
// included, reads exactly as QString::fromUtf8 reads it (which drops a BOM only at the
// very start).
QChar* DecodeUtf8(QChar* out, const char* text, int bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* const end = p + bytes;
    auto* o = reinterpret_cast<char16_t*>(out);
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *o++ = b;
            ++p;
        } else if (b >= 0xC2 && b <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            *o++ = static_cast<char16_t>(((b & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else {
            break;
        }
    }
    if (p == end) return reinterpret_cast<QChar*>(o);
    const auto start = reinterpret_cast<const unsigned char*>(text);
    QStringDecoder decoder(
        QStringDecoder::Utf8,
        p == start ? QStringConverter::Flag::Stateless
                   : QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.appendToBuffer(reinterpret_cast<QChar*>(o),
                                  QByteArrayView(reinterpret_cast<const char*>(p), end - p));
}

// Whether text is well-formed UTF-8 that QString::fromUtf8 reads back unchanged: no
// overlong forms, surrogates or code points past U+10FFFF, and no BOM at the start (which
// fromUtf8 drops).
bool PlainUtf8(const char* text, int bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* const end = p + bytes;
    if (bytes >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return false;
    while (p < end) {
        // Names are mostly plain ASCII: eight bytes at a time.
        if (end - p >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, p, 8);
            if ((eight & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int extra;
        char32_t code, least;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1, code = b & 0x1F, least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2, code = b & 0x0F, least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3, code = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        p += extra + 1;
    }
    return true;
}

}  // namespace

ForwardOnlyRecordset::ForwardOnlyRecordset(std::shared_ptr<DatabaseImpl> db, PreparedStatement stmt)
    : RecordsetImpl(std::move(db)), stmt_(std::move(stmt)) {
    raw_ = stmt_->get();
    const int n = sqlite3_column_count(raw_);
    columns_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        columns_.push_back(ColumnFromDeclaredType(QString::fromUtf8(sqlite3_column_name(raw_, i)),
                                                  sqlite3_column_decltype(raw_, i)));
    Step();
}

void ForwardOnlyRecordset::Step() {
    const int rc = sqlite3_step(raw_);
    if (rc == SQLITE_ROW) {
        ++read_;
        return;
    }
    eof_ = true;
    if (rc != SQLITE_DONE) {
        const DaoError error = EngineError(db_->Handle(), rc, db_->Name());
        sqlite3_reset(raw_);
        throw error;
    }
    // Ends the statement's read of the file at once, not when the recordset goes.
    sqlite3_reset(raw_);
}

void ForwardOnlyRecordset::MoveFirst() {
    // Only a recordset still on its first row (or empty) can "go back" to it.
    if (read_ > 1 || (eof_ && read_ > 0)) NotSupported("MoveFirst");
}

void ForwardOnlyRecordset::MoveNext() {
    if (eof_) NoCurrentRecord();
    Step();
}

QVariant ForwardOnlyRecordset::Value(int column) {
    if (eof_) NoCurrentRecord();
    return ReadColumn(raw_, column, columns_[static_cast<size_t>(column)]);
}

const char* ForwardOnlyRecordset::StoredText(int column, int& bytes) {
    if (eof_) NoCurrentRecord();
    if (sqlite3_column_type(raw_, column) != SQLITE_TEXT) return nullptr;
    // A date field turns stored text into a date, whose text is its own.
    const ColumnInfo& info = columns_[static_cast<size_t>(column)];
    if (info.typed && info.type == FieldType::Date) return nullptr;
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(raw_, column));
    bytes = sqlite3_column_bytes(raw_, column);
    return p;
}

QString ForwardOnlyRecordset::Text(int column) {
    int bytes = 0;
    const char* p = StoredText(column, bytes);
    if (!p) return RecordsetImpl::Text(column);
    QString text(bytes, Qt::Uninitialized);
    text.truncate(DecodeUtf8(text.data(), p, bytes) - text.constData());
    return text;
}

void ForwardOnlyRecordset::AppendText(int column, QString& out) {
    int bytes = 0;
    const char* p = StoredText(column, bytes);
    if (!p) {
        RecordsetImpl::AppendText(column, out);
        return;
    }
    // UTF-8 never takes fewer bytes than UTF-16 takes units.
    const qsizetype before = out.size();
    out.resize(before + bytes);
    out.truncate(DecodeUtf8(out.data() + before, p, bytes) - out.constData());
}

void ForwardOnlyRecordset::AppendUtf8(int column, std::string& out) {
    int bytes = 0;
    const char* p = StoredText(column, bytes);
    if (p && PlainUtf8(p, bytes)) {
        out.append(p, static_cast<std::size_t>(bytes));
        return;
    }
    if (!p && sqlite3_column_type(raw_, column) == SQLITE_NULL) return;
    RecordsetImpl::AppendUtf8(column, out);
}

int ForwardOnlyRecordset::IntValue(int column) {
    if (eof_) NoCurrentRecord();
    const ColumnInfo& info = columns_[static_cast<size_t>(column)];
    const bool whole = !info.typed || info.type == FieldType::Integer ||
                       info.type == FieldType::Long || info.type == FieldType::Counter;
    if (whole && sqlite3_column_type(raw_, column) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(raw_, column);
        // Beyond an int, the variant's own conversion.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    }
    return RecordsetImpl::IntValue(column);
}

QDate ForwardOnlyRecordset::DateValue(int column) {
    if (eof_) NoCurrentRecord();
    return ReadDate(raw_, column, columns_[static_cast<size_t>(column)]);
}

void ForwardOnlyRecordset::ReleaseStatements() {
    raw_ = nullptr;
    stmt_.reset();
    eof_ = true;
}

}  // namespace dao
