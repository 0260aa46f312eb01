#pragma once
// The start-up check of the main data file's structure.

#include <QStringList>

#include <functional>
#include <optional>

namespace dao {
class Database;
class DaoError;
}  // namespace dao

namespace frame {

// Checks that every table and field the screens read is there: BadFormat, naming what is
// missing, when not. Reads only. REGISTRO is not checked: start-up creates it when it is
// missing.
void ComprobarEstructura(dao::Database& base);

// Up to this size the whole file is checked at start-up (about a tenth of a second for
// each 60 MB); a larger file would make every start wait seconds.
inline constexpr long long kComprobacionCompletaHasta = 128LL * 1024 * 1024;

// The engine's check of the file's pages (BadFormat when damaged). A file up to
// completaHasta bytes is checked whole; a larger one has its catalogue and settings tables
// checked, and its length against its pages; its client, animal and vaccination tables are
// left to the check with the stock tools that the README gives, since start-up reads every
// client row anyway and a damaged page there is reported when it is read.
void ComprobarPaginas(dao::Database& base, long long completaHasta = kComprobacionCompletaHasta);

// What ComprobarPaginas checks of the file: nothing (the whole file) or the tables.
std::optional<QStringList> TablasComprobadas(const dao::Database& base,
                                             long long completaHasta = kComprobacionCompletaHasta);

// The same check started on a thread and a read-only connection of its own, so that the
// picker loads meanwhile; until its verdict a write to the file waits for it
// (dao/FileCheck.h). alDanado runs from the event loop when it finds damage.
void IniciarComprobacionPaginas(const dao::Database& base,
                                std::function<void(const dao::DaoError&)> alDanado,
                                long long completaHasta = kComprobacionCompletaHasta);

}  // namespace frame
