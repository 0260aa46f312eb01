// The client picker over a clinic's file after decades (100,000 to 300,000 clients, every
// column filled: bench/datos). What the user waits for, each against its baseline in paired
// rounds (bench/datos/Emparejado.h):
//
// - BM_CargaListaPicker/N: the picker's loading of its list, from the open file to a filled,
//   sorted list with its first row selected, the events it raised processed and the list
//   laid out and painted. Baselines: the plain read of the same rows and columns through
//   SQLite's C API ("ratio"), and the engine's own ordered query of them ("ratio_vs_ordered").
// - BM_Arranque/N: the real program (build/quelvar) as its own process under a private
//   Xvfb, in a fresh working folder, from its start to the first idle of its event loop
//   with the main window and the picker's filled list shown (QUELVAR_PRIMER_REPOSO, see
//   src/frame/Arrancar.cpp): there it answers a key at once. Baseline: a plain C process
//   linked to libsqlite3 only (bench/lectura_desnuda.c) that starts and reads the same
//   rows. Also the peak memory of both, and how long the program's own check of the file's
//   pages runs on beside the picker (file_check_ms; file_check_whole 1 when the file is
//   checked whole, 0 when over the size limit its record tables are left out), which runs
//   beside the picker's loading, not before it.
// - BM_TecleoUnaLetra: one letter typed into the search box, which selects the first row at
//   or after it: the key events posted, the event loop's pass, and the window's layout and
//   paint (offscreen, in this process). Baseline: a plain read of the rows the list shows.
//
// The first run generates the data files (build/bench/datos/, about 700 MB, minutes).
// Run: build/bench/bench_picker --benchmark_repetitions=5 --benchmark_report_aggregates_only
// The summary at the end prints the medians over the repetitions.
#include "bench/datos/DatosClinica.h"
#include "bench/datos/Emparejado.h"
#include "bench/datos/Programa.h"
#include "bench/datos/Resumen.h"
#include "clients/EnlacesClientes.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/ComprobarEstructura.h"
#include "frame/Enlaces.h"
#include "frame/Inicial.h"
#include "frame/ListaClientes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kLectura = "SELECT Codigo, Apellidos, Nombre FROM CLIENTES";
constexpr const char* kLecturaOrdenada =
    "SELECT Codigo, Apellidos, Nombre FROM CLIENTES ORDER BY Apellidos, Nombre";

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

double Ahora() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The display the started program opens: a private Xvfb of the benchmark's own, so that
// the program starts as under the user's X (window system connection, fonts, the window
// mapped); without Xvfb the offscreen platform, said in the summary.
struct Pantalla {
    pid_t pid = 0;
    std::string display;  // ":N", or empty for offscreen
};
Pantalla g_pantalla;

void ArrancarXvfb() {
    int tubo[2];
    if (pipe(tubo) != 0) return;
    const std::string fd = std::to_string(tubo[1]);
    char xvfb[] = "Xvfb";
    char opcionFd[] = "-displayfd";
    char sinTcp[] = "-nolisten";
    char tcp[] = "tcp";
    char pantalla[] = "-screen";
    char cero[] = "0";
    char modo[] = "1280x1024x24";
    char* args[] = {xvfb, opcionFd, const_cast<char*>(fd.c_str()), sinTcp, tcp, pantalla, cero,
                    modo, nullptr};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "Xvfb", &acciones, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    if (rc != 0) {
        close(tubo[0]);
        return;
    }
    char numero[32] = {};
    std::size_t leidos = 0;
    while (leidos < sizeof numero - 1) {
        const ssize_t r = read(tubo[0], numero + leidos, sizeof numero - 1 - leidos);
        if (r <= 0) break;
        leidos += static_cast<std::size_t>(r);
        if (std::memchr(numero, '\n', leidos)) break;
    }
    close(tubo[0]);
    if (leidos == 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return;
    }
    g_pantalla.pid = pid;
    g_pantalla.display = ":" + std::to_string(std::atoi(numero));
}

void PararXvfb() {
    if (g_pantalla.pid == 0) return;
    kill(g_pantalla.pid, SIGTERM);
    waitpid(g_pantalla.pid, nullptr, 0);
    g_pantalla.pid = 0;
}

// What a started process wrote at its first idle: "reposo ROWS PEAK_KB".
struct Informe {
    bool ok = false;
    int filas = -1;
    double kb = 0;
};

// Starts `programa` (with `argumento`, or none) in `carpeta` with the first-idle watch on a
// pipe; returns the seconds from the spawn to the line on the pipe, and the line.
double Lanzar(const char* programa, const char* argumento, const QString& carpeta,
              Informe& informe) {
    int tubo[2];
    if (pipe(tubo) != 0) {
        std::fprintf(stderr, "no pipe: the start-up was not timed\n");
        std::exit(1);
    }
    // The environment of this benchmark (which runs offscreen itself), with the display.
    std::vector<std::string> entorno;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.starts_with("QT_QPA_PLATFORM=") || v.starts_with("DISPLAY=") ||
            v.starts_with("QUELVAR_PRIMER_REPOSO="))
            continue;
        entorno.emplace_back(v);
    }
    entorno.push_back("QUELVAR_PRIMER_REPOSO=" + std::to_string(tubo[1]));
    if (g_pantalla.display.empty()) {
        entorno.emplace_back("QT_QPA_PLATFORM=offscreen");
    } else {
        entorno.push_back("DISPLAY=" + g_pantalla.display);
        entorno.emplace_back("QT_QPA_PLATFORM=xcb");
    }
    std::vector<char*> env;
    for (std::string& e : entorno) env.push_back(e.data());
    env.push_back(nullptr);
    std::string ruta(programa);
    std::string arg(argumento ? argumento : "");
    char* args[] = {ruta.data(), argumento ? arg.data() : nullptr, nullptr};
    const std::string dir = carpeta.toStdString();
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    posix_spawn_file_actions_addchdir_np(&acciones, dir.c_str());
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    const double inicio = Ahora();
    pid_t pid = 0;
    if (posix_spawn(&pid, ruta.c_str(), &acciones, nullptr, args, env.data()) != 0) {
        std::fprintf(stderr, "cannot start %s: the start-up was not timed\n", programa);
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
    informe.ok = std::sscanf(linea, "reposo %d %lf", &informe.filas, &informe.kb) == 2 &&
                 WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    return segundos;
}

// The program's own page check as it makes it at this file's size (the whole file up to
// frame::kComprobacionCompletaHasta bytes, the tables but the record tables above), once.
double ComprobacionDelPrograma(const QString& ruta, bool& entera) {
    auto base = dao::Workspace::Default().OpenDatabase(ruta, true);
    const auto tablas = frame::TablasComprobadas(*base);
    entera = !tablas;
    const double inicio = Ahora();
    if (tablas)
        base->CheckIntegrity(*tablas);
    else
        base->CheckIntegrity();
    const double segundos = Ahora() - inicio;
    base->Close();
    return segundos;
}

void BM_Arranque(benchmark::State& state) {
    const int clientes = static_cast<int>(state.range(0));
    const bench::Clinica& datos = Carpeta(clientes);
    // Every start gets a fresh copy of the file, as the clinic's program would find it.
    const QString carpeta = g_raiz->filePath(QStringLiteral("arranque"));
    const QString original = QFileInfo(datos.ruta).path();
    const QByteArray archivo = datos.ruta.toLocal8Bit();
    std::vector<double> memoria;
    std::vector<double> memoriaBase;
    QString fallo;
    const bench::Medianas m = bench::RondasEmparejadas(
        state,
        [&] {
            Informe informe;
            Lanzar(QUELVAR_LECTURA_DESNUDA, archivo.constData(), original, informe);
            if (!informe.ok || informe.filas != clientes)
                fallo = QStringLiteral("the plain reader did not read the rows");
            memoriaBase.push_back(informe.kb / 1024.0);
        },
        [&] {
            Informe informe;
            Lanzar(QUELVAR_PROGRAMA, nullptr, carpeta, informe);
            if (!informe.ok || informe.filas != clientes)
                fallo = QStringLiteral(
                            "the program did not reach its first idle with the "
                            "picker filled (rows %1)")
                            .arg(informe.filas);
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
    if (!fallo.isEmpty()) state.SkipWithError(fallo.toStdString().c_str());
    // The check that the program makes of this file, now beside the picker's loading
    // rather than before it: how long it runs on (1 = the whole file, 0 = its tables but
    // the record tables, as the program checks a file over the size limit).
    bool entera = false;
    std::vector<double> chequeos;
    for (int i = 0; i < 3; ++i) chequeos.push_back(ComprobacionDelPrograma(datos.ruta, entera));
    state.counters["file_check_ms"] = bench::Mediana(chequeos) * 1e3;
    state.counters["file_check_whole"] = entera ? 1 : 0;
    state.counters["peak_rss_MB"] = bench::Mediana(memoria);
    state.counters["baseline_rss_MB"] = bench::Mediana(memoriaBase);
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

// The rows the list shows at once.
int FilasVisibles(frame::Inicial& p) {
    auto* vista = qobject_cast<QAbstractItemView*>(p.List1.Widget());
    const int alto = vista ? vista->sizeHintForRow(0) : 0;
    return alto > 0 ? std::max(1, vista->viewport()->height() / alto + 1) : 20;
}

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
    QWidget* caja = p.Text1.Widget();
    caja->setFocus();
    ProcesarEventos();
    // Baseline: reading the rows the list shows after the letter, as a plain read.
    const int visibles = FilasVisibles(p);
    sqlite3* db = bench::AbrirDesnudo(datos.ruta);
    const std::string mostradas =
        "SELECT Codigo, Apellidos, Nombre FROM CLIENTES LIMIT " + std::to_string(visibles);
    const char letras[] = "BCDFGHIJLMNOPRSTVZ";
    int i = 0;
    int malas = 0;
    QString letra;
    bench::RondasEmparejadas(
        state, [&] { benchmark::DoNotOptimize(bench::LeerDesnudo(db, mostradas.c_str())); },
        [&] {
            // The key as the window system delivers it: posted, then the event loop's pass,
            // the list's scroll and selection, and the window's layout and paint.
            QCoreApplication::postEvent(
                caja, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letra));
            QCoreApplication::postEvent(
                caja, new QKeyEvent(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, letra));
            ProcesarEventos();
            caja->window()->repaint();
        },
        [&] {
            const int esperada = p.List1.FindFirstAtOrAfter(p.Text1.Text());
            if (!letra.isEmpty() && (esperada < 0 || p.List1.ListIndex() != esperada)) ++malas;
            p.Text1.SetText(QString());  // back on row 0
            ProcesarEventos();
            letra = QString(QLatin1Char(letras[i++ % (sizeof(letras) - 1)]));
        });
    sqlite3_close(db);
    state.counters["rows_shown"] = visibles;
    if (malas > 0) state.SkipWithError("a typed letter did not select its row");
}
BENCHMARK(BM_TecleoUnaLetra)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
         {"build/quelvar under Xvfb, process start to its first idle with the picker filled",
          "a plain C process (libsqlite3 only) that starts and reads the same rows"}},
        {"BM_TecleoUnaLetra",
         {"one letter typed: the key events, the event loop's pass, layout and paint",
          "a plain read of the rows the list shows"}},
    });
    ArrancarXvfb();
    if (g_pantalla.display.empty())
        std::fprintf(stderr, "no Xvfb: the start-up is timed on the offscreen platform\n");
    benchmark::RunSpecifiedBenchmarks(&resumen);
    PararXvfb();
    benchmark::Shutdown();
    forms::testing::Reset();
    QDir::setCurrent(anterior);
    return 0;
}
