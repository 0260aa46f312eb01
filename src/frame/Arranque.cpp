#include "frame/Arranque.h"

#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/ComprobarEstructura.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/TextosAvisos.h"

#include <QDir>
#include <QFileInfo>

namespace frame {

namespace {

const QString kIdiomaInicial = QStringLiteral("Español");
const QString kLocaleCatalogo = QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0");

void AvisarIdiomaAusente() {
    MostrarMensaje(QStringLiteral("El idioma solocitado no está presente"), kEstiloAviso,
                   QStringLiteral("Quelvar - Notificación de Error"));
    Modulo1().EstadoPrograma.IdiomaCargado = 0;
}

// The folder of the data file when the engine, finding a save that another copy left half
// done, has undone it in the file but cannot delete its journal from the folder, which is
// read-only: the file is no longer as it was, and every opening fails until the folder can
// be written. Empty in any other case.
QString CarpetaSinDiarioBorrable(const dao::DaoError& e, const QString& archivo) {
    if (e.Number() != dao::err::DiskError) return {};
    const QFileInfo datos(dao::Workspace::FindFile(archivo));
    const QFileInfo carpeta(datos.absolutePath());
    if (!QFileInfo::exists(datos.absoluteFilePath() + QStringLiteral("-journal")) ||
        carpeta.isWritable())
        return {};
    return QDir::toNativeSeparators(carpeta.absoluteFilePath());
}

}  // namespace

void AvisarArchivoDatos(const dao::DaoError& e) {
    LectorMensajes m;
    const QString archivo = QStringLiteral("Quelvar.mdb");
    const QString carpeta = CarpetaSinDiarioBorrable(e, archivo);
    QString texto;
    if (e.Number() == dao::err::FileNotFound) {
        texto = m(msg::ArchivoNoEncontrado) + archivo + m(msg::ArchivoNoEncontradoFin) +
                Aislado(QDir::toNativeSeparators(QDir::currentPath())) +
                m(msg::ArchivoNoEncontradoCarpeta);
    } else if (!carpeta.isEmpty()) {
        texto = m(msg::GuardadoDeshecho) + Aislado(carpeta) + m(msg::GuardadoDeshechoFin);
    } else {
        texto = m(msg::ArchivoNoAbre) + archivo + QStringLiteral(": ") + e.Description() +
                m(msg::ArchivoIntacto);
    }
    MostrarMensaje(texto, kEstiloAviso, QStringLiteral("Quelvar - Notificación de Error"));
}

std::optional<dao::DaoError> DanoEncontrado() {
    if (dao::WaitFileCheck(dao::Workspace::Default().CheckWait()) != dao::CheckVerdict::Damaged)
        return std::nullopt;
    return dao::FileCheckError();
}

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

EstadoArranque AbrirBasesDatos(std::function<void(const dao::DaoError&)> alDanado) {
    auto& programa = Modulo1().EstadoPrograma;
    std::unique_ptr<dao::Database> base;
    // A failure on the way may come from damage the check of the pages is finding: that
    // damage is what the user is told.
    const auto avisar = [](const dao::DaoError& e, bool inutilizable) {
        if (const auto dano = DanoEncontrado())
            AvisarArchivoDatos(*dano);
        else if (inutilizable)
            AvisarArchivoInutilizable(e);
        else
            AvisarArchivoDatos(e);
    };
    try {
        base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"));
        // A lightly damaged file opens and reads; the screens would write into it. The
        // check reads the whole file, so it runs beside the picker's loading, and every
        // write waits for its verdict.
        IniciarComprobacionPaginas(*base, std::move(alDanado));
    } catch (const dao::DaoError& e) {
        if (base) base->Close();
        avisar(e, false);
        return EstadoArranque::SinArchivoDatos;
    }
    try {
        ComprobarEstructura(*base);
    } catch (const dao::DaoError& e) {
        base->Close();
        avisar(e, true);
        return EstadoArranque::SinArchivoDatos;
    }

    QVariant idioma;
    try {
        if (!base->HasTable(QStringLiteral("REGISTRO"))) {
            try {
                CrearTablaRegistro(*base);
            } catch (const dao::DaoError&) {
                base->Close();
                if (const auto dano = DanoEncontrado()) {
                    AvisarArchivoDatos(*dano);
                    return EstadoArranque::SinArchivoDatos;
                }
                // Another program holds the file: the language cannot be known, but the
                // records can be read, so the program goes on with its built-in texts.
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
        avisar(e, false);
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
