// The catalogue screens over a large catalogue: 300 species, 200,000 breeds and 3,000
// vaccines. Each benchmark times what the user waits for, in paired rounds against the plain
// SQLite read of the rows the screen shows (bench/datos/Emparejado.h), each file opened and
// closed around them as the program opens them around each operation:
//   BM_CargaEspecief  after the toolbar button: the species screen made, loaded (its species
//                     list, the first species' breeds), shown and painted; against the
//                     species, the first species' breeds and the screen's texts;
//   BM_CargaVacunasG  after the toolbar button: the vaccines screen made, loaded (its species
//                     list, the default species' vaccines, the first one's description),
//                     shown and painted; against the same rows and the screen's texts;
//   BM_ClicEspecie    a click on a species: its breeds read and listed; against the read of
//                     those breeds, the file opened and closed around it.
// The breed cache fills a species at a time as each is listed; the species screen's counter
// first_of_run_ms is its first opening of a run, the cache empty (the median of a few, each
// the first of its run for the cache).
// Goal: the species screen under 30 ms, its first opening of a run too.
// Run: build/bench/bench_catalogos --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "bench/datos/DatosClinica.h"
#include "bench/datos/Emparejado.h"
#include "bench/datos/Programa.h"
#include "bench/datos/Resumen.h"
#include "catalogues/EnlacesCatalogos.h"
#include "catalogues/PantallaRazas.h"
#include "catalogues/ParesRazas.h"
#include "catalogues/VacunasG.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Arrancar.h"
#include "frame/Enlaces.h"
#include "frame/Inicial.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

constexpr int kEspecies = 300;
constexpr int kRazas = 200000;
constexpr int kVacunas = 3000;
// The default species, whose vaccines the vaccines screen lists at loading.
const QString kEspecieDefecto = QStringLiteral("ESPECIE 150");

QString g_archivo;
QString g_idioma;

// The bare read of what a loading reads, each file opened and closed around it as the
// program does around each operation: the rows of Quelvar.mdb, then the screen's texts of
// the language table.
long long LeerArchivos(std::initializer_list<const char*> consultas, const char* textos) {
    long long suma = 0;
    sqlite3* db = bench::AbrirDesnudo(g_archivo);
    for (const char* consulta : consultas) suma += bench::LeerDesnudo(db, consulta);
    sqlite3_close(db);
    sqlite3* idioma = bench::AbrirDesnudo(g_idioma);
    suma += bench::LeerDesnudo(idioma, textos);
    sqlite3_close(idioma);
    return suma;
}

using bench::ProcesarEventos;

// The supplied files with the catalogues replaced by large ones: species "ESPECIE 000" to
// "ESPECIE 299", breeds spread evenly over them with accented names, ten vaccines each.
void PrepararCarpeta(const QString& carpeta) {
    for (const QString& nombre : {QStringLiteral("Quelvar.mdb"), QStringLiteral("Idioma.mdb")}) {
        if (!QFile::copy(bench::ArchivoSuministrado(nombre), carpeta + '/' + nombre)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(nombre));
            std::exit(1);
        }
    }
    QDir::setCurrent(carpeta);
    g_archivo = carpeta + QStringLiteral("/Quelvar.mdb");
    g_idioma = carpeta + QStringLiteral("/Idioma.mdb");
    auto& ws = dao::Workspace::Default();
    auto base = ws.OpenDatabase(QStringLiteral("Quelvar.mdb"));
    ws.BeginTrans();
    base->Execute(QStringLiteral("DELETE FROM Especies"));
    base->Execute(QStringLiteral("DELETE FROM Razas"));
    base->Execute(QStringLiteral("DELETE FROM Vacunas"));
    base->Execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "INSERT INTO Especies (especie) SELECT printf('ESPECIE %03d', i) FROM n"),
                  {kEspecies - 1});
    base->Execute(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "INSERT INTO Razas (especie, Raza) SELECT printf('ESPECIE %03d', i % ?), "
                      "printf('RAZA ÑANDÚ PEQUEÑA %05d', (i * 7919) % ?) FROM n"),
                  {kRazas - 1, kEspecies, kRazas});
    base->Execute(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO Vacunas (Vacuna, especie, descripcion) SELECT printf('VACUNA %04d', i), "
            "printf('ESPECIE %03d', i % ?), 'Primera dosis a las 8 semanas, recuerdo anual. "
            "Contra moquillo, hepatitis y parvovirosis.' FROM n"),
        {kVacunas - 1, kEspecies});
    base->Execute(QStringLiteral("UPDATE Defectos SET especie = ?"), {kEspecieDefecto});
    ws.CommitTrans();
    base->Close();
}

// The program as main.cpp starts it, the picker in front.
void Arrancar() {
    catalogues::EnlazarCatalogos();
    bench::ArrancarPrograma();
}

template <class Pantalla>
void Cerrar(int mensajeTitulo) {
    if (auto* pantalla = forms::IfLoaded<Pantalla>()) {
        pantalla->Unload();
        frame::QuitarTituloVentana(frame::LeerMensaje(mensajeTitulo));
    }
    ProcesarEventos();
}

// What the user waits for after the toolbar button: the screen made, loaded, shown and
// painted.
template <class Pantalla>
Pantalla& Mostrar() {
    Pantalla& pantalla = forms::Get<Pantalla>();
    pantalla.Show();
    ProcesarEventos();
    return pantalla;
}

// The first breeds of the first species, as the screen lists them.
std::string RazasDe(const QString& especie) {
    return "SELECT Raza FROM Razas WHERE especie = '" + especie.toStdString() + "'";
}

void BM_CargaEspecief(benchmark::State& state) {
    const std::string razas = RazasDe(QStringLiteral("ESPECIE 000"));
    const bench::Trabajo desnuda = [&] {
        benchmark::DoNotOptimize(LeerArchivos(
            {"SELECT especie FROM Especies", razas.c_str()},
            "SELECT mensaje FROM \"Español\" WHERE Numero IN (49, 173, 50, 75, 76, 77, 78, 21, "
            "37)"));
    };
    Cerrar<catalogues::Especief>(37);
    Mostrar<catalogues::Especief>();  // the cache made, as by the first opening of the run
    bench::RondasEmparejadas(
        state, desnuda, [] { Mostrar<catalogues::Especief>(); },
        [] { Cerrar<catalogues::Especief>(37); });
    auto* pantalla = forms::IfLoaded<catalogues::Especief>();
    if (!pantalla || pantalla->List1.ListCount() != kEspecies ||
        pantalla->List2.ListCount() < kRazas / kEspecies ||
        frame::Modulo1().ParesRazas.size() !=
            static_cast<std::size_t>(pantalla->List2.ListCount())) {
        state.SkipWithError("the species screen did not list the first species' breeds");
    }
    state.counters["breeds_listed"] = pantalla ? pantalla->List2.ListCount() : 0;
    const bench::Medianas primera = bench::Emparejar(
        5, desnuda, [] { Mostrar<catalogues::Especief>(); },
        [] {
            Cerrar<catalogues::Especief>(37);
            catalogues::VaciarParesRazas();
        });
    state.counters["first_of_run_ms"] = primera.programa * 1e3;
    Cerrar<catalogues::Especief>(37);
}
BENCHMARK(BM_CargaEspecief)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_CargaVacunasG(benchmark::State& state) {
    const std::string vacunas = "SELECT IdVacuna, Vacuna FROM Vacunas WHERE especie = '" +
                                kEspecieDefecto.toStdString() + "'";
    const std::string descripcion =
        "SELECT descripcion FROM Vacunas WHERE IdVacuna = (SELECT MIN(IdVacuna) FROM Vacunas "
        "WHERE especie = '" +
        kEspecieDefecto.toStdString() + "')";
    const bench::Trabajo desnuda = [&] {
        benchmark::DoNotOptimize(LeerArchivos(
            {"SELECT especie FROM Especies", vacunas.c_str(), descripcion.c_str()},
            "SELECT mensaje FROM \"Español\" WHERE Numero IN (41, 135, 136, 137, 49, 3, 53)"));
    };
    Cerrar<catalogues::VacunasG>(41);
    bench::RondasEmparejadas(
        state, desnuda, [] { Mostrar<catalogues::VacunasG>(); },
        [] { Cerrar<catalogues::VacunasG>(41); });
    auto* pantalla = forms::IfLoaded<catalogues::VacunasG>();
    if (!pantalla || pantalla->List1.ListCount() != kEspecies ||
        pantalla->List2.ListCount() != kVacunas / kEspecies) {
        state.SkipWithError("the vaccines screen did not load the default species' vaccines");
    }
    Cerrar<catalogues::VacunasG>(41);
}
BENCHMARK(BM_CargaVacunasG)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ClicEspecie(benchmark::State& state) {
    catalogues::Especief& pantalla = Mostrar<catalogues::Especief>();
    int fila = 0;
    std::string consulta;
    bench::RondasEmparejadas(
        state,
        [&] {
            sqlite3* db = bench::AbrirDesnudo(g_archivo);
            benchmark::DoNotOptimize(bench::LeerDesnudo(db, consulta.c_str()));
            sqlite3_close(db);
        },
        [&] {
            pantalla.List1.SetListIndex(fila);
            ProcesarEventos();
        },
        [&] {
            fila = (fila + 37) % kEspecies;
            consulta = RazasDe(pantalla.List1.List(fila));
        });
    if (pantalla.List2.ListCount() != kRazas / kEspecies &&
        pantalla.List2.ListCount() != kRazas / kEspecies + 1) {
        state.SkipWithError("the breeds were not listed");
    }
    Cerrar<catalogues::Especief>(37);
}
BENCHMARK(BM_ClicEspecie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The summary, then whether the goal is met.
class Resumen : public bench::Resumen {
  public:
    Resumen()
        : bench::Resumen({{"BM_CargaEspecief",
                           {"species screen after the button", "plain read of the rows shown"}},
                          {"BM_CargaVacunasG",
                           {"vaccines screen after the button", "plain read of the rows shown"}},
                          {"BM_ClicEspecie", {"click on a species", "plain read of its breeds"}}}) {
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        bench::Resumen::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
            if (run.run_name.str().rfind("BM_CargaEspecief", 0) != 0) continue;
            auto it = run.counters.find("program_ms");
            if (it != run.counters.end()) especies_ = it->second.value;
            it = run.counters.find("first_of_run_ms");
            if (it != run.counters.end()) primera_ = it->second.value;
        }
    }
    void Finalize() override {
        bench::Resumen::Finalize();
        if (especies_ >= 0)
            std::printf("Goal, %d breeds: the species screen under 30 ms: %.1f ms, %s\n", kRazas,
                        especies_, especies_ < 30 ? "met" : "NOT met");
        if (primera_ >= 0)
            std::printf("Goal, %d breeds: its first opening of a run under 30 ms: %.1f ms, %s\n",
                        kRazas, primera_, primera_ < 30 ? "met" : "NOT met");
        std::fflush(stdout);
    }

  private:
    double especies_ = -1;
    double primera_ = -1;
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
    PrepararCarpeta(carpeta.path());
    Arrancar();
    Resumen resumen;
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();
    forms::testing::Reset();
    QDir::setCurrent(anterior);
    return 0;
}
