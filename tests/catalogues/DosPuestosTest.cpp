// Two copies of the program on one file: another workstation renames GATO to FELINO while
// this one still lists GATO. Every catalogue write of this copy that depends on GATO, or
// on a breed or vaccine listed under it, finds it gone inside its transaction, writes
// nothing, says so and reads its lists again.
#include "ProgramaCatalogos.h"
#include "catalogues/ModEspRaz.h"
#include "catalogues/ModVac.h"
#include "catalogues/PantallaRazas.h"
#include "catalogues/VacunasG.h"
#include "dao/Dao.h"
#include "forms/Forms.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using catalogues::Especief;
using catalogues::ModEspRaz;
using catalogues::ModVac;
using catalogues::VacunasG;

// The warning for writes that need GATO as the parent of another row: adding a breed, adding a
// vaccine or renaming one. It is compared whole, so a change of wording in the program has to be
// made here too.
const QString kEspecieIda = QString::fromUtf8(
    "La especie 'GATO' ya no está en el catálogo: puede que se haya borrado o cambiado de "
    "nombre desde otro puesto. No se ha grabado nada y las listas se han vuelto a leer.");
// Starts with the closing quote of a name. The suite joins it to an opening such as "No se ha
// encontrado la raza 'PERSA", which gives "…la raza 'PERSA': puede que se haya borrado…".
const QString kDesdeOtroPuesto = QStringLiteral(
    "': puede que se haya borrado o cambiado de nombre desde otro puesto. No se ha "
    "modificado nada.");

struct CasoPuesto {
    const char* nombre;
    enum class Accion {
        AltaRaza,
        RenombrarRaza,
        BajaRaza,
        RenombrarEspecie,
        BajaEspecie,
        AltaVacuna,
        RenombrarVacuna
    } accion;
    QString aviso;
    QString aislado;  // the name the warning isolates from its words
};

// GoogleTest finds this by its signature and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const CasoPuesto& caso, std::ostream* os) { *os << caso.nombre; }

class DosPuestosTest : public testsupport::ProgramaCatalogos,
                       public ::testing::WithParamInterface<CasoPuesto> {
  protected:
    // What the other workstation's rename leaves in the file.
    void OtroPuestoRenombraGato() {
        // Written straight to the file, past the screens, so the lists already loaded here go on
        // showing GATO.
        for (const char* tabla : {"Especies", "Razas", "Vacunas", "ANIMALES", "Defectos"}) {
            Ejecutar("Quelvar.mdb",
                     QStringLiteral("UPDATE %1 SET especie = 'FELINO' WHERE especie = 'GATO'")
                         .arg(QLatin1String(tabla)));
        }
    }
    QStringList Catalogos() {
        // The prefixes keep rows of different tables apart, as in "E|FELINO" and "R|FELINO|PERSA".
        // The union promises no order, hence the sort before two snapshots can be compared.
        QStringList filas = Columna(
            "SELECT 'E|' || especie FROM Especies UNION ALL SELECT 'R|' || especie || "
            "'|' || Raza FROM Razas UNION ALL SELECT 'V|' || especie || '|' || Vacuna || "
            "'|' || descripcion FROM Vacunas");
        filas.sort();
        return filas;
    }
    // Enter in the box opens the dialog, where accion runs.
    template <class Dialogo>
    void EnterEnDialogo(forms::TextBox& caja, std::function<void(Dialogo&)> accion) {
        // Has to be registered before the key is sent: by the time Tecla returns, the dialog has
        // opened, run the action and closed.
        EnDialogo<Dialogo>(std::move(accion));
        Tecla(caja, Qt::Key_Return);
        // Dialogos() counts from the start of the test, so this helper fits one use per test.
        EXPECT_EQ(Dialogos(), 1);
        EXPECT_FALSE(forms::IsLoaded<Dialogo>());
    }
};

TEST_P(DosPuestosTest, AWriteOnARowAnotherCopyRenamedWritesNothingAndReadsTheListsAgain) {
    const CasoPuesto& caso = GetParam();
    using A = CasoPuesto::Accion;
    // Decides which of the two screens is opened. Only that screen's pointer is set, so each case
    // below must use the screen chosen here.
    const bool vacunas = caso.accion == A::AltaVacuna || caso.accion == A::RenombrarVacuna;
    Especief* especies = nullptr;
    VacunasG* pantallaVacunas = nullptr;
    if (vacunas) {
        pantallaVacunas = &AbrirVacunas();
        // Rows count from 0: CONEJO is 0 and GATO 1. The assertion stops the test if the seeded
        // list ever changes.
        ClicFila(pantallaVacunas->List1, 1);  // GATO
        ASSERT_EQ(pantallaVacunas->List1.Text(), "GATO");
    } else {
        especies = &AbrirEspecies();
        ClicFila(especies->List1, 1);
        ASSERT_EQ(especies->List1.Text(), "GATO");
        ClicFila(especies->List2, 2);
        ASSERT_EQ(especies->List2.Text(), "PERSA");
    }
    // Comes after the clicks, which need GATO still listed, and before the snapshot, so that any
    // difference from `antes` can only be a write by this copy.
    OtroPuestoRenombraGato();
    const QStringList antes = Catalogos();

    switch (caso.accion) {
        case A::AltaRaza:
            // Answers are queued before the key or click that brings the box up.
            cuadros().Answer(forms::vbOK, caso.aviso);
            Escribir(especies->Text2, "ANGORA");
            Tecla(especies->Text2, Qt::Key_Return);
            break;
        case A::RenombrarRaza:
            // Text2 still holds PERSA from the click on List2. Enter on a listed name opens the
            // rename dialog, while the unlisted ANGORA above is taken as a new breed.
            EnterEnDialogo<ModEspRaz>(especies->Text2, [&](ModEspRaz& d) {
                cuadros().Answer(forms::vbOK, caso.aviso);
                Escribir(d.Text1, "PERSA GRIS");
                Pulsar(d.Command1);
            });
            break;
        case A::RenombrarEspecie:
            EnterEnDialogo<ModEspRaz>(especies->Text1, [&](ModEspRaz& d) {
                cuadros().Answer(forms::vbOK, caso.aviso);
                Escribir(d.Text1, "MININO");
                Pulsar(d.Command1);
            });
            break;
        case A::BajaRaza:
            cuadros().Answer(forms::vbOK, caso.aviso);
            Pulsar(especies->Command2);
            break;
        case A::BajaEspecie:
            cuadros().Answer(forms::vbOK, caso.aviso);
            Pulsar(especies->Command1);
            break;
        case A::AltaVacuna:
            Escribir(pantallaVacunas->Text1, "PANLEUCOPENIA");
            // Two boxes in this order: the user first confirms the new vaccine, and only then does
            // the write find the species gone.
            cuadros().Answer(forms::vbYes, "PANLEUCOPENIA").Answer(forms::vbOK, caso.aviso);
            Pulsar(pantallaVacunas->Command1);
            break;
        case A::RenombrarVacuna:
            ClicFila(pantallaVacunas->List2, 1);  // RABIA
            ASSERT_EQ(pantallaVacunas->Text1.Text(), "RABIA");
            EnterEnDialogo<ModVac>(pantallaVacunas->Text1, [&](ModVac& d) {
                cuadros()
                    .Answer(forms::vbYes, "'RABIA' por los de la vacuna 'RABIA FELINA'")
                    .Answer(forms::vbOK, caso.aviso);
                Escribir(d.Text1, "RABIA FELINA");
                Pulsar(d.Command1);
            });
            break;
    }

    // Answer() also accepts a fragment, such as "PANLEUCOPENIA" above, so the full wording is
    // checked here.
    EXPECT_EQ(cuadros().Shown().back().text, caso.aviso);
    EXPECT_EQ(cuadros().ShownWithMarks().back().text,
              testsupport::WithNamesIsolated(caso.aviso, {caso.aislado}));
    EXPECT_EQ(cuadros().Shown().back().title, "Quelvar - Errores");
    EXPECT_EQ(Catalogos(), antes);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    // The lists show what the file holds now.
    const QStringList ahora{"CONEJO", "FELINO", QString::fromUtf8("HURÓN"), "PERRO"};
    if (vacunas) {
        EXPECT_EQ(Filas(pantallaVacunas->List1), ahora);
    } else {
        EXPECT_EQ(Filas(especies->List1), ahora);
        // The breed cache must follow too: its pairs under GATO have to give way to those under
        // FELINO.
        EXPECT_EQ(Cache(), RazasGuardadasEnCache());
    }
}

// PERSA still exists in the file, but under FELINO. The breed cases look for it under GATO, so
// they report the breed as not found.
INSTANTIATE_TEST_SUITE_P(
    Casos, DosPuestosTest,
    ::testing::Values(CasoPuesto{"AltaRaza", CasoPuesto::Accion::AltaRaza, kEspecieIda, "GATO"},
                      CasoPuesto{"RenombrarRaza", CasoPuesto::Accion::RenombrarRaza,
                                 "No se ha encontrado la raza 'PERSA" + kDesdeOtroPuesto, "PERSA"},
                      CasoPuesto{"BajaRaza", CasoPuesto::Accion::BajaRaza,
                                 "No se ha encontrado la raza 'PERSA" + kDesdeOtroPuesto, "PERSA"},
                      CasoPuesto{"RenombrarEspecie", CasoPuesto::Accion::RenombrarEspecie,
                                 "No se ha encontrado la especie 'GATO" + kDesdeOtroPuesto, "GATO"},
                      CasoPuesto{"BajaEspecie", CasoPuesto::Accion::BajaEspecie,
                                 "No se ha encontrado la especie 'GATO" + kDesdeOtroPuesto, "GATO"},
                      CasoPuesto{"AltaVacuna", CasoPuesto::Accion::AltaVacuna, kEspecieIda, "GATO"},
                      CasoPuesto{"RenombrarVacuna", CasoPuesto::Accion::RenombrarVacuna,
                                 kEspecieIda, "GATO"}),
    [](const ::testing::TestParamInfo<CasoPuesto>& info) { return info.param.nombre; });

}  // namespace
