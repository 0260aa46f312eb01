#pragma once
// The running program with the catalogue screens linked to the toolbar, the screens opened
// as the user opens them, and what the catalogue tables hold read back from the file.

#include "forms/FormRegistry.h"
#include "support/Programa.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace catalogues {
class Especief;
class VacunasG;
}  // namespace catalogues

namespace forms {
class Label;
class ListBox;
}  // namespace forms

namespace testsupport {

class ProgramaCatalogos : public ProgramaTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Puts in the data files what the test needs before the program starts (and queues the
    // answers to the boxes the start shows).
    virtual void Sembrar() {}

    // The toolbar's "E" and "V".
    catalogues::Especief& AbrirEspecies();
    catalogues::VacunasG& AbrirVacunas();

    // What the user does in the next modal dialog, run once it is on screen: schedule it,
    // then press the key that opens the dialog (with Tecla: typing would run it too early).
    // Dialogos() counts the dialogs it ran in.
    template <class Dialogo>
    void EnDialogo(std::function<void(Dialogo&)> accion);
    int Dialogos() const { return dialogos_; }

    // A right-button click on a row of a list.
    void ClicDerecho(forms::ListBox& lista, int fila);

    // Every row of a list, in its order.
    static QStringList Filas(const forms::ListBox& lista);
    // Whether the label shows its whole caption on one line, in the font it has now.
    static bool CabeEntero(const forms::Label& etiqueta);
    // The first column of every row of a query on Quelvar.mdb, in the query's order.
    QStringList Columna(const QString& sql, const std::vector<QVariant>& params = {});
    // The breeds as "species/breed", sorted.
    QStringList RazasGuardadas();
    // The breeds of the species the cache holds (every species after a whole rebuild), as
    // "species/breed", sorted: what the cache should hold between user actions.
    QStringList RazasGuardadasEnCache();
    // The breed cache as "species/breed", sorted.
    static QStringList Cache();

  private:
    void Programar(std::function<bool()> accion);
    int dialogos_ = 0;
};

template <class Dialogo>
void ProgramaCatalogos::EnDialogo(std::function<void(Dialogo&)> accion) {
    Programar([accion] {
        Dialogo* dialogo = forms::IfLoaded<Dialogo>();
        if (!dialogo || !dialogo->IsModal() || !dialogo->Visible()) return false;
        accion(*dialogo);
        return true;
    });
}

}  // namespace testsupport
