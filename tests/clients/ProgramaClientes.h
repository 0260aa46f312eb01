#pragma once
// The running program with the client screens linked in, and the client screen opened as
// the picker opens it.

#include "support/Programa.h"

namespace clients {
class Cliente;
}

namespace testsupport {

class ProgramaClientes : public ProgramaTest {
  protected:
    void SetUp() override;

    // What a case changes in the data files before the program starts.
    virtual void Preparar() {}
    // Opens the client screen for that client as the picker does.
    clients::Cliente& AbrirCliente(int codigo);
};

}  // namespace testsupport
