#pragma once
// Another program writing to a data file: while this lives, the file takes no other
// writer, as a second workstation in the middle of a save would leave it.

#include <QString>

#include <memory>

namespace SQLite {
class Database;
}

namespace testsupport {

class BloqueoEscritura {
  public:
    // Exclusive: readers are kept out too, as by a workstation in the middle of its commit.
    explicit BloqueoEscritura(const QString& ruta, bool exclusivo = false);
    ~BloqueoEscritura();
    BloqueoEscritura(const BloqueoEscritura&) = delete;
    BloqueoEscritura& operator=(const BloqueoEscritura&) = delete;

    // Ends the other program's write: nothing of it is kept.
    void Soltar();

  private:
    std::unique_ptr<SQLite::Database> db_;
};

}  // namespace testsupport
