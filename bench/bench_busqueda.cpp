// The client search over a clinic's file of 100,000 clients and 200,000 animals (the shared
// generated file, bench/datos, with animals added to reach 200,000). For each criterion
// alone (street, phone, identity number, registration date, animal name, identification,
// breed) and two combined, what the user waits for: the criteria typed, the search button
// pressed, the result list filled, its events processed and the list painted. Baseline, in
// paired rounds of the same run (bench/datos/Emparejado.h): the best query for the same rows
// run bare through SQLite's C API (the file opened read-only, the query prepared, bound and
// stepped with every column read, the file closed: the search too opens the file for its
// query). The best query is the one the search builds: the animals' owners through the
// animals' indexes, then each owner by the client key.
//
// Goal: each criterion under 50 ms and at most 3 times its baseline.
// Run: build/bench/bench_busqueda --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "bench/datos/DatosClinica.h"
#include "bench/datos/Emparejado.h"
#include "bench/datos/Programa.h"
#include "bench/datos/Resumen.h"
#include "clients/BuscarCli.h"
#include "clients/ConsultaBusqueda.h"
#include "clients/EnlacesClientes.h"
#include "dao/Dao.h"
#include "dao/detail/Engine.h"
#include "forms/Forms.h"
#include "forms/Testing.h"
#include "frame/Arrancar.h"
#include "frame/Enlaces.h"
#include "frame/Fechas.h"
#include "frame/Inicial.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using clients::CriteriosBusqueda;
using Caja = CriteriosBusqueda::Caja;

constexpr int kClientes = 100000;
constexpr int kAnimales = 200000;

bench::Clinica g_clinica;

void Morir(const char* que) {
    std::fprintf(stderr, "bench_busqueda: %s\n", que);
    std::exit(1);
}

// A generated copy made before the supplied file had some of its indexes on CLIENTES and
// ANIMALES gets them, as the supplied file holds them.
void CrearIndicesSuministrados(const QString& ruta) {
    sqlite3* suministrado =
        bench::AbrirDesnudo(bench::ArchivoSuministrado(QStringLiteral("Quelvar.mdb")));
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(suministrado,
                       "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                       "AND tbl_name IN ('CLIENTES', 'ANIMALES')",
                       -1, &st, nullptr);
    std::string sql = "BEGIN;";
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string indice = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const std::string::size_type at = indice.find("INDEX ");
        if (at != std::string::npos) indice.insert(at + 6, "IF NOT EXISTS ");
        sql += indice + ";";
    }
    sql += "COMMIT;";
    sqlite3_finalize(st);
    sqlite3_close(suministrado);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        Morir("cannot open the data file");
    dao::RegisterEngineFunctions(db);
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) Morir(error);
    sqlite3_close(db);
}

using bench::ProcesarEventos;

// The program started as the clinic starts it, in the folder of the generated file, with
// the search open from the toolbar.
clients::BuscarCli& Busqueda() {
    static clients::BuscarCli* busqueda = [] {
        clients::EnlazarClientes();
        bench::ArrancarPrograma();
        frame::OcultarFormularios();
        auto& b = forms::Get<clients::BuscarCli>();
        b.Show();
        ProcesarEventos();
        return &b;
    }();
    return *busqueda;
}

// A probe: the criteria of a real client and animal of the file.
struct Sonda {
    const char* nombre;
    std::vector<Caja> cajas;
};

const Sonda kSondas[] = {
    {"Calle", {Caja::Calle}},
    {"Telefono", {Caja::Telefono}},
    {"NIF", {Caja::Nif}},
    {"FechaAlta", {Caja::FechaAlta}},
    {"NombreAnimal", {Caja::NombreAnimal}},
    {"Identificacion", {Caja::Identificacion}},
    {"Raza", {Caja::Raza}},
    {"Calle+NombreAnimal", {Caja::Calle, Caja::NombreAnimal}},
    {"FechaAlta+Raza", {Caja::FechaAlta, Caja::Raza}},
};

QString Columna(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK ||
        sqlite3_step(st) != SQLITE_ROW)
        Morir(sqlite3_errmsg(db));
    const QString valor =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return valor;
}

// The typed values, from an animal halfway down the file and its owner, both with every
// searched field filled.
CriteriosBusqueda Valores(sqlite3* db) {
    const QString animal =
        Columna(db,
                "SELECT a.Codigo FROM ANIMALES a JOIN CLIENTES c ON c.Codigo = a.propietario "
                "WHERE a.Codigo > 100000 AND a.Nombre IS NOT NULL AND a.Chip IS NOT NULL "
                "AND a.Raza IS NOT NULL AND c.NombreVia IS NOT NULL AND c.Telefono_A IS NOT NULL "
                "AND c.NIF IS NOT NULL AND c.FechaAlta IS NOT NULL ORDER BY a.Codigo LIMIT 1");
    const std::string de = " WHERE Codigo = " + animal.toStdString();
    const std::string dueno =
        " FROM CLIENTES WHERE Codigo = (SELECT propietario FROM ANIMALES" + de + ")";
    CriteriosBusqueda v;
    v.textos[Caja::Calle] = Columna(db, ("SELECT NombreVia" + dueno).c_str()).toLower();
    v.textos[Caja::Telefono] = Columna(db, ("SELECT Telefono_A" + dueno).c_str());
    v.textos[Caja::Nif] = Columna(db, ("SELECT NIF" + dueno).c_str()).toLower();
    v.fechaAlta =
        QDate::fromString(Columna(db, ("SELECT FechaAlta" + dueno).c_str()).left(10), Qt::ISODate);
    v.textos[Caja::NombreAnimal] = Columna(db, ("SELECT Nombre FROM ANIMALES" + de).c_str());
    v.textos[Caja::Identificacion] = Columna(db, ("SELECT Chip FROM ANIMALES" + de).c_str());
    v.textos[Caja::Raza] = Columna(db, ("SELECT Raza FROM ANIMALES" + de).c_str()).toLower();
    return v;
}

// The bare run of the query for the same rows: prepared, bound and stepped through the C
// API, every column read.
long long CorrerDesnudo(sqlite3* db, const clients::ConsultaBusqueda& consulta,
                        int* filas = nullptr) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = consulta.sql.toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        Morir(sqlite3_errmsg(db));
    int i = 1;
    for (const QVariant& p : consulta.parametros) {
        const QByteArray texto = p.typeId() == QMetaType::QDate
                                     ? p.toDate().toString(Qt::ISODate).toUtf8()
                                     : p.toString().toUtf8();
        sqlite3_bind_text(st, i++, texto.constData(), static_cast<int>(texto.size()),
                          SQLITE_TRANSIENT);
    }
    long long suma = 0;
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++n;
        suma += sqlite3_column_int(st, 0);
        for (int c = 1; c < 3; ++c) suma += sqlite3_column_bytes(st, c);
        benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
        benchmark::DoNotOptimize(sqlite3_column_text(st, 2));
    }
    sqlite3_finalize(st);
    if (filas) *filas = n;
    return suma;
}

void BM_Busqueda(benchmark::State& state, const Sonda& sonda) {
    clients::BuscarCli& b = Busqueda();
    sqlite3* db = bench::AbrirDesnudo(g_clinica.ruta);
    const CriteriosBusqueda valores = Valores(db);
    CriteriosBusqueda criterios;
    for (Caja c : sonda.cajas) {
        criterios.textos[c] = valores.textos[c];
        if (c == Caja::FechaAlta) criterios.fechaAlta = valores.fechaAlta;
    }
    const clients::ConsultaBusqueda consulta = clients::ConstruirConsultaBusqueda(criterios);
    int filas = 0;
    CorrerDesnudo(db, consulta, &filas);

    const auto teclear = [&] {
        b.List1.Clear();
        for (int i = 0; i < CriteriosBusqueda::Cajas; ++i) {
            QString texto = criterios.textos[i];
            if (i == Caja::FechaAlta && criterios.fechaAlta)
                texto = frame::FormatearFecha(*criterios.fechaAlta,
                                              frame::Modulo1().ValoresDefecto.TipoFecha);
            b.Text1(i).SetText(texto);
        }
        ProcesarEventos();
    };
    const bench::Medianas m = bench::RondasEmparejadas(
        state,
        [&] {
            // The search opens the file for its one query and closes it again, as every
            // operation does; so does its bare run.
            sqlite3* propia = bench::AbrirDesnudo(g_clinica.ruta);
            benchmark::DoNotOptimize(CorrerDesnudo(propia, consulta));
            sqlite3_close(propia);
        },
        [&] {
            b.Command1.Press();
            ProcesarEventos();
            b.List1.Widget()->repaint();
        },
        teclear);
    if (b.List1.ListCount() != filas) {
        std::fprintf(stderr, "%s: listed %d rows, the bare query %d\n", qPrintable(consulta.sql),
                     b.List1.ListCount(), filas);
        state.SkipWithError("the search listed other rows");
    }
    state.counters["rows"] = filas;
    (void)m;
    sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) return 1;
    const QString anterior = QDir::currentPath();
    g_clinica = bench::PrepararCarpeta(carpeta.path(), kClientes);
    bench::CompletarAnimales(g_clinica, kAnimales);
    CrearIndicesSuministrados(g_clinica.ruta);
    QDir::setCurrent(carpeta.path());

    for (const Sonda& sonda : kSondas) {
        benchmark::RegisterBenchmark((std::string("BM_Busqueda/") + sonda.nombre).c_str(),
                                     BM_Busqueda, sonda)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(15);
    }
    std::printf("%d clients, %d animals; goal: each search under 50 ms and ratio <= 3\n",
                g_clinica.clientes, kAnimales);
    bench::Resumen resumen({{"BM_Busqueda",
                             {"search pressed to a painted result list",
                              "bare C-API run of the same query for the same rows"}}});
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();
    forms::testing::Reset();
    QDir::setCurrent(anterior);
    return 0;
}
