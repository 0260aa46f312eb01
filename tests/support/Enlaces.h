#pragma once
// The libraries' registries of links, for the tests' tear-down.

namespace testsupport {

// Empties every registry of links (frame::Enlaces(), clients::Enlaces(), and those of the
// libraries that join them): a link a test filled must not reach the next test.
void ReiniciarEnlaces();

}  // namespace testsupport
