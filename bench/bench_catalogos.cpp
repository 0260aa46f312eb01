// The catalogue screens over a large catalogue: 300 species, 20,000 breeds and 3,000
// vaccines. Each benchmark times what the user waits for, in paired rounds against the bare
// SQLite read of the same rows (bench/datos/Emparejado.h); for a loading, that is the rows of
// Quelvar.mdb and the screen's texts of Idioma.mdb, each file opened and closed around them
// as the program opens them around each operation:
//   BM_CargaEspecief  the species screen's loading: its species list and the breed cache,
//                     the first species' breeds listed, the screen shown;
//   BM_CargaVacunasG  the vaccines screen's loading: its species list, the default species'
//                     vaccines and the first one's description, the screen shown;
//   BM_ClicEspecie    a click on a species: its breeds picked out of the cache and listed.
// Counters: baseline_ms, program_ms, ratio (medians of the rounds); for the two loadings,
// program_ms is the screen's loading on a window made beforehand, and shown_ms (with
// shown_ratio) the whole wait after the toolbar button: the window made, loaded, shown and
// painted.

#include "bench/datos/DatosClinica.h"
#include "bench/datos/Emparejado.h"
#include "bench/datos/Programa.h"
#include "catalogues/EnlacesCatalogos.h"
#include "catalogues/PantallaEspecies.h"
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
constexpr int kRazas = 20000;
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
    for (const QString nombre : {QStringLiteral("Quelvar.mdb"), QStringLiteral("Idioma.mdb")}) {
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

// The loading alone (the screen's Form_Load: its lists, the cache), on a window made
// beforehand: what the bare read of the same rows is measured against.
template <class Pantalla>
class Carga {
  public:
    ~Carga() { delete hecha_; }
    void Preparar(int mensajeTitulo) {
        Cerrar<Pantalla>(mensajeTitulo);
        if (!hecha_) hecha_ = new Pantalla;
    }
    void Cargar() {
        forms::FormRegistry::Load(typeid(Pantalla), [this] {
            Pantalla* pantalla = hecha_;
            hecha_ = nullptr;
            return static_cast<forms::Window*>(pantalla);
        });
    }

  private:
    Pantalla* hecha_ = nullptr;
};

// Rounds of the whole wait (made, loaded, shown, painted) against the same bare read.
template <class Pantalla>
void MedirEspera(benchmark::State& state, const bench::Trabajo& base, int mensajeTitulo) {
    const bench::Medianas espera = bench::Emparejar(
        7, base, [] { Mostrar<Pantalla>(); }, [=] { Cerrar<Pantalla>(mensajeTitulo); });
    state.counters["shown_ms"] = espera.programa * 1e3;
    state.counters["shown_ratio"] = espera.ratio;
}

void BM_CargaEspecief(benchmark::State& state) {
    const bench::Trabajo desnuda = [] {
        benchmark::DoNotOptimize(LeerArchivos(
            {"SELECT especie FROM Especies", "SELECT especie, Raza FROM Razas"},
            "SELECT mensaje FROM \"Español\" WHERE Numero IN (49, 173, 50, 75, 76, 77, 78, 21, "
            "37)"));
    };
    Carga<catalogues::Especief> carga;
    bench::RondasEmparejadas(
        state, desnuda, [&] { carga.Cargar(); }, [&] { carga.Preparar(37); });
    auto* pantalla = forms::IfLoaded<catalogues::Especief>();
    if (!pantalla || pantalla->List1.ListCount() != kEspecies ||
        frame::Modulo1().ParesRazas.size() != static_cast<std::size_t>(kRazas)) {
        state.SkipWithError("the species screen did not load the catalogue");
    }
    state.counters["rows"] = kEspecies + kRazas;
    MedirEspera<catalogues::Especief>(state, desnuda, 37);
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
    Carga<catalogues::VacunasG> carga;
    bench::RondasEmparejadas(
        state, desnuda, [&] { carga.Cargar(); }, [&] { carga.Preparar(41); });
    auto* pantalla = forms::IfLoaded<catalogues::VacunasG>();
    if (!pantalla || pantalla->List1.ListCount() != kEspecies ||
        pantalla->List2.ListCount() != kVacunas / kEspecies) {
        state.SkipWithError("the vaccines screen did not load the default species' vaccines");
    }
    MedirEspera<catalogues::VacunasG>(state, desnuda, 41);
    Cerrar<catalogues::VacunasG>(41);
}
BENCHMARK(BM_CargaVacunasG)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ClicEspecie(benchmark::State& state) {
    catalogues::Especief& pantalla = Mostrar<catalogues::Especief>();
    sqlite3* db = bench::AbrirDesnudo(g_archivo);
    int fila = 0;
    std::string consulta;
    bench::RondasEmparejadas(
        state, [&] { benchmark::DoNotOptimize(bench::LeerDesnudo(db, consulta.c_str())); },
        [&] {
            pantalla.List1.SetListIndex(fila);
            ProcesarEventos();
        },
        [&] {
            fila = (fila + 37) % kEspecies;
            consulta = "SELECT Raza FROM Razas WHERE especie = '" +
                       pantalla.List1.List(fila).toStdString() + "'";
        });
    if (pantalla.List2.ListCount() != kRazas / kEspecies &&
        pantalla.List2.ListCount() != kRazas / kEspecies + 1) {
        state.SkipWithError("the breeds were not listed");
    }
    Cerrar<catalogues::Especief>(37);
    sqlite3_close(db);
}
BENCHMARK(BM_ClicEspecie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::testing::Reset();
    QDir::setCurrent(anterior);
    return 0;
}
