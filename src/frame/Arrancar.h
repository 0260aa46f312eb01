#pragma once
// The main window: the multiple-document frame of every screen, its toolbar, and the
// start-up that checks the data files and the language before the picker shows.

#include "forms/Forms.h"

namespace frame {

class Arrancar : public forms::MDIForm {
  public:
    Arrancar();

    // Shows the main window and runs the program; returns the exit status (non-zero when
    // the main data file could not be used).
    static int Ejecutar();

    // Non-zero once start-up found the main data file missing or damaged.
    static int CodigoSalida();
    static void ReiniciarCodigoSalida();

  protected:
    void MDIForm_Activate() override;

  private:
    void Toolbar1_ButtonClick(forms::ToolbarButton& boton);
    void TerminarPorArchivoDatos();
};

// Main caption := message 8; toolbar tooltips by tag from the catalogue.
void CargarTitulosPrincipal();

}  // namespace frame
