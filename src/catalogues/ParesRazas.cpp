/*
 * Three pieces of state in Modulo1 work together here: the pairs, the list of species already
 * read, and a flag saying that a whole rebuild has covered them all. Reads first collect their
 * rows and touch this state once the query is finished, so an exception on the way changes
 * nothing. The small edit functions work on memory alone and expect the caller to have committed
 * the same change to the file.
 */
#include "catalogues/ParesRazas.h"

#include "catalogues/AvisosCatalogos.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/CausaError.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace catalogues {

namespace {

std::vector<frame::ParRaza>& Cache() { return frame::Modulo1().ParesRazas; }

// One shared copy of each species name for all its entries, found by its UTF-8 spelling:
// a few hundred names in memory instead of one copy an entry, which keeps a pass over a
// large cache quick, and a rebuild that decodes each name once.
std::unordered_map<std::string, QString>& Nombres() {
    // Names stay here for the whole run, even after VaciarParesRazas. References to elements of an
    // unordered_map survive later insertions, so CompartidoUtf8 can return one.
    static std::unordered_map<std::string, QString> nombres;
    return nombres;
}

const QString& CompartidoUtf8(const std::string& utf8) {
    auto& nombres = Nombres();
    auto it = nombres.find(utf8);
    if (it == nombres.end()) it = nombres.emplace(utf8, QString::fromStdString(utf8)).first;
    return it->second;
}

QString Compartido(const QString& especie) { return CompartidoUtf8(especie.toStdString()); }

// Finds the first exact match, or the end of the cache; callers must test for the end before using
// the result.
std::vector<frame::ParRaza>::iterator Buscar(const QString& especie, const QString& raza) {
    auto& cache = Cache();
    return std::find_if(cache.begin(), cache.end(), [&](const frame::ParRaza& par) {
        return par.Especie == especie && par.Raza == raza;
    });
}

}  // namespace

QStringList ReconstruirParesRazas(dao::Database& base, const QString& especie) {
    auto consulta = base.OpenRecordset(QStringLiteral("SELECT especie, Raza FROM Razas"), {},
                                       dao::RecordsetType::ForwardOnly);
    const dao::Field campoEspecie = consulta->Fields(0);
    const dao::Field campoRaza = consulta->Fields(1);
    std::vector<frame::ParRaza> nueva;
    // Room for as many pairs as last time, and for at least 256: an empty cache reserves 256, one
    // of 4000 pairs reserves 4000.
    nueva.reserve(std::max<std::size_t>(Cache().size(), 256));
    QStringList razas;
    std::string utf8;
    while (!consulta->Eof()) {
        // AppendUtf8 adds to what the buffer holds, so without this clear a row GATO after a row
        // PERRO would read PERROGATO. Reusing the string saves an allocation a row.
        utf8.clear();
        campoEspecie.AppendUtf8(utf8);
        frame::ParRaza par{CompartidoUtf8(utf8), campoRaza.Text()};
        if (!especie.isEmpty() && par.Especie == especie) {
            razas.append(par.Raza);
        }
        nueva.push_back(std::move(par));
        consulta->MoveNext();
    }
    consulta->Close();
    Cache() = std::move(nueva);
    frame::Modulo1().ParesRazasHechos = true;
    // The flag set above now answers for every species, so the separate list is no longer needed.
    frame::Modulo1().EspeciesEnParesRazas.clear();
    return razas;
}

QStringList ReconstruirParesRazas(const QString& especie) {
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    QStringList razas = ReconstruirParesRazas(*base, especie);
    base->Close();
    return razas;
}

QStringList LeerRazasDeEspecie(dao::Database& base, const QString& especie) {
    if (especie.isEmpty()) return {};
    // The index's names ignore letter case; the species' own spelling is kept here.
    auto consulta =
        base.OpenRecordset(QStringLiteral("SELECT especie, Raza FROM Razas WHERE especie = ?"),
                           {especie}, dao::RecordsetType::ForwardOnly);
    const dao::Field campoEspecie = consulta->Fields(0);
    const dao::Field campoRaza = consulta->Fields(1);
    QStringList razas;
    for (; !consulta->Eof(); consulta->MoveNext()) {
        // The query may also return rows spelled in another case: asked for GATO, a row stored as
        // Gato is dropped here.
        if (campoEspecie.Text() == especie) razas.append(campoRaza.Text());
    }
    consulta->Close();
    auto& cache = Cache();
    // The last letter first: most species differ there, and a full comparison of every
    // entry of a large cache would cost more than the whole listing.
    const QChar ultima = especie.back();
    std::erase_if(cache, [&](const frame::ParRaza& par) {
        // The sizes are compared first, which keeps back() from being called on an empty stored
        // name; especie itself was found not empty at the top.
        return par.Especie.size() == especie.size() && par.Especie.back() == ultima &&
               par.Especie == especie;
    });
    const QString compartido = Compartido(especie);
    for (const QString& raza : razas) cache.push_back({compartido, raza});
    auto& leidas = frame::Modulo1().EspeciesEnParesRazas;
    // Noted once: a repeated listing, or one after a whole rebuild, adds nothing. A species
    // without breeds is noted too, so that it counts as read.
    if (!EspecieLeida(especie)) leidas.push_back(compartido);
    return razas;
}

QStringList LeerRazasDeEspecie(const QString& especie) {
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    QStringList razas = LeerRazasDeEspecie(*base, especie);
    base->Close();
    return razas;
}

void AgregarParRaza(const QString& especie, const QString& raza) {
    // No search for an existing pair is made, so a second call would list the breed twice. The
    // species is not marked as read either.
    Cache().push_back({Compartido(especie), raza});
}

bool ReemplazarParRaza(const QString& especie, const QString& razaVieja, const QString& razaNueva) {
    const auto it = Buscar(especie, razaVieja);
    if (it == Cache().end()) {
        return false;
    }
    it->Raza = razaNueva;
    return true;
}

int CambiarEspecieParesRazas(const QString& vieja, const QString& nueva) {
    // The renamed species' breeds are all in the cache when the old name's were.
    if (EspecieLeida(vieja) && !EspecieLeida(nueva))
        frame::Modulo1().EspeciesEnParesRazas.push_back(Compartido(nueva));
    int cambiadas = 0;
    for (frame::ParRaza& par : Cache()) {
        if (par.Especie == vieja) {
            par.Especie = Compartido(nueva);
            ++cambiadas;
        }
    }
    return cambiadas;
}

bool QuitarParRaza(const QString& especie, const QString& raza) {
    const auto it = Buscar(especie, raza);
    if (it == Cache().end()) {
        return false;
    }
    Cache().erase(it);
    return true;
}

// Answers from memory without opening the file. An empty result can mean a species without breeds
// or one not read yet; EspecieLeida tells the two apart.
QStringList RazasDeEspecie(const QString& especie) {
    QStringList razas;
    for (const frame::ParRaza& par : Cache()) {
        if (par.Especie == especie) {
            razas.append(par.Raza);
        }
    }
    return razas;
}

bool EspecieLeida(const QString& especie) {
    const auto& m1 = frame::Modulo1();
    return m1.ParesRazasHechos ||
           std::find(m1.EspeciesEnParesRazas.begin(), m1.EspeciesEnParesRazas.end(), especie) !=
               m1.EspeciesEnParesRazas.end();
}

void VaciarParesRazas() {
    auto& m1 = frame::Modulo1();
    m1.ParesRazas.clear();
    m1.EspeciesEnParesRazas.clear();
    // The flag must fall with the pairs, or EspecieLeida would go on answering true for species
    // whose breeds are gone from memory.
    m1.ParesRazasHechos = false;
}

QString TextoRazasNoLeidas(const QString& especie, const dao::DaoError& error) {
    frame::LectorMensajes m;
    return m(msg::RazasNoLeidas) + frame::Aislado(especie) + m(msg::RazasNoLeidasCausa) +
           frame::CausaError(error);
}

}  // namespace catalogues
