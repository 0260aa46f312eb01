/*
 * Gives the animal tests their shared ground: a filled database, a started program and helpers
 * that work the screens as a user would. The opening helpers build on one another: AbrirCliente
 * types a surname in the picker, and AbrirAnimal and NuevoAnimal go on from the client screen it
 * returns. Animal and Cliente look their screen up at each call and throw when it is not loaded.
 */
#include "ProgramaAnimales.h"

#include "animals/Animals.h"
#include "animals/EnlacesAnimales.h"
#include "clients/Cliente.h"
#include "clients/EnlacesClientes.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Inicial.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <stdexcept>

namespace testsupport {

const QString kTituloPregunta = QString::fromUtf8("Quelvar - Confirmación de Datos");
const QString kTituloAviso = QStringLiteral("Quelvar - Errores");

namespace {

// Two clients; ALONSO owns a full animal and a cat with Null fields, BLANCO an animal whose
// every field but its owner is Null.
const char* const kDatos[] = {
    "INSERT INTO CLIENTES (Codigo, Nombre, Apellidos, NombreVia, NumeroVia, poblacion) "
    "VALUES (1, 'Ana', 'ALONSO', 'MAYOR', '1', 'MADRID')",
    "INSERT INTO CLIENTES (Codigo, Nombre, Apellidos, NombreVia, NumeroVia, poblacion) "
    "VALUES (2, 'Luis', 'BLANCO', 'SOL', '2', 'MADRID')",
    "INSERT INTO ANIMALES (Codigo, propietario, Nombre, especie, Raza, Sexo, Piel, Pelo, Nacido, "
    "Castrado, ProxVisita, Chip, Identificacion, Chapa, Historia, imagen) VALUES (10, 1, 'TOBY', "
    "'PERRO', 'PODENCO', 'M', 'NEGRA', 'CORTO', '2010-06-15', 'S', '2024-01-10', '941000', "
    "'ID-1', 'CH-1', 'Sano', '-')",
    "INSERT INTO ANIMALES (Codigo, propietario, Nombre, especie, Raza, Sexo, Castrado) "
    "VALUES (11, 1, 'MISI', 'GATO', 'PERSA', 'H', 'N')",
    "INSERT INTO ANIMALES (Codigo, propietario) VALUES (12, 2)",
};

}  // namespace

// The order counts. The links are made and the rows inserted before Arrancar, so the program
// starts with both in place, and Preparar comes after kDatos, so that a test class can build on
// the base rows.
void ProgramaAnimales::SetUp() {
    ProgramaTest::SetUp();
    clients::EnlazarClientes();
    animals::EnlazarAnimales();
    for (const char* sql : kDatos) Ejecutar(kQuelvar, QString::fromUtf8(sql));
    Preparar();
    Arrancar();
}

clients::Cliente& ProgramaAnimales::AbrirCliente(const QString& apellidos) {
    Escribir(Picker().Text1, apellidos);
    Teclear(Picker().Text1, QStringLiteral("\r"));
    return Cliente();
}

// fila counts from 0 in the client's animal list: for ALONSO, 0 is animal 10 and 1 is animal 11.
animals::Animals& ProgramaAnimales::AbrirAnimal(const QString& apellidos, int fila) {
    clients::Cliente& c = AbrirCliente(apellidos);
    DobleClicFila(c.List1, fila);
    return Animal();
}

animals::Animals& ProgramaAnimales::NuevoAnimal(const QString& apellidos) {
    clients::Cliente& c = AbrirCliente(apellidos);
    Pulsar(c.Command3);
    return Animal();
}

animals::Animals& ProgramaAnimales::Animal() {
    auto* a = forms::IfLoaded<animals::Animals>();
    if (!a) throw std::runtime_error("the animal screen is not loaded");
    return *a;
}

clients::Cliente& ProgramaAnimales::Cliente() {
    auto* c = forms::IfLoaded<clients::Cliente>();
    if (!c) throw std::runtime_error("the client screen is not loaded");
    return *c;
}

// Uses the lookup that gives null, because Animal() would throw in the very case this has to
// report as false.
bool ProgramaAnimales::AnimalCargado() { return forms::IfLoaded<animals::Animals>() != nullptr; }

void ProgramaAnimales::ElegirEnCombo(forms::ComboBox& combo, int fila) {
    auto* caja = qobject_cast<QComboBox*>(combo.Widget());
    if (!caja) throw std::runtime_error("not a combo box");
    // The popup has to be open and its events processed before the row has a place on screen to
    // click. scrollTo then brings the row into view, since a click at the centre of a row outside
    // the viewport would miss it.
    caja->showPopup();
    Procesar();
    QAbstractItemView* vista = caja->view();
    const QModelIndex indice = vista->model()->index(fila, 0);
    vista->scrollTo(indice);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier,
                      vista->visualRect(indice).center());
    Procesar();
}

void ProgramaAnimales::Tabular(forms::Control& desde) {
    desde.SetFocus();
    Procesar();
    QWidget* w = QApplication::focusWidget();
    // The key goes to the widget that really has the focus, which may be a child of the control,
    // and to the control's own widget when none has it.
    QTest::keyClick(w ? w : desde.Widget(), Qt::Key_Tab);
    Procesar();
}

// Returns the row keyed by column name, or an empty map when no animal has that code. Keys are
// compared with regard to case, so they must be written as the table spells them.
std::map<QString, QVariant> ProgramaAnimales::FilaAnimal(int codigo) {
    std::map<QString, QVariant> fila;
    auto base = dao::Workspace::Default().OpenDatabase(kQuelvar, true);
    auto rs =
        base->OpenRecordset(QStringLiteral("SELECT * FROM ANIMALES WHERE Codigo = ?"), {codigo});
    if (!rs->Eof()) {
        for (int i = 0; i < rs->FieldCount(); ++i)
            fila[rs->Fields(i).Name()] = rs->Fields(i).Value();
    }
    rs->Close();
    base->Close();
    return fila;
}

int ProgramaAnimales::Contar(const QString& sql) { return Leer(kQuelvar, sql).toInt(); }

}  // namespace testsupport
