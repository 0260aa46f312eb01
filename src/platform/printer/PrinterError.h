#pragma once
// What the printer layer throws when the printed document cannot go on: no default
// printer, a printer that does not start the document, a page it refuses, or a print
// service that does not take the finished document.

#include <stdexcept>
#include <string>

namespace printer {

class PrinterError : public std::runtime_error {
  public:
    enum class Kind {
        NoPrinter,    // the print service names no default printer
        NoStart,      // the printer did not start the document
        Failed,       // the printer stopped in the middle of the document
        Refused,      // the print service did not take the finished document: reason() says why
        Unreachable,  // the print service could not be reached, or went away before it answered
    };
    PrinterError(Kind kind, const std::string& message, const std::string& reason = {});
    Kind kind() const { return kind_; }
    // The print service's own words for a refusal (UTF-8); empty for the other kinds.
    const std::string& reason() const { return reason_; }

  private:
    Kind kind_;
    std::string reason_;
};

}  // namespace printer
