#include "animals/EnlacesAnimales.h"
#include "clients/EnlacesClientes.h"
#include "frame/Arrancar.h"
#include "printing/EnlacesImpresion.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clients::EnlazarClientes();
    animals::EnlazarAnimales();
    printing::EnlazarImpresion();
    return frame::Arrancar::Ejecutar();
}
