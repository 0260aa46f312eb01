#pragma once
// The fixture of every screen test: a fresh working directory with fresh copies of the
// supplied data files, the program-wide state as at the start of a run, every message
// box answered through the guard, and the main window started as the program starts it
// (start-up check, captions, the client picker in front).

#include "MsgBoxGuard.h"
#include "Workdir.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

namespace forms {
class MDIForm;
}

namespace testsupport {

class ProgramaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the main window and runs start-up; boxes it shows must be queued first.
    void Arrancar();
    // The main window's caption.
    QString Caption() const;
    forms::MDIForm& Principal() const;
    // Runs pending events and what the forms layer has deferred (focus, paint, unloads).
    void Procesar() const;

    Workdir& workdir() { return *workdir_; }
    MsgBoxGuard& cuadros() { return *guard_; }

    // Runs SQL on a data file of the working directory (to prepare a case or read back).
    void Ejecutar(const QString& archivo, const QString& sql);

    // Override to keep the supplied files out of the working directory.
    virtual bool copiarArchivos() const { return true; }

private:
    std::unique_ptr<Workdir> workdir_;
    std::unique_ptr<MsgBoxGuard> guard_;
};

}  // namespace testsupport
