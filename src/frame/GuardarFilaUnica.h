#pragma once
// What the screens that edit the one row of a settings table of the main data file do
// alike: the check of its field table, O.K. (check, save after the question, back to the
// screen before) and Cancelar. The screen gives what is its own: the table, its caption
// segment, its boxes and how it tells and writes a change.

#include "frame/Avisos.h"
#include "frame/Campo.h"

#include <QString>

#include <functional>

namespace dao {
class Recordset;
}

namespace forms {
class Form;
class Label;
}  // namespace forms

namespace frame {

class LectorMensajes;

class GuardarFilaUnica {
  public:
    // The label that names the box of that number in a warning.
    using Etiquetas = std::function<forms::Label&(int)>;

    // mensajeSegmento, segmento: the caption segment (message and built-in text);
    // mensajeQue: the message that says what a refused save did not save ("los datos
    // generales: ").
    GuardarFilaUnica(forms::Form& pantalla, QString tabla, int mensajeSegmento, QString segmento,
                     int mensajeQue);

    // The screen's caption segment in the current language.
    QString Segmento(LectorMensajes& m) const;

    // O.K.: comprobar() returns false, its warning shown, to keep the screen as it is;
    // otherwise the segment goes and grabar() runs. When grabar() returns false the save did
    // not happen and was warned about: the caption is as it was and the screen stays as
    // typed. Otherwise the screen unloads and the one before it comes back.
    void Aceptar(const std::function<bool()>& comprobar, const std::function<bool()>& grabar);
    // Cancelar: the screen unloads, its segment goes and the one before it comes back.
    void Cancelar();

    // True when every box may be saved: walks the field table (an empty box takes what its
    // rule gives it, a date is read in the order `orden`), then refuses a text longer than
    // its column. Otherwise the first box at fault has been warned about and has the focus.
    template <class Registro>
    bool Comprobar(Campos<Registro> campos, const Cajas& cajas, int orden,
                   const Etiquetas& etiqueta) const {
        if (const Campo<Registro>* rechazado = PrimeroRechazado(campos, cajas, orden)) {
            LectorMensajes m;
            return AvisoEnCaja(cajas(rechazado->caja), AvisoCampo(*rechazado, m));
        }
        Tamanos tamanos;
        LeerTabla([&](const dao::Recordset& tabla) { tamanos = LeerTamanos(tabla, campos); });
        const Campo<Registro>* largo = PrimeroLargo(campos, cajas, tamanos);
        if (!largo) return true;
        return FalloLargo(cajas(largo->caja), etiqueta(largo->caja), tamanos.at(largo->caja));
    }

    // With cambiado, the one row saved as every record is (GuardarRegistro): escribir()
    // applies the two-copies rule and sets the changed fields, the question is asked, Yes
    // commits and runs asignar(). False when the save did not happen (another copy's change
    // in the way, the engine refused): warned, nothing kept.
    bool Grabar(bool cambiado, const std::function<void(dao::Recordset&)>& escribir,
                const std::function<void()>& asignar) const;

  private:
    // Runs leer on the table, opened read-only in an opening of its own.
    void LeerTabla(const std::function<void(const dao::Recordset&)>& leer) const;
    bool FalloLargo(forms::TextBox& caja, forms::Label& etiqueta, int maximo) const;

    forms::Form& pantalla_;
    QString tabla_;
    int mensajeSegmento_;
    QString segmento_;
    int mensajeQue_;
    // The main window's caption when O.K. was pressed, put back when the save fails.
    QString captionAntes_;
};

}  // namespace frame
