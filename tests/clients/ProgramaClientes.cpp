/*
 * Starts the program with the client screens linked in, and opens one client by setting the
 * selection in Modulo1 and loading the record before the form is shown.
 */
#include "ProgramaClientes.h"

#include "clients/BuscarCli.h"
#include "clients/Cliente.h"
#include "clients/EnlacesClientes.h"
#include "forms/Forms.h"
#include "frame/CargarCliente.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"

namespace testsupport {

void ProgramaClientes::SetUp() {
    ProgramaTest::SetUp();
    clients::EnlazarClientes();
    Preparar();
    Arrancar();
}

clients::Cliente& ProgramaClientes::AbrirCliente(int codigo) {
    auto& m = frame::Modulo1();
    m.Selecciones.ClienteSeleccionado = codigo;
    // EXPECT rather than ASSERT, which needs a function returning void.
    EXPECT_TRUE(frame::CargarCliente(codigo));
    m.EstadoNavegacion.ClienteNuevo = 0;
    if (auto* inicial = forms::IfLoaded<frame::Inicial>()) inicial->Hide();
    auto& cliente = forms::Get<clients::Cliente>();
    cliente.Show();
    Procesar();
    return cliente;
}

}  // namespace testsupport
