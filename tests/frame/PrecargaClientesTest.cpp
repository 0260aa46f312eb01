// The picker's rows read ahead on a thread of their own from the program's start: taken
// only while they are the rows the picker would read itself, with the same order, texts,
// codes and selection; a write to the file after that read makes the picker read the file
// again.
#include "ProgramaMarco.h"
#include "dao/Dao.h"
#include "forms/ListModel.h"
#include "forms/ListRows.h"
#include "frame/Inicial.h"
#include "frame/ListaClientes.h"
#include "frame/Modulo1.h"
#include "frame/PrecargaClientes.h"

#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace frametest {
namespace {

using Filas = std::vector<std::pair<QString, int>>;

Filas Filas_(const forms::ListModel& modelo) {
    Filas filas;
    for (int i = 0; i < modelo.Count(); ++i) filas.emplace_back(modelo.Text(i), modelo.ItemData(i));
    return filas;
}

class PrecargaClientesTest : public ProgramaMarco {
  protected:
    void SetUp() override {
        ProgramaMarco::SetUp();
        // Names that share their beginnings, differ in case and accents, are Null or empty,
        // and a few that are not plain text at all.
        Ejecutar(QStringLiteral("Quelvar.mdb"), QStringLiteral(R"(
            INSERT INTO CLIENTES (Apellidos, Nombre) VALUES
                ('MUÑOZ', 'ANA'), ('MUNOZ', 'ANA'), ('muñoz', 'ana'), ('MUÑOZ', 'ANA'),
                ('PÉREZ', NULL), (NULL, 'LUIS'), (NULL, NULL), ('', ''),
                ('ÑECO', 'Íñigo'), ('ÁLVAREZ', 'ÓSCAR'), ('ALVAREZ', 'oscar'),
                (CAST(X'EFBBBF' AS TEXT) || 'ALBA', CAST(X'C328' AS TEXT)),
                ('GARCÍA LÓPEZ', 'MARÍA JOSÉ'), ('GARCÍA', 'LÓPEZ MARÍA')
        )"));
    }
    // The rows as the picker reads them itself, through the program's own connection.
    Filas LeidasAhora() {
        auto base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos, true);
        forms::ListModel modelo;
        modelo.SetSorted(true);
        modelo.InsertMany(frame::LeerFilasClientes(*base));
        base->Close();
        return Filas_(modelo);
    }
    Filas Mostradas() const {
        Filas filas;
        const forms::ListBox& lista = Picker().List1;
        for (int i = 0; i < lista.ListCount(); ++i)
            filas.emplace_back(lista.List(i), lista.ItemData(i));
        return filas;
    }
};

TEST_F(PrecargaClientesTest, TheRowsReadAheadAreTheRowsThePickerReadsItself) {
    const Filas esperadas = LeidasAhora();
    ASSERT_EQ(esperadas.size(), 14u);

    frame::IniciarPrecargaClientes();
    auto base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos, true);
    auto filas = frame::TomarPrecargaClientes(*base);
    ASSERT_TRUE(filas.has_value());
    forms::ListModel modelo;
    modelo.SetSorted(true);
    modelo.Take(*filas);
    EXPECT_EQ(Filas_(modelo), esperadas);
    // Taken once.
    EXPECT_FALSE(frame::TomarPrecargaClientes(*base).has_value());
    base->Close();

    // Read in pieces of a few codes each, side by side: the same rows.
    frame::IniciarPrecargaClientes(4);
    base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos, true);
    filas = frame::TomarPrecargaClientes(*base);
    base->Close();
    ASSERT_TRUE(filas.has_value());
    forms::ListModel porPartes;
    porPartes.SetSorted(true);
    porPartes.Take(*filas);
    EXPECT_EQ(Filas_(porPartes), esperadas);

    // The picker over rows read ahead shows them, the first one selected.
    frame::IniciarPrecargaClientes(4);
    Arrancar();
    EXPECT_EQ(Mostradas(), esperadas);
    EXPECT_EQ(Picker().List1.ListIndex(), 0);
    EXPECT_EQ(Picker().Text1.Text(), esperadas.front().first);
    EXPECT_EQ(frame::Modulo1().Selecciones.ClienteSeleccionado, esperadas.front().second);
}

// Another workstation adds, renames and deletes clients after the rows were read ahead and
// before the picker shows them: the picker shows the file as it is then.
TEST_F(PrecargaClientesTest, AWriteAfterTheReadAheadIsSeenByThePicker) {
    frame::IniciarPrecargaClientes();
    // The read of a few rows is long over by then.
    QThread::msleep(300);
    for (const char* sql : {"INSERT INTO CLIENTES (Apellidos, Nombre) VALUES ('ABAD', 'NUEVO')",
                            "UPDATE CLIENTES SET Apellidos = 'ZAPATA' WHERE Apellidos = 'PÉREZ'",
                            "DELETE FROM CLIENTES WHERE Apellidos = 'ÑECO'"})
        Ejecutar(QStringLiteral("Quelvar.mdb"), QString::fromUtf8(sql));
    const Filas esperadas = LeidasAhora();
    Arrancar();
    EXPECT_EQ(Mostradas(), esperadas);
    QStringList textos;
    for (const auto& fila : Mostradas()) textos << fila.first;
    EXPECT_TRUE(textos.contains(QStringLiteral("ABAD, NUEVO")));
    EXPECT_TRUE(textos.contains(QStringLiteral("ZAPATA, ")));
    EXPECT_FALSE(textos.contains(QStringLiteral("PÉREZ, ")));
    EXPECT_FALSE(textos.contains(QStringLiteral("ÑECO, Íñigo")));
}

// Rows read ahead from another file than the one the picker opens are not taken.
TEST_F(PrecargaClientesTest, RowsOfAnotherFileAreNotTaken) {
    frame::IniciarPrecargaClientes();
    workdir().WriteBytes(QStringLiteral("Otro.mdb"),
                         workdir().ReadBytes(QStringLiteral("Quelvar.mdb")));
    auto otro = dao::Workspace::Default().OpenDatabase(QStringLiteral("Otro.mdb"), true);
    EXPECT_FALSE(frame::TomarPrecargaClientes(*otro).has_value());
    otro->Close();
}

}  // namespace
}  // namespace frametest
