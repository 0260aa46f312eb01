#include "dao/DaoError.h"

namespace dao {

// what() carries the same text, so a handler that knows only std::exception can show it.
DaoError::DaoError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

}  // namespace dao
