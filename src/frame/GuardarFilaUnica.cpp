/*
 * Carries a settings screen through O.K. and Cancelar, calling back into the screen for the steps
 * that are its own. O.K. runs the check, takes the segment off the caption, saves through
 * GuardarRegistro, then unloads and brings back the screen before. The caption recorded in Aceptar
 * is what the undo step in Grabar puts back, so Grabar has to be reached through Aceptar.
 */
#include "frame/GuardarFilaUnica.h"

#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Avisos.h"
#include "frame/CambiosAjenos.h"
#include "frame/CausaError.h"
#include "frame/GuardarRegistro.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/TextosAvisos.h"

#include <utility>

namespace frame {

// Only a reference to the screen is kept, so the screen may pass itself while it is still being
// constructed, but it must outlive this object.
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
                               const std::function<bool()>& grabar) {
    // Recorded before the segment is removed, since a failed save restores this exact text.
    // Without a main window it is simply empty.
    auto* principal = forms::MainWindow();
    captionAntes_ = principal ? principal->Caption() : QString();
    try {
        if (!comprobar()) return;
    } catch (const dao::DaoError& e) {
        // The check could not read the table: nothing was saved, and the typing stays.
        LectorMensajes m;
        AvisoError(m(msg::NoGuardado) + m(mensajeQue_) + CausaError(e) + m(msg::NadaModificado));
        return;
    }
    {
        // The block ends the reader before grabar() starts, so the message catalogue is not held
        // open while the save runs.
        LectorMensajes m;
        QuitarTituloVentana(Segmento(m));
    }
    // On false the undo step has already put the caption back, so leaving here keeps both the
    // screen and its segment.
    if (!grabar()) return;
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

// An engine error is not caught here; during the check it reaches Aceptar, which warns and leaves
// the screen open. The recordset is local, so leer has to copy out what it needs, as Comprobar
// does with the column sizes.
void GuardarFilaUnica::LeerTabla(const std::function<void(const dao::Recordset&)>& leer) const {
    auto base = dao::Workspace::Default().OpenDatabase(NombreArchivoDatos(), true);
    auto tabla = base->OpenTable(tabla_);
    leer(*tabla);
}

bool GuardarFilaUnica::FalloLargo(forms::TextBox& caja, forms::Label& etiqueta, int maximo) const {
    return AvisoEnCaja(caja, TextoCampoLargo(etiqueta.Caption(), maximo));
}

bool GuardarFilaUnica::Grabar(bool cambiado, const std::function<void(dao::Recordset&)>& escribir,
                              const std::function<void()>& asignar) const {
    if (!cambiado) return true;
    QString noGrabado, finNoGrabado;
    {
        // Read before the save begins, so that the catalogue is not held open during it.
        LectorMensajes m;
        noGrabado = m(msg::NoGuardado) + m(mensajeQue_);
        finNoGrabado = m(msg::NadaModificado);
    }
    const Guardado g = GuardarRegistro({.tabla = tabla_,
                                        .fila = FilaGuardada::Unica,
                                        .noGrabado = noGrabado,
                                        .finNoGrabado = finNoGrabado,
                                        .deshacer =
                                            [this] {
                                                // Nothing was kept: the screen stays as typed, and
                                                // so does its segment.
                                                if (auto* principal = forms::MainWindow())
                                                    principal->SetCaption(captionAntes_);
                                            }},
                                       [&](dao::Recordset& fila) {
                                           escribir(fila);
                                           // The change was established before the save began, so
                                           // this is always true; false would make GuardarRegistro
                                           // cancel the edit and roll back without asking.
                                           return true;
                                       });
    // The values in memory follow the boxes only once the row is committed; any other ending
    // leaves them as they were.
    if (g.confirmado()) asignar();
    return g.terminado();
}

}  // namespace frame
