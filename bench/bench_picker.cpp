// The client picker over a clinic's file after decades: 100,000 clients. Measures the bare
// engine read of the rows the picker lists, the picker's loading of its list (query to a
// filled, sorted list) against it, and one type-ahead step. Builds its own data file in a
// temporary working directory from the supplied Quelvar.mdb.
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Arrancar.h"
#include "frame/Enlaces.h"
#include "frame/Inicial.h"
#include "frame/ListaClientes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>

namespace {

constexpr int kClientes = 100000;

QString g_carpeta;     // the working directory of the run
double g_desnuda = 0;  // seconds of the bare read, best figure of the run
double g_dao = 0;      // seconds of the same read through the engine layer, mean
double g_carga = 0;    // seconds of the picker's loading, mean of the measured runs

const char* const kApellidos[] = {
    "GARCÍA", "FERNÁNDEZ", "GONZÁLEZ", "RODRÍGUEZ", "LÓPEZ",   "MARTÍNEZ",  "SÁNCHEZ",
    "PÉREZ",  "GÓMEZ",     "MARTÍN",   "JIMÉNEZ",   "RUIZ",    "HERNÁNDEZ", "DÍAZ",
    "MORENO", "MUÑOZ",     "ÁLVAREZ",  "ROMERO",    "ALONSO",  "GUTIÉRREZ", "NAVARRO",
    "TORRES", "DOMÍNGUEZ", "VÁZQUEZ",  "RAMOS",     "GIL",     "RAMÍREZ",   "SERRANO",
    "BLANCO", "MOLINA",    "SUÁREZ",   "ORTEGA",    "CASTRO",  "RUBIO",     "MARÍN",
    "NÚÑEZ",  "IBÁÑEZ",    "PEÑA",     "CASTAÑO",   "ORDÓÑEZ", "OCAÑA",     "MUNOZ",
    "ÑÍGUEZ", "AGÜERO",    "ZÚÑIGA",   "BENÍTEZ",   "CANO",    "OLMO"};
const char* const kNombres[] = {"ANA",   "JOSÉ",   "MARÍA", "JESÚS",  "ÁNGEL",      "INÉS",
                                "LUCÍA", "RAMÓN",  "ÍÑIGO", "BEGOÑA", "MONTSERRAT", "NURIA",
                                "ÓSCAR", "PEDRO",  "EVA",   "LUIS",   "CARMEN",     "JOAQUÍN",
                                "SOFÍA", "MARTÍN", "TOMÁS", "ELENA",  "RAÚL",       "NOELIA"};

template <std::size_t N>
QString Azar(std::mt19937& azar, const char* const (&lista)[N]) {
    return QString::fromUtf8(lista[azar() % N]);
}

// A fresh working directory holding the supplied files and kClientes clients, added in one
// transaction.
void PrepararDatos(QTemporaryDir& carpeta) {
    g_carpeta = carpeta.path();
    for (const char* nombre : {"Quelvar.mdb", "Idioma.mdb"}) {
        const QString origen = QStringLiteral(QUELVAR_SUPPLIED_DATA_DIR "/") + nombre;
        if (!QFile::copy(origen, carpeta.filePath(QString::fromUtf8(nombre)))) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(origen));
            std::exit(1);
        }
    }
    QDir::setCurrent(g_carpeta);

    auto& ws = dao::Workspace::Default();
    auto base = ws.OpenDatabase(QStringLiteral("Quelvar.mdb"));
    std::mt19937 azar(20240229);
    ws.BeginTrans();
    for (int i = 0; i < kClientes; ++i) {
        const QString apellidos =
            Azar(azar, kApellidos) + QLatin1Char(' ') + Azar(azar, kApellidos);
        base->Execute(QStringLiteral("INSERT INTO CLIENTES (Apellidos, Nombre, FechaAlta) "
                                     "VALUES (?, ?, '2001-01-01')"),
                      {apellidos, Azar(azar, kNombres)});
    }
    ws.CommitTrans();
    base->Close();
}

void ProcesarEventos() {
    QApplication::processEvents(QEventLoop::AllEvents);
    forms::testing::ProcessDeferred();
    QApplication::processEvents(QEventLoop::AllEvents);
}

// Starts the program as it starts for the user: the picker loads the whole file.
frame::Inicial& ArrancarPrograma() {
    forms::testing::SetMsgBoxHook([](const forms::testing::ShownBox& box) {
        std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(box.text));
        return forms::testing::DefaultAnswer(box.style);
    });
    frame::EnlazarMarco();
    forms::SetErrorRollback([] { dao::Workspace::Default().RollbackAll(); });
    forms::Get<frame::Arrancar>().Show();
    for (int i = 0; i < 20 && !forms::IsLoaded<frame::Inicial>(); ++i) ProcesarEventos();
    auto* inicial = forms::IfLoaded<frame::Inicial>();
    if (!inicial || inicial->List1.ListCount() != kClientes) {
        std::fprintf(stderr, "the picker did not load the clients\n");
        std::exit(1);
    }
    return *inicial;
}

frame::Inicial& Picker() { return forms::Get<frame::Inicial>(); }

std::string RutaDatos() { return (g_carpeta + QStringLiteral("/Quelvar.mdb")).toStdString(); }

double MaxRssMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// (a) The rows the picker lists, read with nothing between the engine and the loop.
long LeerDesnudo(SQLite::Database& db) {
    SQLite::Statement consulta(db, "SELECT Codigo, Apellidos, Nombre FROM CLIENTES");
    long bytes = 0;
    while (consulta.executeStep()) {
        bytes += consulta.getColumn(0).getInt();
        bytes += consulta.getColumn(1).getBytes();
        bytes += consulta.getColumn(2).getBytes();
    }
    return bytes;
}

double SegundosDesnudos() {
    if (g_desnuda > 0) return g_desnuda;
    SQLite::Database db(RutaDatos(), SQLite::OPEN_READONLY);
    double mejor = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        benchmark::DoNotOptimize(LeerDesnudo(db));
        mejor = std::min(mejor, reloj.nsecsElapsed() / 1e9);
    }
    g_desnuda = mejor;
    return g_desnuda;
}

void BM_LecturaDesnudaSQLite(benchmark::State& state) {
    SQLite::Database db(RutaDatos(), SQLite::OPEN_READONLY);
    double segundos = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        benchmark::DoNotOptimize(LeerDesnudo(db));
        segundos += reloj.nsecsElapsed() / 1e9;
    }
    const double media = segundos / static_cast<double>(state.iterations());
    g_desnuda = g_desnuda > 0 ? std::min(g_desnuda, media) : media;
    state.counters["rows"] = kClientes;
}
BENCHMARK(BM_LecturaDesnudaSQLite)->Unit(benchmark::kMillisecond)->UseRealTime();

// (a) The same rows through the engine layer's forward-only recordset, as QString texts.
void BM_LecturaDaoForwardOnly(benchmark::State& state) {
    auto base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"), true);
    double segundos = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        auto consulta =
            base->OpenRecordset(QStringLiteral("SELECT Codigo, Apellidos, Nombre FROM CLIENTES"),
                                {}, dao::RecordsetType::ForwardOnly);
        long total = 0;
        while (!consulta->Eof()) {
            total += consulta->Fields(0).Value().toInt();
            total += consulta->Fields(1).Text().size() + consulta->Fields(2).Text().size();
            consulta->MoveNext();
        }
        consulta->Close();
        benchmark::DoNotOptimize(total);
        segundos += reloj.nsecsElapsed() / 1e9;
    }
    base->Close();
    state.counters["rows"] = kClientes;
    g_dao = segundos / static_cast<double>(state.iterations());
    state.counters["ratio_vs_bare"] = g_dao / SegundosDesnudos();
}
BENCHMARK(BM_LecturaDaoForwardOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// (b) The picker's list from the open file: the query, the rows' texts and one sorted bulk
// load of the picker's own list box, as its loading does it.
void BM_CargaListaPicker(benchmark::State& state) {
    frame::Inicial& p = Picker();
    auto base = dao::Workspace::Default().OpenDatabase(QStringLiteral("Quelvar.mdb"), true);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.List1.Clear();
        state.ResumeTiming();
        QElapsedTimer reloj;
        reloj.start();
        frame::LlenarListaClientes(*base, p.List1);
        p.List1.SetListIndex(0, false);
        total += reloj.nsecsElapsed() / 1e9;
    }
    base->Close();
    if (p.List1.ListCount() != kClientes) state.SkipWithError("the list did not fill");
    g_carga = total / static_cast<double>(state.iterations());
    state.counters["rows"] = p.List1.ListCount();
    state.counters["ratio_vs_bare"] = g_carga / SegundosDesnudos();
    if (g_dao > 0) state.counters["ratio_vs_dao_read"] = g_carga / g_dao;
    state.counters["max_rss_MB"] = MaxRssMB();
}
BENCHMARK(BM_CargaListaPicker)->Unit(benchmark::kMillisecond)->UseRealTime();

// (c) One letter typed into the search box, which selects the first row at or after it.
void BM_TecleoUnaLetra(benchmark::State& state) {
    frame::Inicial& p = Picker();
    QWidget* caja = p.Text1.Widget();
    const char letras[] = "BCDFGHIJLMNOPRSTVZ";
    int i = 0;
    int cambios = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.Text1.SetText(QString());  // back on row 0
        const QString letra(QLatin1Char(letras[i++ % (sizeof(letras) - 1)]));
        state.ResumeTiming();
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letra);
        QApplication::sendEvent(caja, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, letra);
        QApplication::sendEvent(caja, &soltada);
        state.PauseTiming();
        if (p.List1.ListIndex() > 0) ++cambios;
        state.ResumeTiming();
    }
    if (cambios == 0) state.SkipWithError("typing changed no selection");
    state.counters["selection_changed"] =
        static_cast<double>(cambios) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TecleoUnaLetra)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QTemporaryDir carpeta;
    if (!carpeta.isValid()) return 1;
    const QString anterior = QDir::currentPath();
    PrepararDatos(carpeta);
    ArrancarPrograma();
    std::printf("max RSS with the picker's list of %d clients loaded: %.1f MB\n", kClientes,
                MaxRssMB());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (g_carga > 0) {
        std::printf("picker list load %.1f ms, bare SQLite read %.1f ms: ratio %.2f\n",
                    g_carga * 1e3, SegundosDesnudos() * 1e3, g_carga / SegundosDesnudos());
        if (g_dao > 0)
            std::printf("engine layer's forward-only read %.1f ms: list load / that read %.2f\n",
                        g_dao * 1e3, g_carga / g_dao);
    }
    forms::testing::Reset();
    QDir::setCurrent(anterior);
    return 0;
}
