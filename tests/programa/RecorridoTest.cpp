// The roads of a request through the whole program, on a realistic clinic's file, driven by
// the windows only; the files re-read once the program has ended.

#include "bench/datos/DatosClinica.h"
#include "forms/TextOrder.h"
#include "programa/ProgramaReal.h"
#include "support/LectorPdf.h"
#include "support/ServidorCups.h"

#include <QDir>
#include <QVariant>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace programa {
namespace {

constexpr int kClientes = 30000;

// The caption trail, as the main window shows it.
const QString kPrincipal = QStringLiteral("Quelvar");
const QString kConCliente = QStringLiteral("Quelvar - Datos Cliente");
const QString kConAnimal = QStringLiteral("Quelvar - Animal");
// The titles of the boxes: program name and the question's or the warning's title.
const QString kPregunta = QStringLiteral("Quelvar - Confirmación de Datos");

const QString kConHistoria = QStringLiteral("Quelvar - Animal - Historia");
const QString kConVacunas = QStringLiteral("Quelvar - Animal - Vacunas");

// Where the screens sit and the middles of what the roads click, from their design (twips).
namespace selector {
const Pantalla kSitio = ProgramaReal::Centrada(6060, 5820, 750);
constexpr Punto kBuscar{2106, 2226};
constexpr Punto kNuevoCliente{4926, 2286};
}  // namespace selector
namespace cliente {
const Pantalla kSitio = ProgramaReal::Arriba(10770);
constexpr Punto kNombre{3390, 1432};
constexpr Punto kApellidos{3390, 1822};
constexpr Punto kTelefono{3900, 2212};
constexpr Punto kNif{3390, 3382};
constexpr Punto kCalle{8790, 2212};
constexpr Punto kNumero{7560, 2602};
constexpr Punto kPrimerAnimal{840, 4850};
constexpr Punto kNuevoAnimal{3990, 5970};
constexpr Punto kOk{6330, 5227};
constexpr Punto kImprimir{8070, 5887};
}  // namespace cliente
namespace animal {
const Pantalla kSitio = ProgramaReal::Arriba(8445);
constexpr Punto kRaza{2647, 2542};
constexpr Punto kSexo{1867, 3862};
constexpr Punto kCastrado{1867, 5302};
constexpr Punto kOk{4747, 5707};
constexpr Punto kCancelar{6187, 5707};
constexpr Punto kImprimir{7627, 5707};
constexpr Punto kVacunas{4747, 6547};
constexpr Punto kHistoria{6187, 6547};
}  // namespace animal
namespace historia {
const Pantalla kSitio = ProgramaReal::Arriba(7305);
constexpr Punto kTexto{3667, 4507};
constexpr Punto kActualizar{1267, 6667};
}  // namespace historia
namespace vacunas {
const Pantalla kSitio = ProgramaReal::Centrada(8025, 5670, 0);
constexpr Punto kAplicar{907, 4447};
constexpr Punto kCancelar{6907, 5287};
}  // namespace vacunas

// A value as the file holds it: Null apart from every text.
using Valor = std::optional<QString>;
using Fila = std::vector<Valor>;

class Archivo {
  public:
    explicit Archivo(const QString& ruta) : db_(bench::AbrirDesnudo(ruta)) {}
    ~Archivo() { sqlite3_close(db_); }
    Archivo(const Archivo&) = delete;
    Archivo& operator=(const Archivo&) = delete;

    std::vector<Fila> Filas(const char* sql, const std::vector<QVariant>& parametros = {}) const {
        sqlite3_stmt* st = nullptr;
        std::vector<Fila> filas;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << " in " << sql;
            return filas;
        }
        for (int i = 0; i < static_cast<int>(parametros.size()); ++i) {
            if (parametros[i].typeId() == QMetaType::Int) {
                sqlite3_bind_int(st, i + 1, parametros[i].toInt());
            } else {
                const QByteArray t = parametros[i].toString().toUtf8();
                sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        nombres_.clear();
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            nombres_.push_back(sqlite3_column_name(st, c));
        while (sqlite3_step(st) == SQLITE_ROW) {
            Fila fila;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_NULL) {
                    fila.emplace_back(std::nullopt);
                } else {
                    fila.emplace_back(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
                }
            }
            filas.push_back(std::move(fila));
        }
        sqlite3_finalize(st);
        return filas;
    }

    // The rows of sql, each column told as "name='text'" or "name=Null", for comparing rows.
    std::vector<std::vector<std::string>> Descritas(const char* sql,
                                                    const std::vector<QVariant>& parametros) const {
        std::vector<std::vector<std::string>> descritas;
        for (const Fila& f : Filas(sql, parametros)) {
            std::vector<std::string> d;
            for (std::size_t c = 0; c < f.size(); ++c) {
                d.push_back(nombres_.at(c) + (f[c] ? "='" + f[c]->toStdString() + "'" : "=Null"));
            }
            descritas.push_back(std::move(d));
        }
        return descritas;
    }

    int Entero(const char* sql, const std::vector<QVariant>& parametros = {}) const {
        const auto filas = Filas(sql, parametros);
        return filas.empty() || !filas[0][0] ? -1 : filas[0][0]->toInt();
    }

  private:
    sqlite3* db_;
    mutable std::vector<std::string> nombres_;
};

// The picker's list: every client's row text in the one order of every list, with its code.
struct FilaLista {
    std::string clave;
    int codigo;
    bool operator<(const FilaLista& o) const { return clave < o.clave; }
};
std::vector<FilaLista> ListaDelSelector(const Archivo& archivo) {
    std::vector<FilaLista> lista;
    for (const Fila& f : archivo.Filas("SELECT Codigo, Apellidos, Nombre FROM CLIENTES")) {
        const QString texto =
            f[1].value_or(QString()) + QStringLiteral(", ") + f[2].value_or(QString());
        lista.push_back({forms::SortKey(texto), f[0]->toInt()});
    }
    std::sort(lista.begin(), lista.end());
    return lista;
}

// A start of a surname whose client (the first row of the picker's list at or after it, its
// text on no other row) has one animal with every box the animal screen requires filled, so
// that changing its name alone passes the checks.
struct Eleccion {
    QString tecleado;
    int cliente = -1;
    int animal = -1;
};
Eleccion ElegirCliente(const Archivo& archivo) {
    const std::vector<FilaLista> lista = ListaDelSelector(archivo);
    for (const char* apellido : bench::Apellidos()) {
        const QString inicio = QString::fromUtf8(apellido).left(4);
        bool ascii = true;
        for (QChar c : inicio) ascii = ascii && c.unicode() >= 'A' && c.unicode() <= 'Z';
        if (!ascii) continue;
        const auto fila =
            std::lower_bound(lista.begin(), lista.end(), FilaLista{forms::SearchKey(inicio), 0});
        if (fila == lista.end()) continue;
        // Rows of one text come in an order of the list's own: such a client is left out.
        if (fila + 1 != lista.end() && (fila + 1)->clave == fila->clave) continue;
        const int cliente = fila->codigo;
        const auto animales = archivo.Filas(
            "SELECT Codigo, Nombre, especie, Raza, Sexo, Castrado FROM ANIMALES "
            "WHERE propietario = ?1",
            {cliente});
        if (animales.size() != 1) continue;
        bool completo = true;
        for (const Valor& v : animales[0]) completo = completo && v && !v->isEmpty();
        completo = completo &&
                   (*animales[0][5] == QLatin1String("S") || *animales[0][5] == QLatin1String("N"));
        if (completo) return {inicio, cliente, animales[0][0]->toInt()};
    }
    return {};
}

// Every line of a printed PDF, in order.
QString TextoImpreso(const QString& pdf) {
    const testsupport::DocumentoPdf documento = testsupport::LeerPdf(pdf);
    QStringList lineas;
    for (int pagina = 1; pagina <= documento.paginas; ++pagina) {
        for (const QString& l : documento.Lineas(pagina)) lineas << l;
    }
    return lineas.join(QLatin1Char('\n'));
}

class RecorridoTest : public ::testing::Test {
  protected:
    void TearDown() override {
        if (HasFailure() && programa_) {
            const QString foto = QDir::temp().filePath(
                QStringLiteral("recorrido-%1.png")
                    .arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
            programa_->Foto(foto);
            std::fprintf(stderr, "Screen at the failure: %s\nProgram's errors:\n%s\n",
                         qUtf8Printable(foto), qUtf8Printable(programa_->Errores()));
        }
        programa_.reset();
    }
    std::unique_ptr<ProgramaReal> programa_;
};

TEST_F(RecorridoTest, AnAnimalOpenedFromThePickerRenamedAndSavedChangesOnlyItsRow) {
    programa_ = std::make_unique<ProgramaReal>(kClientes);
    ProgramaReal& p = *programa_;
    const QString ruta = p.Archivo(QStringLiteral("Quelvar.mdb"));
    Eleccion e;
    std::vector<std::vector<std::string>> animalAntes, clienteAntes;
    int animalesAntes = 0, clientesAntes = 0, vacunacionesAntes = 0;
    QString propietario;
    {
        const Archivo archivo(ruta);
        e = ElegirCliente(archivo);
        ASSERT_GT(e.animal, 0) << "no client of the generated file fits the road";
        animalAntes = archivo.Descritas("SELECT * FROM ANIMALES WHERE Codigo = ?1", {e.animal});
        clienteAntes = archivo.Descritas("SELECT * FROM CLIENTES WHERE Codigo = ?1", {e.cliente});
        ASSERT_EQ(animalAntes.size(), 1u);
        const auto nombres = archivo.Filas(
            "SELECT CLIENTES.Apellidos FROM ANIMALES, CLIENTES "
            "WHERE ANIMALES.Codigo = ?1 AND CLIENTES.Codigo = ANIMALES.propietario",
            {e.animal});
        propietario = nombres.at(0)[0].value_or(QString());
        animalesAntes = archivo.Entero("SELECT count(*) FROM ANIMALES");
        clientesAntes = archivo.Entero("SELECT count(*) FROM CLIENTES");
        vacunacionesAntes = archivo.Entero("SELECT count(*) FROM Vacunaciones");
    }
    ASSERT_GE(clientesAntes, 20000);

    const QString pdf = testsupport::ServidorCups::Compartido().NuevaCola();
    ASSERT_TRUE(p.Arrancar()) << qPrintable(p.Errores());
    ASSERT_EQ(p.EsperarTitulo(kPrincipal), kPrincipal);

    // The picker's search box has the focus: the start of a surname, then Enter.
    p.Teclear(e.tecleado);
    p.Tecla(QStringLiteral("Return"));
    ASSERT_EQ(p.EsperarTitulo(kConCliente), kConCliente);

    p.Clic(cliente::kSitio, cliente::kPrimerAnimal);
    p.Tecla(QStringLiteral("Return"));
    // The animal screen's title takes the place of the client screen's.
    ASSERT_EQ(p.EsperarTitulo(kConAnimal), kConAnimal);

    // The name box has the focus with its whole text selected: typing replaces it.
    p.Teclear(QStringLiteral("ZARPAZO"));
    // The card prints what the screen shows, the change not yet saved.
    p.Clic(animal::kSitio, animal::kImprimir);
    ASSERT_TRUE(testsupport::ServidorCups::Compartido().EsperarTrabajos(1));
    EXPECT_EQ(p.Titulo(), kConAnimal);
    const QString tarjeta = TextoImpreso(pdf);
    for (const QString& esperado : {QStringLiteral("ZARPAZO"), propietario}) {
        EXPECT_TRUE(tarjeta.contains(esperado)) << qPrintable(esperado) << " not on the card:\n"
                                                << qPrintable(tarjeta);
    }
    p.Clic(animal::kSitio, animal::kOk);
    ASSERT_TRUE(p.ResponderCaja(kPregunta, QStringLiteral("Return")))
        << "no save question; caption " << qPrintable(p.Titulo());
    ASSERT_EQ(p.EsperarTitulo(kConCliente), kConCliente);

    p.ClicBarra(0);  // Salir
    ASSERT_TRUE(p.EsperarFin()) << qPrintable(p.Errores());

    const Archivo archivo(ruta);
    // The typed name, and the screen's own way with what it showed: a Null text of one of its
    // boxes, shown as "-", is stored as "-" with the save.
    auto esperada = animalAntes;
    for (std::string& campo : esperada[0]) {
        for (const char* caja : {"Piel", "Pelo", "Chip", "Identificacion", "Chapa", "imagen"}) {
            if (campo == std::string(caja) + "=Null") campo = std::string(caja) + "='-'";
        }
    }
    esperada[0][2] = "Nombre='ZARPAZO'";  // after Codigo and propietario
    EXPECT_EQ(archivo.Descritas("SELECT * FROM ANIMALES WHERE Codigo = ?1", {e.animal}), esperada);
    EXPECT_EQ(archivo.Descritas("SELECT * FROM CLIENTES WHERE Codigo = ?1", {e.cliente}),
              clienteAntes);
    EXPECT_EQ(archivo.Entero("SELECT count(*) FROM ANIMALES"), animalesAntes);
    EXPECT_EQ(archivo.Entero("SELECT count(*) FROM CLIENTES"), clientesAntes);
    EXPECT_EQ(archivo.Entero("SELECT count(*) FROM Vacunaciones"), vacunacionesAntes);
    EXPECT_EQ(archivo.Entero("SELECT count(*) FROM ANIMALES WHERE Nombre = 'ZARPAZO'"), 1);
}

TEST_F(RecorridoTest, ANewClientWithANewAnimalOfANewBreedItsHistoryAndAVaccinationAreAllStored) {
    programa_ = std::make_unique<ProgramaReal>(kClientes);
    ProgramaReal& p = *programa_;
    const QString pdf = testsupport::ServidorCups::Compartido().NuevaCola();
    ASSERT_TRUE(p.Arrancar()) << qPrintable(p.Errores());
    ASSERT_EQ(p.EsperarTitulo(kPrincipal), kPrincipal);
    auto responderSi = [&](const char* que) {
        EXPECT_TRUE(p.ResponderCaja(kPregunta, QStringLiteral("Return")))
            << "no question " << que << "; caption " << qPrintable(p.Titulo());
    };

    // A new client: the boxes typed, O.K., Yes; the picker again.
    p.Clic(selector::kSitio, selector::kNuevoCliente);
    ASSERT_EQ(p.EsperarTitulo(kConCliente), kConCliente);
    const std::pair<Punto, const char*> tecleos[] = {
        {cliente::kNombre, "LUCIA"},     {cliente::kApellidos, "ZAMBRANO PIQUER"},
        {cliente::kTelefono, "5551234"}, {cliente::kNif, "12345678Z"},
        {cliente::kCalle, "ALCALA"},     {cliente::kNumero, "7"},
    };
    for (const auto& [caja, texto] : tecleos) {
        p.Clic(cliente::kSitio, caja);
        p.Teclear(QString::fromUtf8(texto));
    }
    p.Clic(cliente::kSitio, cliente::kOk);
    responderSi("to save the client");
    ASSERT_EQ(p.EsperarTitulo(kPrincipal), kPrincipal);

    // Found again by its surname, and a new animal for it. The picker is back with the focus
    // in its search box and the box's text selected: the surname typed replaces it.
    p.Teclear(QStringLiteral("ZAMBRANO P"));
    p.Tecla(QStringLiteral("Return"));
    ASSERT_EQ(p.EsperarTitulo(kConCliente), kConCliente);
    p.Clic(cliente::kSitio, cliente::kNuevoAnimal);
    ASSERT_EQ(p.EsperarTitulo(kConAnimal), kConAnimal);
    p.Teclear(QStringLiteral("CANELA"));  // the name box has the focus
    p.Clic(animal::kSitio, animal::kRaza);
    p.Tecla(QStringLiteral("ctrl+a"));
    p.Teclear(QStringLiteral("XOLOITZCUINTLE"));
    // Leaving the breed box offers to add the breed to the species' catalogue.
    p.Clic(animal::kSitio, animal::kSexo);
    responderSi("to add the breed");
    p.Clic(animal::kSitio, animal::kSexo);
    p.Teclear(QStringLiteral("H"));
    p.Clic(animal::kSitio, animal::kCastrado);
    p.Teclear(QStringLiteral("N"));
    p.Clic(animal::kSitio, animal::kOk);
    responderSi("to save the animal");
    ASSERT_EQ(p.EsperarTitulo(kConCliente), kConCliente);

    // Its history and a vaccination, from the animal opened again.
    p.Clic(cliente::kSitio, cliente::kPrimerAnimal);
    p.Tecla(QStringLiteral("Return"));
    ASSERT_EQ(p.EsperarTitulo(kConAnimal), kConAnimal);
    p.Clic(animal::kSitio, animal::kHistoria);
    ASSERT_EQ(p.EsperarTitulo(kConHistoria), kConHistoria);
    p.Clic(historia::kSitio, historia::kTexto);
    p.Tecla(QStringLiteral("ctrl+a"));
    p.Teclear(QStringLiteral("Primera consulta: sano."));
    p.Clic(historia::kSitio, historia::kActualizar);
    responderSi("to save the history");
    ASSERT_EQ(p.EsperarTitulo(kConAnimal), kConAnimal);
    p.Clic(animal::kSitio, animal::kVacunas);
    ASSERT_EQ(p.EsperarTitulo(kConVacunas), kConVacunas);
    // The species' first vaccine and today's date are offered; notify is ticked.
    p.Clic(vacunas::kSitio, vacunas::kAplicar);
    responderSi("to record the vaccination");
    p.Clic(vacunas::kSitio, vacunas::kCancelar);
    ASSERT_EQ(p.EsperarTitulo(kConAnimal), kConAnimal);
    p.Clic(animal::kSitio, animal::kCancelar);
    ASSERT_EQ(p.EsperarTitulo(kConCliente), kConCliente);

    // The client card, on the default printer.
    p.Clic(cliente::kSitio, cliente::kImprimir);
    ASSERT_TRUE(testsupport::ServidorCups::Compartido().EsperarTrabajos(1));
    EXPECT_EQ(p.Titulo(), kConCliente);
    const QString texto = TextoImpreso(pdf);
    for (const char* esperado : {"ZAMBRANO PIQUER", "LUCIA", "12345678Z", "ALCALA", "CANELA"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado)))
            << esperado << " not on the card:\n"
            << qPrintable(texto);
    }

    p.ClicBarra(0);  // Salir
    ASSERT_TRUE(p.EsperarFin()) << qPrintable(p.Errores());

    const Archivo archivo(p.Archivo(QStringLiteral("Quelvar.mdb")));
    const auto clientes = archivo.Filas(
        "SELECT Codigo, Nombre, Apellidos, Telefono_A, NIF, NombreVia, NumeroVia, FechaAlta "
        "FROM CLIENTES WHERE Apellidos = 'ZAMBRANO PIQUER'");
    ASSERT_EQ(clientes.size(), 1u);
    const Fila& c = clientes[0];
    EXPECT_EQ(c[1], Valor(QStringLiteral("LUCIA")));
    EXPECT_EQ(c[3], Valor(QStringLiteral("5551234")));
    EXPECT_EQ(c[4], Valor(QStringLiteral("12345678Z")));
    EXPECT_EQ(c[5], Valor(QStringLiteral("ALCALA")));
    EXPECT_EQ(c[6], Valor(QStringLiteral("7")));
    EXPECT_EQ(c[7], Valor(QDate::currentDate().toString(Qt::ISODate)));
    const auto animales = archivo.Filas(
        "SELECT Codigo, Nombre, especie, Raza, Sexo, Castrado, Historia FROM ANIMALES "
        "WHERE propietario = ?1",
        {c[0]->toInt()});
    ASSERT_EQ(animales.size(), 1u);
    const Fila& a = animales[0];
    EXPECT_EQ(a[1], Valor(QStringLiteral("CANELA")));
    EXPECT_EQ(a[2], Valor(QStringLiteral("PERRO")));  // the default species
    EXPECT_EQ(a[3], Valor(QStringLiteral("XOLOITZCUINTLE")));
    EXPECT_EQ(a[4], Valor(QStringLiteral("H")));
    EXPECT_EQ(a[5], Valor(QStringLiteral("N")));
    EXPECT_EQ(a[6], Valor(QStringLiteral("Primera consulta: sano.")));
    EXPECT_EQ(archivo.Entero("SELECT count(*) FROM Razas WHERE especie = 'PERRO' AND "
                             "Raza = 'XOLOITZCUINTLE'"),
              1);
    const auto vacunaciones = archivo.Filas(
        "SELECT Vacuna, FechaVacunacion, Notificar FROM Vacunaciones WHERE IdAnimal = ?1",
        {a[0]->toInt()});
    ASSERT_EQ(vacunaciones.size(), 1u);
    EXPECT_EQ(archivo.Entero("SELECT count(*) FROM Vacunas WHERE especie = 'PERRO' AND "
                             "Vacuna = ?1",
                             {*vacunaciones[0][0]}),
              1);
    EXPECT_EQ(vacunaciones[0][1], Valor(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_EQ(vacunaciones[0][2], Valor(QStringLiteral("1")));
}

}  // namespace
}  // namespace programa
