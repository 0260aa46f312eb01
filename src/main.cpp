#include "Arranque.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return frame::Arrancar::Ejecutar(app);
}
