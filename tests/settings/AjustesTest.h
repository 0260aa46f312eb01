#pragma once
// The practice data and default values screens driven as a user drives them: the program
// started with the catalogue on (in English, so that a catalogue text is told from the
// built-in Spanish one) or off, the screens opened from the toolbar, typing into boxes and
// clicking buttons; the data file re-opened to see what was stored.

#include "Programa.h"

#include <QString>
#include <QVariant>

namespace forms {
class CommandButton;
class Control;
class OptionButton;
class TextBox;
class Window;
}  // namespace forms

namespace settingstest {

class AjustesTest : public testsupport::ProgramaTest {
  protected:
    // Starts the program; with the catalogue on, the current language is English.
    void Iniciar(bool catalogo = false);
    // Clicks the toolbar button with that tag.
    void Barra(const QString& tag);
    // Replaces the box's text by typing (accented letters included).
    void Escribir(forms::TextBox& caja, const QString& texto);
    void Pulsar(forms::CommandButton& boton);
    void Pulsar(forms::OptionButton& boton);
    // Enter in the box.
    void Intro(forms::TextBox& caja);

    // A field of the first row of a table of Quelvar.mdb, read in an opening of its own.
    QVariant Campo(const QString& tabla, const QString& campo);
    // Whether the control has the focus of its window.
    static bool TieneFoco(forms::Window& pantalla, forms::Control& control);
    // Whether the window is loaded and visible.
    static bool Visible(forms::Window* pantalla);
};

}  // namespace settingstest
