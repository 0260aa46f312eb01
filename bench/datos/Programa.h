#pragma once
// The program started inside a benchmark as main.cpp starts it, and its events run.

namespace frame {
class Inicial;
}

namespace bench {

// Runs the waiting events and the forms layer's deferred work.
void ProcesarEventos();

// Starts the program once the caller has filled its own libraries' links: the frame's
// links, the rollback of a failed event, the main window, then waits for the picker. A
// message box nobody expects is printed and answered by its default. Ends the benchmark
// with a message when the picker does not load.
frame::Inicial& ArrancarPrograma();

}  // namespace bench
