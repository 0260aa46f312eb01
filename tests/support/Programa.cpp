#include "Programa.h"

#include "Arrancar.h"
#include "Dao.h"
#include "Enlaces.h"
#include "Forms.h"
#include "Modulo1.h"
#include "Testing.h"

#include <QApplication>
#include <QEventLoop>

namespace testsupport {

void ProgramaTest::SetUp() {
    workdir_ = std::make_unique<Workdir>(copiarArchivos());
    frame::ReiniciarModulo1();
    frame::Arrancar::ReiniciarCodigoSalida();
    frame::EnlazarMarco();
    forms::SetErrorRollback([] { dao::Workspace::Default().RollbackAll(); });
    guard_ = std::make_unique<MsgBoxGuard>();
}

void ProgramaTest::TearDown() {
    guard_.reset();
    forms::testing::Reset();
    dao::Workspace::Default().RollbackAll();
    frame::ReiniciarModulo1();
    workdir_.reset();
}

void ProgramaTest::Arrancar() {
    forms::Get<frame::Arrancar>().Show();
    Procesar();
}

QString ProgramaTest::Caption() const { return Principal().Caption(); }

forms::MDIForm& ProgramaTest::Principal() const {
    forms::MDIForm* principal = forms::MainWindow();
    if (!principal) throw std::runtime_error("the main window is not loaded");
    return *principal;
}

void ProgramaTest::Procesar() const {
    QApplication::processEvents(QEventLoop::AllEvents);
    forms::testing::ProcessDeferred();
    QApplication::processEvents(QEventLoop::AllEvents);
}

void ProgramaTest::Ejecutar(const QString& archivo, const QString& sql) {
    auto base = dao::Workspace::Default().OpenDatabase(archivo);
    base->Execute(sql);
    base->Close();
}

}  // namespace testsupport
