/*
 * Gives tests the layer's counters, runs its deferred work and clears its state between tests.
 */
#include "forms/Testing.h"

#include "forms/FormRegistry.h"
#include "forms/detail/Internal.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace forms::testing {

int BeepCount() { return detail::BeepCounter(); }
void ResetBeepCount() { detail::BeepCounter() = 0; }
int EndCount() { return detail::EndCounter(); }

void ProcessDeferred() {
    // Handling one event may post another; each further round picks up what the one before left.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // Comes after the events, since these may still unload forms.
    detail::FlushDestroyed();
}

void Reset() {
    FormRegistry::DestroyAll();
    detail::DestroyAllNow();
    detail::ClearRollback();
    detail::ClearEnding();
    detail::BeepCounter() = 0;
    detail::EndCounter() = 0;
    QCoreApplication::sendPostedEvents(nullptr, 0);
}

}  // namespace forms::testing
