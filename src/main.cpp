/*
 * Creates the Qt application first, then makes the four modules' linking calls, and returns the
 * frame's result as the process exit code.
 */
#include "animals/EnlacesAnimales.h"
#include "catalogues/EnlacesCatalogos.h"
#include "clients/EnlacesClientes.h"
#include "frame/Arrancar.h"
#include "printing/EnlacesImpresion.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clients::EnlazarClientes();
    animals::EnlazarAnimales();
    printing::EnlazarImpresion();
    catalogues::EnlazarCatalogos();
    return frame::Arrancar::Ejecutar();
}
