// The rename dialog of species and breeds: opened by Enter on a listed name, the new name
// carried to every row that names it in one transaction, the screen, the cache and the
// default values brought in step, and the names it refuses.
#include "ProgramaCatalogos.h"
#include "catalogues/ModEspRaz.h"
#include "catalogues/PantallaRazas.h"
#include "catalogues/ParesRazas.h"
#include "catalogues/VacunasG.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Modulo1.h"
#include "support/BloqueoEscritura.h"
#include "support/Sembrar.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace {

using catalogues::Especief;
using catalogues::ModEspRaz;

class ModEspRazTest : public testsupport::ProgramaCatalogos {
  protected:
    void SetUp() override {
        ProgramaCatalogos::SetUp();
        Animal("MICHI", "GATO", "PERSA");
        pantalla_ = &AbrirEspecies();
    }
    Especief& Pantalla() { return *pantalla_; }
    static void Animal(const char* nombre, const char* especie, const char* raza) {
        testsupport::SembrarAnimal({.Nombre = QString::fromUtf8(nombre),
                                    .especie = QString::fromUtf8(especie),
                                    .Raza = QString::fromUtf8(raza)});
    }

    // Enter on the name in the box (species box, or breed box with GATO selected), then in
    // the dialog what `accion` does; the dialog's fields are noted as it opened.
    void Renombrar(bool raza, const QString& nombre, std::function<void(ModEspRaz&)> accion) {
        ClicFila(Pantalla().List1, 1);  // GATO
        forms::TextBox& caja = raza ? Pantalla().Text2 : Pantalla().Text1;
        Escribir(caja, nombre);
        const int antes = Dialogos();
        EnDialogo<ModEspRaz>([this, accion](ModEspRaz& d) {
            Procesar();  // the dialog paints
            viejoAlAbrir_ = d.Label2.Caption();
            nuevoAlAbrir_ = d.Text1.Text();
            seleccionAlAbrir_ = d.Text1.SelText();
            accion(d);
        });
        Tecla(caja, Qt::Key_Return);
        EXPECT_EQ(Dialogos(), antes + 1);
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
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
    EXPECT_EQ(Columna("SELECT Vacuna FROM Vacunas WHERE especie = 'FELINO' ORDER BY Vacuna"),
              (QStringList{"LEUCEMIA FELINA", "RABIA", "TRIVALENTE FELINA"}));
    EXPECT_EQ(Columna("SELECT especie FROM ANIMALES"), QStringList{"FELINO"});
    EXPECT_EQ(Pantalla().List1.List(1), "FELINO");  // in the same place
    EXPECT_EQ(Pantalla().Text1.Text(), "FELINO");

    ClicFila(Pantalla().List1, 1);
    EXPECT_EQ(Filas(Pantalla().List2),
              (QStringList{"COMÚN EUROPEO", "MESTIZO", "PERSA", "SIAMÉS"}));
}

TEST_F(ModEspRazTest, ABreedRenamedKeepsItsSpeciesAndCarriesToItsAnimals) {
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
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
    EXPECT_EQ(Columna("SELECT Raza FROM ANIMALES"), QStringList{"PERSA CHINCHILLA"});
    EXPECT_EQ(Pantalla().List2.List(2), "PERSA CHINCHILLA");
    EXPECT_EQ(Pantalla().Text2.Text(), "PERSA CHINCHILLA");
    EXPECT_EQ(frame::Modulo1().Selecciones.EspecieElegida, "GATO");
    EXPECT_EQ(frame::Modulo1().Selecciones.RazaElegida, "PERSA");
    ClicFila(Pantalla().List1, 1);
    EXPECT_TRUE(Filas(Pantalla().List2).contains("PERSA CHINCHILLA"));
}

// The name left as it was changes nothing and says nothing.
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
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
}

INSTANTIATE_TEST_SUITE_P(Casos, ModEspRazSinCambioTest,
                         ::testing::Values(CasoSinCambio{"EspecieIgual", false, "GATO", "GATO"},
                                           CasoSinCambio{"RazaIgual", true, "PERSA", "PERSA"}),
                         [](const ::testing::TestParamInfo<CasoSinCambio>& info) {
                             return info.param.nombre;
                         });

TEST_F(ModEspRazTest, ABreedMayTakeTheNameOfAnotherSpeciesBreed) {
    Renombrar(true, "PERSA", Nombre("BELIER"));
    EXPECT_TRUE(RazasGuardadas().contains("GATO/BELIER"));
    EXPECT_TRUE(RazasGuardadas().contains("CONEJO/BELIER"));
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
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
        cuadros().Answer(
            forms::vbOK,
            "El campo «Especie» admite como máximo 50 caracteres. No se ha grabado nada.");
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
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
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

namespace {

// Every row that names a species or a breed, as "table|species|breed", sorted: what a rename
// may change.
class ModEspRazFilasTest : public ModEspRazTest {
  protected:
    void SetUp() override {
        ModEspRazTest::SetUp();
        // An animal spelled in another case is not this species' spelling: it stays.
        Animal("TOM", "Gato", "PERSA");
        Animal("BOLA", "CONEJO", "PERSA");
        Animal("REX", "PERRO", "MESTIZO");
        Ejecutar("Quelvar.mdb", "UPDATE Defectos SET especie = 'GATO', Raza = 'PERSA'");
        Ejecutar("Quelvar.mdb",
                 "INSERT INTO Vacunaciones (IdAnimal, Vacuna, FechaVacunacion) SELECT Codigo, "
                 "'RABIA', '2024-03-01' FROM ANIMALES WHERE Nombre = 'MICHI'");
        auto& defecto = frame::Modulo1().ValoresDefecto;
        defecto.EspecieDefecto = "GATO";
        defecto.RazaDefecto = "PERSA";
    }
    using ModEspRazTest::Filas;
    QStringList Filas() {
        QStringList filas;
        for (const char* sql :
             {"SELECT 'Especies|' || especie FROM Especies",
              "SELECT 'Razas|' || especie || '|' || Raza FROM Razas",
              "SELECT 'Vacunas|' || especie || '|' || Vacuna FROM Vacunas",
              "SELECT 'ANIMALES|' || Nombre || '|' || especie || '|' || Raza FROM ANIMALES",
              "SELECT 'Defectos|' || especie || '|' || Raza FROM Defectos",
              "SELECT 'Vacunaciones|' || Vacuna FROM Vacunaciones"}) {
            filas += Columna(sql);
        }
        filas.sort();
        return filas;
    }
    // The rows as `antes` with every text `de` (between bars, or at the end) become `a`,
    // in the rows of the given tables.
    static QStringList Cambiadas(QStringList antes, const QString& de, const QString& a,
                                 const QStringList& tablas) {
        for (QString& fila : antes) {
            if (!tablas.contains(fila.section('|', 0, 0))) continue;
            QStringList partes = fila.split('|');
            for (int i = 1; i < partes.size(); ++i) {
                if (partes[i] == de) partes[i] = a;
            }
            fila = partes.join('|');
        }
        antes.sort();
        return antes;
    }
};

TEST_F(ModEspRazFilasTest, ASpeciesRenameCarriesToEveryRowThatNamesItExactly) {
    const QStringList antes = Filas();
    Renombrar(false, "GATO", Nombre("FELINO"));
    EXPECT_TRUE(cuadros().Shown().empty());
    const QStringList esperadas = Cambiadas(
        antes, "GATO", "FELINO", {"Especies", "Razas", "Vacunas", "ANIMALES", "Defectos"});
    EXPECT_EQ(Filas(), esperadas);
    EXPECT_TRUE(Filas().contains("ANIMALES|TOM|Gato|PERSA"));
    EXPECT_TRUE(Filas().contains("Vacunaciones|RABIA"));
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.EspecieDefecto, "FELINO");
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.RazaDefecto, "PERSA");

    // The breed the animal uses is still in use under the new name.
    ClicFila(Pantalla().List1, 1);
    ASSERT_EQ(Pantalla().List1.Text(), "FELINO");
    ClicFila(Pantalla().List2, Pantalla().List2.List(2) == "PERSA" ? 2 : -1);
    ASSERT_EQ(Pantalla().List2.Text(), "PERSA");
    cuadros().Answer(forms::vbOK,
                     "No se puede borrar la raza 'PERSA' de la especie 'FELINO' "
                     "porque hay animales de esa raza.");
    Pulsar(Pantalla().Command2);
    EXPECT_TRUE(RazasGuardadas().contains("FELINO/PERSA"));
}

// The default breed follows only while the default species is the breed's species.
TEST_F(ModEspRazFilasTest, ABreedRenameCarriesToTheAnimalsOfItsSpeciesAndTheDefault) {
    for (const QString defecto : {"GATO", "CONEJO"}) {
        SCOPED_TRACE(defecto.toStdString());
        Ejecutar("Quelvar.mdb", "UPDATE Defectos SET especie = ?, Raza = 'PERSA'", {defecto});
        Ejecutar("Quelvar.mdb", "UPDATE ANIMALES SET Raza = 'PERSA' WHERE Raza = 'PERSA GRIS'");
        Ejecutar("Quelvar.mdb", "UPDATE Razas SET Raza = 'PERSA' WHERE Raza = 'PERSA GRIS'");
        catalogues::ReconstruirParesRazas();
        frame::Modulo1().ValoresDefecto.EspecieDefecto = defecto;
        frame::Modulo1().ValoresDefecto.RazaDefecto = "PERSA";
        const QStringList antes = Filas();
        Renombrar(true, "PERSA", Nombre("PERSA GRIS"));
        QStringList esperadas;
        for (const QString& fila : antes) {
            const bool deGato = fila == "Razas|GATO|PERSA" || fila == "ANIMALES|MICHI|GATO|PERSA" ||
                                fila == "Defectos|GATO|PERSA";
            esperadas.append(deGato ? fila.left(fila.size() - 5) + "PERSA GRIS" : fila);
        }
        esperadas.sort();
        EXPECT_EQ(Filas(), esperadas);
        EXPECT_EQ(Cache(), RazasGuardadasEnCache());
        EXPECT_EQ(frame::Modulo1().ValoresDefecto.RazaDefecto,
                  defecto == "GATO" ? "PERSA GRIS" : "PERSA");
    }
}

// The rename is one transaction: whichever of its writes fails, every table is left as it
// was, and so are the screen, the cache and the default values.
struct CasoFallo {
    const char* nombre;
    bool raza;
    const char* tabla;  // whose update fails
};

void PrintTo(const CasoFallo& caso, std::ostream* os) { *os << caso.nombre; }

class ModEspRazFalloTest : public ModEspRazFilasTest,
                           public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(ModEspRazFalloTest, AFailingWriteLeavesEveryTableAsItWas) {
    const CasoFallo& caso = GetParam();
    Ejecutar("Quelvar.mdb", QStringLiteral("CREATE TRIGGER falla BEFORE UPDATE ON %1 BEGIN "
                                           "SELECT RAISE(ABORT, 'fallo'); END")
                                .arg(caso.tabla));
    const QStringList antes = Filas();
    Renombrar(caso.raza, caso.raza ? "PERSA" : "GATO", [&](ModEspRaz& d) {
        cuadros().Answer(forms::vbOK,
                         "No se ha podido grabar el cambio: el archivo de datos no "
                         "ha admitido el cambio (error 3000). No se ha modificado "
                         "nada.");
        Escribir(d.Text1, "NUEVO");
        Pulsar(d.Command1);
    });
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Errores");
    EXPECT_EQ(Filas(), antes);
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
    EXPECT_EQ(Pantalla().List1.List(1), "GATO");
    EXPECT_TRUE(Filas(Pantalla().List2).contains("PERSA"));
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.EspecieDefecto, "GATO");
    EXPECT_EQ(frame::Modulo1().ValoresDefecto.RazaDefecto, "PERSA");
}

INSTANTIATE_TEST_SUITE_P(Casos, ModEspRazFalloTest,
                         ::testing::Values(CasoFallo{"EspecieEnEspecies", false, "Especies"},
                                           CasoFallo{"EspecieEnRazas", false, "Razas"},
                                           CasoFallo{"EspecieEnVacunas", false, "Vacunas"},
                                           CasoFallo{"EspecieEnAnimales", false, "ANIMALES"},
                                           CasoFallo{"EspecieEnDefectos", false, "Defectos"},
                                           CasoFallo{"RazaEnRazas", true, "Razas"},
                                           CasoFallo{"RazaEnAnimales", true, "ANIMALES"},
                                           CasoFallo{"RazaEnDefectos", true, "Defectos"}),
                         [](const ::testing::TestParamInfo<CasoFallo>& info) {
                             return info.param.nombre;
                         });

// A name that another species, or another breed of the species, already has (letter case
// aside) is refused in plain words; the dialog stays for another name.
struct CasoOcupado {
    const char* nombre;
    bool raza;
    QString viejo;
    QString nuevo;  // pasted, so that the letter case is kept
    QString aviso;
    QStringList aislados;  // the names the warning isolates from its words
};

void PrintTo(const CasoOcupado& caso, std::ostream* os) { *os << caso.nombre; }

class ModEspRazOcupadoTest : public ModEspRazFilasTest,
                             public ::testing::WithParamInterface<CasoOcupado> {};

TEST_P(ModEspRazOcupadoTest, SaysTheNameIsTakenAndStaysOpen) {
    const CasoOcupado& caso = GetParam();
    Ejecutar("Quelvar.mdb", "INSERT INTO Especies (especie) VALUES ('Loro')");
    const QStringList antes = Filas();
    Renombrar(caso.raza, caso.viejo, [&](ModEspRaz& d) {
        cuadros().Answer(forms::vbOK, caso.aviso);
        Vaciar(d.Text1);
        d.Text1.SetSelText(caso.nuevo);
        Pulsar(d.Command1);
        EXPECT_TRUE(forms::IsLoaded<ModEspRaz>());
        EXPECT_TRUE(TieneFoco(d, d.Text1));
        EXPECT_EQ(d.Text1.SelText(), caso.nuevo);
        Escribir(d.Text1, caso.viejo);
        Pulsar(d.Command1);
    });
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].text, caso.aviso);
    EXPECT_EQ(cuadros().ShownWithMarks()[0].text,
              testsupport::WithNamesIsolated(caso.aviso, caso.aislados));
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Errores");
    EXPECT_EQ(Filas(), antes);
    EXPECT_EQ(Cache(), RazasGuardadasEnCache());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ModEspRazOcupadoTest,
    ::testing::Values(
        CasoOcupado{"OtraEspecie",
                    false,
                    "GATO",
                    "PERRO",
                    "Ya hay una especie 'PERRO'. No se ha cambiado nada: escriba otro nombre.",
                    {"PERRO"}},
        CasoOcupado{"OtraEspecieEnMinusculas",
                    false,
                    "GATO",
                    "loro",
                    "Ya hay una especie 'loro'. No se ha cambiado nada: escriba otro nombre.",
                    {"loro"}},
        CasoOcupado{"RazaDeLaMismaEspecie",
                    true,
                    "PERSA",
                    QString::fromUtf8("siamés"),
                    QString::fromUtf8("La especie 'GATO' ya tiene una raza 'siamés'. No se ha "
                                      "cambiado nada: escriba otro nombre."),
                    {"GATO", QString::fromUtf8("siamés")}}),
    [](const ::testing::TestParamInfo<CasoOcupado>& info) { return info.param.nombre; });

// The species' own name in other letters is no other species: the new spelling is taken,
// by every row that held the old one.
TEST_F(ModEspRazFilasTest, ALetterCaseChangeIsARename) {
    const QStringList antes = Filas();
    Renombrar(false, "GATO", [&](ModEspRaz& d) {
        Vaciar(d.Text1);
        d.Text1.SetSelText("Gato");
        Pulsar(d.Command1);
    });
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_EQ(Filas(), Cambiadas(antes, "GATO", "Gato",
                                 {"Especies", "Razas", "Vacunas", "ANIMALES", "Defectos"}));
    EXPECT_EQ(Pantalla().List1.List(1), "Gato");
}

// The engine's refusals told in the user's words, under the errors title, with what was
// not done: a key that another row holds, and a lock held longer than the wait.
TEST_F(ModEspRazFilasTest, TheEnginesRefusalsAreToldInPlainWords) {
    struct Caso {
        const char* nombre;
        const char* preparar;
        bool bloqueo;
        QString aviso;
        bool exclusivo = false;  // readers kept out too
    };
    for (const Caso& caso :
         {Caso{"Duplicado", "INSERT INTO Razas (especie, Raza) VALUES ('FELINO', 'PERSA')", false,
               QString::fromUtf8("No se ha podido grabar el cambio: ya hay en el catálogo otra "
                                 "entrada con ese nombre, quizá escrita con otras mayúsculas o "
                                 "minúsculas. No se ha modificado nada.")},
          Caso{"Bloqueo", nullptr, true,
               QString::fromUtf8("No se ha podido grabar el cambio: el archivo de datos está "
                                 "bloqueado por otro equipo o programa: espere un momento y "
                                 "vuelva a intentarlo. No se ha modificado nada.")},
          Caso{"BloqueoExclusivo", nullptr, true,
               QString::fromUtf8("No se ha podido grabar el cambio: el archivo de datos está "
                                 "bloqueado por otro equipo o programa: espere un momento y "
                                 "vuelva a intentarlo. No se ha modificado nada."),
               true}}) {
        SCOPED_TRACE(caso.nombre);
        if (caso.preparar) Ejecutar("Quelvar.mdb", caso.preparar);
        const QStringList antes = Filas();
        cuadros().ClearShown();
        Renombrar(false, "GATO", [&](ModEspRaz& d) {
            Escribir(d.Text1, "FELINO");
            cuadros().Answer(forms::vbOK, caso.aviso);
            std::unique_ptr<testsupport::BloqueoEscritura> otro;
            if (caso.bloqueo) {
                otro = std::make_unique<testsupport::BloqueoEscritura>(
                    workdir().FilePath("Quelvar.mdb"), caso.exclusivo);
            }
            Pulsar(d.Command1);
        });
        ASSERT_EQ(cuadros().Shown().size(), 1u);
        EXPECT_EQ(cuadros().Shown()[0].text, caso.aviso);
        EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Errores");
        EXPECT_EQ(Filas(), antes);
        if (caso.preparar) Ejecutar("Quelvar.mdb", "DELETE FROM Razas WHERE especie = 'FELINO'");
    }
}

}  // namespace
