#pragma once
// The real program under a real X display, driven by its windows only, as a user drives it:
// a private Xvfb, the built program started in a fresh working folder (a generated clinic's
// Quelvar.mdb and the supplied Idioma.mdb), xdotool for the keys and the clicks, the main
// window's X title for the caption trail. Screens are frameless children of the main window
// placed in twips, so a control is clicked at its design position on its screen.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace programa {

// Where a screen sits in the main window's work area, in twips.
struct Pantalla {
    int izquierda = 0;
    int arriba = 0;
};
// A point of a screen (a control's middle), in twips from the screen's top left corner.
struct Punto {
    int x = 0;
    int y = 0;
};

class ProgramaReal {
  public:
    // Prepares the working folder with a clinic of `clientes` clients; starts nothing yet.
    explicit ProgramaReal(int clientes);
    ~ProgramaReal();
    ProgramaReal(const ProgramaReal&) = delete;
    ProgramaReal& operator=(const ProgramaReal&) = delete;

    QString Carpeta() const;
    QString Archivo(const QString& nombre) const;

    // Starts the X server and the program; true once the main window is shown.
    bool Arrancar();
    // True when the program ended by itself within the time, with exit code 0.
    bool EsperarFin(int milisegundos = 15000);

    // The main window's caption as the X server has it.
    QString Titulo() const;
    // Waits until the caption is `titulo`; returns the last caption seen.
    QString EsperarTitulo(const QString& titulo, int milisegundos = 15000) const;

    void Teclear(const QString& texto) const;  // typed key by key
    void Tecla(const QString& tecla) const;    // an X key name: Return, Tab, ctrl+a
    // A click at a point of a screen placed at `p`, in twips from its top left corner.
    void Clic(const Pantalla& p, Punto punto) const;
    // A click on the toolbar button at position `boton` (from 0).
    void ClicBarra(int boton) const;

    // Waits for a message box (a window of its own over the main window) and answers it
    // with `tecla` after checking its title; false when none appears within the time.
    bool ResponderCaja(const QString& titulo, const QString& tecla, int milisegundos = 15000);

    // A picture of the whole screen, for finding out what went wrong.
    void Foto(const QString& ruta) const;
    // What the program wrote to its standard error.
    QString Errores() const;

    // A screen of `ancho` twips centred across the screen, at the top of the work area.
    static Pantalla Arriba(int ancho);
    // A screen centred on the screen, `subida` twips above the middle.
    static Pantalla Centrada(int ancho, int alto, int subida);

  private:
    QString Xdotool(const QStringList& args) const;
    QStringList Ventanas() const;

    std::unique_ptr<QTemporaryDir> carpeta_;
    std::unique_ptr<QTemporaryDir> hogar_;
    QProcess xvfb_;
    QProcess programa_;
    QString pantalla_;   // ":N"
    QString principal_;  // the main window's X id
};

}  // namespace programa
