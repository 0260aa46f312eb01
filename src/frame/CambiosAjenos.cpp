/*
 * Settles a free text at the save, when the row may have changed since the screen loaded it, and
 * words the related warnings. ConciliarTexto has DecidirTexto compare the three texts, then
 * returns the one to save or throws with the merge left in the box. The next save learns of this
 * through the caller's `cargado`.
 */
#include "frame/CambiosAjenos.h"

#include "frame/FusionLineas.h"
#include "frame/LectorMensajes.h"
#include "frame/TextosAvisos.h"

namespace frame {

CambioAjeno::CambioAjeno(QStringList campos)
    : std::runtime_error("changed by another copy"), campos_(std::move(campos)) {}

QString AvisoCambioAjeno(const QStringList& campos) {
    LectorMensajes m;
    return m(msg::CambioAjeno) + campos.join(QStringLiteral(", ")) + m(msg::CambioAjenoFin);
}

namespace {

QString SinRetornos(QString texto) {
    // Pairs go first: otherwise "a\r\nb" would become "a\n\nb" and differ from "a\nb".
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

}  // namespace

DecisionTexto DecidirTexto(const QString& cargado, const QString& guardado, const QString& caja) {
    const QString l = SinRetornos(cargado);
    const QString s = SinRetornos(guardado);
    const QString b = SinRetornos(caja);
    DecisionTexto d{DecidirCampo(l, s, b), QString()};
    // The merge takes the texts with their own line ends; the normalized copies only serve the
    // comparison.
    if (d.decision == DecisionCampo::Conflicto) d.fusion = FusionarLineas(cargado, guardado, caja);
    return d;
}

TextoFusionado::TextoFusionado() : std::runtime_error("merged with another copy's text") {}

QString ConciliarTexto(forms::TextBox& caja, QString& cargado, const QString& guardado) {
    const DecisionTexto d = DecidirTexto(cargado, guardado, caja.Text());
    if (d.decision == DecisionCampo::ComoSiempre) return caja.Text();
    // Must precede the throw: the next save then finds S == L and returns the box as it stands.
    cargado = guardado;
    if (d.decision == DecisionCampo::Conflicto && SinRetornos(d.fusion) != SinRetornos(guardado)) {
        caja.SetText(d.fusion);
        throw TextoFusionado();
    }
    caja.SetText(guardado);
    return caja.Text();
}

QString AvisoTextoFusionado() { return LeerMensaje(msg::TextoFusionado); }

QString NombreColumna(const char* columna) {
    QString nombre = QString::fromUtf8(columna);
    nombre.replace(QLatin1Char('_'), QLatin1Char(' '));
    nombre.replace(QLatin1Char('-'), QLatin1Char(' '));
    return nombre;
}

}  // namespace frame
