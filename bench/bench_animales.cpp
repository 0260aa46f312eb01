// The animal screens over a clinic's file after decades: 100,000 clients and 200,000
// animals (the shared generated file, bench/datos, with animals added), 300 species and
// 200,000 breeds, 1,000,000 vaccinations given. What the user waits for, each against the
// plain read of what the screen shows, in paired rounds of the same run
// (bench/datos/Emparejado.h):
//
// - BM_AbrirAnimal/1 and /0: a stored animal opened from its client's list: its row read,
//   the animal screen loaded (the species list, the breeds of its species, for /1 a
//   3000 x 2000 picture read and fitted), its events processed and the screen painted.
//   Baseline: the same rows read bare through SQLite's C API (the animal's row, every
//   species, the breeds of its species) and, for /1, the picture file decoded. The breed cache
//   fills a species at a time as each is listed: first_of_run_ms is the first opening of a
//   run, the cache empty (the median of a few, each the first of its run for the cache).
// - BM_AbrirVacunas/1 (the supplied file's index on Vacunaciones.IdAnimal) and /0 (an older
//   file without it): the vaccinations screen of an animal with 10,000 of the 1,000,000
//   rows, loaded, its events processed and painted. Baseline: the bare query of the same
//   rows and of the species' vaccines.
// - BM_AbrirHistoria: the history screen of an animal with a 5 MB history, from the animal
//   screen's button to the screen painted. Baseline: the bare read of the animal's row.
// - BM_TeclaHistoria: a letter typed at the end of a 1 MB history, to the box repainted.
//   Baseline: the same key into a bare QPlainTextEdit of the same size holding the same
//   text.
//
// Goals: the animal screen under 30 ms, its first opening of a run too; the vaccinations
// screen under 20 ms with the index;
// the history opened under 100 ms; a key under 16 ms.
// Run: build/bench/bench_animales --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "animals/Animals.h"
#include "animals/EnlacesAnimales.h"
#include "animals/Historia.h"
#include "animals/VacunasA.h"
#include "bench/datos/DatosClinica.h"
#include "bench/datos/Emparejado.h"
#include "bench/datos/Programa.h"
#include "bench/datos/Resumen.h"
#include "catalogues/ParesRazas.h"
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
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kClientes = 100000;
constexpr int kAnimales = 200000;
constexpr int kEspecies = 300;
constexpr int kRazas = 200000;
constexpr int kVacunaciones = 1000000;
constexpr int kVacunasDelAnimal = 10000;
constexpr int kHistoriaGrande = 5 << 20;    // bytes of the history opened
constexpr int kHistoriaTecleada = 1 << 20;  // bytes of the history typed into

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
                     ", 'POLIVALENTE', date('1990-01-01', '+' || i || ' days'), i % 2 FROM n");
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
    const bool conFoto = state.range(0) != 0;
    {
        sqlite3* escritura = bench::AbrirEscritura(g_clinica.ruta);
        Ejecutar(escritura, std::string("UPDATE ANIMALES SET imagen = ") +
                                (conFoto ? "'FOTO'" : "NULL") +
                                " WHERE Codigo = " + std::to_string(g_animal));
        sqlite3_close(escritura);
    }
    ClienteAbierto();
    sqlite3* db = bench::AbrirDesnudo(g_clinica.ruta);
    const std::string fila = "SELECT * FROM ANIMALES WHERE Codigo = " + std::to_string(g_animal);
    const QString foto = g_carpeta + QStringLiteral("/FOTO.BMP");
    const std::string razas = "SELECT especie, Raza FROM Razas WHERE especie = 'PERRO'";
    const bench::Trabajo desnuda = [&] {
        benchmark::DoNotOptimize(bench::LeerDesnudo(db, fila.c_str()));
        benchmark::DoNotOptimize(bench::LeerDesnudo(db, "SELECT especie FROM Especies"));
        benchmark::DoNotOptimize(bench::LeerDesnudo(db, razas.c_str()));
        if (conFoto) {
            QImageReader lector(foto);
            benchmark::DoNotOptimize(lector.read());
        }
    };
    AbrirAnimal();  // the cache made, as by the first opening of the run
    Cerrar(forms::IfLoaded<animals::Animals>());
    bench::RondasEmparejadas(
        state, desnuda, [&] { AbrirAnimal(); },
        [] { Cerrar(forms::IfLoaded<animals::Animals>()); });
    auto& a = AbrirAnimal();
    if (a.Image1.HasPicture() != conFoto || a.Combo1.ListCount() != kEspecies ||
        a.List1.ListCount() == 0)
        state.SkipWithError("the animal screen did not show the animal");
    state.counters["breeds_listed"] = a.List1.ListCount();
    Cerrar(&a);
    const bench::Medianas primera = bench::Emparejar(
        5, desnuda, [&] { AbrirAnimal(); },
        [] {
            Cerrar(forms::IfLoaded<animals::Animals>());
            catalogues::VaciarParesRazas();
        });
    state.counters["first_of_run_ms"] = primera.programa * 1e3;
    Cerrar(forms::IfLoaded<animals::Animals>());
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
    bench::RondasEmparejadas(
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
    sqlite3_close(db);
}

// A history of about `bytes` bytes of dated entries, one a line, as the box stores them.
std::string Historia(int bytes) {
    static const char* const kEntradas[] = {
        "Consulta por vómitos desde hace dos días. Se pauta dieta blanda y metoclopramida.",
        "Revisión anual. Peso estable, auscultación normal. Se recomienda limpieza dental.",
        "Otitis externa en oído derecho. Limpieza y gotas óticas 7 días.",
        "Cojera de la extremidad posterior izquierda. Radiografía sin hallazgos.",
        "Análisis de sangre: función renal en el límite alto. Control en 3 meses."};
    std::string texto;
    texto.reserve(static_cast<std::size_t>(bytes) + 200);
    for (int i = 0; static_cast<int>(texto.size()) < bytes; ++i) {
        char fecha[32];
        std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d: ", 1 + i % 28, 1 + i / 28 % 12,
                      1990 + i / 336 % 40);
        if (i > 0) texto += "\r\n";
        texto += fecha;
        texto += kEntradas[i % 5];
    }
    return texto;
}

// The animal's stored history := a text of about that many bytes.
void GuardarHistoria(int bytes) {
    sqlite3* db = bench::AbrirEscritura(g_clinica.ruta);
    sqlite3_stmt* st = nullptr;
    const std::string texto = Historia(bytes);
    if (sqlite3_prepare_v2(db, "UPDATE ANIMALES SET Historia = ? WHERE Codigo = ?", -1, &st,
                           nullptr) != SQLITE_OK)
        Morir(sqlite3_errmsg(db));
    sqlite3_bind_text(st, 1, texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, g_animal);
    if (sqlite3_step(st) != SQLITE_DONE) Morir(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// The history screen, opened by the animal screen's button.
animals::Historia& AbrirHistoria(animals::Animals& a) {
    a.Command3.Click();
    ProcesarEventos();
    auto& h = forms::Get<animals::Historia>();
    h.Widget()->repaint();
    return h;
}

void CerrarHistoria() {
    if (auto* h = forms::IfLoaded<animals::Historia>()) h->Command2.Click();
    ProcesarEventos();
}

void BM_AbrirHistoria(benchmark::State& state) {
    GuardarHistoria(kHistoriaGrande);
    animals::Animals& a = AbrirAnimal();
    sqlite3* db = bench::AbrirDesnudo(g_clinica.ruta);
    const std::string fila = "SELECT * FROM ANIMALES WHERE Codigo = " + std::to_string(g_animal);
    bench::RondasEmparejadas(
        state, [&] { benchmark::DoNotOptimize(bench::LeerDesnudo(db, fila.c_str())); },
        [&] { AbrirHistoria(a); }, [] { CerrarHistoria(); });
    auto* h = forms::IfLoaded<animals::Historia>();
    if (!h || h->Text1.Text().size() < kHistoriaGrande * 9 / 10)
        state.SkipWithError("the history screen did not show the history");
    state.counters["history_mb"] = h ? h->Text1.Text().toUtf8().size() / 1048576.0 : 0;
    CerrarHistoria();
    Cerrar(forms::IfLoaded<animals::Animals>());
    sqlite3_close(db);
}

void Teclear(QWidget* caja, char letra) {
    QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_A + (letra - 'a'), Qt::NoModifier,
                      QString(QLatin1Char(letra)));
    QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_A + (letra - 'a'), Qt::NoModifier,
                      QString(QLatin1Char(letra)));
    QCoreApplication::sendEvent(caja, &pulsada);
    QCoreApplication::sendEvent(caja, &soltada);
}

void BM_TeclaHistoria(benchmark::State& state) {
    GuardarHistoria(kHistoriaTecleada);
    animals::Animals& a = AbrirAnimal();
    animals::Historia& h = AbrirHistoria(a);
    QWidget* caja = h.Text1.Widget();
    h.Text1.SetFocus();
    h.Text1.SetSelStart(static_cast<int>(h.Text1.Text().size()));
    ProcesarEventos();
    // The bare toolkit: a plain text box of the same size with the same text.
    QPlainTextEdit desnuda;
    desnuda.setPlainText(h.Text1.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    desnuda.resize(caja->size());
    desnuda.show();
    desnuda.moveCursor(QTextCursor::End);
    ProcesarEventos();
    const int antes = static_cast<int>(h.Text1.Text().size());
    bench::RondasEmparejadas(
        state,
        [&] {
            Teclear(&desnuda, 'x');
            desnuda.repaint();
        },
        [&] {
            Teclear(caja, 'x');
            ProcesarEventos();
            h.Widget()->repaint();
        });
    const int tecleadas = static_cast<int>(h.Text1.Text().size()) - antes;
    if (tecleadas != static_cast<int>(state.iterations()))
        state.SkipWithError("the keys did not reach the history");
    h.Command2.Click();
    ProcesarEventos();
    Cerrar(forms::IfLoaded<animals::Animals>());
}

// The summary, then whether each goal is met.
class Resumen : public bench::Resumen {
  public:
    Resumen()
        : bench::Resumen(
              {{"BM_AbrirAnimal", {"animal screen opened", "plain read of the rows shown"}},
               {"BM_AbrirVacunas", {"vaccinations screen", "plain read of the rows shown"}},
               {"BM_AbrirHistoria", {"history screen opened", "plain read of the row"}},
               {"BM_TeclaHistoria", {"key in the history", "key in a bare text box"}}}) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        bench::Resumen::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
            const std::string nombre = run.run_name.function_name + "/" + run.run_name.args;
            auto it = run.counters.find("program_ms");
            if (it != run.counters.end()) medidas_[nombre] = it->second.value;
            it = run.counters.find("first_of_run_ms");
            if (it != run.counters.end()) medidas_[nombre + "/first"] = it->second.value;
        }
    }
    void Finalize() override {
        bench::Resumen::Finalize();
        std::printf("Goals (%d breeds, %d vaccinations of the animal):\n", kRazas,
                    kVacunasDelAnimal);
        Meta("BM_AbrirAnimal/1", "the animal screen with its 3000 x 2000 picture", 30);
        Meta("BM_AbrirAnimal/0", "the animal screen without a picture", 30);
        Meta("BM_AbrirAnimal/1/first", "its first opening of a run, with the picture", 30);
        Meta("BM_AbrirAnimal/0/first", "its first opening of a run, without a picture", 30);
        Meta("BM_AbrirVacunas/1", "the vaccinations screen with the index", 20);
        Meta("BM_AbrirHistoria/", "the 5 MB history opened", 100);
        Meta("BM_TeclaHistoria/", "a key in the 1 MB history", 16);
        std::fflush(stdout);
    }

  private:
    void Meta(const std::string& nombre, const char* que, double limite) const {
        auto it = medidas_.find(nombre);
        if (it == medidas_.end()) return;
        std::printf("  %s under %.0f ms: %.1f ms, %s\n", que, limite, it->second,
                    it->second < limite ? "met" : "NOT met");
    }
    std::map<std::string, double> medidas_;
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
        ->Arg(1)
        ->Arg(0)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(15);
    benchmark::RegisterBenchmark("BM_AbrirVacunas", BM_AbrirVacunas)
        ->Arg(1)
        ->Arg(0)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(15);
    benchmark::RegisterBenchmark("BM_AbrirHistoria", BM_AbrirHistoria)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(9);
    benchmark::RegisterBenchmark("BM_TeclaHistoria", BM_TeclaHistoria)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(40);
    Resumen resumen;
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();
    forms::testing::Reset();
    QDir::setCurrent(anterior);
    return 0;
}
