#include "frame/GuardarRegistro.h"

#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/CambiosAjenos.h"
#include "frame/CausaError.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"

namespace frame {

namespace {

using Fin = Guardado::Fin;

// Runs the save itself; what it throws, the caller turns into a warning.
Guardado Grabar(const Registro& r, const std::function<bool(dao::Recordset& fila)>& escribir,
                const QString& pregunta, const QString& titulo) {
    auto& ws = dao::Workspace::Default();
    Guardado g;
    g.codigo = r.codigo;
    auto base = ws.OpenDatabase(NombreArchivoDatos());
    // Begun before the row is read, so that what is compared is what the save writes over.
    ws.BeginTrans();
    auto tabla = base->OpenTable(r.tabla);
    bool cambiado = false;
    switch (r.fila) {
        case FilaGuardada::Nueva:
            tabla->AddNew();
            cambiado = escribir(*tabla);
            g.codigo = tabla->Fields(QStringLiteral("Codigo")).Value().toInt();
            break;
        case FilaGuardada::DeCodigo:
            tabla->SetIndex(QStringLiteral("PrimaryKey"));
            tabla->Seek(QStringLiteral("="), r.codigo);
            if (tabla->NoMatch()) g.fin = Fin::NoEncontrado;
            break;
        case FilaGuardada::Unica:
            tabla->MoveFirst();
            if (tabla->Eof()) g.fin = Fin::NoEncontrado;
            break;
    }
    if (r.fila != FilaGuardada::Nueva && g.fin != Fin::NoEncontrado) {
        tabla->Edit();
        cambiado = escribir(*tabla);
    }
    if (cambiado) {
        tabla->Update();
        if (Pregunta(pregunta, titulo)) {
            ws.CommitTrans();
            g.fin = Fin::Confirmado;
        } else {
            ws.Rollback();
            g.fin = Fin::NoConfirmado;
        }
    } else {
        if (g.fin != Fin::NoEncontrado) tabla->CancelUpdate();
        ws.Rollback();
    }
    tabla->Close();
    base->Close();
    return g;
}

}  // namespace

Guardado GuardarRegistro(const Registro& r,
                         const std::function<bool(dao::Recordset& fila)>& escribir) {
    // Read before the transaction begins: the catalogue is another file.
    QString titulo, pregunta;
    {
        LectorMensajes m;
        titulo = m(msg::TituloConfirmacion);
        pregunta = m(33, QStringLiteral(" ¿Desea actualizar los Datos?"));
    }

    auto& ws = dao::Workspace::Default();
    // The transaction ends before the warning's text is read from the catalogue.
    auto fallo = [&](Fin fin, const std::function<QString()>& aviso) {
        ws.RollbackAll();
        if (r.deshacer) r.deshacer();
        AvisoError(aviso());
        Guardado g;
        g.fin = fin;
        g.codigo = r.codigo;
        return g;
    };
    try {
        return Grabar(r, escribir, pregunta, titulo);
    } catch (const CambioAjeno& e) {
        // Nothing is written; the typing stays, and saving again writes it.
        return fallo(Fin::Ajeno, [&] { return AvisoCambioAjeno(e.Campos()); });
    } catch (const TextoFusionado&) {
        // The box holds both copies' lines; saving again stores them.
        return fallo(Fin::Ajeno, [] { return AvisoTextoFusionado(); });
    } catch (const dao::DaoError& e) {
        // Nothing half-written, and the typing stays on the screen.
        return fallo(Fin::Rechazado, [&] { return r.noGrabado + CausaError(e) + r.finNoGrabado; });
    } catch (...) {
        ws.RollbackAll();
        throw;
    }
}

}  // namespace frame
