// The client picker over a clinic's file after decades (100,000 to 300,000 clients, every
// column filled: bench/datos). What the user waits for, each against its baseline in paired
// rounds (bench/datos/Emparejado.h):
//
// - BM_CargaListaPicker/N: the picker's loading of its list, from the open file to a filled,
//   sorted list with its first row selected, the events it raised processed and the list
//   laid out and painted. Baselines: the plain read of the same rows and columns through
//   SQLite's C API ("ratio"), and the engine's own ordered query of them ("ratio_vs_ordered").
// - BM_Arranque/N: process start to a picker filled and answering a key: this program runs
//   itself as the clinic's program (the same start as main.cpp) in a fresh working folder,
//   which reports when the typed key has moved the selection. Baseline: a process that
//   starts and plain-reads the same rows. Also the peak memory of the started program, and
//   the time of the whole-file check that opening the data file makes (PRAGMA quick_check
//   through the C API), which is part of the start.
// - BM_TecleoUnaLetra: one letter typed into the search box, which selects the first row at
//   or after it. Baseline: the engine's ordered query for the first client at or after it.
//
// Run: build/bench/bench_picker --benchmark_repetitions=5 --benchmark_report_aggregates_only
// The summary at the end prints the medians over the repetitions.
#include "animals/EnlacesAnimales.h"
#include "bench/datos/DatosClinica.h"
#include "bench/datos/Emparejado.h"
#include "bench/datos/Programa.h"
#include "bench/datos/Resumen.h"
#include "catalogues/EnlacesCatalogos.h"
#include "clients/EnlacesClientes.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Arrancar.h"
#include "frame/Enlaces.h"
#include "frame/Inicial.h"
#include "frame/ListaClientes.h"
#include "printing/EnlacesImpresion.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kLectura = "SELECT Codigo, Apellidos, Nombre FROM CLIENTES";
constexpr const char* kLecturaOrdenada =
    "SELECT Codigo, Apellidos, Nombre FROM CLIENTES ORDER BY Apellidos, Nombre";

std::string g_programa;  // this executable, to start itself as the clinic's program
QTemporaryDir* g_raiz = nullptr;

// One working folder per client count, made once.
const bench::Clinica& Carpeta(int clientes) {
    static std::map<int, bench::Clinica> carpetas;
    auto it = carpetas.find(clientes);
    if (it != carpetas.end()) return it->second;
    const QString carpeta = g_raiz->filePath(QString::number(clientes));
    QDir().mkpath(carpeta);
    return carpetas.emplace(clientes, bench::PrepararCarpeta(carpeta, clientes)).first->second;
}

using bench::ProcesarEventos;

// The program started as it starts for the user, over a small file; the list benchmarks
// then load other files into its picker.
frame::Inicial& Picker() {
    static frame::Inicial* inicial = [] {
        QDir::setCurrent(QFileInfo(Carpeta(1000).ruta).path());
        clients::EnlazarClientes();
        bench::ArrancarPrograma();
        auto* p = forms::IfLoaded<frame::Inicial>();
        if (!p || p->List1.ListCount() != 1000) {
            std::fprintf(stderr, "the picker did not load the clients\n");
            std::exit(1);
        }
        return p;
    }();
    return *inicial;
}

// What the picker's loading does with its list, then what the user waits for after it: the
// raised events and the first layout and paint of the list.
void CargarLista(frame::Inicial& p, dao::Database& base) {
    frame::LlenarListaClientes(base, p.List1);
    if (p.List1.ListCount() > 0) {
        p.Text1.SetText(p.List1.List(0));
        p.List1.SetListIndex(0, false);
    }
    ProcesarEventos();
    p.List1.Widget()->repaint();
}

void BM_CargaListaPicker(benchmark::State& state) {
    const int clientes = static_cast<int>(state.range(0));
    const bench::Clinica& datos = Carpeta(clientes);
    frame::Inicial& p = Picker();
    sqlite3* db = bench::AbrirDesnudo(datos.ruta);
    auto base = dao::Workspace::Default().OpenDatabase(datos.ruta, true);
    const auto vaciar = [&] {
        p.List1.Clear();
        p.Text1.SetText(QString());
        ProcesarEventos();
    };
    const bench::Medianas m = bench::RondasEmparejadas(
        state, [&] { benchmark::DoNotOptimize(bench::LeerDesnudo(db, kLectura)); },
        [&] { CargarLista(p, *base); }, vaciar);
    if (p.List1.ListCount() != clientes) state.SkipWithError("the list did not fill");
    // The engine's own ordered query, in rounds of its own against the same plain read.
    const bench::Medianas ordenada = bench::Emparejar(
        5, [&] { benchmark::DoNotOptimize(bench::LeerDesnudo(db, kLectura)); },
        [&] { benchmark::DoNotOptimize(bench::LeerDesnudo(db, kLecturaOrdenada)); });
    state.counters["ordered_query_ms"] = ordenada.programa * 1e3;
    state.counters["ratio_vs_ordered"] = m.programa / ordenada.programa;
    state.counters["rows"] = clientes;
    vaciar();
    base->Close();
    sqlite3_close(db);
}
BENCHMARK(BM_CargaListaPicker)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);

// --- Start-up ---------------------------------------------------------------------------

// What a started process reports on its pipe: the seconds from its start to a usable
// picker (as it sees them, for the record) and its peak memory.
struct Informe {
    bool ok = false;
    double kb = 0;
};

double Ahora() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Starts this program as `modo` in `carpeta`; returns the seconds from the spawn to the
// report on the pipe, and the report.
double Lanzar(const char* modo, const QString& carpeta, int clientes, Informe& informe) {
    int tubo[2];
    if (pipe(tubo) != 0) std::exit(1);
    const std::string dir = carpeta.toStdString();
    const std::string n = std::to_string(clientes);
    const std::string fd = std::to_string(tubo[1]);
    char* args[] = {g_programa.data(),
                    const_cast<char*>(modo),
                    const_cast<char*>(dir.c_str()),
                    const_cast<char*>(n.c_str()),
                    const_cast<char*>(fd.c_str()),
                    nullptr};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    const double inicio = Ahora();
    pid_t pid = 0;
    if (posix_spawn(&pid, g_programa.c_str(), &acciones, nullptr, args, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", g_programa.c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    char linea[128] = {};
    std::size_t leidos = 0;
    while (leidos < sizeof linea - 1) {
        const ssize_t r = read(tubo[0], linea + leidos, sizeof linea - 1 - leidos);
        if (r <= 0) break;
        leidos += static_cast<std::size_t>(r);
        if (std::memchr(linea, '\n', leidos)) break;
    }
    const double segundos = Ahora() - inicio;
    close(tubo[0]);
    int estado = 0;
    waitpid(pid, &estado, 0);
    informe = Informe{};
    informe.ok = std::sscanf(linea, "ok %lf", &informe.kb) == 1 && WIFEXITED(estado) &&
                 WEXITSTATUS(estado) == 0;
    return segundos;
}

// The peak resident memory of this process's own memory, in kilobytes: VmHWM, not
// getrusage's maximum, which a started process inherits from the one that started it.
double MaxRssKB() {
    std::FILE* estado = std::fopen("/proc/self/status", "r");
    if (!estado) return 0;
    char linea[256];
    double kb = 0;
    while (std::fgets(linea, sizeof linea, estado)) {
        if (std::sscanf(linea, "VmHWM: %lf kB", &kb) == 1) break;
    }
    std::fclose(estado);
    return kb;
}

void Informar(int fd) {
    const std::string linea = "ok " + std::to_string(MaxRssKB()) + "\n";
    if (write(fd, linea.data(), linea.size()) < 0) std::_Exit(3);
}

// The clinic's program, started as main.cpp starts it; once the picker shows its clients
// and a typed letter has moved the selection where it belongs, it reports and ends.
int ComoPrograma(int argc, char** argv) {
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    const int clientes = std::atoi(argv[3]);
    const int fd = std::atoi(argv[4]);
    // What src/main.cpp does (keep the two in step), with the watch for a usable picker.
    QApplication app(argc, argv);
    clients::EnlazarClientes();
    animals::EnlazarAnimales();
    printing::EnlazarImpresion();
    catalogues::EnlazarCatalogos();
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        auto* p = forms::IfLoaded<frame::Inicial>();
        if (!p || !p->Visible() || p->List1.ListCount() != clientes) return;
        sondeo.stop();
        QWidget* caja = p->Text1.Widget();
        caja->setFocus();
        const QString letra = QStringLiteral("M");
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, letra);
        QApplication::sendEvent(caja, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_M, Qt::NoModifier, letra);
        QApplication::sendEvent(caja, &soltada);
        QApplication::processEvents();
        p->List1.Widget()->window()->repaint();
        const int esperada = p->List1.FindFirstAtOrAfter(p->Text1.Text());
        if (clientes > 0 && (p->List1.ListIndex() != esperada || esperada < 0)) {
            std::fprintf(stderr, "the typed letter did not select its row\n");
            std::_Exit(2);
        }
        Informar(fd);
        std::_Exit(0);
    });
    sondeo.start(0);
    return frame::Arrancar::Ejecutar();
}

// The baseline process: starts, reads the same rows plainly, reports.
int ComoLecturaDesnuda(char** argv) {
    const QString carpeta = QString::fromLocal8Bit(argv[2]);
    sqlite3* db = bench::AbrirDesnudo(carpeta + QStringLiteral("/Quelvar.mdb"));
    benchmark::DoNotOptimize(bench::LeerDesnudo(db, kLectura));
    sqlite3_close(db);
    Informar(std::atoi(argv[4]));
    return 0;
}

void BM_Arranque(benchmark::State& state) {
    const int clientes = static_cast<int>(state.range(0));
    const bench::Clinica& datos = Carpeta(clientes);
    // Every start gets a fresh copy of the file, as the clinic's program would find it.
    const QString carpeta = g_raiz->filePath(QStringLiteral("arranque"));
    std::vector<double> memoria;
    bool fallo = false;
    const bench::Medianas m = bench::RondasEmparejadas(
        state,
        [&] {
            Informe informe;
            Lanzar("--como-lectura", QFileInfo(datos.ruta).path(), clientes, informe);
            fallo = fallo || !informe.ok;
        },
        [&] {
            Informe informe;
            Lanzar("--como-programa", carpeta, clientes, informe);
            fallo = fallo || !informe.ok;
            memoria.push_back(informe.kb / 1024.0);
        },
        [&] {
            QDir(carpeta).removeRecursively();
            QDir().mkpath(carpeta);
            QFile::copy(datos.ruta, carpeta + QStringLiteral("/Quelvar.mdb"));
            QFile::copy(bench::ArchivoSuministrado(QStringLiteral("Idioma.mdb")),
                        carpeta + QStringLiteral("/Idioma.mdb"));
        });
    (void)m;
    if (fallo) state.SkipWithError("the started program did not report a usable picker");
    // The whole-file check through the C API, against the same plain read: start-up makes
    // it on a file up to frame::kComprobacionCompletaHasta bytes (the 100,000-client file);
    // a larger file is checked table by table, leaving out the record tables.
    sqlite3* db = bench::AbrirDesnudo(datos.ruta);
    const bench::Medianas chequeo = bench::Emparejar(
        5, [&] { benchmark::DoNotOptimize(bench::LeerDesnudo(db, kLectura)); },
        [&] { benchmark::DoNotOptimize(bench::LeerDesnudo(db, "PRAGMA quick_check")); });
    sqlite3_close(db);
    state.counters["file_check_ms"] = chequeo.programa * 1e3;
    state.counters["peak_rss_MB"] = bench::Mediana(memoria);
    state.counters["rows"] = clientes;
}
BENCHMARK(BM_Arranque)
    ->Arg(0)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

// --- Type-ahead -------------------------------------------------------------------------

void BM_TecleoUnaLetra(benchmark::State& state) {
    const int clientes = static_cast<int>(state.range(0));
    const bench::Clinica& datos = Carpeta(clientes);
    frame::Inicial& p = Picker();
    {
        auto base = dao::Workspace::Default().OpenDatabase(datos.ruta, true);
        p.List1.Clear();
        CargarLista(p, *base);
        base->Close();
    }
    sqlite3* db = bench::AbrirDesnudo(datos.ruta);
    sqlite3_stmt* primera = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT Codigo, Apellidos, Nombre FROM CLIENTES WHERE Apellidos >= ?1 "
                       "ORDER BY Apellidos, Nombre LIMIT 1",
                       -1, &primera, nullptr);
    QWidget* caja = p.Text1.Widget();
    const char letras[] = "BCDFGHIJLMNOPRSTVZ";
    int i = 0;
    int cambios = 0;
    QString letra;
    bench::RondasEmparejadas(
        state,
        [&] {
            const QByteArray texto = letra.toUtf8();
            sqlite3_bind_text(primera, 1, texto.constData(), static_cast<int>(texto.size()),
                              SQLITE_TRANSIENT);
            if (sqlite3_step(primera) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_int(primera, 0));
            sqlite3_reset(primera);
        },
        [&] {
            QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letra);
            QApplication::sendEvent(caja, &pulsada);
            QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, letra);
            QApplication::sendEvent(caja, &soltada);
            if (p.List1.ListIndex() > 0) ++cambios;
        },
        [&] {
            p.Text1.SetText(QString());  // back on row 0
            letra = QString(QLatin1Char(letras[i++ % (sizeof(letras) - 1)]));
        });
    sqlite3_finalize(primera);
    sqlite3_close(db);
    if (cambios == 0) state.SkipWithError("typing changed no selection");
}
BENCHMARK(BM_TecleoUnaLetra)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 5 && std::strcmp(argv[1], "--como-programa") == 0) return ComoPrograma(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--como-lectura") == 0) return ComoLecturaDesnuda(argv);

    g_programa = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir raiz;
    if (!raiz.isValid()) return 1;
    g_raiz = &raiz;
    const QString anterior = QDir::currentPath();

    bench::Resumen resumen({
        {"BM_CargaListaPicker",
         {"picker list load",
          "plain sqlite3_step read of the rows (ratio_vs_ordered: against "
          "the engine's ordered query)"}},
        {"BM_Arranque",
         {"process start to a usable picker", "a process that starts and plain-reads the rows"}},
        {"BM_TecleoUnaLetra",
         {"one letter typed", "the engine's ordered query for the first row at or after it"}},
    });
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();
    forms::testing::Reset();
    QDir::setCurrent(anterior);
    return 0;
}
