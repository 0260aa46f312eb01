#include "frame/Arranque.h"

#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/ComprobarEstructura.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/TextosAvisos.h"

#include <QDir>

namespace frame {

namespace {

const QString kIdiomaInicial = QStringLiteral("Español");
const QString kLocaleCatalogo = QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0");

void AvisarIdiomaAusente() {
    MostrarMensaje(QStringLiteral("El idioma solocitado no está presente"), kEstiloAviso,
                   QStringLiteral("Quelvar - Notificación de Error"));
    Modulo1().EstadoPrograma.IdiomaCargado = 0;
}

void AvisarArchivoDatos(const dao::DaoError& e) {
    LectorMensajes m;
    const QString archivo = QStringLiteral("Quelvar.mdb");
    // The folder the file was looked for in: the one the program was started in.
    const QString carpeta = Aislado(QDir::toNativeSeparators(QDir::currentPath()));
    const QString texto = e.Number() == dao::err::FileNotFound
                              ? m(msg::ArchivoNoEncontrado) + archivo +
                                    m(msg::ArchivoNoEncontradoFin) + carpeta +
                                    m(msg::ArchivoNoEncontradoCarpeta)
                              : m(msg::ArchivoNoAbre) + archivo + QStringLiteral(": ") +
                                    e.Description() + m(msg::ArchivoIntacto);
    MostrarMensaje(texto, kEstiloAviso, QStringLiteral("Quelvar - Notificación de Error"));
}

}  // namespace

void AvisarArchivoInutilizable(const dao::DaoError& e) {
    LectorMensajes m;
    Aviso(m(msg::ArchivoNoUsable) + QStringLiteral("Quelvar.mdb: ") + e.Description() +
              m(msg::ArchivoIntacto),
          QStringLiteral("Quelvar - Notificación de Error"));
}

QString TituloAplicacion() { return QStringLiteral("Quelvar"); }

void CrearTablaRegistro(dao::Database& base) {
    base.CreateTable(QStringLiteral("REGISTRO"),
                     {dao::FieldDef{QStringLiteral("Idioma"), dao::FieldType::Text, 255}});
    auto tabla = base.OpenTable(QStringLiteral("REGISTRO"));
    tabla->AddNew();
    tabla->Fields(QStringLiteral("Idioma")).SetValue(kIdiomaInicial);
    tabla->Update();
    tabla->Close();
}

EstadoArranque AbrirBasesDatos() {
    auto& programa = Modulo1().EstadoPrograma;
    std::unique_ptr<dao::Database> base;
    try {
        base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"));
        // A lightly damaged file opens and reads; the screens would write into it.
        ComprobarPaginas(*base);
    } catch (const dao::DaoError& e) {
        if (base) base->Close();
        AvisarArchivoDatos(e);
        return EstadoArranque::SinArchivoDatos;
    }
    try {
        ComprobarEstructura(*base);
    } catch (const dao::DaoError& e) {
        base->Close();
        AvisarArchivoInutilizable(e);
        return EstadoArranque::SinArchivoDatos;
    }

    QVariant idioma;
    try {
        if (!base->HasTable(QStringLiteral("REGISTRO"))) {
            try {
                CrearTablaRegistro(*base);
            } catch (const dao::DaoError&) {
                // Another program holds the file: the language cannot be known, but the
                // records can be read, so the program goes on with its built-in texts.
                base->Close();
                AvisarIdiomaAusente();
                return EstadoArranque::SinIdioma;
            }
        }
        auto registro = base->OpenTable(QStringLiteral("REGISTRO"));
        if (!registro->Eof()) idioma = registro->Fields(QStringLiteral("Idioma")).Value();
        registro->Close();
    } catch (const dao::DaoError& e) {
        // A locked or damaged file cannot give the language; the program cannot run on it.
        base->Close();
        AvisarArchivoDatos(e);
        return EstadoArranque::SinArchivoDatos;
    }
    base->Close();

    // No row, or a Null or empty language, is a language that is not there.
    programa.IdiomaActual = idioma.isNull() ? QString() : idioma.toString();
    if (programa.IdiomaActual.isEmpty()) {
        AvisarIdiomaAusente();
        return EstadoArranque::SinIdioma;
    }

    bool presente = false;
    try {
        if (dao::Workspace::FindFile(kArchivoIdioma).isEmpty()) {
            dao::Workspace::Default().CreateDatabase(kArchivoIdioma, kLocaleCatalogo)->Close();
        } else {
            auto catalogo = dao::Workspace::Default().OpenDatabase(kArchivoIdioma, true);
            presente = catalogo->HasTable(programa.IdiomaActual);
            catalogo->Close();
        }
    } catch (const dao::DaoError&) {
        // A catalogue that cannot be read is a language that is not there; the file stays.
        presente = false;
    }
    if (!presente) {
        AvisarIdiomaAusente();
        return EstadoArranque::SinIdioma;
    }
    return EstadoArranque::Correcto;
}

}  // namespace frame
