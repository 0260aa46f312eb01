/*
 * Checks the in-memory list of species and breed pairs in frame::Modulo1().ParesRazas against the
 * Razas table it is filled from. Most tests write the table, fill the cache, change or query it
 * through the catalogues functions, and then compare it as a vector, so the order of entries
 * counts as much as their content. Two ways of filling are exercised: ReconstruirParesRazas
 * replaces everything, while LeerRazasDeEspecie replaces one species' entries and marks that
 * species as read. The cache is reached through a global, so the fixture resets it after each
 * test.
 */
#include "catalogues/ParesRazas.h"

#include "dao/Dao.h"
#include "frame/Modulo1.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>
#include <vector>

namespace frame {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in ParRaza's own namespace.
// A failed comparison then shows its pairs as text, such as (PERRO, MESTIZO).
inline void PrintTo(const ParRaza& par, std::ostream* os) {
    *os << '(' << par.Especie.toStdString() << ", " << par.Raza.toStdString() << ')';
}
}  // namespace frame

namespace {

using frame::ParRaza;

class ParesRazasTest : public testsupport::WorkdirTest {
  protected:
    void TearDown() override {
        // Some tests append to the cache without rebuilding it first and then compare it whole, so
        // entries left over from an earlier test would make them fail.
        frame::ReiniciarModulo1();
        WorkdirTest::TearDown();
    }
    // Razas := exactly these rows, in this order.
    void Razas(const std::vector<ParRaza>& filas) {
        auto base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos);
        // Clearing first lets a test call the helper twice: the second set of rows replaces the
        // first instead of adding to it.
        base->Execute(QStringLiteral("DELETE FROM Razas"));
        for (const ParRaza& par : filas) {
            base->Execute(QStringLiteral("INSERT INTO Razas (especie, Raza) VALUES (?, ?)"),
                          {par.Especie, par.Raza});
        }
    }
    // A reference to the live cache, not a snapshot: a test that needs the state from before a
    // call has to copy it.
    static const std::vector<ParRaza>& Cache() { return frame::Modulo1().ParesRazas; }
};

TEST_F(ParesRazasTest, RebuildHoldsEveryRowOfRazasInTheOrderRead) {
    Razas({{"PERRO", "MESTIZO"}, {"GATO", "MESTIZO"}, {"PERRO", "PODENCO"}});
    catalogues::AgregarParRaza("VIEJA", "ENTRADA");  // discarded by the rebuild

    // The argument selects only the breeds returned. The cache is filled with every species, which
    // is why GATO can be looked up below without another read.
    const QStringList dePerro = catalogues::ReconstruirParesRazas("PERRO");

    EXPECT_EQ(Cache(), (std::vector<ParRaza>{
                           {"PERRO", "MESTIZO"}, {"GATO", "MESTIZO"}, {"PERRO", "PODENCO"}}));
    EXPECT_EQ(dePerro, (QStringList{"MESTIZO", "PODENCO"}));
    EXPECT_EQ(catalogues::RazasDeEspecie("GATO"), QStringList{"MESTIZO"});
}

TEST_F(ParesRazasTest, EmptyRazasGivesAnEmptyCache) {
    Razas({});
    // Gives the rebuild something to remove; with the cache empty from the start, the checks below
    // would pass even if nothing were cleared.
    catalogues::AgregarParRaza("PERRO", "MESTIZO");
    EXPECT_TRUE(catalogues::ReconstruirParesRazas("PERRO").isEmpty());
    EXPECT_TRUE(Cache().empty());
    EXPECT_TRUE(catalogues::RazasDeEspecie("PERRO").isEmpty());
}

// Names are matched exactly, and a ";" in either name is an ordinary letter.
TEST_F(ParesRazasTest, BreedsOfASpeciesMatchTheSpeciesNameExactly) {
    // The two AVE rows would both read "AVE;EXÓTICA;LORO" if species and breed were joined with
    // ";", so a lookup over joined text would mix them up. "perro" and "PERRO " differ from PERRO
    // only by case and by a trailing space.
    Razas({{"PERRO", "MESTIZO"},
           {"perro", "CANICHE"},
           {"AVE;EXÓTICA", "LORO"},
           {"AVE", "EXÓTICA;LORO"},
           {"GATO", "PERSA;MIXTO"},
           {"PERRO ", "GALGO"}});
    catalogues::ReconstruirParesRazas();

    struct Caso {
        QString especie;
        QStringList razas;
    };
    const std::vector<Caso> casos = {
        {"PERRO", {"MESTIZO"}},
        {"perro", {"CANICHE"}},
        {"AVE;EXÓTICA", {"LORO"}},
        {"AVE", {"EXÓTICA;LORO"}},
        {"GATO", {"PERSA;MIXTO"}},
        {"PERRO ", {"GALGO"}},
        {"", {}},
        {"CONEJO", {}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(catalogues::RazasDeEspecie(caso.especie), caso.razas)
            << caso.especie.toStdString();
    }
}

TEST_F(ParesRazasTest, AppendReplaceAndRemoveChangeOnlyTheirOwnEntry) {
    Razas({{"PERRO", "MESTIZO"}, {"GATO", "MESTIZO"}, {"PERRO", "PODENCO"}});
    catalogues::ReconstruirParesRazas();

    catalogues::AgregarParRaza("GATO", "PERSA");
    EXPECT_TRUE(catalogues::ReemplazarParRaza("PERRO", "MESTIZO", "CRUCE"));
    EXPECT_TRUE(catalogues::QuitarParRaza("GATO", "MESTIZO"));

    // PERRO/CRUCE takes the place of the entry it replaces at the front, removing GATO/MESTIZO
    // closes the gap in the middle, and GATO/PERSA stays at the end where it was appended.
    EXPECT_EQ(Cache(),
              (std::vector<ParRaza>{{"PERRO", "CRUCE"}, {"PERRO", "PODENCO"}, {"GATO", "PERSA"}}));
}

TEST_F(ParesRazasTest, AnEntryNotFoundLeavesTheCacheAsItWas) {
    Razas({{"PERRO", "MESTIZO"}, {"GATO", "PERSA"}});
    catalogues::ReconstruirParesRazas();
    // Has to be a copy: a reference would follow the cache and the final comparison could never
    // fail.
    const std::vector<ParRaza> antes = Cache();

    // Each call misses by one detail: a breed in another case, a breed held only under the other
    // species, or a species in another case. Both names must match exactly.
    EXPECT_FALSE(catalogues::ReemplazarParRaza("PERRO", "mestizo", "CRUCE"));
    EXPECT_FALSE(catalogues::ReemplazarParRaza("GATO", "MESTIZO", "CRUCE"));
    EXPECT_FALSE(catalogues::QuitarParRaza("PERRO", "PERSA"));
    EXPECT_FALSE(catalogues::QuitarParRaza("Gato", "PERSA"));
    // The result is the number of entries renamed, so a species without entries gives 0 rather
    // than an error.
    EXPECT_EQ(catalogues::CambiarEspecieParesRazas("perro", "CAN"), 0);

    EXPECT_EQ(Cache(), antes);
}

TEST_F(ParesRazasTest, RemovingTheOnlyEntryLeavesTheCacheEmpty) {
    Razas({{"PERRO", "MESTIZO"}});
    catalogues::ReconstruirParesRazas();
    EXPECT_TRUE(catalogues::QuitarParRaza("PERRO", "MESTIZO"));
    EXPECT_TRUE(Cache().empty());
}

// A breed differing from another only in letter case is an entry of its own here, though
// the engine would not hold both; only the first equal entry is touched.
TEST_F(ParesRazasTest, CaseOnlyDifferentBreedsAreSeparateEntries) {
    catalogues::AgregarParRaza("PERRO", "Mestizo");
    catalogues::AgregarParRaza("PERRO", "MESTIZO");
    // The first entry, "Mestizo", is passed over because its case differs; a comparison ignoring
    // case would remove it and leave the wrong one.
    EXPECT_TRUE(catalogues::QuitarParRaza("PERRO", "MESTIZO"));
    EXPECT_EQ(Cache(), (std::vector<ParRaza>{{"PERRO", "Mestizo"}}));
}

TEST_F(ParesRazasTest, RenamingASpeciesMovesEveryOneOfItsBreeds) {
    Razas({{"PERRO", "MESTIZO"}, {"GATO", "MESTIZO"}, {"PERRO", "PODENCO"}, {"Perro", "X"}});
    catalogues::ReconstruirParesRazas();

    // Two entries carry exactly "PERRO", the first and the third; "Perro" is another species and
    // is not counted.
    EXPECT_EQ(catalogues::CambiarEspecieParesRazas("PERRO", "CAN"), 2);

    EXPECT_EQ(catalogues::RazasDeEspecie("CAN"), (QStringList{"MESTIZO", "PODENCO"}));
    EXPECT_TRUE(catalogues::RazasDeEspecie("PERRO").isEmpty());
    EXPECT_EQ(catalogues::RazasDeEspecie("Perro"), QStringList{"X"});
    EXPECT_EQ(catalogues::RazasDeEspecie("GATO"), QStringList{"MESTIZO"});
}

// Far more breeds than a 16-bit index could count.
TEST_F(ParesRazasTest, ABigRazasTableIsHeldWhole) {
    {
        auto base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos);
        base->Execute(QStringLiteral("DELETE FROM Razas"));
        // Numbers the breeds R1 to R40000 and deals them over seven species, E0 to E6, by the
        // remainder of the number divided by 7.
        base->Execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
            "INSERT INTO Razas (especie, Raza) SELECT 'E' || (i % 7), 'R' || i FROM n"));
    }
    const QStringList deE3 = catalogues::ReconstruirParesRazas("E3");
    EXPECT_EQ(Cache().size(), 40000u);
    // 40000 = 7 × 5714 + 2, so the two extra rows go to remainders 1 and 2, and E3 has exactly
    // 5714 breeds.
    EXPECT_EQ(deE3.size(), 5714);
    // The last row inserted is 40000, whose remainder by 7 is 2, hence E2. Finding it at the back
    // shows that the end of the table was not cut off.
    EXPECT_EQ(Cache().back(), (ParRaza{"E2", "R40000"}));
    EXPECT_TRUE(catalogues::QuitarParRaza("E2", "R40000"));
    EXPECT_EQ(Cache().size(), 39999u);
}

// A run's cache fills a species at a time, as each is listed: no listing reads the whole of
// Razas.
TEST_F(ParesRazasTest, EachListingOfARunAddsItsSpeciesOnly) {
    Razas({{"PERRO", "MESTIZO"}, {"GATO", "MESTIZO"}, {"PERRO", "PODENCO"}, {"Perro", "X"}});
    EXPECT_FALSE(catalogues::EspecieLeida("PERRO"));
    EXPECT_EQ(catalogues::LeerRazasDeEspecie("PERRO"), (QStringList{"MESTIZO", "PODENCO"}));
    EXPECT_EQ(Cache(), (std::vector<ParRaza>{{"PERRO", "MESTIZO"}, {"PERRO", "PODENCO"}}));
    EXPECT_TRUE(catalogues::EspecieLeida("PERRO"));
    // Whether a species has been read is matched by exact name too: reading PERRO says nothing
    // about "Perro", although the table has a row for it.
    EXPECT_FALSE(catalogues::EspecieLeida("Perro"));
    EXPECT_FALSE(catalogues::EspecieLeida("GATO"));
    EXPECT_EQ(catalogues::LeerRazasDeEspecie("GATO"), QStringList{"MESTIZO"});
    EXPECT_EQ(Cache(), (std::vector<ParRaza>{
                           {"PERRO", "MESTIZO"}, {"PERRO", "PODENCO"}, {"GATO", "MESTIZO"}}));
    // A species with no breeds is read too: the cache holds all of its none.
    EXPECT_TRUE(catalogues::LeerRazasDeEspecie("CONEJO").isEmpty());
    EXPECT_TRUE(catalogues::EspecieLeida("CONEJO"));
    EXPECT_EQ(Cache().size(), 3u);
}

// A species renamed with its breeds is read under its new name when it was under the old.
TEST_F(ParesRazasTest, ARenamedSpeciesStaysRead) {
    Razas({{"PERRO", "MESTIZO"}, {"GATO", "MESTIZO"}});
    catalogues::LeerRazasDeEspecie("PERRO");
    EXPECT_EQ(catalogues::CambiarEspecieParesRazas("PERRO", "CAN"), 1);
    EXPECT_TRUE(catalogues::EspecieLeida("CAN"));
    // GATO was never read, so there are no entries to rename and FELINO must not count as read;
    // otherwise its missing breeds would pass for a species that has none.
    EXPECT_EQ(catalogues::CambiarEspecieParesRazas("GATO", "FELINO"), 0);
    EXPECT_FALSE(catalogues::EspecieLeida("FELINO"));
}

TEST_F(ParesRazasTest, EmptyingTheCacheForgetsEverySpecies) {
    Razas({{"PERRO", "MESTIZO"}});
    catalogues::LeerRazasDeEspecie("PERRO");
    catalogues::ReconstruirParesRazas();
    EXPECT_TRUE(catalogues::EspecieLeida("GATO"));  // every species, after a whole rebuild
    catalogues::VaciarParesRazas();
    EXPECT_TRUE(Cache().empty());
    // The read marks have to go together with the entries, or an emptied cache would claim that
    // PERRO has no breeds.
    EXPECT_FALSE(catalogues::EspecieLeida("PERRO"));
    EXPECT_FALSE(catalogues::EspecieLeida("GATO"));
}

// Once made, the cache is not read whole again: a listing reads its species by the index,
// and its entries take the file's rows, whatever another copy did to them; the other
// species' entries stay as they were.
TEST_F(ParesRazasTest, AListingTakesTheFilesRowsOfItsSpeciesOnly) {
    Razas({{"PERRO", "MESTIZO"},
           {"GATO", "MESTIZO"},
           {"PERRO", "PODENCO"},
           {"Perro", "X"},
           {"PATO", "PEKÍN"}});
    catalogues::ReconstruirParesRazas();
    // Changes the table behind the cache, which still holds the first set of rows until a species
    // is listed.
    Razas({{"GATO", "PERSA"},
           {"PERRO", "PODENCO"},
           {"PERRO", "BEAGLE"},
           {"perro", "Y"},
           {"PATO", "MUDO"}});
    struct Caso {
        const char* especie;
        QStringList razas;
        std::vector<ParRaza> cache;
    };
    // PATO, of GATO's length and last letter, is not listed: its entry stays as it was.
    const Caso casos[] = {
        {"PERRO",
         {"BEAGLE", "PODENCO"},
         {{"GATO", "MESTIZO"},
          {"Perro", "X"},
          {"PATO", "PEKÍN"},
          {"PERRO", "BEAGLE"},
          {"PERRO", "PODENCO"}}},
        {"Perro",
         {},
         {{"GATO", "MESTIZO"}, {"PATO", "PEKÍN"}, {"PERRO", "BEAGLE"}, {"PERRO", "PODENCO"}}},
        {"GATO",
         {"PERSA"},
         {{"PATO", "PEKÍN"}, {"PERRO", "BEAGLE"}, {"PERRO", "PODENCO"}, {"GATO", "PERSA"}}},
        {"", {}, {{"PATO", "PEKÍN"}, {"PERRO", "BEAGLE"}, {"PERRO", "PODENCO"}, {"GATO", "PERSA"}}},
    };
    // The cases share one cache, so each expected state builds on the one before. Listing PERRO
    // drops its old entries and appends BEAGLE and PODENCO at the end, in name order although the
    // table has PODENCO first. "Perro" no longer has a row, so its entry just goes. GATO moves to
    // the end with PERSA, and the empty name changes nothing.
    for (const Caso& caso : casos) {
        EXPECT_EQ(catalogues::LeerRazasDeEspecie(caso.especie), caso.razas) << caso.especie;
        EXPECT_EQ(Cache(), caso.cache) << caso.especie;
    }
}

TEST_F(ParesRazasTest, AFailedListingKeepsTheCache) {
    Razas({{"PERRO", "MESTIZO"}});
    catalogues::ReconstruirParesRazas();
    {
        auto base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos);
        base->Execute(QStringLiteral("DROP TABLE Razas"));
    }
    // The species' old entries may be dropped only once the query has succeeded; removing them
    // first would lose MESTIZO when the read throws.
    EXPECT_THROW(catalogues::LeerRazasDeEspecie("PERRO"), dao::DaoError);
    EXPECT_EQ(Cache(), (std::vector<ParRaza>{{"PERRO", "MESTIZO"}}));
}

TEST_F(ParesRazasTest, AFailedRebuildKeepsTheEarlierCache) {
    catalogues::AgregarParRaza("PERRO", "MESTIZO");
    {
        auto base = dao::Workspace::Default().OpenDatabase(frame::kArchivoDatos);
        base->Execute(QStringLiteral("DROP TABLE Razas"));
    }
    // The same rule for the whole cache: clearing it before reading the table would leave it empty
    // after the error.
    EXPECT_THROW(catalogues::ReconstruirParesRazas(), dao::DaoError);
    EXPECT_EQ(Cache(), (std::vector<ParRaza>{{"PERRO", "MESTIZO"}}));
}

}  // namespace
