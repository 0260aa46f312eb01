/*
 * Keeps the nesting state that event dispatch shares: how deep handlers run, how many loops are
 * open, which raises can receive an error, and which windows wait to be deleted. Handlers and
 * loops count themselves in and out, and when the last one ends a flush is queued, so waiting
 * windows are deleted from the event loop. A raise scope holds an error stored in its slot until
 * Finish rethrows it.
 */
#include "forms/detail/Internal.h"

#include "forms/Control.h"
#include "forms/Window.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace forms::detail {

namespace {

struct RaiseFrame {
    std::exception_ptr* slot = nullptr;  // nullptr: a nested loop's barrier
    int depth = 0;                       // DispatchDepth() when the raise began
};

int g_depth = 0;
int g_loops = 0;
// Not lowered when a loop ends, so two differing readings show that one opened in between.
int g_loopsOpened = 0;
std::vector<RaiseFrame> g_raises;
std::vector<Window*> g_pendingDestroy;
bool g_flushQueued = false;
int g_beeps = 0;
int g_ends = 0;

void QueueFlush() {
    if (g_flushQueued || g_pendingDestroy.empty() || !QCoreApplication::instance()) return;
    g_flushQueued = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            g_flushQueued = false;
            FlushDestroyed();
        },
        Qt::QueuedConnection);
}

}  // namespace

int DispatchDepth() { return g_depth; }

int LoopsOpened() { return g_loopsOpened; }

bool Busy() { return g_depth > 0 || g_loops > 0; }

// Dispatch's bookkeeping lives here with the rest of the nesting state.
void EnterHandler() { ++g_depth; }
void LeaveHandler() {
    --g_depth;
    if (!Busy()) QueueFlush();
}

// Whether an error of the handler now ending goes to an enclosing raise of ours.
std::exception_ptr* CarrySlot() {
    if (g_raises.empty()) return nullptr;
    const RaiseFrame& top = g_raises.back();
    // Only a handler directly inside the raise qualifies: a raise begun at depth 1 serves a
    // handler at depth 2, not one at 3.
    if (!top.slot || top.depth != g_depth - 1 || top.depth == 0) return nullptr;
    return *top.slot ? nullptr : top.slot;
}

LoopScope::LoopScope() {
    ++g_loops;
    ++g_loopsOpened;
    // The null slot hides the outer raises, so errors inside this loop are not carried past it.
    g_raises.push_back(RaiseFrame{nullptr, g_depth});
}

LoopScope::~LoopScope() {
    g_raises.pop_back();
    --g_loops;
    if (!Busy()) QueueFlush();
}

RaiseScope::RaiseScope() { g_raises.push_back(RaiseFrame{&saved_, g_depth}); }

RaiseScope::~RaiseScope() {
    // Finds nothing after Finish, which has already removed the frame.
    auto found = std::find_if(g_raises.rbegin(), g_raises.rend(),
                              [this](const RaiseFrame& f) { return f.slot == &saved_; });
    if (found != g_raises.rend()) g_raises.erase(std::next(found).base());
}

void RaiseScope::Finish() {
    auto found = std::find_if(g_raises.rbegin(), g_raises.rend(),
                              [this](const RaiseFrame& f) { return f.slot == &saved_; });
    if (found != g_raises.rend()) g_raises.erase(std::next(found).base());
    if (saved_) {
        std::exception_ptr error = saved_;
        saved_ = nullptr;
        std::rethrow_exception(error);
    }
}

void Defer(QWidget* guard, std::function<void()> fn) {
    if (!guard) return;
    // Qt drops the queued call if guard is destroyed first.
    QMetaObject::invokeMethod(guard, std::move(fn), Qt::QueuedConnection);
}

void DeferGlobal(std::function<void()> fn) {
    if (!QCoreApplication::instance()) return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void ScheduleDestroy(Window* window) {
    // A window listed twice would be deleted twice.
    if (std::find(g_pendingDestroy.begin(), g_pendingDestroy.end(), window) ==
        g_pendingDestroy.end()) {
        g_pendingDestroy.push_back(window);
    }
    if (!Busy()) QueueFlush();
}

void FlushDestroyed() {
    if (Busy()) return;  // the end of the outermost handler or loop queues it again
    while (!g_pendingDestroy.empty()) {
        Window* window = g_pendingDestroy.front();
        // Unlisted before the delete, so the list holds no dangling pointer while the destructor
        // runs.
        g_pendingDestroy.erase(g_pendingDestroy.begin());
        delete window;
    }
}

void DestroyAllNow() {
    std::vector<Window*> pending;
    // Swapped out first, so a destructor that schedules another window cannot disturb this walk.
    pending.swap(g_pendingDestroy);
    for (Window* window : pending) delete window;
}

int& BeepCounter() { return g_beeps; }
int& EndCounter() { return g_ends; }

}  // namespace forms::detail
