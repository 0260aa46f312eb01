/*
 * Stores the failure's kind and the service's reason beside the inherited message.
 */
#include "printer/PrinterError.h"

namespace printer {

PrinterError::PrinterError(Kind kind, const std::string& message, const std::string& reason)
    : std::runtime_error(message), kind_(kind), reason_(reason) {}

}  // namespace printer
