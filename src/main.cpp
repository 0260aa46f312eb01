#include "animals/EnlacesAnimales.h"
#include "catalogues/EnlacesCatalogos.h"
#include "clients/EnlacesClientes.h"
#include "forms/Application.h"
#include "frame/Arrancar.h"
#include "frame/PrecargaClientes.h"
#include "printing/EnlacesImpresion.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Before the toolkit starts: the picker's rows are read beside its start-up.
    frame::IniciarPrecargaClientes();
    forms::PrepareFonts();
    QApplication app(argc, argv);
    clients::EnlazarClientes();
    animals::EnlazarAnimales();
    printing::EnlazarImpresion();
    catalogues::EnlazarCatalogos();
    return frame::Arrancar::Ejecutar();
}
