/*
 * Fills a list from the species table in one batch and finds a row by its exact text, for screens
 * that must locate a name before changing it.
 */
#include "catalogues/Listas.h"

#include "dao/Dao.h"
#include "forms/ListControl.h"

#include <utility>
#include <vector>

namespace catalogues {

void LlenarEspecies(dao::Database& base, forms::ListControl& lista) {
    auto especies = base.OpenRecordset(QStringLiteral("SELECT especie FROM Especies"), {},
                                       dao::RecordsetType::ForwardOnly);
    // Fetched once before the loop: the field reads whichever row MoveNext has reached.
    const dao::Field especie = especies->Fields(0);
    std::vector<std::pair<QString, int>> filas;
    while (!especies->Eof()) {
        filas.emplace_back(especie.Text(), 0);
        especies->MoveNext();
    }
    especies->Close();
    lista.AddItems(std::move(filas));
}

int FilaExacta(const forms::ListControl& lista, const QString& nombre) {
    for (int i = 0; i < lista.ListCount(); ++i) {
        if (lista.List(i) == nombre) return i;
    }
    return -1;
}

}  // namespace catalogues
