// The animal card as the clinic prints it after years of visits: a 3000 x 2000 picture, 200
// vaccinations and a clinical history of 50 pages, printed with the letterhead to a PDF
// file (the printer layer's PDF destination: what a print service is sent, without one).
// Baseline, in paired rounds of the same run (bench/datos/Emparejado.h): QPainter drawing
// the same texts and the same picture straight into a PDF, with no measuring, no wrapping
// and no page bookkeeping.
//
// Goals: the card under 1 s, and at most 3 times its baseline.
// Run: build/bench/bench_impresion --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "animals/Animals.h"
#include "animals/EnlacesAnimales.h"
#include "bench/datos/DatosClinica.h"
#include "bench/datos/Emparejado.h"
#include "bench/datos/Programa.h"
#include "bench/datos/Resumen.h"
#include "clients/EnlacesClientes.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Arrancar.h"
#include "frame/Enlaces.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "printer/Printer.h"
#include "printing/FichaAnimal.h"
#include "printing/Membrete.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Used both to insert the rows and to draw the baseline, so the two sides stay at the same number
// of vaccinations.
constexpr int kVacunaciones = 200;
// 50 * 74 gives 3,700 lines of history.
constexpr int kLineasHistoria = 50 * 74;  // 74 lines of 10 pt to an A4 page

// Both paths are set in main before the benchmark runs; the setup and the drawing below rely on
// them.
QString g_carpeta;
QString g_pdf;

void Morir(const char* que) {
    std::fprintf(stderr, "bench_impresion: %s\n", que);
    std::exit(1);
}

using bench::ProcesarEventos;

// Line i carries day i % 28 + 1 padded to two digits: i = 0 gives 01, i = 27 gives 28 and i = 28
// starts again at 01. The last line also ends in CR LF, so splitting the result on it gives 3,701
// pieces, the last one empty.
QString Historia() {
    QString historia;
    for (int i = 0; i < kLineasHistoria; ++i)
        historia += QStringLiteral("%1/03/2015 Revisión %2: peso 12,5 kg, sin novedad.\r\n")
                        .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                        .arg(i);
    return historia;
}

// An animal with the picture, the vaccinations and the history, open on its screen.
animals::Animals& AnimalAbierto() {
    // The static's initializer does the whole setup on the first call only, so repetitions of the
    // benchmark reuse the same rows and the same open screen instead of inserting them twice.
    static animals::Animals* animal = [] {
        // A relative name: main has already made the folder with the copied data files the current
        // one.
        auto base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"));
        base->Execute(
            QStringLiteral("INSERT INTO CLIENTES (Codigo, Nombre, Apellidos) VALUES "
                           "(1, 'Ana', 'ALONSO')"));
        base->Execute(QStringLiteral(
            "INSERT INTO ANIMALES (Codigo, propietario, Nombre, especie, Raza, Sexo, Nacido, "
            "imagen) VALUES (10, 1, 'TOBY', 'PERRO', 'MESTIZO', 'M', '2010-06-15', 'FOTO')"));
        // One transaction around the inserts spares a commit for each row.
        base->Execute(QStringLiteral("BEGIN"));
        // Row i is dated i months after 1 January 2010, so the last, i = 199, falls on 1 August
        // 2026. DibujarDirecto builds the same names and dates from the same formula instead of
        // reading them back; change both together.
        for (int i = 0; i < kVacunaciones; ++i)
            base->Execute(
                QStringLiteral("INSERT INTO Vacunaciones (IdAnimal, Vacuna, "
                               "FechaVacunacion, Notificar) VALUES (10, ?, ?, 1)"),
                {QStringLiteral("POLIVALENTE %1").arg(i), QDate(2010, 1, 1).addMonths(i)});
        base->Execute(QStringLiteral("COMMIT"));
        // Lets go of the setup's handle before the program is started below.
        base.reset();
        QImage foto(3000, 2000, QImage::Format_RGB32);
        for (int y = 0; y < foto.height(); ++y) {
            auto* fila = reinterpret_cast<QRgb*>(foto.scanLine(y));
            // A gradient that wraps every 256 pixels: x = 300, y = 10 gives red 44, green 10, blue
            // 54.
            for (int x = 0; x < foto.width(); ++x) fila[x] = qRgb(x % 256, y % 256, (x + y) % 256);
        }
        // The animal's row and ImagenAnimal hold just FOTO, without folder or extension, so this
        // file name has to keep matching them.
        if (!foto.save(g_carpeta + QStringLiteral("/FOTO.BMP"), "BMP"))
            Morir("cannot write the picture");

        clients::EnlazarClientes();
        animals::EnlazarAnimales();
        bench::ArrancarPrograma();
        forms::Get<frame::Inicial>().Hide();

        // The shared current client and animal repeat the rows inserted above (client 1, animal
        // 10) and must be filled before the animal screen is shown.
        auto& m = frame::Modulo1();
        m.ClienteActual.CodigoCliente = 1;
        m.ClienteActual.NombreCliente = QStringLiteral("Ana");
        m.ClienteActual.ApellidosCliente = QStringLiteral("ALONSO");
        auto& a = m.AnimalActual;
        a.CodigoAnimal = 10;
        a.NombreAnimal = QStringLiteral("TOBY");
        a.EspecieAnimal = QStringLiteral("PERRO");
        a.RazaAnimal = QStringLiteral("MESTIZO");
        a.SexoAnimal = QStringLiteral("M");
        a.NacidoAnimal = QDate(2010, 6, 15);
        a.ProxVisitaAnimal = QDate(2999, 1, 1);
        for (QString* campo :
             {&a.PielAnimal, &a.PeloAnimal, &a.ChipAnimal, &a.IdentificacionAnimal, &a.ChapaAnimal})
            *campo = QStringLiteral("-");
        a.ImagenAnimal = QStringLiteral("FOTO");
        a.HistoriaAnimal = Historia();
        m.EstadoNavegacion.AnimalNuevo = 0;
        auto& pantalla = forms::Get<animals::Animals>();
        pantalla.Show();
        ProcesarEventos();
        // Nothing in this setup assigns ArchivoImagen, so it has to come from the program's own
        // code. Stopping here keeps a card without its picture from being timed.
        if (a.ArchivoImagen.isEmpty()) Morir("the animal screen shows no picture");
        return &pantalla;
    }();
    return *animal;
}

// The card's texts and picture drawn straight into a PDF, line after line.
void DibujarDirecto(const animals::Animals& a, const QStringList& historia) {
    QPdfWriter pdf(g_carpeta + QStringLiteral("/directo.pdf"));
    // One painter unit is now 1/1200 inch, so x = 3000 lies 2.5 inches in. Resolution and page
    // size are set before the painter begins, so that the first page already has them.
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&pdf);
    const double alto = p.viewport().height();
    QFont fuente(QStringLiteral("Liberation Serif"));
    fuente.setBold(true);
    fuente.setItalic(true);
    double y = 0;
    // y is the top of the next line, while drawText wants the baseline, hence the added ascent.
    // The font is set before its metrics are read, because the step depends on the size. A line
    // that would pass the bottom edge goes to the top of a new page.
    const auto linea = [&](const QString& texto, double x, double puntos) {
        fuente.setPointSizeF(puntos);
        p.setFont(fuente);
        const double paso = p.fontMetrics().height();
        if (y + paso > alto) {
            pdf.newPage();
            y = 0;
        }
        p.drawText(QPointF(x, y + p.fontMetrics().ascent()), texto);
        y += paso;
    };
    const auto& g = frame::Modulo1().DatosGenerales;
    for (const QString& t : {g.NombreCompania, g.NombreTitular, g.DireccionEntidad,
                             g.NumeroColegiado, g.CifEntidad, g.ProvinciaEntidad})
        linea(t, 0, 12);
    p.drawLine(QPointF(0, y), QPointF(p.viewport().width(), y));
    // A fixed rectangle that keeps the picture's 3:2 shape and does not move y.
    p.drawImage(QRectF(6000, 3000, 6000, 4000), a.Picture1.Picture());
    linea(QStringLiteral("Ficha del Animal"), 3000, 24);
    for (const QString& t :
         {a.Label9.Caption(), a.Label10.Caption(), a.Text1.Text(), a.Combo1.Text(), a.Text2.Text(),
          a.Label2.Caption(), a.Text5.Text(), a.Text6.Text(), a.Text3.Text(), a.Text8.Text(),
          a.Text10.Text(), a.Text11.Text(), a.Text12.Text()})
        linea(t, 0, 12);
    linea(a.Command4.Caption(), 0, 18);
    for (int i = 0; i < kVacunaciones; ++i) {
        linea(QStringLiteral("-  POLIVALENTE %1").arg(i), 0, 12);
        // Each call moves down a line, so the date lands below its vaccination, not beside it: 200
        // vaccinations take 400 lines.
        linea(QDate(2010, 1, 1).addMonths(i).toString(QStringLiteral("dd-MM-yyyy")), 3000, 12);
    }
    linea(a.Command3.Caption(), 3000, 24);
    for (const QString& t : historia) linea(t, 500, 10);
}

void BM_FichaAnimal(benchmark::State& state) {
    animals::Animals& a = AnimalAbierto();
    printer::SystemPrinter().SetOutputFile(g_pdf);
    // Split ahead of the rounds, so the baseline's time holds only drawing.
    const QStringList historia =
        frame::Modulo1().AnimalActual.HistoriaAnimal.split(QStringLiteral("\r\n"));
    // The callables are the baseline, the program's printing and the reset that removes the
    // previous PDF. The last printed file has to outlive the rounds, because it is read below.
    bench::RondasEmparejadas(
        state, [&] { DibujarDirecto(a, historia); },
        [] {
            printing::ImprimirMembrete();
            printing::ImprimirFichaAnimal();
        },
        [] { QFile::remove(g_pdf); });
    // The pages of the printed file, as its page objects.
    QFile impreso(g_pdf);
    if (!impreso.open(QIODevice::ReadOnly) || printer::SystemPrinter().DocumentOpen())
        state.SkipWithError("the card was not printed");
    const QByteArray bytes = impreso.readAll();
    // "/Type /Page" also matches inside "/Type /Pages", the page tree's nodes, so those are
    // subtracted: 53 matches with 1 tree node make 52 pages.
    state.counters["pages"] = bytes.count("/Type /Page") - bytes.count("/Type /Pages");
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform in the QApplication constructor, so this has to come first; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) return 1;
    const QString anterior = QDir::currentPath();
    g_carpeta = carpeta.path();
    g_pdf = g_carpeta + QStringLiteral("/ficha.pdf");
    // The setup writes to these copies, leaving the supplied files as they were.
    for (const char* archivo : {"Quelvar.mdb", "Idioma.mdb"}) {
        const QString destino = g_carpeta + '/' + QLatin1String(archivo);
        if (!QFile::copy(bench::ArchivoSuministrado(QLatin1String(archivo)), destino))
            Morir("cannot copy the supplied data files");
        // QFile::copy carries the permissions over, so a read-only source would give a copy that
        // refuses the inserts.
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    }
    QDir::setCurrent(g_carpeta);

    benchmark::RegisterBenchmark("BM_FichaAnimal", BM_FichaAnimal)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    bench::Resumen resumen({{"BM_FichaAnimal",
                             {"animal card (3000x2000 picture, 200 vaccinations, 50-page "
                              "history) to a PDF",
                              "QPainter drawing the same texts and picture into a PDF"}}});
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();
    forms::testing::Reset();
    // Leaves the temporary folder before its destructor deletes it at the end of main.
    QDir::setCurrent(anterior);
    return 0;
}
