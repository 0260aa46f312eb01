// The client notes: opened from the client screen, saved after the question or left with
// "Cancelar", and what happens when the row has gone or the engine refuses the write.
#include "clients/Cliente.h"
#include "clients/Notascli.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Modulo1.h"
#include "support/ProgramaClientes.h"

#include <gtest/gtest.h>

namespace {

using clients::Cliente;
using clients::Notascli;

// The notes trail is the client trail plus one segment, and tests compare the caption whole, so a
// segment left behind on closing or missing on opening shows up as a mismatch.
const QString kTrailCliente = QStringLiteral("Quelvar - Datos Cliente");
const QString kTrailNotas = QStringLiteral("Quelvar - Datos Cliente - Notas");

class NotasTest : public testsupport::ProgramaClientes {
  protected:
    // Client 1 starts with Notas as Null; a test that needs other notes calls FijarNotas before
    // AbrirNotas.
    void Sembrar() override { SembrarAna(QVariant()); }

    // Client 1, ANA RUIZ, with those notes.
    static void SembrarAna(const QVariant& notas) {
        testsupport::SembrarCliente({.Codigo = 1,
                                     .Nombre = QStringLiteral("ANA"),
                                     .Apellidos = QStringLiteral("RUIZ"),
                                     .NombreVia = QStringLiteral("MAYOR"),
                                     .Notas = notas});
    }

    // The client's stored notes before the client is opened (a null text stores Null).
    void FijarNotas(const QString& notas) {
        // Only a null QString becomes Null here. An empty but non-null one, QString(""), is stored
        // as an empty text, which the save cases treat as a different value.
        Ejecutar(testsupport::kQuelvar,
                 QStringLiteral("UPDATE CLIENTES SET Notas = ? WHERE Codigo = 1"),
                 {notas.isNull() ? QVariant() : QVariant(notas)});
    }

    // Returned as a QVariant so that a case can expect Null, an invalid value, apart from an empty
    // text.
    QVariant NotasGuardadas() {
        return Leer(testsupport::kQuelvar,
                    QStringLiteral("SELECT Notas FROM CLIENTES WHERE Codigo = 1"));
    }

    // Closed, back on the client screen with its own segment only, nothing left open.
    void EsperarVueltaACliente() {
        EXPECT_FALSE(forms::IsLoaded<Notascli>());
        EXPECT_EQ(frame::Modulo1().EstadoNavegacion.NotasAbiertas, 0);
        EXPECT_EQ(Caption(), kTrailCliente);
        // Forms are fetched only once known to be loaded. A failed ASSERT leaves this helper
        // alone, not the test that called it, so the steps after the call still run.
        ASSERT_TRUE(forms::IsLoaded<Cliente>());
        EXPECT_TRUE(forms::Get<Cliente>().Visible());
        EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    }
};

// The client form is hidden, not unloaded, while the notes are open: Get<Cliente>() still reaches
// it, and closing the notes makes it visible again.
TEST_F(NotasTest, OpensWithTheCurrentClientAndItsSegment) {
    FijarNotas(QStringLiteral("Alérgico a la penicilina"));
    Notascli& notas = AbrirNotas();
    EXPECT_EQ(Caption(), kTrailNotas);
    EXPECT_FALSE(forms::Get<Cliente>().Visible());
    EXPECT_EQ(notas.Text1.Text(), QStringLiteral("Alérgico a la penicilina"));
    EXPECT_EQ(notas.Label2.Caption(), "1");
    EXPECT_EQ(notas.Label5.Caption(), "RUIZ, ANA");
    EXPECT_EQ(notas.Label1(0).Caption(), "Anotaciones sobre el cliente");
    EXPECT_EQ(notas.Command3.Caption(), "Actualizar");
    EXPECT_EQ(notas.Command2.Caption(), "Cancelar");
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.NotasAbiertas, 1);
}

// Seen in English, whose texts differ from the design captions.
TEST_F(NotasTest, CaptionsComeFromTheirMessages) {
    // Set before AbrirNotas, because the captions are checked straight after opening with nothing
    // in between that would refresh them.
    frame::Modulo1().EstadoPrograma.IdiomaActual = QStringLiteral("English");
    Notascli& notas = AbrirNotas();
    EXPECT_EQ(notas.Label1(0).Caption(), "Notes about the client");
    EXPECT_EQ(notas.Command3.Caption(), "Update");
    EXPECT_EQ(notas.Command2.Caption(), "Cancel");
}

// How the box is edited before saving: left alone, typed into at the end, emptied, or emptied and
// then typed into. CasoGuardar::texto is used by Anadir and Sustituir only.
enum class Tecleo { Nada, Anadir, Vaciar, Sustituir };

// One save: what is stored, what is done to the box, the answer to the question, and the two
// results. File and memory are expected separately because they can part: after a No the file
// keeps "Algo" while NotasCliente holds "Algo más".
struct CasoGuardar {
    const char* nombre;
    QString guardadas;  // null: Notas is Null
    Tecleo tecleo;
    QString texto;
    int respuesta;       // 0: no question is expected
    QVariant esperadas;  // what the file holds afterwards (invalid: Null)
    // A plain QString, so a null and an empty text compare equal here; the case whose file stays
    // Null expects "" in memory.
    QString enMemoria;   // NotasCliente afterwards
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// CasoGuardar; without it a failure would print the raw bytes of the struct.
void PrintTo(const CasoGuardar& caso, std::ostream* os) { *os << caso.nombre; }

// A separate fixture, so that the plain TEST_F cases on NotasTest need no parameter.
class NotasGuardarTest : public NotasTest, public ::testing::WithParamInterface<CasoGuardar> {};

TEST_P(NotasGuardarTest, Actualizar) {
    const CasoGuardar& caso = GetParam();
    FijarNotas(caso.guardadas);
    Notascli& notas = AbrirNotas();
    switch (caso.tecleo) {
        case Tecleo::Nada:
            break;
        case Tecleo::Anadir:
            // The caret goes to the end first, so that "Algo" and " más" give "Algo más" wherever
            // the caret stood on opening.
            AlFinal(notas.Text1);
            Teclear(notas.Text1, caso.texto);
            break;
        case Tecleo::Vaciar:
            Vaciar(notas.Text1);
            break;
        case Tecleo::Sustituir:
            Vaciar(notas.Text1);
            Teclear(notas.Text1, caso.texto);
            break;
    }
    // The answer is prepared before the click, since the question comes up while Pulsar is still
    // running.
    if (caso.respuesta != 0) cuadros().Answer(caso.respuesta, QStringLiteral("¿Desea actualizar"));
    Pulsar(notas.Command3);

    if (caso.respuesta != 0) {
        // An ASSERT, because the next lines read element 0 and must not run on an empty list.
        ASSERT_EQ(cuadros().Shown().size(), 1u);
        EXPECT_EQ(cuadros().Shown()[0].style, 36);
        EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Confirmación de Datos");
    }
    EXPECT_EQ(NotasGuardadas(), caso.esperadas);
    EXPECT_EQ(frame::Modulo1().ClienteActual.NotasCliente, caso.enMemoria);
    EsperarVueltaACliente();
}

// A default-constructed QString is null, which is what FijarNotas looks for. A "" literal would
// give an empty, non-null text and store that instead of Null.
const QString kNulo;

// Null notes are shown as "-": saving them untouched counts as a change and stores "-", while
// emptying the box matches Null again and asks nothing. A difference in letter case alone,
// "vacunar" to "VACUNAR", is a change too. A typed "\n" is stored as "\r\n".
INSTANTIATE_TEST_SUITE_P(
    Casos, NotasGuardarTest,
    ::testing::Values(
        CasoGuardar{"SinCambioNoPregunta",
                    "Vacunar en mayo",
                    Tecleo::Nada,
                    {},
                    0,
                    QString("Vacunar en mayo"),
                    "Vacunar en mayo"},
        CasoGuardar{"SoloLaCajaCuenta", "vacunar", Tecleo::Sustituir, "VACUNAR", forms::vbYes,
                    QString("VACUNAR"), "VACUNAR"},
        CasoGuardar{
            "NuloMuestraGuionYLoGuarda", kNulo, Tecleo::Nada, {}, forms::vbYes, QString("-"), "-"},
        CasoGuardar{"NuloVaciadoNoEsCambio", kNulo, Tecleo::Vaciar, {}, 0, QVariant(), ""},
        CasoGuardar{
            "VaciarGuardaTextoVacio", "Algo", Tecleo::Vaciar, {}, forms::vbYes, QString(""), ""},
        CasoGuardar{"RespuestaNoNoGuarda", "Algo", Tecleo::Anadir, " más", forms::vbNo,
                    QString("Algo"), "Algo más"},
        CasoGuardar{"LetrasComillasYLineas", "Algo", Tecleo::Sustituir,
                    "Ñandú 'mordió' \"dos\"\nÚltima línea: ¿ojo?", forms::vbYes,
                    QString("Ñandú 'mordió' \"dos\"\r\nÚltima línea: ¿ojo?"),
                    "Ñandú 'mordió' \"dos\"\r\nÚltima línea: ¿ojo?"}),
    [](const ::testing::TestParamInfo<CasoGuardar>& info) {
        // GoogleTest accepts only ASCII letters, digits and underscores in these names, each used
        // once in the suite, so nombre carries no accents or spaces.
        return std::string(info.param.nombre);
    });

// Nothing is typed the second time. NotasCliente already holds "Después" after the No, so the save
// has to see the change against the stored "Antes" and ask again.
TEST_F(NotasTest, AfterNoTheTypedTextIsShownAgainAndAskedAgain) {
    FijarNotas(QStringLiteral("Antes"));
    Notascli& notas = AbrirNotas();
    Vaciar(notas.Text1);
    Teclear(notas.Text1, QStringLiteral("Después"));
    cuadros().Answer(forms::vbNo);
    Pulsar(notas.Command3);

    Pulsar(forms::Get<Cliente>().Command2);
    // Answering No closed the first form, so the reference to it is not used again and the
    // reopened one is looked up afresh.
    Notascli* otra = forms::IfLoaded<Notascli>();
    ASSERT_NE(otra, nullptr);
    EXPECT_EQ(otra->Text1.Text(), "Después");
    cuadros().Answer(forms::vbYes);
    Pulsar(otra->Command3);
    EXPECT_EQ(NotasGuardadas(), QVariant(QString("Después")));
}

// Notes stored with other line ends than the box gives (bare line feeds or carriage
// returns, as another program may write them) are the same notes: saving them untouched
// asks nothing and writes nothing; a real change is still saved.
TEST_F(NotasTest, OtherLineEndsAreNoChange) {
    const QString guardadas = QStringLiteral("Primera visita\nVacunado\rRevisión");
    FijarNotas(guardadas);
    Notascli& notas = AbrirNotas();
    Pulsar(notas.Command3);
    EXPECT_TRUE(cuadros().Shown().empty());
    EsperarVueltaACliente();
    EXPECT_EQ(NotasGuardadas().toString(), guardadas);

    Pulsar(forms::Get<Cliente>().Command2);
    Notascli* otra = forms::IfLoaded<Notascli>();
    ASSERT_NE(otra, nullptr);
    AlFinal(otra->Text1);
    Teclear(otra->Text1, QStringLiteral("."));
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(otra->Command3);
    // A real change stores the whole text with the box's line ends: the bare "\n" after "visita"
    // and the bare "\r" after "Vacunado" both become "\r\n", along with the added full stop.
    EXPECT_EQ(NotasGuardadas().toString(),
              QStringLiteral("Primera visita\r\nVacunado\r\nRevisión."));
}

// Unlike a No to the question, which keeps the typed text in NotasCliente, cancelling drops it
// from memory as well, so reopening shows "Antes".
TEST_F(NotasTest, CancelarWritesNothing) {
    FijarNotas(QStringLiteral("Antes"));
    Notascli& notas = AbrirNotas();
    AlFinal(notas.Text1);
    Teclear(notas.Text1, QStringLiteral(" y después"));
    Pulsar(notas.Command2);

    EXPECT_EQ(NotasGuardadas(), QVariant(QString("Antes")));
    EXPECT_EQ(frame::Modulo1().ClienteActual.NotasCliente, "Antes");
    EsperarVueltaACliente();
    Pulsar(forms::Get<Cliente>().Command2);
    ASSERT_TRUE(forms::IsLoaded<Notascli>());
    EXPECT_EQ(forms::Get<Notascli>().Text1.Text(), "Antes");
}

// The unsaved client has no row to hold notes, so the button gives a message and the client screen
// stays in front with its trail unchanged.
TEST_F(NotasTest, ANewClientHasNoNotesYet) {
    Cliente& cliente = AbrirNuevo();
    cuadros().Answer(forms::vbOK, QStringLiteral("Antes debe grabar los datos del nuevo Cliente"));
    Pulsar(cliente.Command2);
    EXPECT_FALSE(forms::IsLoaded<Notascli>());
    EXPECT_EQ(Caption(), kTrailCliente);
    EXPECT_TRUE(cliente.Visible());
}

// The row went while the notes were open: the user is told, and keeps what was typed.
TEST_F(NotasTest, ARowDeletedMeanwhileIsReportedAndTheTypingStays) {
    FijarNotas(QStringLiteral("Antes"));
    Notascli& notas = AbrirNotas();
    AlFinal(notas.Text1);
    Teclear(notas.Text1, QStringLiteral(" y después"));
    // Deleted behind the open form, so the loss can only be noticed when saving.
    Ejecutar(testsupport::kQuelvar, QStringLiteral("DELETE FROM CLIENTES WHERE Codigo = 1"));
    cuadros().Answer(forms::vbOK, QStringLiteral("No se ha encontrado el cliente"));
    Pulsar(notas.Command3);

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    EXPECT_EQ(cuadros().Shown()[0].title, "Quelvar - Errores");
    ASSERT_TRUE(forms::IsLoaded<Notascli>());
    EXPECT_EQ(notas.Text1.Text(), "Antes y después");
    EXPECT_EQ(frame::Modulo1().ClienteActual.NotasCliente, "Antes");
    EXPECT_EQ(frame::Modulo1().EstadoNavegacion.NotasAbiertas, 1);
    EXPECT_EQ(Caption(), kTrailNotas);
    // A count of 0 converts to false: the failed save must not have put the row back.
    EXPECT_FALSE(
        Leer(testsupport::kQuelvar, QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt());
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
}

// A write the engine refuses is rolled back and reported; the screen can save once the
// cause has gone.
TEST_F(NotasTest, ARefusedWriteIsRolledBackAndTheScreenStays) {
    FijarNotas(QStringLiteral("Antes"));
    Notascli& notas = AbrirNotas();
    AlFinal(notas.Text1);
    Teclear(notas.Text1, QStringLiteral(" y después"));
    // The trigger makes each UPDATE on CLIENTES fail while reads still work. It is created after
    // FijarNotas, which is itself an UPDATE and would be refused too.
    Ejecutar(testsupport::kQuelvar,
             QStringLiteral("CREATE TRIGGER Rechazar BEFORE UPDATE ON CLIENTES "
                            "BEGIN SELECT RAISE(ABORT, 'escritura rechazada'); END"));
    cuadros().Answer(forms::vbOK);
    Pulsar(notas.Command3);

    // The single box is the error, with style 48 where the question has 36: the refusal is
    // reported without the question having been shown.
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
    ASSERT_TRUE(forms::IsLoaded<Notascli>());
    EXPECT_EQ(notas.Text1.Text(), "Antes y después");
    EXPECT_EQ(frame::Modulo1().ClienteActual.NotasCliente, "Antes");
    EXPECT_EQ(Caption(), kTrailNotas);
    EXPECT_EQ(NotasGuardadas(), QVariant(QString("Antes")));

    // The same form is used again without retyping, which shows that the failed save left it with
    // its text and able to write.
    Ejecutar(testsupport::kQuelvar, QStringLiteral("DROP TRIGGER Rechazar"));
    cuadros().Answer(forms::vbYes, QStringLiteral("¿Desea actualizar"));
    Pulsar(notas.Command3);
    EXPECT_EQ(NotasGuardadas(), QVariant(QString("Antes y después")));
    EsperarVueltaACliente();
}

// A data file whose notes field has a size: a longer text is refused before any write.
TEST_F(NotasTest, NotesLongerThanTheirFieldAreRefusedBeforeWriting) {
    const QString archivo = testsupport::kQuelvar;
    Ejecutar(archivo, QStringLiteral("DROP TABLE CLIENTES"));
    // SQLite does not enforce the length in VARCHAR(10), so an overlong text would be stored if
    // the program did not compare it with the declared size itself.
    Ejecutar(archivo,
             QStringLiteral("CREATE TABLE CLIENTES (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "Nombre VARCHAR(50) COLLATE ES, Apellidos VARCHAR(50) COLLATE ES, "
                            "Prefijo VARCHAR(7) COLLATE ES, Telefono_A VARCHAR(25) COLLATE ES, "
                            "Telefono_B VARCHAR(25) COLLATE ES, FAX VARCHAR(25) COLLATE ES, "
                            "NIF VARCHAR(25) COLLATE ES, Via VARCHAR(5) COLLATE ES, "
                            "NombreVia VARCHAR(50) COLLATE ES, NumeroVia VARCHAR(10) COLLATE ES, "
                            "PisoVia VARCHAR(15) COLLATE ES, poblacion VARCHAR(50) COLLATE ES, "
                            "CP VARCHAR(10) COLLATE ES, provincia VARCHAR(50) COLLATE ES, "
                            "FechaAlta DATETIME, Notas VARCHAR(10) COLLATE ES)"));
    // Dropping the table took its index and the seeded client with it, so both are made again
    // before the program opens the notes.
    Ejecutar(archivo,
             QStringLiteral("CREATE UNIQUE INDEX \"CLIENTES.PrimaryKey\" ON CLIENTES(Codigo)"));
    // Exactly 10 characters, the most the field takes; the "s" typed below makes 11.
    SembrarAna(QStringLiteral("Diez letra"));
    Notascli& notas = AbrirNotas();
    AlFinal(notas.Text1);
    Teclear(notas.Text1, QStringLiteral("s"));
    // The message is recognised by the field's size, which it has to tell the user.
    cuadros().Answer(forms::vbOK, QStringLiteral("10"));
    Pulsar(notas.Command3);

    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    // The focus returns to the box, where the text can be shortened at once.
    EXPECT_TRUE(notas.Text1.HasFocus());
    ASSERT_TRUE(forms::IsLoaded<Notascli>());
    EXPECT_EQ(notas.Text1.Text(), "Diez letras");
    EXPECT_EQ(Caption(), kTrailNotas);
    EXPECT_EQ(NotasGuardadas(), QVariant(QString("Diez letra")));
    EXPECT_FALSE(dao::Workspace::Default().InTransaction());
}

}  // namespace
