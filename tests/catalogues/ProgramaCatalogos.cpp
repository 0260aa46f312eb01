/*
 * Drives the running program for the catalogue tests: it links the screens, seeds the data, starts
 * the program, opens screens from the toolbar and acts on lists and modal dialogs. It also reads
 * the tables back through database connections of its own, so that a test can compare the file
 * with what the screens and the breed cache hold.
 */
#include "ProgramaCatalogos.h"

#include "catalogues/EnlacesCatalogos.h"
#include "catalogues/PantallaRazas.h"
#include "catalogues/ParesRazas.h"
#include "catalogues/VacunasG.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Enlaces.h"
#include "frame/Modulo1.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace testsupport {

void ProgramaCatalogos::SetUp() {
    ProgramaTest::SetUp();
    catalogues::EnlazarCatalogos();
    // A derived fixture's override runs here, after the base set-up and before the start, so the
    // program already starts on the seeded data.
    Sembrar();
    Arrancar();
}

void ProgramaCatalogos::TearDown() {
    // The links are global and would otherwise outlast the fixture.
    frame::Enlaces().PantallasBarra.erase(QStringLiteral("E"));
    frame::Enlaces().PantallasBarra.erase(QStringLiteral("V"));
    ProgramaTest::TearDown();
}

catalogues::Especief& ProgramaCatalogos::AbrirEspecies() {
    PulsarBarra(QStringLiteral("E"));
    auto* pantalla = forms::IfLoaded<catalogues::Especief>();
    // A reference cannot stand for a missing screen, so the exception ends the test here.
    if (!pantalla) throw std::runtime_error("the species screen did not open");
    return *pantalla;
}

catalogues::VacunasG& ProgramaCatalogos::AbrirVacunas() {
    PulsarBarra(QStringLiteral("V"));
    auto* pantalla = forms::IfLoaded<catalogues::VacunasG>();
    if (!pantalla) throw std::runtime_error("the vaccines screen did not open");
    return *pantalla;
}

void ProgramaCatalogos::Programar(std::function<bool()> accion) {
    // A zero delay runs the action at the next turn of the event loop, which a modal dialog keeps
    // turning while the call that opened it waits. The action is captured by copy because it
    // outlives this call.
    QTimer::singleShot(0, [this, accion] {
        if (accion()) {
            ++dialogos_;
        } else {
            // Records the failure and returns; an exception must not pass through Qt's event loop.
            ADD_FAILURE() << "no modal dialog was on screen";
        }
    });
}

void ProgramaCatalogos::ClicDerecho(forms::ListBox& lista, int fila) {
    auto* vista = qobject_cast<QAbstractItemView*>(lista.Widget());
    if (!vista) throw std::runtime_error("the list has no item view");
    const QModelIndex indice = vista->model()->index(fila, 0);
    // A row that does not exist, as in an empty list, has no rectangle, so the click lands at a
    // fixed point near the top left corner.
    const QPoint punto = indice.isValid() ? vista->visualRect(indice).center() : QPoint(10, 5);
    QTest::mouseClick(vista->viewport(), Qt::RightButton, Qt::NoModifier, punto);
    Procesar();
}

QStringList ProgramaCatalogos::Filas(const forms::ListBox& lista) {
    QStringList filas;
    for (int i = 0; i < lista.ListCount(); ++i) filas.append(lista.List(i));
    return filas;
}

bool ProgramaCatalogos::CabeEntero(const forms::Label& etiqueta) {
    const QWidget* w = etiqueta.Widget();
    return QFontMetrics(w->font()).horizontalAdvance(etiqueta.Caption()) <= w->width();
}

QStringList ProgramaCatalogos::Columna(const QString& sql, const std::vector<QVariant>& params) {
    auto base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"), true);
    auto rs = base->OpenRecordset(sql, params);
    QStringList valores;
    for (; !rs->Eof(); rs->MoveNext()) {
        // Keeps a Null apart from an empty text, which would otherwise look the same in the list.
        valores.append(rs->Fields(0).IsNull() ? QStringLiteral("<Null>") : rs->Fields(0).Text());
    }
    rs->Close();
    base->Close();
    return valores;
}

QStringList ProgramaCatalogos::RazasGuardadas() {
    QStringList razas = Columna(QStringLiteral("SELECT especie || '/' || Raza FROM Razas"));
    razas.sort();
    return razas;
}

QStringList ProgramaCatalogos::RazasGuardadasEnCache() {
    auto base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"), true);
    auto rs = base->OpenRecordset(QStringLiteral("SELECT especie, Raza FROM Razas"));
    QStringList razas;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString especie = rs->Fields(0).Text();
        // Breeds of a species not yet read are left out: with only PERRO read, a stored
        // GATO/MESTIZO is not expected in the cache.
        if (catalogues::EspecieLeida(especie))
            razas.append(especie + QLatin1Char('/') + rs->Fields(1).Text());
    }
    rs->Close();
    base->Close();
    razas.sort();
    return razas;
}

QStringList ProgramaCatalogos::Cache() {
    QStringList razas;
    for (const frame::ParRaza& par : frame::Modulo1().ParesRazas) {
        razas.append(par.Especie + QLatin1Char('/') + par.Raza);
    }
    // Listing a species again moves its entries to the end of the cache, so only sorted lists can
    // be compared with the file's.
    razas.sort();
    return razas;
}

}  // namespace testsupport
