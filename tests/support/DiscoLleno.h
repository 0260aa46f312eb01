#pragma once
// A disk that fills up: while this lives, every data file the engine opens goes through a
// file-system shim whose writes fail with "disk full" once the files it counts have taken
// a given number of bytes. The journal and the data file can be counted apart, to fail a
// save while the journal is written or while the commit writes the file itself.

#include <QtGlobal>

namespace testsupport {

class DiscoLleno {
  public:
    enum class Donde {
        Diario,  // only writes to a rollback journal count
        Archivo  // only writes to a main data file count
    };
    DiscoLleno(Donde donde, qint64 bytesLibres);
    ~DiscoLleno();
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

    // Whether a write was refused.
    bool Rechazado() const;
};

}  // namespace testsupport
