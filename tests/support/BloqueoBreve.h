#pragma once
// Another program that holds a data file's write lock for a moment, as a second
// workstation finishing its save does: the lock is taken before the constructor returns
// and let go, from a thread of its own, once the given time has passed.

#include <QString>

#include <thread>

namespace testsupport {

class BloqueoBreve {
  public:
    BloqueoBreve(const QString& ruta, int milisegundos);
    ~BloqueoBreve();  // waits for the lock to be let go
    BloqueoBreve(const BloqueoBreve&) = delete;
    BloqueoBreve& operator=(const BloqueoBreve&) = delete;

  private:
    std::thread hilo_;
};

}  // namespace testsupport
