#include "bench/datos/Programa.h"

#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Arrancar.h"
#include "frame/Enlaces.h"
#include "frame/Inicial.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace bench {

void ProcesarEventos() {
    QApplication::processEvents(QEventLoop::AllEvents);
    // Deferred work can post new events, hence the second pass after it.
    forms::testing::ProcessDeferred();
    QApplication::processEvents(QEventLoop::AllEvents);
}

frame::Inicial& ArrancarPrograma() {
    forms::testing::SetMsgBoxHook([](const forms::testing::ShownBox& box) {
        std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(box.text));
        return forms::testing::DefaultAnswer(box.style);
    });
    frame::EnlazarMarco();
    forms::SetErrorRollback([] { dao::Workspace::Default().RollbackAll(); });
    forms::Get<frame::Arrancar>().Show();
    for (int i = 0; i < 50 && !forms::IsLoaded<frame::Inicial>(); ++i) ProcesarEventos();
    // The check of the file's pages runs beside the picker's loading; waited for here so
    // that it takes nothing from the rounds timed after.
    dao::WaitFileCheck(dao::Workspace::Default().CheckWait());
    auto* inicial = forms::IfLoaded<frame::Inicial>();
    if (!inicial) {
        std::fprintf(stderr, "the program did not start: the picker did not load\n");
        std::exit(1);
    }
    return *inicial;
}

}  // namespace bench
