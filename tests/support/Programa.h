#pragma once
// The fixture of every screen test: a fresh working directory with fresh copies of the
// supplied data files, the program-wide state as at the start of a run, every message
// box answered through the guard, and the main window started as the program starts it
// (start-up check, captions, the client picker in front). What a user does to the
// screens goes through the actions below, and what was stored is read back from the data
// files themselves.

#include "support/MsgBoxGuard.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <ostream>
#include <vector>

// Readable values in the tests' failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
inline void PrintTo(const QVariant& valor, std::ostream* os) {
    if (valor.isNull()) {
        *os << "Null";
    } else {
        *os << valor.typeName() << ' ' << '"' << valor.toString().toStdString() << '"';
    }
}

namespace forms {
class Control;
class ListBox;
class TextBox;
class MDIForm;
class Window;
}  // namespace forms

namespace frame {
class Inicial;
}

namespace testsupport {

class ProgramaTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the main window and runs start-up, up to the verdict of the check of the data
    // file and what follows it; boxes it shows must be queued first.
    void Arrancar();
    // The main window's caption.
    QString Caption() const;
    forms::MDIForm& Principal() const;
    // The client picker.
    frame::Inicial& Picker() const;
    // Runs pending events and what the forms layer has deferred (focus, paint, unloads).
    void Procesar() const;

    Workdir& workdir() { return *workdir_; }
    MsgBoxGuard& cuadros() { return *guard_; }

    // Puts the focus in the control and types the text, key by key; "\n" and "\r" are
    // Enter, "\b" is Backspace, and letters outside ASCII arrive as key events with text.
    void Teclear(forms::Control& control, const QString& texto);
    // Types the text, as Teclear does, into whatever control has the keyboard focus now
    // (as a user goes on typing when a screen comes back).
    void TeclearAlFoco(const QString& texto);
    // One key without text (Qt::Key_Down, Qt::Key_Return...) to the control.
    void Tecla(forms::Control& control, int qtKey);
    // Empties a box (or an editable combo) as a user does: selects its text with keys that
    // carry no text, which no key filter of a box turns into a typed letter, then Backspace.
    void Vaciar(forms::Control& caja);
    // Empties the box and types the text.
    void Escribir(forms::Control& caja, const QString& texto);
    // Empties the box and puts the text in it: typed when it is plain text a user types,
    // pasted as a whole otherwise (control characters, letters outside ASCII, a long text).
    void Poner(forms::TextBox& caja, const QString& texto);
    // Puts the cursor after the last character of a box (Ctrl+End).
    void AlFinal(forms::Control& caja);
    // A click on the control; an option button or a check box is clicked on its mark.
    void Pulsar(forms::Control& control);
    // The same click with its press and release at once, no event run in between.
    void PulsarDeGolpe(forms::Control& control);
    // A click, or a double click, on a row of a list; a row the list does not have is
    // clicked where the first row would be.
    void ClicFila(forms::ListBox& lista, int fila);
    void DobleClicFila(forms::ListBox& lista, int fila);
    // The toolbar button with that tag.
    void PulsarBarra(const QString& tag);

    // Runs SQL on a data file of the working directory (to prepare a case).
    void Ejecutar(const QString& archivo, const QString& sql,
                  const std::vector<QVariant>& params = {});
    // The first field of the first row of a query (invalid when there is no row).
    QVariant Leer(const QString& archivo, const QString& sql,
                  const std::vector<QVariant>& params = {});
    // A field of the first row of a table, read in an opening of its own.
    QVariant Campo(const QString& archivo, const QString& tabla, const QString& campo);
    // The table names of a data file.
    QStringList Tablas(const QString& archivo);

    // Whether the control has the focus of its window.
    static bool TieneFoco(forms::Window& pantalla, forms::Control& control);
    // Whether the window is loaded and visible.
    static bool Visible(forms::Window* pantalla);

    // Override to keep the supplied files out of the working directory.
    virtual bool copiarArchivos() const { return true; }

  private:
    std::unique_ptr<Workdir> workdir_;
    std::unique_ptr<MsgBoxGuard> guard_;
};

// A text as an SQL literal, for preparing rows ('' inside, NULL for a null QString).
QString Literal(const QString& texto);

}  // namespace testsupport
