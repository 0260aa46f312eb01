/*
 * Passes the message to std::runtime_error and keeps the kind for handlers.
 */
#include "printer/PrinterError.h"

namespace printer {

PrinterError::PrinterError(Kind kind, const std::string& message)
    : std::runtime_error(message), kind_(kind) {}

}  // namespace printer
