#pragma once
// The catalogue numbers of the warnings that the frame's and the client records' screens
// give when the file or the engine gets in the way (refused saves and deletes, texts too
// long for their field, a refused language, data files that cannot be used), numbered from
// 1000 above the screens' own messages, and the texts built
// from them. Each text is read in the current language, and falls back to the compiled-in
// Spanish text when the catalogue is off or an older Idioma.mdb lacks the number. A text
// that carries a name or a number is built from pieces around it.

#include <QString>

namespace frame {

namespace msg {
// Every text longer than its field: "El campo «%1» admite como máximo %2 caracteres. ..."
constexpr int CampoLargo = 1000;
// "No se han podido guardar " what cause " No se ha modificado nada."
constexpr int NoGuardado = 1004;
constexpr int QueDatosGenerales = 1005;
constexpr int QueValoresDefecto = 1006;
constexpr int NadaModificado = 1007;
// "No se ha podido guardar el idioma elegido: " cause " El idioma no se ha cambiado."
constexpr int IdiomaNoGuardado = 1008;
constexpr int IdiomaNoCambiado = 1009;
// "No se ha podido dar de baja al cliente '" name "' y no se ha borrado nada: " cause
constexpr int BajaRechazada = 1010;
constexpr int BajaRechazadaCausa = 1011;
// "No se encuentra el archivo de datos " name " en la carpeta de trabajo «" folder "». ..."
constexpr int ArchivoNoEncontrado = 1012;
constexpr int ArchivoNoEncontradoFin = 1013;
constexpr int ArchivoNoEncontradoCarpeta = 1032;
// "No se puede abrir el archivo de datos " name ": " cause " El archivo no se ha ..."
constexpr int ArchivoNoAbre = 1014;
constexpr int ArchivoNoUsable = 1015;
constexpr int ArchivoIntacto = 1016;
// "El archivo de datos " name " está dañado: " what "."
constexpr int ArchivoDanado = 1017;
constexpr int ArchivoDanadoQue = 1018;
constexpr int FaltaTabla = 1019;
constexpr int FaltaCampo = 1020;
constexpr int DeLaTabla = 1021;
constexpr int LaTabla = 1022;
constexpr int SinFilas = 1023;
// The notes: "No se ha encontrado el cliente " code ": las notas no se han guardado." and
// "Las notas tienen " n " caracteres y el archivo de datos admite " m ": acórtelas ..."
constexpr int NotasSinCliente = 1024;
constexpr int NotasSinClienteFin = 1025;
constexpr int NotasLargas = 1026;
constexpr int NotasLargasAdmite = 1027;
constexpr int NotasLargasFin = 1028;
// The client screen.
constexpr int ClienteNoEncontrado = 1029;
constexpr int ClienteNoGrabado = 1030;
constexpr int AnimalNoEncontrado = 1031;
// "Quelvar.mdb tenía a medias un guardado ... la carpeta «" folder "» es de sólo lectura..."
constexpr int GuardadoDeshecho = 1059;
constexpr int GuardadoDeshechoFin = 1060;
// A free text both copies changed: "Otro equipo ha grabado cambios en este texto ..."
constexpr int TextoFusionado = 1300;
// Causes of a refused save (CausaError).
constexpr int CausaDiscoLleno = 1050;
constexpr int CausaCarpetaSoloLectura = 1051;
constexpr int CausaSoloLectura = 1052;
constexpr int CausaBloqueado = 1053;
constexpr int CausaGuardadoPendiente = 1054;
constexpr int CausaFalloDisco = 1055;
// The notes' refused save, + the cause.
constexpr int NotasNoGrabadas = 1056;
// Fields another copy changed: + their names + CambioAjenoFin.
constexpr int CambioAjeno = 1057;
constexpr int CambioAjenoFin = 1058;
}  // namespace msg

// A text is longer than its field takes, and nothing was written. The field is named by
// its label's caption (without the colon and the dash the captions carry) or, where no
// label names it, by its name.
QString TextoCampoLargo(const QString& etiqueta, int maximo);

// A data file's name and what is wrong with it, for a damaged file's error.
QString TextoArchivoDanado(const QString& archivo, const QString& que);

}  // namespace frame
