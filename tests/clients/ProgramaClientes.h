#pragma once
// The running program with the client screens linked in, and the client screen opened as
// the picker opens it.

#include "support/Programa.h"

namespace clients {
class Cliente;
class Notascli;
}  // namespace clients

namespace testsupport {

class ProgramaClientes : public ProgramaTest {
  protected:
    void SetUp() override;

    // Opens the client screen for that client as the picker does.
    clients::Cliente& AbrirCliente(int codigo);
    // Opens that client's notes from its client screen, as a user does.
    clients::Notascli& AbrirNotas(int codigo = 1);
};

}  // namespace testsupport
