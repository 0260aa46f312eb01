#pragma once
// The warnings that the catalogue screens and their dialogs share: a refused write told
// in the user's words, a name too long for its field, an entry no longer in its table.
// Every one of them says that nothing was changed, because nothing was.

#include <QString>

#include <functional>

namespace dao {
class DaoError;
class Field;
}  // namespace dao

namespace catalogues {

// Messages of the catalogue screens' own warnings.
namespace msg {
constexpr int NombreLargo = 1150;          // "El nombre '" + name + 1151 + size + 1152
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
}  // namespace msg

// The name does not fit a field of `cabe` characters.
QString TextoNombreLargo(const QString& nombre, int cabe);
// True when the name fits the field; otherwise the name-too-long warning has been shown.
bool Cabe(const dao::Field& campo, const QString& nombre);
// The entry `nombre` (message EspecieNoEncontrada, RazaNoEncontrada or VacunaNoEncontrada)
// is no longer in its table.
QString TextoNoEncontrado(int mensaje, const QString& nombre);
// The engine refused a write: its reason in plain words, and that nothing was kept.
QString TextoNoGrabado(const dao::DaoError& error);

// Begins a transaction on the default workspace and runs escribir() in it. When the engine
// refuses a write, the transaction is rolled back, the warning that explicar() words for
// the error is shown, and false comes back. Otherwise the transaction stays open for the
// caller to commit, or to roll back after a No.
bool EscribirEnTransaccion(const std::function<void()>& escribir,
                           const std::function<QString(const dao::DaoError&)>& explicar);

}  // namespace catalogues
