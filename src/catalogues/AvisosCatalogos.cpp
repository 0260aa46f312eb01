/*
 * Wraps the catalogue screens' writes and words what went wrong with them. EscrituraProtegida runs
 * a write, and when it throws a dao::DaoError ends the transaction first and then shows one
 * warning, worded by the caller's function or by TextoNoGrabado, which builds on the cause picked
 * by CausaCatalogo. The other functions check a name against its field or table, or piece a text
 * together from numbered messages.
 */
#include "catalogues/AvisosCatalogos.h"

#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/CausaError.h"
#include "frame/LectorMensajes.h"
#include "frame/TextosAvisos.h"

namespace catalogues {

bool Cabe(const dao::Field& campo, const QString& nombre) {
    if (campo.Fits(nombre)) return true;
    // No label names a catalogue's field: its name does ("especie" as "Especie").
    QString dato = campo.Name();
    // An empty field name has no first character to change.
    if (!dato.isEmpty()) dato[0] = dato[0].toUpper();
    frame::AvisoError(frame::TextoCampoLargo(dato, campo.Size()));
    return false;
}

QString TextoNoEncontrado(int mensaje, const QString& nombre) {
    frame::LectorMensajes m;
    return m(mensaje) + frame::Aislado(nombre) + m(msg::FinNoEncontrada);
}

QString CausaCatalogo(const dao::DaoError& error) {
    switch (error.Number()) {
        case dao::err::DiskFull:
        case dao::err::ReadOnlyFolder:
        case dao::err::ReadOnly:
        case dao::err::Locked:
        case dao::err::PendingRecovery:
        case dao::err::DiskError:
            // Disk, folder and lock troubles are worded by the frame; a duplicate or related
            // records get the catalogues' own text.
            return frame::CausaError(error);
        case dao::err::Duplicate:
            return frame::LeerMensaje(msg::CausaDuplicado);
        case dao::err::RelatedRecords:
            return frame::LeerMensaje(msg::CausaRelacionados);
        default: {
            // The engine's own words mean nothing to the user; its number helps whoever
            // looks after the file.
            frame::LectorMensajes m;
            return m(msg::CausaMotor) + QString::number(error.Number()) + m(msg::CausaMotorFin);
        }
    }
}

QString TextoNoGrabado(const dao::DaoError& error) {
    const QString causa = CausaCatalogo(error);
    frame::LectorMensajes m;
    return m(msg::NoGrabado) + causa + m(msg::NadaModificado);
}

QString TextoEspecieDesaparecida(const QString& especie) {
    frame::LectorMensajes m;
    return m(msg::EspecieDesaparecida) + frame::Aislado(especie) + m(msg::FinDesaparecida);
}

bool EscrituraProtegida(const std::function<void()>& escribir,
                        const std::function<QString(const dao::DaoError&)>& explicar) {
    auto& ws = dao::Workspace::Default();
    // Read before escribir() runs: a transaction already open belongs to the caller and is left to
    // it, so only one begun inside escribir() is rolled back below.
    const bool yaAbierta = ws.InTransaction();
    try {
        escribir();
        // True means only that nothing was thrown; escribir() may have stopped without writing, so
        // callers keep their own result beside it.
        return true;
    } catch (const dao::DaoError& error) {
        if (!yaAbierta && ws.InTransaction()) ws.Rollback();
        frame::AvisoError(explicar ? explicar(error) : TextoNoGrabado(error));
        return false;
    }
}

bool HayEspecie(dao::Database& base, const QString& especie) {
    auto fila = base.OpenRecordset(
        QStringLiteral("SELECT especie FROM Especies WHERE especie = ? COLLATE BINARY"), {especie},
        dao::RecordsetType::ForwardOnly);
    const bool hay = !fila->Eof();
    fila->Close();
    return hay;
}

}  // namespace catalogues
