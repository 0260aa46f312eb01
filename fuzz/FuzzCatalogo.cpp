// The language catalogue read from a damaged Idioma.mdb: the start-up check and the message
// reader never crash or hang on any file, give the compiled-in text for every message the
// file cannot give, and leave the file exactly as it was.

#include "CarpetaTrabajo.h"
#include "Exigir.h"
#include "forms/Testing.h"
#include "frame/Arranque.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

// The numbers a start-up and the first screens read, a number no catalogue uses and the
// ends of the range.
constexpr int kNumeros[] = {1, 2, 10, 32, 33, 44, 100, 1001, 1260, 0, -1, 2147483647};

void Preparar() {
    static const bool hecho = [] {
        const QString quelvar =
            QDir(fuzz::CarpetaTrabajo()).filePath(QStringLiteral("Quelvar.mdb"));
        fuzz::Exigir(QFile::copy(fuzz::ArchivoSuministrado(QStringLiteral("Quelvar.mdb")), quelvar),
                     QStringLiteral("no se pudo copiar Quelvar.mdb"));
        // A damaged catalogue may be warned about: every box is answered with its default.
        forms::testing::SetMsgBoxHook([](const forms::testing::ShownBox& caja) {
            return forms::testing::DefaultAnswer(caja.style);
        });
        return true;
    }();
    (void)hecho;
}

void Leer(const char* idioma) {
    frame::ReiniciarModulo1();
    frame::Modulo1().EstadoPrograma.IdiomaActual = QString::fromUtf8(idioma);
    frame::Modulo1().EstadoPrograma.IdiomaCargado = frame::kActivado;
    frame::LectorMensajes lector;
    for (int n : kNumeros) {
        const QString texto = lector(n);
        if (!lector.DelCatalogo()) {
            fuzz::Exigir(texto == frame::TextoIncorporado(n),
                         QStringLiteral("el mensaje %1 sin catálogo no es el incorporado").arg(n));
        }
        const QString propio = QStringLiteral("propio %1").arg(n);
        const QString conPropio = lector(n, propio);
        if (!lector.DelCatalogo()) {
            fuzz::Exigir(conPropio == propio,
                         QStringLiteral("el mensaje %1 sin catálogo no es el propio").arg(n));
        } else {
            fuzz::Exigir(conPropio == texto,
                         QStringLiteral("el mensaje %1 cambia entre dos lecturas").arg(n));
        }
    }
    (void)frame::LeerMensaje(44);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Preparar();
    const char* bytes = reinterpret_cast<const char*>(data);
    const qsizetype tamano = static_cast<qsizetype>(size);
    fuzz::Escribir(QStringLiteral("Idioma.mdb"), bytes, tamano);

    frame::ReiniciarModulo1();
    const frame::EstadoArranque estado = frame::AbrirBasesDatos();
    fuzz::Exigir(estado != frame::EstadoArranque::SinArchivoDatos,
                 QStringLiteral("un catálogo dañado dio por dañado Quelvar.mdb"));
    Leer("Español");
    Leer("English");

    QFile archivo(QDir(fuzz::CarpetaTrabajo()).filePath(QStringLiteral("Idioma.mdb")));
    fuzz::Exigir(archivo.open(QIODevice::ReadOnly) &&
                     archivo.readAll() == QByteArray::fromRawData(bytes, tamano),
                 QStringLiteral("Idioma.mdb cambió al leerlo"));
    return 0;
}
