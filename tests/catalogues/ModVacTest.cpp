// The vaccine rename and description dialog: opened by Enter on the selected vaccine's
// name, a rename as a new row in the old one's place in one transaction, a description
// changed alone, and what it refuses.
#include "ProgramaCatalogos.h"
#include "catalogues/ModVac.h"
#include "catalogues/VacunasG.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Modulo1.h"

#include <gtest/gtest.h>

namespace {

using catalogues::ModVac;
using catalogues::VacunasG;

// Keeps the vaccines screen open for each case. The cases go straight to its vaccine list without
// choosing a species, so they rely on PERRO being the one listed when the screen opens.
class ModVacTest : public testsupport::ProgramaCatalogos {
  protected:
    void SetUp() override {
        ProgramaCatalogos::SetUp();
        // Both inserts come before the screen opens, so that its list includes them. Giardia is
        // stored in mixed case for the test of letter case, and the vaccination shows whether a
        // rename touches what was already recorded.
        Ejecutar("Quelvar.mdb",
                 "INSERT INTO Vacunas (Vacuna, especie, descripcion) VALUES ('Giardia', 'PERRO', "
                 "'Dos dosis.')");
        Ejecutar("Quelvar.mdb",
                 "INSERT INTO Vacunaciones (IdAnimal, Vacuna) VALUES (1, 'PARVOVIRUS')");
        pantalla_ = &AbrirVacunas();
    }
    VacunasG& Pantalla() { return *pantalla_; }

    // Selects the vaccine, presses Enter in its name box and does `accion` in the dialog.
    void Abrir(const QString& vacuna, std::function<void(ModVac&)> accion) {
        // Takes the first row of that name, so it cannot reach the second of two vaccines that are
        // named alike. The name must match the listed one in letter case too.
        ClicFila(Pantalla().List2, Filas(Pantalla().List2).indexOf(vacuna));
        // Noted before the dialog opens, because a rename gives the vaccine another key and may
        // leave nothing selected.
        id_ = Pantalla().List2.ItemData(Pantalla().List2.ListIndex());
        // Some cases open the dialog several times, so the check is on one more than before and
        // not on a fixed total.
        const int antes = Dialogos();
        // Handed over before the key press, since the dialog opens and closes within that press
        // and the test gets control back only afterwards.
        EnDialogo<ModVac>([this, accion](ModVac& d) {
            // Lets the dialog handle its pending events first, so the name, description and
            // selection are noted as the user would find them.
            Procesar();
            viejo_ = d.Label2.Caption();
            descripcion_ = d.Text2.Text();
            seleccion_ = d.Text1.SelText();
            accion(d);
        });
        Tecla(Pantalla().Text1, Qt::Key_Return);
        EXPECT_EQ(Dialogos(), antes + 1);
        EXPECT_FALSE(forms::IsLoaded<ModVac>());
        // However the dialog ended, saved, refused or cancelled, it must not leave a transaction
        // open.
        EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    }
    // Every stored vaccine as "species|name|description", sorted.
    QStringList Todas() {
        // COALESCE keeps a missing description apart from an empty one, and also keeps the joined
        // text from turning Null as a whole.
        QStringList filas = Columna(
            "SELECT especie || '|' || Vacuna || '|' || COALESCE(descripcion, '<Null>') FROM "
            "Vacunas");
        // The query sets no order, so sorting makes two snapshots comparable whatever order the
        // rows come back in.
        filas.sort();
        return filas;
    }
    const frame::RegistroSelecciones& Selecciones() { return frame::Modulo1().Selecciones; }

    // The vaccine's key and the dialog's fields as they stood at the latest call of Abrir.
    int id_ = 0;
    QString viejo_, descripcion_, seleccion_;

  private:
    VacunasG* pantalla_ = nullptr;
};

TEST_F(ModVacTest, ARenameIsANewRowInTheOldOnesPlace) {
    Pantalla().Text2.SetText("editado en la pantalla");  // the dialog shows the stored one
    cuadros().Answer(forms::vbYes);
    Abrir("PARVOVIRUS", [&](ModVac& d) {
        Escribir(d.Text1, "parvo canina");
        Pulsar(d.Command1);
    });
    EXPECT_EQ(viejo_, "PARVOVIRUS");
    EXPECT_EQ(seleccion_, "PARVOVIRUS");
    EXPECT_EQ(descripcion_, "Parvovirosis canina. Primera dosis a las 6 semanas en cachorros.");
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].text,
              "Desea modificar los datos de la vacuna 'PARVOVIRUS' por los de la vacuna "
              "'PARVO CANINA'.");
    EXPECT_EQ(cuadros().Shown()[0].style, 36);

    // The old key must be gone, not given the new name: a rename inserts a row and deletes the
    // former one.
    EXPECT_TRUE(Columna("SELECT Vacuna FROM Vacunas WHERE IdVacuna = ?", {id_}).isEmpty());
    const QStringList nueva =
        Columna("SELECT IdVacuna FROM Vacunas WHERE Vacuna = 'PARVO CANINA' AND especie = 'PERRO'");
    ASSERT_EQ(nueva.size(), 1);
    EXPECT_NE(nueva[0].toInt(), id_);
    // The description was not touched in the dialog, so the new row must take it over from the old
    // one.
    EXPECT_EQ(Columna("SELECT descripcion FROM Vacunas WHERE Vacuna = 'PARVO CANINA'"),
              QStringList{"Parvovirosis canina. Primera dosis a las 6 semanas en cachorros."});
    // Vaccinations already given keep the name they were recorded under.
    EXPECT_EQ(Columna("SELECT Vacuna FROM Vacunaciones"), QStringList{"PARVOVIRUS"});

    // Listed in its sorted place with its new key, nothing selected.
    const int fila = Filas(Pantalla().List2).indexOf("PARVO CANINA");
    EXPECT_EQ(fila, 2);
    EXPECT_EQ(Pantalla().List2.ItemData(fila), nueva[0].toInt());
    EXPECT_FALSE(Filas(Pantalla().List2).contains("PARVOVIRUS"));
    EXPECT_EQ(Pantalla().List2.ListIndex(), -1);
    EXPECT_EQ(Pantalla().Text1.Text(), "PARVO CANINA");
    // Selecting the row again loads its description, which shows that the screen can work with the
    // new key.
    ClicFila(Pantalla().List2, fila);
    EXPECT_EQ(Pantalla().Text2.Text(),
              "Parvovirosis canina. Primera dosis a las 6 semanas en cachorros.");
}

TEST_F(ModVacTest, NameAndDescriptionTogetherAskOnce) {
    // A single answer is queued for both changes, and the question speaks of the names only.
    cuadros().Answer(forms::vbYes, "por los de la vacuna 'RABIA CANINA'");
    Abrir("RABIA", [&](ModVac& d) {
        Escribir(d.Text1, "RABIA CANINA");
        Vaciar(d.Text2);
        Teclear(d.Text2, "Anual.");
        Pulsar(d.Command1);
    });
    EXPECT_TRUE(Todas().contains("PERRO|RABIA CANINA|Anual."));
    // The cat's and the ferret's rabies stay.
    EXPECT_TRUE(
        Todas().contains("GATO|RABIA|Primera dosis a partir de los 3 meses, recuerdo "
                         "anual."));
    // Three species had a RABIA; the rename may take away just the dog's.
    EXPECT_EQ(Columna("SELECT COUNT(*) FROM Vacunas WHERE Vacuna = 'RABIA'"), QStringList{"2"});
    // The new description has to reach the shared selections as well as the box on the screen.
    EXPECT_EQ(Selecciones().DescripcionVacunaElegida, "Anual.");
    EXPECT_EQ(Pantalla().Text2.Text(), "Anual.");
}

// Changing only the letter case of its own name works: the test of names already taken
// leaves the vaccine itself out.
TEST_F(ModVacTest, OnlyTheLetterCaseOfItsOwnNameChanges) {
    cuadros().Answer(forms::vbYes, "'Giardia' por los de la vacuna 'GIARDIA'");
    Abrir("Giardia", [&](ModVac& d) {
        // Typed in lower case, it becomes GIARDIA in the field, which differs from the stored
        // Giardia in letter case alone.
        Escribir(d.Text1, "giardia");
        Pulsar(d.Command1);
    });
    // These comparisons tell capitals from small letters, so the pair proves that the old spelling
    // was replaced and not joined by a second row.
    EXPECT_TRUE(Todas().contains("PERRO|GIARDIA|Dos dosis."));
    EXPECT_FALSE(Todas().contains("PERRO|Giardia|Dos dosis."));
    EXPECT_TRUE(Filas(Pantalla().List2).contains("GIARDIA"));
    EXPECT_FALSE(Filas(Pantalla().List2).contains("Giardia"));
}

// The dialog stays open after the warning, as for an empty or over-long name.
TEST_F(ModVacTest, ANameAnyOtherVaccineHasIsRefused) {
    const QStringList antes = Todas();
    for (const QString nombre : {"MIXOMATOSIS", "polivalente"}) {
        SCOPED_TRACE(nombre.toStdString());
        cuadros().Answer(forms::vbOK, "La vacuna '" + nombre.toUpper() +
                                          "' ya existe. Actualización no posible.");
        Abrir("PARVOVIRUS", [&](ModVac& d) {
            Escribir(d.Text1, nombre);
            Pulsar(d.Command1);
            // Still open for another name, which the user can type at once.
            EXPECT_TRUE(forms::IsLoaded<ModVac>());
            EXPECT_TRUE(TieneFoco(d, d.Text1));
            Pulsar(d.Command2);
        });
        EXPECT_EQ(cuadros().Shown().back().title, "Quelvar - Errores");
        EXPECT_EQ(Todas(), antes);
        EXPECT_TRUE(Filas(Pantalla().List2).contains("PARVOVIRUS"));
        cuadros().ClearShown();
    }
}

TEST_F(ModVacTest, TheDescriptionChangedAlone) {
    // The second turn empties the description that the first one stored, so it starts from two
    // lines of text.
    for (const QString texto : {QStringLiteral("Nueva pauta.\nDos líneas."), QString()}) {
        SCOPED_TRACE(texto.toStdString());
        // The name stays the same, so the question quotes it on both sides.
        cuadros().Answer(forms::vbYes, "'POLIVALENTE' por los de la vacuna 'POLIVALENTE'");
        Abrir("POLIVALENTE", [&](ModVac& d) {
            Vaciar(d.Text2);
            Teclear(d.Text2, texto);
            Pulsar(d.Command1);
        });
        QString guardada = texto;
        // A line break typed in the box is stored as a carriage return and a line feed:
        // "pauta.\nDos" becomes "pauta.\r\nDos".
        guardada.replace("\n", "\r\n");
        // An emptied description is stored as empty text, not "-" and not Null.
        EXPECT_EQ(Columna("SELECT COALESCE(descripcion, '<Null>') FROM Vacunas WHERE IdVacuna = ?",
                          {id_}),
                  QStringList{guardada});
        EXPECT_EQ(Pantalla().Text2.Text(), guardada);
        EXPECT_EQ(Selecciones().DescripcionVacunaElegida, guardada);
        EXPECT_EQ(Pantalla().List2.Text(), "POLIVALENTE");  // still selected
        // The key is unchanged too: a description alone is updated in its own row, unlike a
        // rename, which makes a new one.
        EXPECT_EQ(Pantalla().List2.ItemData(Pantalla().List2.ListIndex()), id_);
    }
}

// Nothing written: nothing changed, a No, or "Cancel·lar" after editing.
TEST_F(ModVacTest, NothingIsWrittenWithoutAChangeAndAYes) {
    const QStringList antes = Todas();
    struct Caso {
        const char* nombre;
        QString nuevo;  // empty: the name left as it is
        int respuesta;  // 0: no question
        bool cancelar;
    };
    for (const Caso& caso :
         {Caso{"SinCambio", "", 0, false}, Caso{"RespuestaNo", "OTRA", forms::vbNo, false},
          Caso{"Cancelar", "OTRA", 0, true}}) {
        SCOPED_TRACE(caso.nombre);
        // Queued only where a question is expected; the other two cases must end without one.
        if (caso.respuesta != 0) cuadros().Answer(caso.respuesta);
        Abrir("RABIA", [&](ModVac& d) {
            // In the case without a change nothing is typed, and the dialog is accepted just as it
            // opened.
            if (!caso.nuevo.isEmpty()) {
                Escribir(d.Text1, caso.nuevo);
                Teclear(d.Text2, " más");
            }
            Pulsar(caso.cancelar ? d.Command2 : d.Command1);
        });
        // No answer left over means that the question really was asked in the case that replies
        // No.
        EXPECT_EQ(cuadros().Pending(), 0);
        EXPECT_EQ(Todas(), antes);
        EXPECT_EQ(Pantalla().List2.Text(), "RABIA");
    }
}

// An emptied name is refused and the dialog stays; a vaccine deleted meanwhile is neither
// renamed (no second row is made) nor described, and the user is told.
TEST_F(ModVacTest, AnEmptyNameOrAVaccineGoneChangesNothing) {
    const QStringList antes = Todas();
    Abrir("RABIA", [&](ModVac& d) {
        cuadros().Answer(forms::vbOK, "El nombre nuevo no puede quedar en blanco.");
        Vaciar(d.Text1);
        Pulsar(d.Command1);
        EXPECT_TRUE(forms::IsLoaded<ModVac>());
        // The refusal keeps the dialog open, so it has to be cancelled here: Abrir expects it
        // closed at the end.
        Pulsar(d.Command2);
    });
    EXPECT_EQ(Todas(), antes);

    // Deleted in the file only. The screen still lists the vaccine, so it can be selected and its
    // dialog opened.
    Ejecutar("Quelvar.mdb", "DELETE FROM Vacunas WHERE Vacuna = 'LEISHMANIOSIS'");
    // The missing row comes to light only after the Yes, so the question is answered first and the
    // notice second.
    cuadros()
        .Answer(forms::vbYes)
        .Answer(forms::vbOK, "No se ha encontrado la vacuna 'LEISHMANIOSIS'");
    Abrir("LEISHMANIOSIS", [&](ModVac& d) {
        Escribir(d.Text1, "LEISH");
        Pulsar(d.Command1);
    });
    // The pattern covers the old name and the new one, so it also finds a row inserted before the
    // loss was noticed.
    EXPECT_TRUE(Columna("SELECT Vacuna FROM Vacunas WHERE Vacuna LIKE 'LEISH%'").isEmpty());
}

TEST_F(ModVacTest, ADescriptionOfAVaccineGoneIsNotWritten) {
    const int antes = Todas().size();
    // The species is part of the condition, so the rabies of the other species stays and the total
    // falls by exactly one.
    Ejecutar("Quelvar.mdb", "DELETE FROM Vacunas WHERE Vacuna = 'RABIA' AND especie = 'PERRO'");
    cuadros().Answer(forms::vbYes).Answer(forms::vbOK, "No se ha encontrado la vacuna 'RABIA'");
    Abrir("RABIA", [&](ModVac& d) {
        Teclear(d.Text2, " más");
        Pulsar(d.Command1);
    });
    // That one row is the test's own deletion; the refused change must neither bring it back nor
    // take another away.
    EXPECT_EQ(Todas().size(), antes - 1);
}

// A refusal between the new row and the old one's delete undoes the new row too.
TEST_F(ModVacTest, ARenameTheEngineRefusesLeavesTheOldVaccineWhole) {
    // The trigger lets the insert through and stops the delete after it. ABORT undoes just the
    // failing statement and leaves the transaction open, so the new row disappears only if the
    // whole transaction is rolled back.
    Ejecutar("Quelvar.mdb",
             "CREATE TRIGGER NoBorrar BEFORE DELETE ON Vacunas "
             "BEGIN SELECT RAISE(ABORT, 'prohibido'); END");
    const QStringList antes = Todas();
    cuadros().Answer(forms::vbYes).Answer(forms::vbOK, "No se ha podido grabar el cambio: ");
    Abrir("RABIA", [&](ModVac& d) {
        Escribir(d.Text1, "RABIA 2");
        Pulsar(d.Command1);
    });
    EXPECT_EQ(Todas(), antes);
    EXPECT_EQ(Filas(Pantalla().List2).count("RABIA 2"), 0);
    // The selection stays on the old vaccine, so the user can try again from the same place.
    EXPECT_EQ(Pantalla().List2.Text(), "RABIA");
}

}  // namespace

namespace {

// Two vaccines of one name in one species: the one selected is the one changed, found by its
// key rather than by its name.
TEST_F(ModVacTest, TheSelectedRowIsTheOneChangedAmongTwoOfOneName) {
    // Added after the screen has listed the dog's vaccines, so the list does not know about this
    // row yet.
    Ejecutar("Quelvar.mdb",
             "INSERT INTO Vacunas (Vacuna, especie, descripcion) VALUES ('RABIA', 'PERRO', "
             "'Segunda.')");
    // Going to another species and back makes the screen read the vaccines again, now with both
    // RABIA rows.
    ClicFila(Pantalla().List1, Filas(Pantalla().List1).indexOf("GATO"));
    ClicFila(Pantalla().List1, Filas(Pantalla().List1).indexOf("PERRO"));
    // Which of the two comes last is not taken for granted. The last one is used, and its
    // description tells which record it is.
    const int segunda = Filas(Pantalla().List2).lastIndexOf("RABIA");
    ASSERT_NE(segunda, Filas(Pantalla().List2).indexOf("RABIA"));
    ClicFila(Pantalla().List2, segunda);
    const QString descripcion = Pantalla().Text2.Text();
    // The description of the row that must stay untouched, namely whichever of the two was not
    // selected.
    const QString otra =
        descripcion == "Segunda."
            ? QStringLiteral("Obligatoria. Primera dosis a partir de los 3 meses, recuerdo anual.")
            : QStringLiteral("Segunda.");
    cuadros().Answer(forms::vbYes);
    const int id = Pantalla().List2.ItemData(segunda);
    // Set up directly and not through Abrir, which would select the first RABIA again.
    EnDialogo<ModVac>([&](ModVac& d) {
        Escribir(d.Text1, "RABIA BIS");
        Pulsar(d.Command1);
    });
    Tecla(Pantalla().Text1, Qt::Key_Return);
    EXPECT_TRUE(Columna("SELECT Vacuna FROM Vacunas WHERE IdVacuna = ?", {id}).isEmpty());
    // The renamed row carries the description of the selected one, and the other RABIA keeps both
    // its name and its own text.
    EXPECT_TRUE(Todas().contains("PERRO|RABIA BIS|" + descripcion));
    EXPECT_TRUE(Todas().contains("PERRO|RABIA|" + otra));
}

}  // namespace
