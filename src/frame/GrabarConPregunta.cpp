/*
 * Saves one record inside a transaction and leaves the outcome to the user's answer. The caller's
 * writer fills the row and says whether it changed anything; only then is the row updated and the
 * question asked. The result tells a missing row, a declined save and a confirmed one apart.
 */
#include "frame/GrabarConPregunta.h"

#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/Modulo1.h"

namespace frame {

Grabacion GrabarConPregunta(const QString& tabla, bool nuevo, int codigo,
                            const std::function<bool(dao::Recordset& fila, int codigo)>& escribir,
                            const QString& pregunta, const QString& titulo) {
    auto& ws = dao::Workspace::Default();
    Grabacion g;
    g.codigo = codigo;
    try {
        auto base = ws.OpenDatabase(NombreArchivoDatos());
        auto fila = base->OpenTable(tabla);
        ws.BeginTrans();
        bool escrito = false;
        if (nuevo) {
            fila->AddNew();
            // Read before the writer runs, which receives it as an argument. It stays in the
            // result even when the row is then rolled back, so callers must look at confirmado
            // first.
            g.codigo = fila->Fields(QStringLiteral("Codigo")).Value().toInt();
            escrito = escribir(*fila, g.codigo);
        } else {
            fila->SetIndex(QStringLiteral("PrimaryKey"));
            fila->Seek(QStringLiteral("="), codigo);
            g.encontrado = !fila->NoMatch();
            if (g.encontrado) {
                fila->Edit();
                escrito = escribir(*fila, g.codigo);
            }
        }
        if (escrito) {
            fila->Update();
            if (Pregunta(pregunta, titulo)) {
                ws.CommitTrans();
                g.confirmado = true;
            } else {
                ws.Rollback();
            }
        } else {
            // A new row keeps encontrado true, so its pending AddNew is dropped here too; a row
            // not found has no edit to cancel.
            if (g.encontrado) fila->CancelUpdate();
            ws.Rollback();
        }
        fila->Close();
        base->Close();
    } catch (...) {
        // Whatever stops the writing (the engine, or the writer itself) leaves nothing open.
        ws.RollbackAll();
        throw;
    }
    return g;
}

}  // namespace frame
