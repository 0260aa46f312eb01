#pragma once
// What the screens that edit the one row of a settings table of the main data file do
// alike: the check of the lengths, O.K. (check, save after the question, back to the
// screen before) and Cancelar. The screen gives what is its own: the table, its caption
// segment, its boxes and how it tells and writes a change.

#include <QString>

#include <functional>
#include <vector>

namespace dao {
class Recordset;
}

namespace forms {
class Form;
class Label;
class TextBox;
}  // namespace forms

namespace frame {

class LectorMensajes;

class GuardarFilaUnica {
  public:
    // A box written to a field of the row, and the label that names it in a warning.
    struct Caja {
        forms::TextBox& caja;
        QString campo;
        forms::Label& etiqueta;
    };

    // mensajeSegmento, segmento: the caption segment (message and built-in text);
    // queSeGuarda: what a refused save says was not saved ("los datos generales").
    GuardarFilaUnica(forms::Form& pantalla, QString tabla, int mensajeSegmento, QString segmento,
                     QString queSeGuarda);

    // The screen's caption segment in the current language.
    QString Segmento(LectorMensajes& m) const;

    // O.K.: comprobar() returns false, its warning shown, to keep the screen as it is;
    // otherwise the segment goes and grabar() runs. When the engine refuses, nothing was
    // kept: the caption is put back, the warning shown and the screen stays as typed.
    // Otherwise the screen unloads and the one before it comes back.
    void Aceptar(const std::function<bool()>& comprobar, const std::function<void()>& grabar);
    // Cancelar: the screen unloads, its segment goes and the one before it comes back.
    void Cancelar();

    // Shows the warning and puts the focus in the box; returns false, for a check to return.
    bool Fallo(forms::TextBox& caja, const QString& aviso) const;
    // True when every text fits its field; otherwise the first box in the given order whose
    // text is longer has been reported through Fallo.
    bool CabenLosTextos(const std::vector<Caja>& cajas) const;

    // With cambiado, in a transaction of its own: escribir() sets the changed fields of the
    // row being edited, the row is updated and the question asked; Yes commits and runs
    // asignar(), No rolls back. A write the engine refuses is rolled back before the error
    // leaves. The table is opened either way.
    void Grabar(bool cambiado, const std::function<void(dao::Recordset&)>& escribir,
                const std::function<void()>& asignar) const;

  private:
    forms::Form& pantalla_;
    QString tabla_;
    int mensajeSegmento_;
    QString segmento_;
    QString queSeGuarda_;
};

}  // namespace frame
