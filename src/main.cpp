#include "Arrancar.h"
#include "EnlacesClientes.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    clients::EnlazarClientes();
    return frame::Arrancar::Ejecutar(app);
}
