#pragma once
// The warnings that the catalogue screens and their dialogs share: a refused write told
// in the user's words, a name too long for its field, an entry no longer in its table.
// Every one of them says that nothing was changed, because nothing was.

#include <QString>

#include <functional>

namespace dao {
class DaoError;
class Database;
class Field;
}  // namespace dao

namespace catalogues {

// Messages of the catalogue screens' own warnings.
namespace msg {
constexpr int EspecieDuplicada = 1153;     // + species + 1154
constexpr int SinMayusculas = 1154;        // end of a case-only duplicate warning
constexpr int RazaDuplicada = 1155;        // + breed + 115 + species + 1154
constexpr int NoGrabado = 1156;            // + the engine's words + 1160
constexpr int EspecieRelacionada = 1157;   // + species + 1167
constexpr int EspecieNoBorrada = 1158;     // + species + 1159 + the engine's words
constexpr int NadaModificado = 1160;       // end of a refused write
constexpr int NombreVacio = 1161;          // an empty new name
constexpr int EspecieNoEncontrada = 1162;  // + species + 1165
constexpr int RazaNoEncontrada = 1163;     // + breed + 1165
constexpr int VacunaNoEncontrada = 1164;   // + vaccine + 1165
constexpr int SinEspecie = 1166;           // a vaccine added while no species is selected
constexpr int FinRelacionada = 1167;       // end of a species rename that related rows refuse
constexpr int CausaDuplicado = 1168;       // cause: another entry holds the name already
constexpr int CausaRelacionados = 1169;    // cause: other records depend on the entry
constexpr int CausaMotor = 1170;           // cause: another refusal, + its number + 1171
constexpr int CausaMotorFin = 1171;
constexpr int EspecieOcupada = 1172;  // a rename to another species' name: + name + 1173
constexpr int FinOcupada = 1173;
constexpr int RazaOcupada = 1174;  // + species + 1175 + breed + 1173
constexpr int RazaOcupadaDe = 1175;
constexpr int EspecieDesaparecida = 1176;  // a breed or vaccine whose species went: + species
constexpr int FinDesaparecida = 1177;      // + 1177; the lists were read again
// Piece of EspecieNoBorrada.
constexpr int EspecieNoBorradaCausa = 1159;
// End of EspecieNoEncontrada, RazaNoEncontrada, VacunaNoEncontrada.
constexpr int FinNoEncontrada = 1165;
// Breeds that could not be read: + species + RazasNoLeidasCausa + the cause.
constexpr int RazasNoLeidas = 1108;
constexpr int RazasNoLeidasCausa = 1109;
}  // namespace msg

// True when the name fits the field; otherwise the name-too-long warning has been shown.
bool Cabe(const dao::Field& campo, const QString& nombre);
// The entry `nombre` (message EspecieNoEncontrada, RazaNoEncontrada or VacunaNoEncontrada)
// is no longer in its table.
QString TextoNoEncontrado(int mensaje, const QString& nombre);
// Why the engine refused a write, in the user's words (to follow "...grabar el cambio: ").
QString CausaCatalogo(const dao::DaoError& error);
// The engine refused a write: its reason in plain words, and that nothing was kept.
QString TextoNoGrabado(const dao::DaoError& error);
// The species that a new breed or vaccine belongs to is no longer in Especies.
QString TextoEspecieDesaparecida(const QString& especie);

// Runs a catalogue write whole: the opening of the file, the transaction, the rows, the
// question and the commit. When the engine refuses any step (a lock held too long, a full
// disk, a refused row, the commit itself), the transaction that escribir() left open is
// rolled back, the warning that explicar() words for the error (TextoNoGrabado when none
// is given) is shown, and false comes back. escribir() rolls back by itself on the paths
// it ends without a commit.
bool EscrituraProtegida(const std::function<void()>& escribir,
                        const std::function<QString(const dao::DaoError&)>& explicar = {});

// Whether the main data file holds the species, spelled exactly so; read inside the
// caller's transaction, so that it still holds when the transaction commits.
bool HayEspecie(dao::Database& base, const QString& especie);

}  // namespace catalogues
