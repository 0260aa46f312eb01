/*
 * Starts the program with the client screens linked in, then opens those screens through clicks in
 * the picker. A client is found by its code in the picker's list, so the picker has to be loaded
 * whenever one is opened.
 */
#include "support/ProgramaClientes.h"

#include "clients/Cliente.h"
#include "clients/EnlacesClientes.h"
#include "clients/Notascli.h"
#include "forms/Forms.h"
#include "frame/Inicial.h"

#include <stdexcept>
#include <string>

namespace testsupport {

void ProgramaClientes::SetUp() {
    ProgramaTest::SetUp();
    clients::EnlazarClientes();
    Sembrar();
    Arrancar();
}

clients::Cliente& ProgramaClientes::PantallaCliente() {
    auto* cliente = forms::IfLoaded<clients::Cliente>();
    if (!cliente) throw std::runtime_error("the client screen is not loaded");
    return *cliente;
}

int ProgramaClientes::FilaSelector(int codigo) {
    // Compares the code kept with each row, not its position: a code held by the third row gives
    // 2.
    forms::ListBox& lista = Picker().List1;
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.ItemData(i) == codigo) return i;
    return -1;
}

clients::Cliente& ProgramaClientes::AbrirCliente(int codigo) {
    const int fila = FilaSelector(codigo);
    if (fila < 0)
        throw std::runtime_error("client " + std::to_string(codigo) +
                                 " is not in the picker: sow it in Sembrar()");
    DobleClicFila(Picker().List1, fila);
    return PantallaCliente();
}

clients::Notascli& ProgramaClientes::AbrirNotas(int codigo) {
    // AbrirCliente has already thrown if the client screen failed to open, so the click has a
    // screen to land on.
    Pulsar(AbrirCliente(codigo).Command2);
    auto* notas = forms::IfLoaded<clients::Notascli>();
    if (!notas) throw std::runtime_error("the notes screen did not open");
    return *notas;
}

clients::Cliente& ProgramaClientes::AbrirNuevo() {
    Pulsar(Picker().Command1);
    return PantallaCliente();
}

}  // namespace testsupport
