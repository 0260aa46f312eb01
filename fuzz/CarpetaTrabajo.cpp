/*
 * Gives a fuzz target its temporary current folder and writes input files into it. Escribir calls
 * CarpetaTrabajo itself, so the set-up is done whichever is called first.
 */
#include "CarpetaTrabajo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

QString CarpetaTrabajo() {
    static const QString ruta = [] {
        // Must come before the QApplication, which chooses its platform when constructed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps referring to argc and argv, so they have to live as long as it does.
        static int argc = 1;
        static char nombre[] = "fuzz";
        static char* argv[] = {nombre, nullptr};
        static QApplication app(argc, argv);
        static QTemporaryDir carpeta;
        if (!carpeta.isValid() || !QDir::setCurrent(carpeta.path())) {
            std::fprintf(stderr, "No se pudo preparar la carpeta de trabajo\n");
            std::exit(1);
        }
        return carpeta.path();
    }();
    return ruta;
}

QString ArchivoSuministrado(const QString& nombre) {
    return QStringLiteral(QUELVAR_SUPPLIED_DATA_DIR "/") + nombre;
}

void Escribir(const QString& nombre, const char* bytes, qsizetype tamano) {
    const QDir carpeta(CarpetaTrabajo());
    // SQLite could otherwise apply a journal left by the previous input to the new file.
    for (const char* cola : {"-journal", "-wal", "-shm"}) {
        QFile::remove(carpeta.filePath(nombre + QLatin1String(cola)));
    }
    QFile archivo(carpeta.filePath(nombre));
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        archivo.write(bytes, tamano) != tamano) {
        std::fprintf(stderr, "No se pudo escribir %s\n", qUtf8Printable(nombre));
        std::exit(1);
    }
}

}  // namespace fuzz
