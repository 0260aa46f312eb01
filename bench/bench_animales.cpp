// The animal screens over a clinic's file after decades: 100,000 clients and 200,000
// animals (the shared generated file, bench/datos, with animals added), 300 species and
// 20,000 breeds, 1,000,000 vaccinations given. What the user waits for, each against its
// baseline in paired rounds of the same run (bench/datos/Emparejado.h):
//
// - BM_AbrirAnimal: a stored animal opened from its client's list: its row read, the animal
//   screen loaded (the species list, the breeds of its species with the breed cache made
//   again, a 3000 x 2000 picture read and fitted), its events processed and the screen
//   painted. Baseline: the same rows read bare through SQLite's C API (the animal's row,
//   every species, every breed) and the picture file decoded.
// - BM_AbrirVacunas/1 (the supplied file's index on Vacunaciones.IdAnimal) and /0 (an older
//   file without it): the vaccinations screen of an animal with 50 of the 1,000,000 rows,
//   loaded, its events processed and painted. Baseline: the bare query of the same rows and
//   of the species' vaccines.
//
// Goals: the animal screen at most 3 times its baseline and under 100 ms; the vaccinations
// screen under 20 ms with the index.
// Run: build/bench/bench_animales --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "animals/Animals.h"
#include "animals/EnlacesAnimales.h"
#include "animals/VacunasA.h"
#include "bench/datos/DatosClinica.h"
#include "bench/datos/Emparejado.h"
#include "bench/datos/Programa.h"
#include "clients/Cliente.h"
#include "clients/EnlacesClientes.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Arrancar.h"
#include "frame/CargarCliente.h"
#include "frame/Enlaces.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kClientes = 100000;
constexpr int kAnimales = 200000;
constexpr int kEspecies = 300;
constexpr int kRazas = 20000;
constexpr int kVacunaciones = 1000000;
constexpr int kVacunasDelAnimal = 50;

bench::Clinica g_clinica;
int g_animal = 0;   // the animal opened
int g_dueno = 0;    // its owner
QString g_carpeta;  // the working folder

void Morir(const char* que) {
    std::fprintf(stderr, "bench_animales: %s\n", que);
    std::exit(1);
}

void Ejecutar(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) Morir(error);
}

int Entero(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK ||
        sqlite3_step(st) != SQLITE_ROW)
        Morir(sqlite3_errmsg(db));
    const int valor = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return valor;
}

// Species and breeds up to their counts (synthetic species, each with its share of the
// breeds), vaccinations up to theirs, and the animal opened: a dog with the picture and
// exactly kVacunasDelAnimal vaccinations.
void Completar(const QString& ruta) {
    bench::CompletarAnimales(g_clinica, kAnimales);
    sqlite3* db = bench::AbrirEscritura(ruta);
    Ejecutar(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
    const int especies = kEspecies - Entero(db, "SELECT COUNT(*) FROM Especies");
    const int razas = kRazas - Entero(db, "SELECT COUNT(*) FROM Razas");
    Ejecutar(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(especies) +
                     ") INSERT INTO Especies (especie) SELECT printf('ESPECIE %03d', i) FROM n");
    Ejecutar(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(razas) +
                     ") INSERT INTO Razas (especie, Raza) SELECT printf('ESPECIE %03d', i % " +
                     std::to_string(especies) + " + 1), printf('RAZA %05d', i) FROM n");
    const int vacunaciones = kVacunaciones - Entero(db, "SELECT COUNT(*) FROM Vacunaciones");
    const int ultimo = Entero(db, "SELECT MAX(Codigo) FROM ANIMALES");
    Ejecutar(db,
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                 std::to_string(vacunaciones) +
                 ") INSERT INTO Vacunaciones (IdAnimal, Vacuna, FechaVacunacion, Notificar) "
                 "SELECT (i * 7919) % " +
                 std::to_string(ultimo) +
                 " + 1, 'RABIA', date('2000-01-01', '+' || (i % 9000) || ' days'), i % 2 FROM n");
    g_animal = Entero(db,
                      "SELECT Codigo FROM ANIMALES WHERE especie = 'PERRO' AND Codigo > 100000 "
                      "ORDER BY Codigo LIMIT 1");
    g_dueno = Entero(
        db,
        ("SELECT propietario FROM ANIMALES WHERE Codigo = " + std::to_string(g_animal)).c_str());
    const std::string animal = std::to_string(g_animal);
    Ejecutar(db, "UPDATE ANIMALES SET imagen = 'FOTO' WHERE Codigo = " + animal);
    Ejecutar(db, "DELETE FROM Vacunaciones WHERE IdAnimal = " + animal);
    Ejecutar(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(kVacunasDelAnimal) +
                     ") INSERT INTO Vacunaciones (IdAnimal, Vacuna, FechaVacunacion, Notificar) "
                     "SELECT " +
                     animal +
                     ", 'POLIVALENTE', date('2010-01-01', '+' || i || ' months'), i % 2 FROM n");
    Ejecutar(db, "COMMIT");
    sqlite3_close(db);

    QImage foto(3000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(foto.scanLine(y));
        for (int x = 0; x < foto.width(); ++x) fila[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    if (!foto.save(QFileInfo(ruta).path() + QStringLiteral("/FOTO.BMP"), "BMP"))
        Morir("cannot write the picture");
}

using bench::ProcesarEventos;

// The program started as the clinic starts it, with the animal's owner open on the client
// screen and the animal's row of its list selected.
clients::Cliente& ClienteAbierto() {
    static clients::Cliente* cliente = [] {
        clients::EnlazarClientes();
        animals::EnlazarAnimales();
        bench::ArrancarPrograma();
        if (!frame::CargarCliente(g_dueno)) Morir("the owner is not in the file");
        frame::Modulo1().EstadoNavegacion.ClienteNuevo = 0;
        forms::Get<frame::Inicial>().Hide();
        auto& c = forms::Get<clients::Cliente>();
        c.Show();
        ProcesarEventos();
        for (int i = 0; i < c.List1.ListCount(); ++i)
            if (c.List1.ItemData(i) == g_animal) c.List1.SetListIndex(i, false);
        if (c.List1.ListIndex() < 0 || c.List1.ItemData(c.List1.ListIndex()) != g_animal)
            Morir("the animal is not in its owner's list");
        return &c;
    }();
    return *cliente;
}

// Opens the animal as a double click on its row does.
animals::Animals& AbrirAnimal() {
    clients::Cliente& c = ClienteAbierto();
    if (!c.CargarAnimalSeleccionado()) Morir("the animal's row was not read");
    frame::Modulo1().EstadoNavegacion.AnimalNuevo = 0;
    auto& a = forms::Get<animals::Animals>();
    a.Show();
    ProcesarEventos();
    a.Widget()->repaint();
    return a;
}

void Cerrar(forms::Window* pantalla) {
    if (pantalla) pantalla->Unload();
    ProcesarEventos();
}

void BM_AbrirAnimal(benchmark::State& state) {
    ClienteAbierto();
    sqlite3* db = bench::AbrirDesnudo(g_clinica.ruta);
    const std::string fila = "SELECT * FROM ANIMALES WHERE Codigo = " + std::to_string(g_animal);
    const QString foto = g_carpeta + QStringLiteral("/FOTO.BMP");
    const bench::Medianas m = bench::RondasEmparejadas(
        state,
        [&] {
            benchmark::DoNotOptimize(bench::LeerDesnudo(db, fila.c_str()));
            benchmark::DoNotOptimize(bench::LeerDesnudo(db, "SELECT especie FROM Especies"));
            benchmark::DoNotOptimize(bench::LeerDesnudo(db, "SELECT especie, Raza FROM Razas"));
            QImageReader lector(foto);
            benchmark::DoNotOptimize(lector.read());
        },
        [&] { AbrirAnimal(); }, [] { Cerrar(forms::IfLoaded<animals::Animals>()); });
    auto& a = AbrirAnimal();
    if (!a.Image1.HasPicture() || a.Combo1.ListCount() != kEspecies || a.List1.ListCount() == 0)
        state.SkipWithError("the animal screen did not show the animal");
    state.counters["breeds_listed"] = a.List1.ListCount();
    Cerrar(&a);
    (void)m;
    sqlite3_close(db);
}

void BM_AbrirVacunas(benchmark::State& state) {
    const bool indice = state.range(0) != 0;
    // An older file without the index: the same rows, found by a scan.
    const QString ruta = g_clinica.ruta;
    {
        sqlite3* db = bench::AbrirEscritura(ruta);
        Ejecutar(db, indice ? "CREATE INDEX IF NOT EXISTS \"Vacunaciones.IdAnimal\" ON "
                              "Vacunaciones(IdAnimal)"
                            : "DROP INDEX IF EXISTS \"Vacunaciones.IdAnimal\"");
        sqlite3_close(db);
    }
    animals::Animals& a = AbrirAnimal();
    sqlite3* db = bench::AbrirDesnudo(ruta);
    const std::string vacunaciones =
        "SELECT IdVacunacion, FechaVacunacion, Notificar, Vacuna FROM Vacunaciones WHERE "
        "IdAnimal = " +
        std::to_string(g_animal);
    const auto abrir = [&] {
        auto& v = forms::Get<animals::VacunasA>();
        v.Show();
        ProcesarEventos();
        v.Widget()->repaint();
    };
    const bench::Medianas m = bench::RondasEmparejadas(
        state,
        [&] {
            benchmark::DoNotOptimize(bench::LeerDesnudo(db, vacunaciones.c_str()));
            benchmark::DoNotOptimize(
                bench::LeerDesnudo(db, "SELECT Vacuna FROM Vacunas WHERE especie = 'PERRO'"));
        },
        abrir, [] { Cerrar(forms::IfLoaded<animals::VacunasA>()); });
    abrir();
    if (forms::Get<animals::VacunasA>().List1.ListCount() != kVacunasDelAnimal)
        state.SkipWithError("the vaccinations screen listed other rows");
    Cerrar(forms::IfLoaded<animals::VacunasA>());
    Cerrar(&a);
    (void)m;
    sqlite3_close(db);
}

// Prints the medians over the repetitions of the figures the goals are about.
class Resumen : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
            char texto[512];
            std::snprintf(texto, sizeof texto,
                          "%-32s program %7.2f ms; bare reads %7.2f ms; ratio %5.2f",
                          run.run_name.str().c_str(), C(run, "program_ms"), C(run, "baseline_ms"),
                          C(run, "ratio"));
            lineas_.push_back(texto);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf(
            "\nSummary, %d animals, %d species, %d breeds, %d vaccinations (medians; ratios are "
            "medians of paired rounds; goals: the animal screen under 100 ms and ratio <= 3, "
            "the vaccinations screen with the index under 20 ms):\n",
            kAnimales, kEspecies, kRazas, kVacunaciones);
        for (const std::string& l : lineas_) std::printf("  %s\n", l.c_str());
    }

  private:
    static double C(const Run& run, const char* nombre) {
        auto it = run.counters.find(nombre);
        return it == run.counters.end() ? 0 : it->second.value;
    }
    std::vector<std::string> lineas_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) return 1;
    const QString anterior = QDir::currentPath();
    g_carpeta = carpeta.path();
    g_clinica = bench::PrepararCarpeta(carpeta.path(), kClientes);
    Completar(g_clinica.ruta);
    QDir::setCurrent(carpeta.path());

    benchmark::RegisterBenchmark("BM_AbrirAnimal", BM_AbrirAnimal)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(15);
    benchmark::RegisterBenchmark("BM_AbrirVacunas", BM_AbrirVacunas)
        ->Arg(1)
        ->Arg(0)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(15);
    Resumen resumen;
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();
    forms::testing::Reset();
    QDir::setCurrent(anterior);
    return 0;
}
