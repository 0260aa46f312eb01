/*
 * Runs the O.K. and Cancelar sequences shared by screens that edit a single settings row. Aceptar
 * checks, takes the segment off the main caption, saves and goes back to the previous screen; an
 * engine error or another copy's change restores the caption and stops before the unload. Grabar
 * owns the transaction and ends it before any error reaches Aceptar, so the handlers there only
 * have to restore the caption and warn.
 */
#include "frame/GuardarFilaUnica.h"

#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Avisos.h"
#include "frame/CambiosAjenos.h"
#include "frame/CausaError.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/TextosAvisos.h"

#include <utility>

namespace frame {

namespace {

// "Nombre de la compañía:" names its field as "Nombre de la compañía".
// Ends the transaction this save began; what the engine refused is not kept.
void DeshacerTransaccion(dao::Workspace& ws) {
    try {
        // Undoes just this save's level first; if the engine refuses even that, everything open in
        // the workspace is rolled back.
        ws.Rollback();
    } catch (const dao::DaoError&) {
        ws.RollbackAll();
    }
}

}  // namespace

GuardarFilaUnica::GuardarFilaUnica(forms::Form& pantalla, QString tabla, int mensajeSegmento,
                                   QString segmento, int mensajeQue)
    : pantalla_(pantalla),
      tabla_(std::move(tabla)),
      mensajeSegmento_(mensajeSegmento),
      segmento_(std::move(segmento)),
      mensajeQue_(mensajeQue) {}

QString GuardarFilaUnica::Segmento(LectorMensajes& m) const {
    return m(mensajeSegmento_, segmento_);
}

void GuardarFilaUnica::Aceptar(const std::function<bool()>& comprobar,
                               const std::function<void()>& grabar) {
    auto* principal = forms::MainWindow();
    // Taken before the segment is removed, since both error paths put this exact text back.
    const QString captionAntes = principal ? principal->Caption() : QString();
    try {
        // Inside the try because the check also opens the table to read column sizes, and an
        // engine error there gets the same warning.
        if (!comprobar()) return;
        {
            // The braces end the message reader before grabar() starts its transaction.
            LectorMensajes m;
            QuitarTituloVentana(Segmento(m));
        }
        grabar();
    } catch (const CambioAjeno& e) {
        // Nothing was written; the typing stays, and saving again writes it.
        if (principal) principal->SetCaption(captionAntes);
        AvisoError(AvisoCambioAjeno(e.Campos()));
        return;
    } catch (const dao::DaoError& e) {
        // Nothing was kept: the screen stays as typed, and so does its segment.
        if (principal) principal->SetCaption(captionAntes);
        LectorMensajes m;
        AvisoError(m(msg::NoGuardado) + m(mensajeQue_) + CausaError(e) + m(msg::NadaModificado));
        return;
    }
    // Reached after Yes, after No and when nothing had changed: answering No also closes the
    // screen and drops the typing.
    pantalla_.Unload();
    VolverAFormularioAnterior();
}

void GuardarFilaUnica::Cancelar() {
    pantalla_.Unload();
    {
        LectorMensajes m;
        QuitarTituloVentana(Segmento(m));
    }
    VolverAFormularioAnterior();
}

void GuardarFilaUnica::LeerTabla(const std::function<void(const dao::Recordset&)>& leer) const {
    auto base = dao::Workspace::Default().OpenDatabase(NombreArchivoDatos(), true);
    auto tabla = base->OpenTable(tabla_);
    leer(*tabla);
}

bool GuardarFilaUnica::FalloLargo(forms::TextBox& caja, forms::Label& etiqueta, int maximo) const {
    return AvisoEnCaja(caja, TextoCampoLargo(etiqueta.Caption(), maximo));
}

void GuardarFilaUnica::Grabar(bool cambiado, const std::function<void(dao::Recordset&)>& escribir,
                              const std::function<void()>& asignar) const {
    auto& ws = dao::Workspace::Default();
    auto base = ws.OpenDatabase(NombreArchivoDatos());
    auto tabla = base->OpenTable(tabla_);

    if (cambiado) {
        // Read before the transaction begins, so that the catalogue takes no part in it.
        QString pregunta, tituloPregunta;
        {
            LectorMensajes m;
            pregunta = m(33, QStringLiteral(" ¿Desea actualizar los Datos?"));
            tituloPregunta = m(kTituloConfirmacion);
        }
        ws.BeginTrans();
        // True while the transaction still needs undoing, so the handler below never rolls back
        // one that has already ended.
        bool abierta = true;
        try {
            // No seek is needed: the table has one row, and it is edited where the opening leaves
            // the cursor.
            tabla->Edit();
            escribir(*tabla);
            tabla->Update();
            if (Pregunta(pregunta, tituloPregunta)) {
                ws.CommitTrans();
                // Lowered only once the commit has succeeded, so a failed commit is still rolled
                // back, while an error from asignar() no longer touches the saved row.
                abierta = false;
                asignar();
            } else {
                // Lowered before the rollback, so a rollback that throws is not tried a second
                // time by the handler.
                abierta = false;
                ws.Rollback();
            }
        } catch (...) {
            if (abierta) DeshacerTransaccion(ws);
            throw;
        }
    }

    tabla->Close();
    base->Close();
}

}  // namespace frame
