/*
 * Saves a record's row in its own transaction, with the question's texts read from the message
 * catalogue up front. The writer decides whether there is anything to keep: false skips the
 * question and rolls back, true updates the row and lets the answer commit or undo it.
 */
#include "frame/GuardarRegistro.h"

#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"

namespace frame {

Guardado GuardarRegistro(const QString& nombreTabla, bool nuevo, int codigo,
                         const std::function<bool(dao::Recordset& fila)>& escribir) {
    // Read before the transaction begins: the catalogue is another file.
    QString titulo, pregunta;
    {
        LectorMensajes m;
        titulo = m(kTituloConfirmacion);
        pregunta = m(33);
    }

    auto& ws = dao::Workspace::Default();
    Guardado g;
    g.codigo = codigo;
    try {
        auto base = ws.OpenDatabase(NombreArchivoDatos());
        auto tabla = base->OpenTable(nombreTabla);
        ws.BeginTrans();
        bool cambiado = false;
        if (nuevo) {
            tabla->AddNew();
            cambiado = escribir(*tabla);
            // Read after the writer, so it includes a code the writer may have set, and before
            // Update, while the new row is still the one being edited.
            g.codigo = tabla->Fields(QStringLiteral("Codigo")).Value().toInt();
        } else {
            tabla->SetIndex(QStringLiteral("PrimaryKey"));
            tabla->Seek(QStringLiteral("="), codigo);
            // When false, the writer is not called and cambiado stays false, so control falls to
            // the rollback below.
            g.encontrado = !tabla->NoMatch();
            if (g.encontrado) {
                tabla->Edit();
                cambiado = escribir(*tabla);
            }
        }
        if (cambiado) {
            tabla->Update();
            if (Pregunta(pregunta, titulo)) {
                ws.CommitTrans();
                g.confirmado = true;
            } else {
                ws.Rollback();
            }
        } else {
            // Covers a new row as well, because encontrado starts true; only a failed seek leaves
            // no pending edit.
            if (g.encontrado) tabla->CancelUpdate();
            ws.Rollback();
        }
        tabla->Close();
        base->Close();
    } catch (...) {
        // Runs before the rethrow, so the caller can report the error with no transaction left
        // open.
        ws.RollbackAll();
        throw;
    }
    return g;
}

}  // namespace frame
