#include "frame/LectorMensajes.h"

#include "dao/Dao.h"
#include "frame/Modulo1.h"

#include <algorithm>
#include <iterator>

namespace frame {

namespace {

struct TextoCompilado {
    int numero;
    const char16_t* texto;
};

// Generated from data/Idioma.sql, table "Español", so that the built-in texts and the
// supplied catalogue never disagree by accident.
constexpr TextoCompilado kTextos[] = {
#include "TextosIncorporados.inc"
};

}  // namespace

QString TextoIncorporado(int n) {
    auto it = std::lower_bound(std::begin(kTextos), std::end(kTextos), n,
                               [](const TextoCompilado& t, int v) { return t.numero < v; });
    if (it == std::end(kTextos) || it->numero != n) return {};
    return QString::fromUtf16(it->texto);
}

LectorMensajes::LectorMensajes() = default;

LectorMensajes::~LectorMensajes() = default;

bool LectorMensajes::Abrir() {
    if (!intentado_) {
        intentado_ = true;
        try {
            base_ = dao::Workspace::Default().OpenDatabase(kArchivoIdioma, true);
            tabla_ = base_->OpenTable(Modulo1().EstadoPrograma.IdiomaActual);
            tabla_->SetIndex(QStringLiteral("PrimaryKey"));
        } catch (const dao::DaoError&) {
            // A catalogue that cannot be read leaves the built-in texts in place.
            tabla_.reset();
            base_.reset();
        }
    }
    return tabla_ != nullptr;
}

QString LectorMensajes::operator()(int n, const QString& incorporado) {
    delCatalogo_ = false;
    if (IdiomaCargado() && Abrir()) {
        try {
            tabla_->Seek(QStringLiteral("="), n);
            if (!tabla_->NoMatch()) {
                const QVariant v = tabla_->Fields(QStringLiteral("mensaje")).Value();
                if (!v.isNull()) {
                    delCatalogo_ = true;
                    return v.toString();
                }
            }
        } catch (const dao::DaoError&) {
            // Falls through to the built-in text.
        }
    }
    return incorporado.isEmpty() ? TextoIncorporado(n) : incorporado;
}

QString LeerMensaje(int n, const QString& incorporado) {
    LectorMensajes lector;
    return lector(n, incorporado);
}

}  // namespace frame
