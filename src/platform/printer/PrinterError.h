#pragma once
// What the printer layer throws when the printed document cannot go on: no default
// printer, a printer that does not start the document, or a page it refuses.

#include <stdexcept>
#include <string>

namespace printer {

class PrinterError : public std::runtime_error {
  public:
    enum class Kind {
        NoPrinter,  // the print service names no default printer
        NoStart,    // the printer did not start the document
        Failed,     // the printer stopped in the middle of the document
    };
    PrinterError(Kind kind, const std::string& message);
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

}  // namespace printer
