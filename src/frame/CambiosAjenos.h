#pragma once
// Two copies of the program on one data file (two workstations on a shared folder): a save
// must not undo what the other copy stored since this screen loaded. Per field, with L what
// the screen loaded, S what the file holds at the save and B the box:
//   S == L            the save does what it does with one copy;
//   S != L, B == L    the other copy's value stays (the box takes it, nothing writes over it);
//   S != L, B != L    both changed it: nothing is written, the field is named in a warning,
//                     the typing stays, and L takes S, so that saving again writes the box.
// Every record's save follows this rule (frame/GuardarRegistro.h).
// A free text (a clinical history, a client's notes) that both changed is not a conflict
// to settle by hand: nothing is written, the box takes the other copy's text with this
// copy's changes merged into it line by line, L takes S, and saving again stores both.

#include "frame/Campo.h"

#include <QStringList>

#include <stdexcept>

namespace frame {

enum class DecisionCampo { ComoSiempre, ConservarAjeno, Conflicto };

inline DecisionCampo DecidirCampo(const QString& cargado, const QString& guardado,
                                  const QString& caja) {
    if (guardado == cargado) return DecisionCampo::ComoSiempre;
    if (caja == cargado) return DecisionCampo::ConservarAjeno;
    return DecisionCampo::Conflicto;
}

// The rule for a free text, whose line ends (CR LF, LF) do not count as a change. On a
// conflict, `fusion` is what the box takes; it may equal S (this copy's change was already
// made there), and then the other copy's text simply stays.
struct DecisionTexto {
    DecisionCampo decision;
    QString fusion;
};
DecisionTexto DecidirTexto(const QString& cargado, const QString& guardado, const QString& caja);
// The warning of a free text merged with another copy's changes: nothing saved, the other
// workstation's entry is above, saving again stores both.
QString AvisoTextoFusionado();

// A save refused because another copy changed the named fields meanwhile.
class CambioAjeno : public std::runtime_error {
  public:
    explicit CambioAjeno(QStringList campos);
    const QStringList& Campos() const { return campos_; }

  private:
    QStringList campos_;
};

// The warning of a refused save: which fields, nothing saved, reload or save again.
QString AvisoCambioAjeno(const QStringList& campos);
// A column's name as the warning shows it ("Telefono_A" as "Telefono A").
QString NombreColumna(const char* columna);

// A save refused because both copies changed a free text: its box holds the merge now.
class TextoFusionado : public std::runtime_error {
  public:
    TextoFusionado();
};

// The one free text of a record (`caja`) against the row's (`guardado`, S), with `cargado`
// what the screen loaded (L): returns the text to save. When only the other copy changed it,
// or this copy's change is already in it, the box takes S; when both changed it, the box
// takes the merge and TextoFusionado is thrown. L takes S whenever S differs from it.
QString ConciliarTexto(forms::TextBox& caja, QString& cargado, const QString& guardado);

// Walks the boxes of the record against the row being saved; `cargado` is what the screen
// loaded (L). Returns the fields in conflict (empty: the save may go on). A box whose
// emptying keeps the stored value, left empty, changes nothing and so conflicts with nothing.
// Without conFechas the date boxes are left to the screen, which saves them its own way.
template <class Registro>
QStringList ConciliarConLaFila(Campos<Registro> campos, const Cajas& cajas, Registro& cargado,
                               const dao::Recordset& fila, int orden, bool conFechas = true) {
    QStringList conflictos;
    for (const auto& c : campos) {
        if (c.caja == kSinCaja || !c.miembro || (c.fecha && !conFechas)) continue;
        forms::TextBox& caja = cajas(c.caja);
        QString& l = cargado.*c.miembro;
        const QString s = TextoDeLaFila(c, fila, orden);
        const QString b = c.vacioConserva && caja.Text().isEmpty() ? l : caja.Text();
        switch (DecidirCampo(l, s, b)) {
            case DecisionCampo::ComoSiempre:
                break;
            case DecisionCampo::ConservarAjeno:
                caja.SetText(s);
                l = s;
                break;
            case DecisionCampo::Conflicto:
                conflictos << NombreColumna(c.columna);
                l = s;
                break;
        }
    }
    return conflictos;
}

}  // namespace frame
