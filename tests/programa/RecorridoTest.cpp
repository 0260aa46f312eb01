// The roads of a request through the whole program, on a realistic clinic's file, driven by
// the windows only; the files re-read once the program has ended.

#include "bench/datos/DatosClinica.h"
#include "forms/TextOrder.h"
#include "programa/ProgramaReal.h"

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

// Design positions (twips) on their screens.
constexpr int kAnchoCliente = 10770;
constexpr int kAnchoAnimal = 8445;
struct Punto {
    int x;
    int y;
};
constexpr Punto kListaAnimalesPrimeraFila{840, 4850};  // client screen, animals' list
constexpr Punto kAnimalOk{4747, 5707};                 // animal screen, "O.K."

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
    {
        const Archivo archivo(ruta);
        e = ElegirCliente(archivo);
        ASSERT_GT(e.animal, 0) << "no client of the generated file fits the road";
        animalAntes = archivo.Descritas("SELECT * FROM ANIMALES WHERE Codigo = ?1", {e.animal});
        clienteAntes = archivo.Descritas("SELECT * FROM CLIENTES WHERE Codigo = ?1", {e.cliente});
        ASSERT_EQ(animalAntes.size(), 1u);
        animalesAntes = archivo.Entero("SELECT count(*) FROM ANIMALES");
        clientesAntes = archivo.Entero("SELECT count(*) FROM CLIENTES");
        vacunacionesAntes = archivo.Entero("SELECT count(*) FROM Vacunaciones");
    }
    ASSERT_GE(clientesAntes, 20000);

    ASSERT_TRUE(p.Arrancar()) << qPrintable(p.Errores());
    ASSERT_EQ(p.EsperarTitulo(kPrincipal), kPrincipal);

    // The picker's search box has the focus: the start of a surname, then Enter.
    p.Teclear(e.tecleado);
    p.Tecla(QStringLiteral("Return"));
    ASSERT_EQ(p.EsperarTitulo(kConCliente), kConCliente);

    const Pantalla cliente = p.Arriba(kAnchoCliente);
    p.Clic(cliente, kListaAnimalesPrimeraFila.x, kListaAnimalesPrimeraFila.y);
    p.Tecla(QStringLiteral("Return"));
    // The animal screen's title takes the place of the client screen's.
    ASSERT_EQ(p.EsperarTitulo(kConAnimal), kConAnimal);

    // The name box has the focus with its whole text selected: typing replaces it.
    p.Teclear(QStringLiteral("ZARPAZO"));
    const Pantalla animal = p.Arriba(kAnchoAnimal);
    p.Clic(animal, kAnimalOk.x, kAnimalOk.y);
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

}  // namespace
}  // namespace programa
