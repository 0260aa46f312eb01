/*
 * Seeds clients for the tests through the data layer in one transaction and returns their codes in
 * input order; the numbered variant only builds names and passes them on.
 */
#include "ProgramaMarco.h"

#include "dao/Dao.h"

namespace frametest {

std::vector<int> ProgramaMarco::AgregarClientes(const std::vector<ClientePrueba>& clientes) {
    std::vector<int> codigos;
    auto& ws = dao::Workspace::Default();
    auto base = ws.OpenDatabase(testsupport::kQuelvar);
    auto tabla = base->OpenTable(QStringLiteral("CLIENTES"));
    ws.BeginTrans();
    for (const ClientePrueba& c : clientes) {
        tabla->AddNew();
        // The code is already available after AddNew, before Update stores the row.
        codigos.push_back(tabla->Fields(QStringLiteral("Codigo")).Value().toInt());
        tabla->Fields(QStringLiteral("Apellidos")).SetValue(c.apellidos);
        tabla->Fields(QStringLiteral("Nombre")).SetValue(c.nombre);
        tabla->Update();
    }
    ws.CommitTrans();
    tabla->Close();
    base->Close();
    return codigos;
}

std::vector<int> ProgramaMarco::AgregarClientesNumerados(int n) {
    std::vector<ClientePrueba> clientes;
    // Padding to three digits keeps text order equal to number order: 7 gives CLIENTE 007.
    for (int i = 0; i < n; ++i)
        clientes.push_back(
            {QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("ANA")});
    return AgregarClientes(clientes);
}

}  // namespace frametest
