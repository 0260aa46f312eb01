#pragma once
// The practice data and default values screens driven as a user drives them: the program
// started with the catalogue on (in English, so that a catalogue text is told from the
// built-in Spanish one) or off, the screens opened from the toolbar; the data file
// re-opened to see what was stored.

#include "support/Programa.h"

#include <QString>

#include <map>

namespace settingstest {

using testsupport::kQuelvar;

// Field of GENERAL shown by each box of the practice data screen.
extern const std::map<int, QString> kCamposGeneral;
// Field of Defectos shown by boxes 0 to 6 of the default values screen.
extern const std::map<int, QString> kCamposDefectos;

class AjustesTest : public testsupport::ProgramaTest {
  protected:
    // Starts the program; with the catalogue on, the current language is English.
    void Iniciar(bool catalogo = false);

    // The only box shown is the save question, in English while the catalogue is on.
    void EsperarPregunta(bool catalogo);
    // The only box shown is a warning with that text, its title in English while the
    // catalogue is on.
    void EsperarAviso(const QString& texto, bool catalogo = false);
};

}  // namespace settingstest
