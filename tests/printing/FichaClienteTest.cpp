#include "ProgramaImpresion.h"

#include "clients/Cliente.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Modulo1.h"
#include "support/ServidorCups.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>

namespace {

using clients::Cliente;
using testsupport::DocumentoPdf;

using testsupport::kTolerancia;

using testsupport::U;

class FichaClienteTest : public testsupport::ProgramaImpresion {
  protected:
    // A client with every field filled, two animals and notes; one whose fields are Null,
    // one with empty texts.
    void Sembrar() override {
        using testsupport::SembrarAnimal;
        using testsupport::SembrarCliente;
        testsupport::ClienteSembrado ana = testsupport::ClienteCompleto(1);
        ana.Telefono_B = U("5559876");
        SembrarCliente(ana);
        SembrarCliente({.Codigo = 3, .Nombre = U("Eva"), .Apellidos = U("CANO")});
        SembrarCliente({.Codigo = 4,
                        .Nombre = U("Leo"),
                        .Apellidos = U("DIEZ"),
                        .Prefijo = U(""),
                        .Telefono_A = U(""),
                        .Telefono_B = U(""),
                        .FAX = U(""),
                        .NIF = U(""),
                        .Via = U(""),
                        .NombreVia = U(""),
                        .NumeroVia = U(""),
                        .PisoVia = U(""),
                        .poblacion = U(""),
                        .CP = U(""),
                        .provincia = U(""),
                        .FechaAlta = U("2003-01-02"),
                        .Notas = U("")});
        SembrarAnimal({.Codigo = 10, .propietario = 1, .Nombre = U("TOBY")});
        SembrarAnimal({.Codigo = 11, .propietario = 1, .Nombre = U("MISI")});
    }
};

TEST_F(FichaClienteTest, AStoredClientsCardPrintsItsRowsAnimalsAndNotes) {
    Cliente& c = AbrirCliente(1);
    const DocumentoPdf doc = Imprimir(c.Command7);
    ASSERT_EQ(doc.paginas, 1);
    const auto [x0, y0] = Origen(doc);
    const double linea = medidas_.Alto(12);

    const auto titulo = doc.Texto(U("Ficha del Cliente"));
    EXPECT_NEAR(titulo.tamano, 24, 0.5);
    EXPECT_EQ(titulo.color, QColor(0, 192, 192));
    EXPECT_NEAR(titulo.izquierda - x0, XCentrado(titulo.texto, 24), kTolerancia);
    EXPECT_NEAR(doc.Palabra(U("Ficha")).arriba - y0, 3000, kTolerancia);

    // Label and value rows: the label in teal at X 0, the value in black at the label's
    // width + 200; the continuation lines at the X their row gives.
    const double xDomicilio = medidas_.Ancho(U("Domicilio:"), 12) + 200;
    const struct {
        const char* etiqueta;  // "" for a continuation line
        const char* valor;     // its first word
        double x;
        int fila;
    } filas[] = {
        {"Nombre:", "Ana", medidas_.Ancho(U("Nombre:"), 12) + 200, 0},
        {"Apellidos:", "ALONSO", medidas_.Ancho(U("Apellidos:"), 12) + 200, 1},
        {"Domicilio:", "C/", xDomicilio, 2},
        {"", "28013", xDomicilio, 3},
        {"", "MADRID", xDomicilio, 4},
        {"Teléfonos:", "(91)", medidas_.Ancho(U("Teléfonos:"), 12) + 200, 5},
        // the second phone and the fax each on a line of their own
        {"", "5559876", medidas_.Ancho(U("Teléfonos:91() "), 12) + 200, 6},
        {"", "5554321", medidas_.Ancho(U("Teléfonos:91 - "), 12) + 200, 7},
        {"DNI ó NIF:", "12345678Z", medidas_.Ancho(U("DNI ó NIF:"), 12) + 200, 8},
        {"Fecha de Alta:", "05/03/1998", medidas_.Ancho(U("Fecha de Alta:"), 12) + 200, 9},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.valor);
        if (*f.etiqueta) {
            const auto etiqueta = doc.Texto(U(f.etiqueta));
            EXPECT_EQ(etiqueta.color, QColor(0, 192, 192));
            EXPECT_NEAR(etiqueta.izquierda, x0, kTolerancia);
        }
        EXPECT_NEAR(XEnFila(doc, U(f.valor), f.fila), f.x, testsupport::kPrecision);
    }
    // The joining texts of the address: four blanks, a comma and three blanks, four blanks.
    EXPECT_NEAR(XEnFila(doc, U("MAYOR,"), 2), xDomicilio + medidas_.Ancho(U("C/    "), 12),
                kTolerancia);
    EXPECT_NEAR(XEnFila(doc, U("12"), 2), xDomicilio + medidas_.Ancho(U("C/    MAYOR,   "), 12),
                kTolerancia);
    EXPECT_NEAR(XEnFila(doc, U("3º"), 2),
                xDomicilio + medidas_.Ancho(U("C/    MAYOR,   12    "), 12), kTolerancia);
    EXPECT_NEAR(XEnFila(doc, U("-"), 3), xDomicilio + medidas_.Ancho(U("28013 "), 12), kTolerancia);
    EXPECT_EQ(doc.Texto(U("Ana")).color, QColor(Qt::black));

    // The animals under their centred heading, then the notes under theirs.
    const double encabezado = PrimeraFila() + 10 * linea + 500;
    EXPECT_NEAR(doc.Palabra(U("Animales")).arriba - y0, encabezado, kTolerancia);
    EXPECT_NEAR(doc.Palabra(U("Animales")).izquierda - x0,
                XCentrado(U("Animales de su titularidad: "), 24), kTolerancia);
    const double animales = encabezado + medidas_.Alto(24) + 500;
    EXPECT_EQ(doc.Texto(U("- TOBY")).color, QColor(Qt::black));
    EXPECT_NEAR(doc.Palabra(U("TOBY")).arriba - y0, animales, kTolerancia);
    EXPECT_NEAR(doc.Palabra(U("MISI")).arriba - y0, animales + linea, kTolerancia);
    EXPECT_NEAR(doc.Texto(U("- MISI")).izquierda - x0, 1500, kTolerancia);
    const double notas = animales + 2 * linea + 500;
    EXPECT_NEAR(doc.Palabra(U("Anotaciones")).arriba - y0, notas, kTolerancia);
    const auto texto = doc.Texto(U("Buena clienta"));
    EXPECT_NEAR(texto.tamano, 10, 0.5);
    EXPECT_NEAR(texto.izquierda - x0, 100, kTolerancia);
    EXPECT_NEAR(doc.Palabra(U("Buena")).arriba - y0, notas + medidas_.Alto(24) + 500, kTolerancia);
    // The titles are underlined; the labels, the values and the animals are not.
    const QColor turquesa(0, 192, 192);
    for (const char* palabra : {"Ficha", "Cliente", "Animales", "titularidad:", "Anotaciones"})
        EXPECT_TRUE(Subrayada(doc, U(palabra), turquesa)) << palabra;
    for (const char* palabra : {"Nombre:", "Apellidos:", "Alta:"})
        EXPECT_FALSE(Subrayada(doc, U(palabra), turquesa)) << palabra;
    for (const char* palabra : {"ALONSO", "TOBY", "Buena"})
        EXPECT_FALSE(Subrayada(doc, U(palabra), QColor(Qt::black))) << palabra;
    // Not printed: the client's code, the fax label.
    EXPECT_TRUE(doc.Textos(U("Fax:")).empty());
}

class CamposVaciosTest : public FichaClienteTest, public ::testing::WithParamInterface<int> {};

// Client 3 is read from a row of Null fields, client 4 from empty texts.
TEST_P(CamposVaciosTest, EmptyAndNullFieldsPrintAsTheScreenShowsThemWithNoAnimalRows) {
    Cliente& c = AbrirCliente(GetParam());
    const DocumentoPdf doc = Imprimir(c.Command7);
    // The phone line joins "(", the prefix, ") " and the phone ("() " when both are
    // empty), the postal line the postal code, " - " and the town (" - " when both are).
    const QString telefono = U("(") + c.Text3.Text() + U(") ") + c.Text4.Text();
    EXPECT_NEAR(XEnFila(doc, telefono.trimmed().section(' ', 0, 0), 5),
                medidas_.Ancho(U("Teléfonos:"), 12) + 200, kTolerancia);
    const QString postal = c.Text13.Text() + U(" - ") + c.Text12.Text();
    EXPECT_NEAR(XEnFila(doc, postal.trimmed().section(' ', 0, 0), 3),
                XPrimeraPalabra(medidas_.Ancho(U("Domicilio:"), 12) + 200, postal), kTolerancia);
    EXPECT_NEAR(XEnFila(doc, c.Text2.Text(), 1), medidas_.Ancho(U("Apellidos:"), 12) + 200,
                kTolerancia);
    // No animal rows: the notes heading 500 + 500 twips below the animals heading's line.
    EXPECT_NEAR(doc.Palabra(U("Anotaciones")).arriba - doc.Palabra(U("Animales")).arriba,
                medidas_.Alto(24) + 1000, kTolerancia);
}

INSTANTIATE_TEST_SUITE_P(Clientes, CamposVaciosTest, ::testing::Values(3, 4));

TEST_F(FichaClienteTest, UnsavedTypingPrintsAsShownAndTheCatalogueGivesTheHeadings) {
    frame::Modulo1().EstadoPrograma.IdiomaActual = U("English");
    Cliente& c = AbrirCliente(1);
    Escribir(c.Text1, U("ÁNGELA"));
    const DocumentoPdf doc = Imprimir(c.Command7);
    EXPECT_NEAR(XEnFila(doc, U("ÁNGELA"), 0), medidas_.Ancho(c.Label1(0).Caption(), 12) + 200,
                kTolerancia);
    EXPECT_EQ(doc.Textos(U("Client Card")).size(), 1u);
    EXPECT_EQ(doc.Textos(U("Notes about the client")).size(), 1u);
    EXPECT_EQ(doc.Textos(c.Label1(0).Caption()).size(), 1u) << c.Label1(0).Caption().toStdString();
    // Nothing was saved.
    EXPECT_EQ(Leer(U("Quelvar.mdb"), U("SELECT Nombre FROM CLIENTES WHERE Codigo = 1")), U("Ana"));
}

TEST_F(FichaClienteTest, NotesPrintLineByLineWrappedAtThePageWidthAndGoOnOnNewPages) {
    // Two short lines, a paragraph far wider than the page, a word wider than the page,
    // and enough lines to fill more than a page.
    QString notas = U("Primera línea\r\nSegunda línea\r\n");
    for (int i = 0; i < 60; ++i) notas += U("palabra%1 ").arg(i);
    notas += U("\r\n") + QString(300, 'W') + U("\r\n");
    for (int i = 0; i < 80; ++i) notas += U("renglón%1\r\n").arg(i);
    notas += U("Última");
    Ejecutar(U("Quelvar.mdb"), U("UPDATE CLIENTES SET Notas = ") + testsupport::Literal(notas) +
                                   U(" WHERE Codigo = 1"));
    Cliente& c = AbrirCliente(1);
    const DocumentoPdf doc = Imprimir(c.Command7);
    const auto [x0, y0] = Origen(doc);
    const double linea = medidas_.Alto(10);
    ASSERT_GE(doc.paginas, 2);

    const auto primera = doc.Palabra(U("Primera"));
    const auto segunda = doc.Palabra(U("Segunda"));
    EXPECT_NEAR(primera.izquierda - x0, 100, kTolerancia);
    EXPECT_NEAR(segunda.izquierda - x0, 100, kTolerancia);
    EXPECT_NEAR(segunda.arriba - primera.arriba, linea, kTolerancia);
    // The long paragraph takes several lines, each starting at the block's left edge.
    const auto p0 = doc.Palabra(U("palabra0"));
    const auto p59 = doc.Palabra(U("palabra59"));
    EXPECT_GT(p59.arriba - p0.arriba, linea * 1.5);
    int inicios = 0;
    for (const auto& w : doc.palabras) {
        // Nothing of the notes beyond the page's right edge or below its bottom.
        if (w.pagina == 1 && w.arriba < primera.arriba) continue;
        EXPECT_LE(w.derecha - x0, medidas_.ancho + kTolerancia) << w.texto.toStdString();
        EXPECT_LE(w.abajo - y0, medidas_.alto + kTolerancia) << w.texto.toStdString();
        if (w.texto.startsWith(U("palabra")) && std::abs(w.izquierda - x0 - 100) < kTolerancia)
            ++inicios;
    }
    EXPECT_GE(inicios, 2);
    // The word wider than the page is cut into lines of the page's width.
    int trozos = 0;
    for (const auto& w : doc.palabras)
        if (w.texto.startsWith(U("WWW"))) ++trozos;
    EXPECT_GE(trozos, 2);
    // Where the first page ends, the notes go on at the top of the next one.
    std::vector<testsupport::PalabraPdf> pagina2 = doc.Palabras(2);
    ASSERT_FALSE(pagina2.empty());
    EXPECT_NEAR(pagina2.front().arriba, y0, kTolerancia);
    EXPECT_NEAR(pagina2.front().izquierda - x0, 100, kTolerancia);
    EXPECT_EQ(doc.Palabra(U("Última")).pagina, doc.paginas);
    // Every line printed once, in order.
    int anterior = -1;
    for (const auto& w : doc.palabras) {
        if (!w.texto.startsWith(U("renglón"))) continue;
        const int n = w.texto.mid(7).toInt();
        EXPECT_EQ(n, anterior + 1);
        anterior = n;
    }
    EXPECT_EQ(anterior, 79);
}

TEST_F(FichaClienteTest, ANewClientsCardCarriesNoNotesOfTheClientBefore) {
    Cliente& anterior = AbrirCliente(1);
    ASSERT_EQ(frame::Modulo1().ClienteActual.NotasCliente, U("Buena clienta"));
    Pulsar(anterior.Command4);
    Procesar();
    Cliente& c = AbrirNuevo();
    Escribir(c.Text1, U("NUEVA"));
    const DocumentoPdf doc = Imprimir(c.Command7);
    EXPECT_TRUE(doc.Textos(U("Buena clienta")).empty());
    // The notes heading is followed by nothing.
    EXPECT_EQ(doc.textos.back().texto, U("Anotaciones sobre el cliente"));
}

TEST_F(FichaClienteTest, WithoutADefaultPrinterAWarningSaysNothingWasPrinted) {
    Cliente& c = AbrirCliente(1);
    Escribir(c.Text2, U("ALONSO GIL"));
    testsupport::ServidorCups::Compartido().QuitarColas();
    cuadros().Answer(forms::vbOK, U("No hay ninguna impresora predeterminada"));
    Pulsar(c.Command7);
    Procesar();
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].style, 48);
    EXPECT_EQ(cuadros().Shown()[0].title, U("Quelvar - Errores"));
    EXPECT_EQ(testsupport::ServidorCups::Compartido().Trabajos(), 0);
    // The screen as it was, and the next print once a printer is there prints one card.
    EXPECT_TRUE(Visible(&c));
    EXPECT_EQ(c.Text2.Text(), U("ALONSO GIL"));
    pdf_ = testsupport::ServidorCups::Compartido().NuevaCola();
    const DocumentoPdf doc = Imprimir(c.Command7);
    EXPECT_EQ(doc.Textos(U("Ficha del Cliente")).size(), 1u);
    EXPECT_EQ(doc.Textos(frame::Modulo1().DatosGenerales.NombreCompania).size(), 1u);
}

TEST_F(FichaClienteTest, APrinterThatCannotStartTheDocumentWarnsAndPrintsNothing) {
    Cliente& c = AbrirCliente(1);
    // The document is drawn into a temporary file first: a temporary folder that is a
    // plain file gives none.
    const QString archivo = workdir().FilePath(U("no-es-carpeta"));
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", archivo.toLocal8Bit());
    cuadros().Answer(forms::vbOK, U("no ha podido empezar el documento"));
    Pulsar(c.Command7);
    Procesar();
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    EXPECT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(Trabajos(), 0);
    EXPECT_TRUE(Visible(&c));
}

}  // namespace
