#pragma once
// The breed cache: the rows of Razas held in memory as (species, breed) pairs. One cache
// serves the whole run (frame::Modulo1().ParesRazas); these routines are the only code that
// changes it.
//
// Names are compared exactly, letter case included, as the lists compare them; the data
// engine's keys ignore case. The cache fills a species at a time: every listing reads its
// species' breeds from the file by the index of Razas and puts them in place of that
// species' entries, so that no screen waits for the whole of Razas, however large, and what
// another copy of the program added, renamed or removed shows at once. Whoever commits a
// change of Razas makes the matching change here in the same handler. Between user actions
// the cache holds exactly the rows of Razas of each species read in this run (of every
// species after a whole rebuild), as this copy last read or wrote them. The order is the
// order in which Razas was read, new entries last; no reader depends on it, since every list
// of breeds is sorted.

#include <QString>
#include <QStringList>

namespace dao {
class Database;
class DaoError;
}  // namespace dao

namespace catalogues {

// Makes the cache again from every row of Razas in the given open database, and returns,
// read in the same pass, the breeds of `especie` (none when it is empty): what the animal
// record's breed list needs. A failed read throws dao::DaoError and leaves the cache as
// it was.
QStringList ReconstruirParesRazas(dao::Database& base, const QString& especie = {});
// The same on the main data file, opened and closed here.
QStringList ReconstruirParesRazas(const QString& especie = {});

// The breeds of `especie` as the file holds them now (none when it is empty), read by the
// index of Razas, which stand in the cache in place of the species' earlier entries; the
// species counts as read from then on. What a screen lists. A failed read throws
// dao::DaoError and leaves the cache as it was.
QStringList LeerRazasDeEspecie(dao::Database& base, const QString& especie);
// The same on the main data file, opened and closed here.
QStringList LeerRazasDeEspecie(const QString& especie);

// A new breed, appended after a commit of its Razas row.
void AgregarParRaza(const QString& especie, const QString& raza);
// The first entry of that species and old breed takes the new breed name. False, with the
// cache unchanged, when there is no such entry.
bool ReemplazarParRaza(const QString& especie, const QString& razaVieja, const QString& razaNueva);
// Every entry of species `vieja` moves to species `nueva` (a species renamed together with
// its breeds). Returns how many moved.
int CambiarEspecieParesRazas(const QString& vieja, const QString& nueva);
// The first entry of that pair goes; later entries keep their order. False, with the cache
// unchanged, when there is no such entry.
bool QuitarParRaza(const QString& especie, const QString& raza);
// The breeds of one species, in cache order.
QStringList RazasDeEspecie(const QString& especie);

// Whether the cache holds the breeds of `especie`: read in this run, or every species after
// a whole rebuild.
bool EspecieLeida(const QString& especie);
// The cache as at the start of a run: empty, no species read.
void VaciarParesRazas();

// The warning of a listing whose breeds could not be read: message 1108, the species,
// message 1109 and the engine's reason, in the current language.
QString TextoRazasNoLeidas(const QString& especie, const dao::DaoError& error);

}  // namespace catalogues
