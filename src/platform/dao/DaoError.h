#pragma once
// The one error type of the data engine layer: an engine error number that the screens'
// handlers test, and a readable Spanish message naming what went wrong.

#include <QString>

#include <stdexcept>

namespace dao {

// Engine error numbers the program relies on.
namespace err {
constexpr int UpdateWithoutEdit = 3020;  // Update or CancelUpdate without AddNew or Edit
constexpr int NoCurrentRecord = 3021;
constexpr int Duplicate = 3022;  // a unique index refused the value
constexpr int FileNotFound = 3024;
constexpr int ReadOnly = 3027;         // database or recordset is read-only
constexpr int DiskFull = 3026;         // no room left on the disk of the file or of its journal
constexpr int ReadOnlyFolder = 3051;   // the folder takes no journal beside the file
constexpr int PendingRecovery = 3049;  // an interrupted save cannot be undone: file read-only
constexpr int DiskError = 3043;        // the disk or the network failed a read or a write
constexpr int TableExists = 3010;
constexpr int NoTransaction = 3034;     // CommitTrans or Rollback without BeginTrans
constexpr int TooFewParameters = 3061;  // a query's ? and its parameters do not agree
constexpr int TableNotFound = 3078;
constexpr int FieldTooSmall = 3163;      // text longer than the field's size
constexpr int FieldNotUpdatable = 3164;  // a Counter is assigned by the engine
constexpr int RelatedRecords = 3200;     // a related-records rule refused a delete or change
constexpr int DatabaseExists = 3204;     // CreateDatabase on a name already on disk
constexpr int Locked = 3260;             // the file is locked by another user
constexpr int ItemNotFound = 3265;       // no field or index of that name
constexpr int BadFormat = 3343;          // not a database file, or a damaged one
constexpr int NumericOverflow = 3349;    // a number too big for its field
constexpr int ObjectClosed = 3420;       // the recordset or database was closed
constexpr int TypeConversion = 3421;     // a value that the field's type cannot hold
constexpr int NotSupported = 3251;       // operation not supported on this recordset type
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

}  // namespace dao
