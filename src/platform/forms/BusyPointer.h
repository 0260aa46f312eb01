#pragma once
// The busy pointer over every window while the program's one thread waits (for a lock on a
// data file): shown from this call until the event loop next runs.

namespace forms {

void ShowBusyPointer();

}  // namespace forms
