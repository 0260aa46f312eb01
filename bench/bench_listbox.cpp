// The list box alone at the size a clinic reaches over decades, with the rows of a generated
// clinic file (bench/datos): "Apellidos, Nombre" of 100,000 clients and their codes. Each
// benchmark runs paired rounds against its baseline (bench/datos/Emparejado.h):
//
// - BM_CargaMasiva: the rows read from the file (through SQLite's C API, each made the
//   list's "Apellidos, Nombre" text) and loaded in one bulk into a shown sorted list, with
//   the events it raises and the first layout and paint. Baselines: the plain read of the
//   same rows and columns through SQLite's C API ("ratio"), and the engine's own ordered
//   query of them ("ratio_vs_ordered"). The list box's own share is what the load adds to
//   the read.
// - BM_AltasOrdenadas: 1,000 rows added one by one to the loaded list, each in its sorted
//   place. Baseline: the engine adding the same rows to an indexed table of the same rows
//   (in memory, in one transaction).
// - BM_BusquedaTecleada: one type-ahead lookup. Baseline: the engine's lookup of the first
//   row at or after the typed text in an indexed table of the same rows (in memory).
//
// Run: build/bench/bench_listbox --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "bench/datos/DatosClinica.h"
#include "bench/datos/Emparejado.h"
#include "bench/datos/Resumen.h"
#include "dao/detail/Engine.h"
#include "forms/Forms.h"
#include "forms/Testing.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kClientes = 100000;
constexpr const char* kLectura = "SELECT Codigo, Apellidos, Nombre FROM CLIENTES";

class BenchForm : public forms::Form {
  public:
    forms::ListBox List1;
    BenchForm() { List1.Create(this, 360, 2640, 3492, 2595, true); }
};

QTemporaryDir* g_carpeta = nullptr;

const bench::Clinica& Datos() {
    static const bench::Clinica datos = bench::PrepararCarpeta(g_carpeta->path(), kClientes);
    return datos;
}

using Filas = std::vector<std::pair<QString, int>>;

// The rows as the picker shows them: "Apellidos, Nombre", a Null part as empty text.
Filas Leer(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    Filas filas;
    const auto texto = [&](int columna) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, columna)),
                                 sqlite3_column_bytes(stmt, columna));
    };
    while (sqlite3_step(stmt) == SQLITE_ROW)
        filas.emplace_back(texto(1) + QStringLiteral(", ") + texto(2), sqlite3_column_int(stmt, 0));
    sqlite3_finalize(stmt);
    return filas;
}

const Filas& Clientes() {
    static const Filas filas = [] {
        sqlite3* db = bench::AbrirDesnudo(Datos().ruta);
        Filas f = Leer(db, kLectura);
        sqlite3_close(db);
        return f;
    }();
    return filas;
}

void ProcesarEventos() {
    QApplication::processEvents(QEventLoop::AllEvents);
    forms::testing::ProcessDeferred();
    QApplication::processEvents(QEventLoop::AllEvents);
}

BenchForm& Formulario() {
    BenchForm& form = forms::Get<BenchForm>();
    if (!form.Visible()) {
        form.Show();
        ProcesarEventos();
    }
    return form;
}

void BM_CargaMasiva(benchmark::State& state) {
    BenchForm& form = Formulario();
    sqlite3* db = bench::AbrirDesnudo(Datos().ruta);
    bench::RondasEmparejadas(
        state, [&] { benchmark::DoNotOptimize(bench::LeerDesnudo(db, kLectura)); },
        [&] {
            form.List1.AddItems(Leer(db, kLectura));
            form.List1.SetListIndex(0, false);
            ProcesarEventos();
            form.List1.Widget()->repaint();
        },
        [&] {
            form.List1.Clear();
            ProcesarEventos();
        });
    const bench::Medianas ordenada = bench::Emparejar(
        5, [&] { benchmark::DoNotOptimize(bench::LeerDesnudo(db, kLectura)); },
        [&] {
            benchmark::DoNotOptimize(bench::LeerDesnudo(
                db, "SELECT Codigo, Apellidos, Nombre FROM CLIENTES ORDER BY Apellidos, Nombre"));
        });
    sqlite3_close(db);
    state.counters["ordered_query_ms"] = ordenada.programa * 1e3;
    state.counters["ratio_vs_ordered"] = state.counters["program_ms"] / (ordenada.programa * 1e3);
    state.counters["rows"] = static_cast<double>(form.List1.ListCount());
}
BENCHMARK(BM_CargaMasiva)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// Rows of the file's shape that are not in it yet.
Filas Nuevas(int cuantas) {
    std::mt19937 azar(2);
    const auto apellidos = bench::Apellidos();
    const auto nombres = bench::Nombres();
    Filas filas;
    for (int i = 0; i < cuantas; ++i) {
        const QString texto =
            QString::fromUtf8(apellidos[azar() % apellidos.size()]) + QLatin1Char(' ') +
            QString::fromUtf8(apellidos[azar() % apellidos.size()]) + QStringLiteral(", ") +
            QString::fromUtf8(nombres[azar() % nombres.size()]);
        filas.emplace_back(texto, 1000000 + i);
    }
    return filas;
}

void BM_AltasOrdenadas(benchmark::State& state) {
    BenchForm& form = Formulario();
    const Filas nuevas = Nuevas(1000);
    // The engine's sorted insert: an indexed table holding the same rows, in memory.
    sqlite3* memoria = nullptr;
    sqlite3_open(":memory:", &memoria);
    sqlite3_exec(memoria,
                 "CREATE TABLE filas (texto TEXT, codigo INTEGER); "
                 "CREATE INDEX filas_texto ON filas (texto)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* alta = nullptr;
    sqlite3_prepare_v2(memoria, "INSERT INTO filas VALUES (?1, ?2)", -1, &alta, nullptr);
    const auto insertar = [&](const Filas& filas) {
        for (const auto& [texto, codigo] : filas) {
            const QByteArray utf8 = texto.toUtf8();
            sqlite3_bind_text(alta, 1, utf8.constData(), static_cast<int>(utf8.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_int(alta, 2, codigo);
            sqlite3_step(alta);
            sqlite3_reset(alta);
        }
    };
    sqlite3_exec(memoria, "BEGIN", nullptr, nullptr, nullptr);
    insertar(Clientes());
    sqlite3_exec(memoria, "COMMIT", nullptr, nullptr, nullptr);
    bench::RondasEmparejadas(
        state,
        [&] {
            sqlite3_exec(memoria, "SAVEPOINT altas", nullptr, nullptr, nullptr);
            insertar(nuevas);
            sqlite3_exec(memoria, "ROLLBACK TO altas; RELEASE altas", nullptr, nullptr, nullptr);
        },
        [&] {
            for (const auto& [texto, codigo] : nuevas) {
                form.List1.AddItem(texto);
                form.List1.SetItemData(form.List1.NewIndex(), codigo);
            }
            ProcesarEventos();
        },
        [&] {
            form.List1.Clear();
            form.List1.AddItems(Clientes());
            ProcesarEventos();
        });
    sqlite3_finalize(alta);
    sqlite3_close(memoria);
    state.counters["rows"] = static_cast<double>(form.List1.ListCount());
}
BENCHMARK(BM_AltasOrdenadas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// The list's rows in an indexed table in memory, as the engine would look them up.
sqlite3* TablaIndexada() {
    sqlite3* memoria = nullptr;
    sqlite3_open(":memory:", &memoria);
    dao::RegisterEngineFunctions(memoria);
    sqlite3_exec(memoria,
                 "CREATE TABLE filas (texto TEXT COLLATE ES, codigo INTEGER); "
                 "CREATE INDEX filas_texto ON filas (texto)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* alta = nullptr;
    sqlite3_prepare_v2(memoria, "INSERT INTO filas VALUES (?1, ?2)", -1, &alta, nullptr);
    sqlite3_exec(memoria, "BEGIN", nullptr, nullptr, nullptr);
    for (const auto& [texto, codigo] : Clientes()) {
        const QByteArray utf8 = texto.toUtf8();
        sqlite3_bind_text(alta, 1, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int(alta, 2, codigo);
        sqlite3_step(alta);
        sqlite3_reset(alta);
    }
    sqlite3_exec(memoria, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(alta);
    return memoria;
}

void BM_BusquedaTecleada(benchmark::State& state) {
    BenchForm& form = Formulario();
    form.List1.Clear();
    form.List1.AddItems(Clientes());
    ProcesarEventos();
    sqlite3* db = TablaIndexada();
    sqlite3_stmt* primera = nullptr;
    sqlite3_prepare_v2(db, "SELECT codigo FROM filas WHERE texto >= ?1 ORDER BY texto LIMIT 1", -1,
                       &primera, nullptr);
    const QStringList tecleados = {QStringLiteral("G"), QStringLiteral("MUÑ"),
                                   QStringLiteral("PEREZ G"), QStringLiteral("ZZ"),
                                   QStringLiteral("núñez castaño")};
    int i = 0;
    QString tecleado;
    bench::RondasEmparejadas(
        state,
        [&] {
            const QByteArray utf8 = tecleado.toUtf8();
            sqlite3_bind_text(primera, 1, utf8.constData(), static_cast<int>(utf8.size()),
                              SQLITE_TRANSIENT);
            if (sqlite3_step(primera) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_int(primera, 0));
            sqlite3_reset(primera);
        },
        [&] { benchmark::DoNotOptimize(form.List1.FindFirstAtOrAfter(tecleado)); },
        [&] { tecleado = tecleados[i++ % tecleados.size()]; });
    sqlite3_finalize(primera);
    sqlite3_close(db);
}
BENCHMARK(BM_BusquedaTecleada)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) return 1;
    g_carpeta = &carpeta;
    bench::Resumen resumen({
        {"BM_CargaMasiva",
         {"rows read from the file and bulk-loaded into a shown sorted list",
          "plain sqlite3_step read of the rows "
          "(ratio_vs_ordered: the engine's ordered query)"}},
        {"BM_AltasOrdenadas",
         {"1,000 sorted single adds", "the engine adding them to an indexed table"}},
        {"BM_BusquedaTecleada",
         {"one type-ahead lookup",
          "the engine's indexed lookup of the first row at or after it (in memory)"}},
    });
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();
    forms::testing::Reset();
    return 0;
}
