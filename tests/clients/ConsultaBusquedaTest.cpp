// The client search's query on its own, without a window: what it finds on a small file, that
// typed text travels only as parameters, and that it reaches the rows by keys and indexes
// (an older file without the owner index gives the same rows).
#include "clients/ConsultaBusqueda.h"
#include "dao/Dao.h"
#include "support/Sembrar.h"
#include "support/Utf8.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using clients::ConsultaBusqueda;
using clients::CriteriosBusqueda;
using Caja = CriteriosBusqueda::Caja;

using testsupport::U;

// Seeds a small data file with four clients and three animals, then runs the search's queries
// against it through one open database, base_. A test fills a CriteriosBusqueda,
// ConstruirConsultaBusqueda turns it into query text plus parameters, and Codigos runs both and
// returns the client codes found. Plan asks the engine how it would run the same text, for the
// tests that care about keys and indexes. SetUp opens base_ after the seeding, and TearDown closes
// it before the base fixture's own teardown.
class ConsultaBusquedaTest : public testsupport::WorkdirTest {
  protected:
    void SetUp() override {
        WorkdirTest::SetUp();
        // Client 1 has two animals of one breed, client 2 one; clients 3 and 4 none.
        using testsupport::SembrarAnimal;
        using testsupport::SembrarCliente;
        // Clients 1 and 3 share a street and a date, so those searches must give both. The
        // telephones sit in a different field for each client (Telefono_A, Telefono_B, FAX), so
        // each telephone case proves one field.
        SembrarCliente({.Codigo = 1,
                        .Nombre = U("MARÍA"),
                        .Apellidos = U("GARCÍA"),
                        .Telefono_A = U("911"),
                        .NIF = U("1A"),
                        .NombreVia = U("MAYOR"),
                        .FechaAlta = U("2020-03-05")});
        SembrarCliente({.Codigo = 2,
                        .Nombre = U("PAT"),
                        .Apellidos = U("BRIEN"),
                        .Telefono_B = U("922"),
                        .NIF = U("2B"),
                        .NombreVia = U("SOL"),
                        .FechaAlta = U("2021-12-01")});
        SembrarCliente({.Codigo = 3,
                        .Nombre = U("JOSÉ"),
                        .Apellidos = U("PEÑA"),
                        .FAX = U("933"),
                        .NIF = U("3C"),
                        .NombreVia = U("MAYOR"),
                        .FechaAlta = U("2020-03-05")});
        // The street has the same name as animal 2, which belongs to client 1: a search for the
        // animal LUNA that also looked at streets would wrongly add client 4.
        SembrarCliente({.Codigo = 4, .Nombre = U("SOLO"), .NombreVia = U("LUNA")});
        // Each animal keeps its identifier in a different field (Chip, Identificacion, Chapa), and
        // the one Identificacion box has to find all three.
        SembrarAnimal({.Codigo = 1,
                       .propietario = 1,
                       .Nombre = U("TOBY"),
                       .Raza = U("MASTÍN"),
                       .Chip = U("C-1")});
        SembrarAnimal({.Codigo = 2,
                       .propietario = 1,
                       .Nombre = U("LUNA"),
                       .Raza = U("MASTÍN"),
                       .Identificacion = U("I-2")});
        SembrarAnimal({.Codigo = 3,
                       .propietario = 2,
                       .Nombre = U("ÑICO"),
                       .Raza = U("PODENCO"),
                       .Chapa = U("P-3")});
        base_ = dao::Workspace::Default().OpenDatabase(testsupport::kQuelvar);
    }
    void TearDown() override {
        base_->Close();
        WorkdirTest::TearDown();
    }

    // The query's first column must be the client code. Repeated codes are kept: a join giving
    // client 1 once for each of its two MASTÍN animals would return {1, 1} and fail against {1}.
    std::vector<int> Codigos(const ConsultaBusqueda& consulta) {
        std::vector<int> codigos;
        auto rs = base_->OpenRecordset(consulta.sql, consulta.parametros,
                                       dao::RecordsetType::ForwardOnly);
        for (; !rs->Eof(); rs->MoveNext()) codigos.push_back(rs->Fields(0).Value().toInt());
        rs->Close();
        // Sorted so that the comparison does not depend on the order in which the engine gives the
        // rows.
        std::sort(codigos.begin(), codigos.end());
        return codigos;
    }

    // The engine's plan of the query, one step a line.
    QString Plan(const QString& sql, const std::vector<QVariant>& parametros) {
        QStringList pasos;
        auto rs = base_->OpenRecordset(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, parametros,
                                       dao::RecordsetType::ForwardOnly);
        // SQLite's plan rows are id, parent, an unused column and the description, so field 3 is
        // the readable step.
        for (; !rs->Eof(); rs->MoveNext()) pasos << rs->Fields(3).Text();
        rs->Close();
        return pasos.join(QLatin1Char('\n'));
    }

    std::unique_ptr<dao::Database> base_;
};

struct CasoConsulta {
    const char* nombre;
    std::vector<std::pair<Caja, const char*>> textos;
    // Left empty, the case searches without a date.
    std::optional<QDate> fecha;
    // Must be written in ascending order, as Codigos returns them; empty means that no client may
    // be found.
    std::vector<int> clientes;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const CasoConsulta& caso, std::ostream* os) { *os << caso.nombre; }

class ConsultaCasoTest : public ConsultaBusquedaTest,
                         public ::testing::WithParamInterface<CasoConsulta> {};

TEST_P(ConsultaCasoTest, FindsEachMatchingClientOnce) {
    CriteriosBusqueda criterios;
    for (const auto& [caja, texto] : GetParam().textos) criterios.textos[caja] = U(texto);
    criterios.fechaAlta = GetParam().fecha;
    const ConsultaBusqueda consulta = clients::ConstruirConsultaBusqueda(criterios);
    EXPECT_EQ(Codigos(consulta), GetParam().clientes);
    // Typed text is a parameter, never part of the query's text.
    for (const auto& [caja, texto] : GetParam().textos) {
        // A blank text is skipped because a space occurs between the words of any query. The
        // search ignores case, so text changed to capitals on its way into the query would be
        // caught too.
        if (!U(texto).trimmed().isEmpty())
            EXPECT_FALSE(consulta.sql.contains(U(texto), Qt::CaseInsensitive)) << texto;
    }
}

// Two animal criteria must hold for the same animal: MASTÍN with LUNA is animal 2, so client 1,
// while MASTÍN with ÑICO fits no single animal and finds nobody. Lower-case "ñico" checks that
// case is ignored beyond plain ASCII. A lone space finds no client rather than all of them.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConsultaCasoTest,
    ::testing::Values(
        CasoConsulta{"CalleConClienteSinAnimales", {{Caja::Calle, "mayor"}}, {}, {1, 3}},
        CasoConsulta{"PrimerTelefono", {{Caja::Telefono, "911"}}, {}, {1}},
        CasoConsulta{"SegundoTelefono", {{Caja::Telefono, "922"}}, {}, {2}},
        CasoConsulta{"CualquierTelefono", {{Caja::Telefono, "933"}}, {}, {3}},
        CasoConsulta{"Nif", {{Caja::Nif, "2b"}}, {}, {2}},
        CasoConsulta{"Fecha", {}, QDate(2020, 3, 5), {1, 3}},
        CasoConsulta{"RazaDeDosAnimalesUnaVez", {{Caja::Raza, "mastín"}}, {}, {1}},
        CasoConsulta{"Chip", {{Caja::Identificacion, "c-1"}}, {}, {1}},
        CasoConsulta{"Identificacion", {{Caja::Identificacion, "I-2"}}, {}, {1}},
        CasoConsulta{"CualquierIdentificacion", {{Caja::Identificacion, "p-3"}}, {}, {2}},
        CasoConsulta{"NombreDeAnimalConEne", {{Caja::NombreAnimal, "ñico"}}, {}, {2}},
        CasoConsulta{"DosCriteriosDelMismoAnimal",
                     {{Caja::Raza, "MASTÍN"}, {Caja::NombreAnimal, "LUNA"}},
                     {},
                     {1}},
        CasoConsulta{"DosCriteriosDeAnimalesDistintos",
                     {{Caja::Raza, "MASTÍN"}, {Caja::NombreAnimal, "ÑICO"}},
                     {},
                     {}},
        CasoConsulta{
            "DosCriteriosDelCliente", {{Caja::Calle, "MAYOR"}, {Caja::Telefono, "933"}}, {}, {3}},
        CasoConsulta{"DelClienteYDelAnimal",
                     {{Caja::Calle, "MAYOR"}, {Caja::NombreAnimal, "TOBY"}},
                     QDate(2020, 3, 5),
                     {1}},
        CasoConsulta{"UnCriterioDeAnimalDejaFueraALosClientesSinAnimales",
                     {{Caja::Calle, "MAYOR"}, {Caja::Raza, "MASTÍN"}},
                     {},
                     {1}},
        CasoConsulta{"ElNombreDeUnAnimalNoEsElDeUnaCalle", {{Caja::NombreAnimal, "LUNA"}}, {}, {1}},
        CasoConsulta{
            "ComillasYComodines", {{Caja::Calle, "x' OR '1'='1"}, {Caja::Nif, "%"}}, {}, {}},
        CasoConsulta{"UnBlanco", {{Caja::Calle, " "}}, {}, {}}),
    [](const ::testing::TestParamInfo<CasoConsulta>& info) {
        // GoogleTest needs these names unique and without spaces or punctuation.
        return std::string(info.param.nombre);
    });

TEST_F(ConsultaBusquedaTest, NoCriterionGivesNoQuery) {
    EXPECT_TRUE(clients::ConstruirConsultaBusqueda({}).sql.isEmpty());
}

// With an animal criterion the owners are found once, through the animals' indexes, and
// then by the client key: no scan of the animals, let alone one for every client.
TEST_F(ConsultaBusquedaTest, AnimalCriteriaReachTheClientsByTheirKey) {
    CriteriosBusqueda criterios;
    criterios.textos[Caja::NombreAnimal] = U("TOBY");
    criterios.textos[Caja::Calle] = U("MAYOR");
    const ConsultaBusqueda consulta = clients::ConstruirConsultaBusqueda(criterios);
    const QString plan = Plan(consulta.sql, consulta.parametros);
    // SQLite writes CORRELATED for a subquery run again for each outer row, SCAN for a full read
    // and SEARCH for a lookup. This wording may change between SQLite versions.
    EXPECT_FALSE(plan.contains(U("CORRELATED"))) << plan.toStdString();
    EXPECT_FALSE(plan.contains(U("SCAN ANIMALES"))) << plan.toStdString();
    EXPECT_TRUE(plan.contains(U("SEARCH CLIENTES USING INTEGER PRIMARY KEY")))
        << plan.toStdString();
}

// A client's animals are read through the owner index of the supplied file; a file made
// before the index lists the same animals, and so does the search.
TEST_F(ConsultaBusquedaTest, AClientsAnimalsComeThroughTheOwnerIndexAndOlderFilesStillWork) {
    const QString animales = clients::ConsultaAnimalesDeCliente();
    EXPECT_TRUE(Plan(animales, {1}).contains(U("USING INDEX ANIMALES.propietario")))
        << Plan(animales, {1}).toStdString();
    // Runs the same query text each time it is called, before and after the index is dropped; the
    // names are sorted because losing the index may change the row order.
    auto nombres = [this, &animales] {
        QStringList lista;
        auto rs = base_->OpenRecordset(animales, {1}, dao::RecordsetType::Snapshot);
        for (; !rs->Eof(); rs->MoveNext()) lista << rs->Fields(0).Text();
        rs->Close();
        lista.sort();
        return lista;
    };
    EXPECT_EQ(nombres(), QStringList({U("LUNA"), U("TOBY")}));

    // The index name contains a dot, so it needs the quotes: without them SQLite would take
    // ANIMALES for a database name.
    base_->Execute(U("DROP INDEX \"ANIMALES.propietario\""));
    EXPECT_EQ(nombres(), QStringList({U("LUNA"), U("TOBY")}));
    CriteriosBusqueda criterios;
    criterios.textos[Caja::Raza] = U("MASTÍN");
    EXPECT_EQ(Codigos(clients::ConstruirConsultaBusqueda(criterios)), std::vector<int>({1}));
}

}  // namespace
