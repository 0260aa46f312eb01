#pragma once
// The running program with the client screens linked in: the rows a test needs are sown
// before the start, so that the picker lists them, and a client is opened as a user opens
// it, from the picker.

#include "support/Programa.h"
#include "support/Sembrar.h"

namespace clients {
class Cliente;
class Notascli;
}  // namespace clients

namespace testsupport {

class ProgramaClientes : public ProgramaTest {
  protected:
    // Links the client screens, runs Sembrar() and starts the program.
    void SetUp() override;

    // Puts in the data files what the test needs before the program starts.
    virtual void Sembrar() {}

    // A double click on the client's row in the picker; the client screen it opened.
    clients::Cliente& AbrirCliente(int codigo);
    // The client's notes, opened with "N O T A S" on its client screen.
    clients::Notascli& AbrirNotas(int codigo = 1);
    // "Nuevo Cliente" in the picker; the client screen it opened.
    clients::Cliente& AbrirNuevo();
    // The client screen, loaded or not.
    clients::Cliente& PantallaCliente();
    // The picker's row of a client code, or -1.
    int FilaSelector(int codigo);
};

}  // namespace testsupport
