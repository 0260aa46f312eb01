// The picker's rows as the loader builds them straight from the file: every stored name,
// however odd, shows as the engine layer reads it, in the list order, with its code; and a
// row added afterwards one by one takes the place the same order gives it.
#include "ProgramaMarco.h"
#include "dao/Dao.h"
#include "forms/TextOrder.h"
#include "frame/Inicial.h"
#include "frame/ListaClientes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace frametest {
namespace {

using Filas = std::vector<std::pair<QString, int>>;

class ListaClientesTest : public ProgramaMarco {
  protected:
    // Every client's row as the file gives it through a snapshot, in the list's order: one
    // stable sort of the rows in code order.
    Filas Esperadas() {
        auto base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"), true);
        auto consulta = base->OpenRecordset(
            QStringLiteral("SELECT Codigo, Apellidos, Nombre FROM CLIENTES ORDER BY Codigo"));
        Filas filas;
        for (; !consulta->Eof(); consulta->MoveNext()) {
            filas.emplace_back(
                frame::TextoFilaCliente(consulta->Fields(1).Text(), consulta->Fields(2).Text()),
                consulta->Fields(0).Value().toInt());
        }
        consulta->Close();
        base->Close();
        Ordenar(filas);
        return filas;
    }
    static void Ordenar(Filas& filas) {
        std::stable_sort(filas.begin(), filas.end(), [](const auto& a, const auto& b) {
            return forms::CompareText(a.first, b.first) < 0;
        });
    }
    Filas Mostradas() const {
        Filas filas;
        const forms::ListBox& lista = Picker().List1;
        for (int i = 0; i < lista.ListCount(); ++i)
            filas.emplace_back(lista.List(i), lista.ItemData(i));
        return filas;
    }
};

TEST_F(ListaClientesTest, EveryStoredNameShowsAsTheFileReadsItInTheListOrder) {
    Ejecutar(QStringLiteral("Quelvar.mdb"), QStringLiteral(R"(
        INSERT INTO CLIENTES (Apellidos, Nombre) VALUES
            ('MUÑOZ', 'ANA'), ('MUNOZ', 'ANA'), ('muñoz', 'ana'), ('MUÑOZ', 'ANA'),
            ('PÉREZ', NULL), (NULL, 'LUIS'), (NULL, NULL), ('', ''),
            ('ÑECO', 'Íñigo'), ('NADAL', 'Begoña'), ('ÁLVAREZ', 'ÓSCAR'), ('ALVAREZ', 'oscar'),
            ('PEN' || CAST(X'CC83' AS TEXT) || 'A', 'ROSA'),
            (CAST(X'EFBBBF' AS TEXT) || 'ALBA', CAST(X'C328' AS TEXT)),
            (CAST(X'E282AC41C0AFFF' AS TEXT), 'Ω 😀'),
            ('GARCÍA LÓPEZ', 'MARÍA JOSÉ'), ('GARCÍA', 'LÓPEZ MARÍA')
    )"));
    Arrancar();
    const Filas esperadas = Esperadas();
    ASSERT_EQ(esperadas.size(), 17u);
    EXPECT_EQ(Mostradas(), esperadas);

    // A client added later, one row at a time, sorts among the rows loaded in bulk: after
    // the rows equal to it.
    forms::ListBox& lista = Picker().List1;
    const int fila = lista.AddItem(QStringLiteral("MUÑOZ, ANA"));
    lista.SetItemData(fila, 999);
    Filas conNueva = esperadas;
    conNueva.emplace_back(QStringLiteral("MUÑOZ, ANA"), 999);
    Ordenar(conNueva);
    EXPECT_EQ(Mostradas(), conNueva);
}

}  // namespace
}  // namespace frametest
