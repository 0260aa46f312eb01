// Makes a folder the working folder of a realistic clinic: a Quelvar.mdb of the given number
// of clients with their animals, vaccinations and histories (Spanish names, some Null
// fields), from the benchmarks' generator, and the supplied Idioma.mdb.
//
//     build/tools/clinica/generar_clinica CARPETA [CLIENTES] [SEMILLA]

#include "bench/datos/DatosClinica.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool bien = args.size() >= 2 && args.size() <= 4;
    const int clientes = args.size() >= 3 ? args[2].toInt(&bien) : 30000;
    unsigned semilla = bench::kSemilla;
    if (bien && args.size() == 4) semilla = args[3].toUInt(&bien);
    if (!bien || clientes < 0) {
        std::fprintf(stderr, "Uso: %s CARPETA [CLIENTES] [SEMILLA]\n", argv[0]);
        return 2;
    }
    if (!QDir().mkpath(args[1])) {
        std::fprintf(stderr, "No se puede crear la carpeta %s\n", qUtf8Printable(args[1]));
        return 1;
    }
    const bench::Clinica c = bench::PrepararCarpeta(args[1], clientes, semilla);
    std::printf("%s: %d clientes, %d animales, %d vacunaciones\n", qUtf8Printable(c.ruta),
                c.clientes, c.animales, c.vacunaciones);
    return 0;
}
