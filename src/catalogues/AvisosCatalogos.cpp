#include "catalogues/AvisosCatalogos.h"

#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/CausaError.h"
#include "frame/LectorMensajes.h"

namespace catalogues {

QString TextoNombreLargo(const QString& nombre, int cabe) {
    frame::LectorMensajes m;
    return m(msg::NombreLargo) + frame::Aislado(nombre) + m(1151) + QString::number(cabe) + m(1152);
}

bool Cabe(const dao::Field& campo, const QString& nombre) {
    if (campo.Fits(nombre)) return true;
    frame::AvisoError(TextoNombreLargo(nombre, campo.Size()));
    return false;
}

QString TextoNoEncontrado(int mensaje, const QString& nombre) {
    frame::LectorMensajes m;
    return m(mensaje) + frame::Aislado(nombre) + m(1165);
}

QString TextoNoGrabado(const dao::DaoError& error) {
    frame::LectorMensajes m;
    return m(msg::NoGrabado) + frame::CausaError(error) + m(msg::NadaModificado);
}

bool EscribirEnTransaccion(const std::function<void()>& escribir,
                           const std::function<QString(const dao::DaoError&)>& explicar) {
    auto& ws = dao::Workspace::Default();
    ws.BeginTrans();
    try {
        escribir();
    } catch (const dao::DaoError& error) {
        ws.Rollback();
        frame::AvisoError(explicar(error));
        return false;
    }
    return true;
}

}  // namespace catalogues
