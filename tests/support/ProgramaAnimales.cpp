/*
 * Stores a small set of clients and animals, links the animal screens to the client screen and
 * works them with the mouse and the keyboard. An animal screen is reached through the client
 * screen: a double click or a button press there, then Animal() looks up the screen that is
 * loaded. FilaAnimal and Contar check the outcome in the data file, not in the screens.
 */
#include "support/ProgramaAnimales.h"

#include "animals/Animals.h"
#include "animals/EnlacesAnimales.h"
#include "clients/Cliente.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Inicial.h"
#include "support/Sembrar.h"
#include "support/Utf8.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <stdexcept>

namespace testsupport {

const QString kTituloPregunta = U("Quelvar - Confirmación de Datos");
const QString kTituloAviso = QStringLiteral("Quelvar - Errores");

// The codes are fixed so that tests can name the rows: animals 10 and 11 point to client 1 through
// propietario, animal 12 to client 2.
void ProgramaAnimales::Sembrar() {
    SembrarCliente({.Codigo = kAlonso,
                    .Nombre = U("Ana"),
                    .Apellidos = U("ALONSO"),
                    .NombreVia = U("MAYOR"),
                    .NumeroVia = U("1"),
                    .poblacion = U("MADRID")});
    SembrarCliente({.Codigo = kBlanco,
                    .Nombre = U("Luis"),
                    .Apellidos = U("BLANCO"),
                    .NombreVia = U("SOL"),
                    .NumeroVia = U("2"),
                    .poblacion = U("MADRID")});
    SembrarAnimal({.Codigo = 10,
                   .propietario = kAlonso,
                   .Nombre = U("TOBY"),
                   .especie = U("PERRO"),
                   .Raza = U("PODENCO"),
                   .Sexo = U("M"),
                   .Piel = U("NEGRA"),
                   .Pelo = U("CORTO"),
                   .Nacido = U("2010-06-15"),
                   .Castrado = U("S"),
                   .ProxVisita = U("2024-01-10"),
                   .Chip = U("941000"),
                   .Identificacion = U("ID-1"),
                   .Chapa = U("CH-1"),
                   .Historia = U("Sano"),
                   .imagen = U("-")});
    SembrarAnimal({.Codigo = 11,
                   .propietario = kAlonso,
                   .Nombre = U("MISI"),
                   .especie = U("GATO"),
                   .Raza = U("PERSA"),
                   .Sexo = U("H"),
                   .Castrado = U("N")});
    SembrarAnimal({.Codigo = 12, .propietario = kBlanco});
}

void ProgramaAnimales::SetUp() {
    ProgramaClientes::SetUp();
    animals::EnlazarAnimales();
}

// Animal() hands back whichever animal screen is loaded, so a double click that opens none ends in
// its exception, unless one was already loaded.
animals::Animals& ProgramaAnimales::AbrirAnimal(int codigo, int fila) {
    DobleClicFila(AbrirCliente(codigo).List1, fila);
    return Animal();
}

animals::Animals& ProgramaAnimales::NuevoAnimal(int codigo) {
    Pulsar(AbrirCliente(codigo).Command3);
    return Animal();
}

animals::Animals& ProgramaAnimales::Animal() {
    auto* a = forms::IfLoaded<animals::Animals>();
    if (!a) throw std::runtime_error("the animal screen is not loaded");
    return *a;
}

bool ProgramaAnimales::AnimalCargado() { return forms::IfLoaded<animals::Animals>() != nullptr; }

// The list must be open and its events run before a row has a position to click. scrollTo comes
// before visualRect because the rectangle is relative to the visible part, and the viewport is the
// widget that takes the mouse. Rows count from 0.
void ProgramaAnimales::ElegirEnCombo(forms::ComboBox& combo, int fila) {
    auto* caja = qobject_cast<QComboBox*>(combo.Widget());
    if (!caja) throw std::runtime_error("not a combo box");
    caja->showPopup();
    Procesar();
    QAbstractItemView* vista = caja->view();
    const QModelIndex indice = vista->model()->index(fila, 0);
    vista->scrollTo(indice);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier,
                      vista->visualRect(indice).center());
    Procesar();
}

// The key goes to the widget that really holds the focus, which may be an inner one of the
// control; the control's own widget serves when none has it.
void ProgramaAnimales::Tabular(forms::Control& desde) {
    desde.SetFocus();
    Procesar();
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w ? w : desde.Widget(), Qt::Key_Tab);
    Procesar();
}

std::map<QString, QVariant> ProgramaAnimales::FilaAnimal(int codigo) {
    std::map<QString, QVariant> fila;
    auto base = dao::Workspace::Default().OpenDatabase(kQuelvar, true);
    auto rs =
        base->OpenRecordset(QStringLiteral("SELECT * FROM ANIMALES WHERE Codigo = ?"), {codigo});
    // A Null field still gets its entry, with a null value, so an empty map means that the row
    // does not exist.
    if (!rs->Eof()) {
        for (int i = 0; i < rs->FieldCount(); ++i)
            fila[rs->Fields(i).Name()] = rs->Fields(i).Value();
    }
    rs->Close();
    base->Close();
    return fila;
}

// A query that gives no row counts as 0, since an invalid QVariant converts to 0.
int ProgramaAnimales::Contar(const QString& sql) { return Leer(kQuelvar, sql).toInt(); }

}  // namespace testsupport
