#pragma once
// The running program as the frame's screens see it, with clients added to the main data
// file for the picker to list.

#include "support/Programa.h"

#include <QString>

#include <vector>

namespace frametest {

struct ClientePrueba {
    QString apellidos;
    QString nombre;
};

class ProgramaMarco : public testsupport::ProgramaTest {
  protected:
    // Adds clients to the main data file in one transaction; returns their codes in order.
    std::vector<int> AgregarClientes(const std::vector<ClientePrueba>& clientes);
    // n clients "CLIENTE 000", "CLIENTE 001"... whose order is their number's.
    std::vector<int> AgregarClientesNumerados(int n);
};

}  // namespace frametest
