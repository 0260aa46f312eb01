#include "ProgramaClientes.h"

#include "BuscarCli.h"
#include "CargarCliente.h"
#include "Cliente.h"
#include "EnlacesClientes.h"
#include "Forms.h"
#include "Inicial.h"
#include "Modulo1.h"

namespace testsupport {

void ProgramaClientes::SetUp() {
    ProgramaTest::SetUp();
    clients::EnlazarClientes();
    Arrancar();
}

void ProgramaClientes::TearDown() {
    clients::BuscarCli::CerrarPantallasAnimales = nullptr;
    ProgramaTest::TearDown();
}

clients::Cliente& ProgramaClientes::AbrirCliente(int codigo) {
    auto& m = frame::Modulo1();
    m.Selecciones.ClienteSeleccionado = codigo;
    EXPECT_TRUE(frame::CargarCliente(codigo));
    m.EstadoNavegacion.ClienteNuevo = 0;
    if (auto* inicial = forms::IfLoaded<frame::Inicial>()) inicial->Hide();
    auto& cliente = forms::Get<clients::Cliente>();
    cliente.Show();
    Procesar();
    return cliente;
}

}  // namespace testsupport
