// The rename dialog of species and breeds: opened by Enter on a listed name, the new name
// written to its one row (a species carrying its breeds and vaccines), the screen and the
// cache brought in step, and the names it refuses.
#include "ProgramaCatalogos.h"
#include "catalogues/ModEspRaz.h"
#include "catalogues/PantallaEspecies.h"
#include "catalogues/VacunasG.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Modulo1.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using catalogues::Especief;
using catalogues::ModEspRaz;

class ModEspRazTest : public testsupport::ProgramaCatalogos {
  protected:
    void SetUp() override {
        ProgramaCatalogos::SetUp();
        Ejecutar("Quelvar.mdb",
                 "INSERT INTO ANIMALES (Nombre, especie, Raza) VALUES ('MICHI', 'GATO', 'PERSA')");
        pantalla_ = &AbrirEspecies();
    }
    Especief& Pantalla() { return *pantalla_; }

    // Enter on the name in the box (species box, or breed box with GATO selected), then in
    // the dialog what `accion` does; the dialog's fields are noted as it opened.
    void Renombrar(bool raza, const QString& nombre, std::function<void(ModEspRaz&)> accion) {
        ClicFila(Pantalla().List1, 1);  // GATO
        forms::TextBox& caja = raza ? Pantalla().Text2 : Pantalla().Text1;
        Escribir(caja, nombre);
        EnDialogo<ModEspRaz>([this, accion](ModEspRaz& d) {
            Procesar();  // the dialog paints
            viejoAlAbrir_ = d.Label2.Caption();
            nuevoAlAbrir_ = d.Text1.Text();
            seleccionAlAbrir_ = d.Text1.SelText();
            accion(d);
        });
        Tecla(caja, Qt::Key_Return);
        EXPECT_EQ(Dialogos(), 1);
        EXPECT_FALSE(forms::IsLoaded<ModEspRaz>());
        EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    }
    // Types the new name and presses Enter, which presses "Aceptar".
    std::function<void(ModEspRaz&)> Nombre(const QString& nuevo) {
        return [this, nuevo](ModEspRaz& d) {
            Escribir(d.Text1, nuevo);
            Tecla(d.Text1, Qt::Key_Return);
        };
    }
    QStringList Especies() {
        QStringList especies = Columna("SELECT especie FROM Especies");
        especies.sort();
        return especies;
    }

    QString viejoAlAbrir_, nuevoAlAbrir_, seleccionAlAbrir_;

  private:
    Especief* pantalla_ = nullptr;
};

TEST_F(ModEspRazTest, ASpeciesRenamedCarriesItsBreedsAndVaccines) {
    Renombrar(false, "GATO", Nombre("felino"));
    EXPECT_EQ(viejoAlAbrir_, "GATO");
    EXPECT_EQ(nuevoAlAbrir_, "GATO");
    EXPECT_EQ(seleccionAlAbrir_, "GATO");
    EXPECT_TRUE(cuadros().Shown().empty());

    EXPECT_EQ(Especies(), (QStringList{"CONEJO", "FELINO", "HURÓN", "PERRO"}));
    EXPECT_TRUE(RazasGuardadas().contains("FELINO/PERSA"));
    EXPECT_FALSE(RazasGuardadas().join(',').contains("GATO/"));
    EXPECT_EQ(Cache(), RazasGuardadas());
    EXPECT_EQ(Columna("SELECT Vacuna FROM Vacunas WHERE especie = 'FELINO' ORDER BY Vacuna"),
              (QStringList{"LEUCEMIA FELINA", "RABIA", "TRIVALENTE FELINA"}));
    // What was saved with the old name keeps it.
    EXPECT_EQ(Columna("SELECT especie FROM ANIMALES"), QStringList{"GATO"});
    EXPECT_EQ(Pantalla().List1.List(1), "FELINO");  // in the same place
    EXPECT_EQ(Pantalla().Text1.Text(), "FELINO");

    ClicFila(Pantalla().List1, 1);
    EXPECT_EQ(Filas(Pantalla().List2),
              (QStringList{"COMÚN EUROPEO", "MESTIZO", "PERSA", "SIAMÉS"}));
}

TEST_F(ModEspRazTest, ABreedRenamedKeepsItsSpeciesAndTheAnimalsKeepTheOldName) {
    ClicFila(Pantalla().List1, 1);
    ClicFila(Pantalla().List2, 2);  // PERSA
    EnDialogo<ModEspRaz>([this](ModEspRaz& d) {
        viejoAlAbrir_ = d.Label2.Caption();
        Escribir(d.Text1, "persa chinchilla");
        Pulsar(d.Command1);
    });
    Tecla(Pantalla().Text2, Qt::Key_Return);
    ASSERT_EQ(Dialogos(), 1);
    EXPECT_EQ(viejoAlAbrir_, "PERSA");
    EXPECT_TRUE(RazasGuardadas().contains("GATO/PERSA CHINCHILLA"));
    EXPECT_FALSE(RazasGuardadas().contains("GATO/PERSA"));
    EXPECT_EQ(Cache(), RazasGuardadas());
    EXPECT_EQ(Columna("SELECT Raza FROM ANIMALES"), QStringList{"PERSA"});
    EXPECT_EQ(Pantalla().List2.List(2), "PERSA CHINCHILLA");
    EXPECT_EQ(Pantalla().Text2.Text(), "PERSA CHINCHILLA");
    EXPECT_EQ(frame::Modulo1().Selecciones.EspecieElegida, "GATO");
    EXPECT_EQ(frame::Modulo1().Selecciones.RazaElegida, "PERSA");
    ClicFila(Pantalla().List1, 1);
    EXPECT_TRUE(Filas(Pantalla().List2).contains("PERSA CHINCHILLA"));
}

// Names that change nothing, and say nothing: the same name, a name the engine holds
// already (letter case aside) for that species.
struct CasoSinCambio {
    const char* nombre;
    bool raza;
    QString viejo;
    QString nuevo;
};

void PrintTo(const CasoSinCambio& caso, std::ostream* os) { *os << caso.nombre; }

class ModEspRazSinCambioTest : public ModEspRazTest,
                               public ::testing::WithParamInterface<CasoSinCambio> {};

TEST_P(ModEspRazSinCambioTest, ChangesNothing) {
    const CasoSinCambio& caso = GetParam();
    Ejecutar("Quelvar.mdb", "INSERT INTO Especies (especie) VALUES ('Loro')");
    const QStringList especies = Especies();
    const QStringList razas = RazasGuardadas();
    Renombrar(caso.raza, caso.viejo, [&](ModEspRaz& d) {
        Vaciar(d.Text1);
        // Pasted, so that the letter case is kept.
        d.Text1.SetSelText(caso.nuevo);
        Pulsar(d.Command1);
    });
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(Especies(), especies);
    EXPECT_EQ(RazasGuardadas(), razas);
    EXPECT_EQ(Cache(), razas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ModEspRazSinCambioTest,
    ::testing::Values(CasoSinCambio{"EspecieIgual", false, "GATO", "GATO"},
                      CasoSinCambio{"EspecieSoloMayusculas", false, "GATO", "Gato"},
                      CasoSinCambio{"EspecieDeOtra", false, "GATO", "loro"},
                      CasoSinCambio{"RazaIgual", true, "PERSA", "PERSA"},
                      CasoSinCambio{"RazaDeLaMismaEspecie", true, "PERSA", "siamés"}),
    [](const ::testing::TestParamInfo<CasoSinCambio>& info) { return info.param.nombre; });

TEST_F(ModEspRazTest, ABreedMayTakeTheNameOfAnotherSpeciesBreed) {
    Renombrar(true, "PERSA", Nombre("BELIER"));
    EXPECT_TRUE(RazasGuardadas().contains("GATO/BELIER"));
    EXPECT_TRUE(RazasGuardadas().contains("CONEJO/BELIER"));
    EXPECT_EQ(Cache(), RazasGuardadas());
}

// An emptied name or one too long is refused with a warning and the dialog stays for the
// user to type again; the unchanged name then closes it.
TEST_F(ModEspRazTest, AnEmptyOrTooLongNameIsRefusedAndTheDialogStays) {
    const QStringList razas = RazasGuardadas();
    const QString largo(51, QLatin1Char('X'));
    Renombrar(false, "GATO", [&](ModEspRaz& d) {
        cuadros().Answer(forms::vbOK, "El nombre nuevo no puede quedar en blanco.");
        Vaciar(d.Text1);
        Pulsar(d.Command1);
        EXPECT_TRUE(forms::IsLoaded<ModEspRaz>());
        cuadros().Answer(forms::vbOK, "' es demasiado largo: este dato admite como mucho 50");
        Escribir(d.Text1, largo);
        Pulsar(d.Command1);
        EXPECT_TRUE(forms::IsLoaded<ModEspRaz>());
        EXPECT_TRUE(TieneFoco(d, d.Text1));
        Escribir(d.Text1, "GATO");
        Pulsar(d.Command1);
    });
    EXPECT_EQ(cuadros().Shown().size(), 2u);
    EXPECT_TRUE(Especies().contains("GATO"));
    EXPECT_EQ(RazasGuardadas(), razas);
}

// The old row went meanwhile (another workstation): nothing is written, and the user is told.
TEST_F(ModEspRazTest, AnOldRowNoLongerThereChangesNothingAndSaysSo) {
    struct Caso {
        bool raza;
        QString viejo;
        QString borrar;
        QString aviso;
    };
    for (const Caso& caso :
         {Caso{false, "HURÓN", "DELETE FROM Especies WHERE especie = 'HURÓN'",
               "No se ha encontrado la especie 'HURÓN': puede que se haya borrado"},
          Caso{true, "PERSA", "DELETE FROM Razas WHERE Raza = 'PERSA'",
               "No se ha encontrado la raza 'PERSA': puede que se haya borrado"}}) {
        SCOPED_TRACE(caso.viejo.toStdString());
        if (!caso.raza) {
            ClicFila(Pantalla().List1, 2);
            Escribir(Pantalla().Text1, caso.viejo);
        }
        forms::TextBox& caja = caso.raza ? Pantalla().Text2 : Pantalla().Text1;
        if (caso.raza) {
            ClicFila(Pantalla().List1, 1);
            Escribir(caja, caso.viejo);
        }
        EnDialogo<ModEspRaz>([&](ModEspRaz& d) {
            Ejecutar("Quelvar.mdb", caso.borrar);
            cuadros().Answer(forms::vbOK, caso.aviso);
            Escribir(d.Text1, "NUEVO");
            Pulsar(d.Command1);
        });
        Tecla(caja, Qt::Key_Return);
        EXPECT_FALSE(forms::IsLoaded<ModEspRaz>());
        EXPECT_FALSE(Especies().contains("NUEVO"));
        EXPECT_FALSE(RazasGuardadas().join(',').contains("NUEVO"));
        EXPECT_FALSE(Filas(Pantalla().List1).contains("NUEVO"));
        EXPECT_FALSE(Filas(Pantalla().List2).contains("NUEVO"));
    }
    EXPECT_EQ(Dialogos(), 2);
}

// A species that related records hold: the engine refuses the new name, and its breeds and
// vaccines stay with the old one.
TEST_F(ModEspRazTest, ASpeciesRenameThatRelatedRecordsRefuseIsUndone) {
    Ejecutar("Quelvar.mdb",
             "CREATE TABLE Fichas (especie VARCHAR(50) COLLATE ES REFERENCES Especies(especie))");
    Ejecutar("Quelvar.mdb", "INSERT INTO Fichas (especie) VALUES ('GATO')");
    const QStringList razas = RazasGuardadas();
    Renombrar(false, "GATO", [&](ModEspRaz& d) {
        cuadros().Answer(forms::vbOK,
                         "No se puede cambiar el nombre de la especie 'GATO' porque "
                         "hay otros registros que dependen de ella.");
        Escribir(d.Text1, "FELINO");
        Pulsar(d.Command1);
    });
    EXPECT_TRUE(Especies().contains("GATO"));
    EXPECT_FALSE(Especies().contains("FELINO"));
    EXPECT_EQ(RazasGuardadas(), razas);
    EXPECT_EQ(Cache(), razas);
    EXPECT_EQ(Columna("SELECT COUNT(*) FROM Vacunas WHERE especie = 'GATO'"), QStringList{"3"});
    EXPECT_EQ(Pantalla().List1.List(1), "GATO");
}

// The whole text is selected when the dialog first paints; a later paint leaves the
// user's own selection alone.
TEST_F(ModEspRazTest, TheNameIsSelectedOnceWhenTheDialogFirstPaints) {
    Renombrar(false, "GATO", [&](ModEspRaz& d) {
        d.Text1.SetSelStart(1);
        d.Text1.SetSelLength(0);
        d.Widget()->repaint();
        Procesar();
        EXPECT_EQ(d.Text1.SelText(), "");
        EXPECT_EQ(d.Text1.SelStart(), 1);
        Pulsar(d.Command1);
    });
    EXPECT_EQ(seleccionAlAbrir_, "GATO");
}

// A repaint of the species screen while the dialog is open leaves the hand-overs as they
// are, so a breed rename stays a breed rename.
TEST_F(ModEspRazTest, ARepaintOfTheScreenKeepsTheHandOvers) {
    Renombrar(true, "PERSA", [&](ModEspRaz& d) {
        Pantalla().Widget()->repaint();
        Procesar();
        EXPECT_EQ(frame::Modulo1().Selecciones.RazaElegida, "PERSA");
        Escribir(d.Text1, "PERSA GRIS");
        Pulsar(d.Command1);
    });
    EXPECT_TRUE(Especies().contains("GATO"));
    EXPECT_TRUE(RazasGuardadas().contains("GATO/PERSA GRIS"));
}

}  // namespace

namespace {

// The vaccines screen, left loaded behind, lists the renamed species under its new name,
// where its vaccines are.
TEST_F(ModEspRazTest, AVaccinesScreenLeftOpenFollowsASpeciesRename) {
    Pulsar(Pantalla().Command3);
    catalogues::VacunasG& vacunas = AbrirVacunas();
    ClicFila(vacunas.List1, 1);  // GATO
    catalogues::Especief& pantalla = AbrirEspecies();
    ClicFila(pantalla.List1, 1);
    Escribir(pantalla.Text1, "GATO");
    EnDialogo<ModEspRaz>([this](ModEspRaz& d) {
        Escribir(d.Text1, "MININO");
        Pulsar(d.Command1);
    });
    Tecla(pantalla.Text1, Qt::Key_Return);
    ASSERT_EQ(Dialogos(), 1);
    PulsarBarra("V");
    EXPECT_EQ(Filas(vacunas.List1), (QStringList{"CONEJO", "HURÓN", "MININO", "PERRO"}));
    EXPECT_EQ(vacunas.List1.Text(), "MININO");
    EXPECT_EQ(frame::Modulo1().Selecciones.EspecieVacunaElegida, "MININO");
    ClicFila(vacunas.List1, 2);
    EXPECT_EQ(Filas(vacunas.List2), (QStringList{"LEUCEMIA FELINA", "RABIA", "TRIVALENTE FELINA"}));
}

}  // namespace
