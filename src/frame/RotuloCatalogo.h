#pragma once
// A screen's captions read from the catalogue: one table of control and message number,
// walked by one routine, in place of a SetCaption line per control.

#include <QString>

#include <initializer_list>

namespace frame {

class LectorMensajes;

// Where a caption comes from when the catalogue cannot give its text.
enum class RespaldoRotulo {
    Diseno,       // the control's own design caption
    Incorporado,  // the compiled-in text of the number (a control without a caption of its own)
};

// One control of a screen and the number its caption is read from. It holds the control
// only for the call of PonerRotulos it is written in.
class RotuloCatalogo {
  public:
    template <class Control>
    RotuloCatalogo(Control& control, int numero, RespaldoRotulo respaldo = RespaldoRotulo::Diseno)
        : control_(&control),
          numero_(numero),
          respaldo_(respaldo),
          leer_([](void* c) { return static_cast<Control*>(c)->Caption(); }),
          poner_([](void* c, const QString& t) { static_cast<Control*>(c)->SetCaption(t); }) {}

    // Sets the control's caption to the text of its number in the current language.
    void Poner(LectorMensajes& m) const;

  private:
    void* control_;
    int numero_;
    RespaldoRotulo respaldo_;
    QString (*leer_)(void*);
    void (*poner_)(void*, const QString&);
};

// Sets each control's caption to its number's text, in the order of the table.
void PonerRotulos(LectorMensajes& m, std::initializer_list<RotuloCatalogo> rotulos);

}  // namespace frame
