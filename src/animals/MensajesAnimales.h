#pragma once
// The catalogue numbers of the warnings the animal screens give beyond the screens' own
// texts, and the routines that build them. Each text is in every language table of
// Idioma.mdb, and compiled in from the Spanish one for when the catalogue is off.

#include <QString>

namespace dao {
class DaoError;
}

namespace animals {

namespace msg {
// The refusal of an animal's save, followed by the engine's reason.
constexpr int AnimalNoGrabado = 1101;
// The animal's row went while its screen was open.
constexpr int AnimalNoEncontrado = 1102;
// The refusal of a species or breed added from the animal screen, followed by the reason.
constexpr int CatalogoNoGrabado = 1103;
// "Aplicar" with an empty vaccine box.
constexpr int VacunaVacia = 1104;
// The refusal of a vaccination's write or delete, followed by the reason.
constexpr int VacunacionNoGrabada = 1105;
constexpr int VacunacionNoEliminada = 1106;
// The refusal of the history's save, followed by the reason.
constexpr int HistoriaNoGrabada = 1107;
}  // namespace msg

// Message n followed by the engine's reason, in the current language.
QString TextoConMotivo(int n, const dao::DaoError& error);

}  // namespace animals
