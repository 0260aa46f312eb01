#pragma once
// A record's fields described once: the box that shows each field, the column of its table,
// the member of the program-wide record that holds it, what a Null column reads as, how
// many characters its box takes and what an empty box does at the check. Loading, showing,
// checking, saving and copying back all walk the one table of a record.

#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/Fechas.h"
#include "frame/LectorMensajes.h"

#include <QString>

#include <functional>
#include <map>
#include <span>

namespace frame {

// What an empty box does when its record is checked. A box holding only blanks is not empty.
enum class SiVacio {
    Vale,   // it may stay empty
    Avisa,  // refused: the field's warning is shown
    Guion,  // it takes "-"
    Copia,  // it takes the text of the box `copia`
};

// A field held in the record with no box on the record's screen (the client's notes).
constexpr int kSinCaja = -1;

template <class Registro>
struct Campo {
    int caja = kSinCaja;                   // the number of its box on the record's screen
    const char* columna = "";              // of the record's table
    QString Registro::*miembro = nullptr;  // in the program-wide record
    const char* siNulo = "";               // what a Null column reads as
    bool fecha = false;                    // a date, held and shown in a date order
    int tamano = 0;                        // characters its box takes (0: no limit)
    SiVacio siVacio = SiVacio::Vale;       // a date box is checked for a valid date instead
    int mensaje = 0;                       // the warning's catalogue number
    const char* aviso = "";                // its built-in text; "" for the compiled-in one
    int copia = 0;                         // with SiVacio::Copia
    bool vacioConserva = false;            // emptying the box never clears the stored value
    // A date held as a date in the program-wide record (then `miembro` is unset), and what
    // a Null column reads as.
    QDate Registro::*dia = nullptr;
    QDate ninguna{};
    // A Null text reads as this member of the record holds it when read (a letter set at
    // run time), in place of `siNulo`.
    QString Registro::*siNuloDe = nullptr;
};

template <class Registro>
using Campos = std::span<const Campo<Registro>>;

// The box of a field by its number.
using Cajas = std::function<forms::TextBox&(int)>;

// The elements of a control array by index, as the walks below and their callers take them.
template <class T>
std::function<T&(int)> PorIndice(forms::ControlArray<T>& elementos) {
    return [&elementos](int i) -> T& { return elementos(i); };
}

// Characters each text column takes, by box; 0 where there is no limit.
using Tamanos = std::map<int, int>;

// The date of a field held as a date, as the row holds it (a Null as its "none" date).
template <class Registro>
QDate FechaDeLaFila(const Campo<Registro>& c, const dao::Recordset& fila) {
    const dao::Field campo = fila.Fields(QString::fromUtf8(c.columna));
    // Only the day counts: a time of day stored with it is dropped.
    return campo.IsNull() ? c.ninguna : campo.Value().toDate();
}

// The text of the field as the row holds it; a date in the order `orden`. `registro` gives
// the Null value of a field that reads it from the record.
template <class Registro>
QString TextoDeLaFila(const Campo<Registro>& c, const dao::Recordset& fila, int orden,
                      const Registro* registro = nullptr) {
    if (c.dia) return FormatearFecha(FechaDeLaFila(c, fila), orden);
    const dao::Field campo = fila.Fields(QString::fromUtf8(c.columna));
    if (campo.IsNull()) {
        if (c.siNuloDe && registro) return registro->*c.siNuloDe;
        return QString::fromUtf8(c.siNulo);
    }
    if (c.fecha) return FormatearFecha(campo.Value().toDate(), orden);
    return campo.Text();
}

// Reads the fields of the row into the record; a date held as text in the order `orden`.
template <class Registro>
void LeerFila(const dao::Recordset& fila, Campos<Registro> campos, Registro& registro, int orden) {
    for (const auto& c : campos) {
        if (c.dia)
            registro.*c.dia = FechaDeLaFila(c, fila);
        else
            registro.*c.miembro = TextoDeLaFila(c, fila, orden, &registro);
    }
}

// The boxes take the characters their fields take as typed.
template <class Registro>
void LimitarCajas(Campos<Registro> campos, const Cajas& cajas) {
    for (const auto& c : campos)
        if (c.caja != kSinCaja) cajas(c.caja).SetMaxLength(c.tamano);
}

// The boxes show the record as it is held.
template <class Registro>
void MostrarRegistro(Campos<Registro> campos, const Registro& registro, const Cajas& cajas) {
    for (const auto& c : campos)
        if (c.caja != kSinCaja && c.miembro) cajas(c.caja).SetText(registro.*c.miembro);
}

// The record takes the boxes' texts as they stand.
template <class Registro>
void CopiarCajas(Campos<Registro> campos, const Cajas& cajas, Registro& registro) {
    for (const auto& c : campos)
        if (c.caja != kSinCaja && c.miembro) registro.*c.miembro = cajas(c.caja).Text();
}

// Walks the boxes in table order: an empty one takes what its rule gives it, until the first
// that is refused (an empty box that must be filled, a date not valid in the order `orden`),
// which is returned; nullptr when every box passes.
template <class Registro>
const Campo<Registro>* PrimeroRechazado(Campos<Registro> campos, const Cajas& cajas, int orden) {
    for (const auto& c : campos) {
        if (c.caja == kSinCaja) continue;
        forms::TextBox& caja = cajas(c.caja);
        if (c.fecha) {
            if (!EsFecha(caja.Text(), orden)) return &c;
            continue;
        }
        if (!caja.Text().isEmpty()) continue;
        switch (c.siVacio) {
            case SiVacio::Vale:
                break;
            case SiVacio::Avisa:
                return &c;
            case SiVacio::Guion:
                caja.SetText(QStringLiteral("-"));
                break;
            case SiVacio::Copia:
                caja.SetText(cajas(c.copia).Text());
                break;
        }
    }
    return nullptr;
}

// The warning of a refused field in the current language.
template <class Registro>
QString AvisoCampo(const Campo<Registro>& campo, LectorMensajes& m) {
    return m(campo.mensaje, QString::fromUtf8(campo.aviso));
}

// The sizes of the text columns of the record's table.
template <class Registro>
Tamanos LeerTamanos(const dao::Recordset& tabla, Campos<Registro> campos) {
    Tamanos tamanos;
    for (const auto& c : campos)
        if (c.caja != kSinCaja && !c.fecha)
            tamanos[c.caja] = tabla.Fields(QString::fromUtf8(c.columna)).Size();
    return tamanos;
}

// The first box in table order whose text is longer than its column takes; nullptr when
// every text fits. A text too long is refused before the write rather than cut.
template <class Registro>
const Campo<Registro>* PrimeroLargo(Campos<Registro> campos, const Cajas& cajas,
                                    const Tamanos& tamanos) {
    for (const auto& c : campos) {
        const auto t = tamanos.find(c.caja);
        if (t == tamanos.end()) continue;
        if (t->second > 0 && cajas(c.caja).Text().size() > t->second) return &c;
    }
    return nullptr;
}

// Whether a text box differs from what the record holds.
template <class Registro>
bool TextosCambiados(Campos<Registro> campos, const Cajas& cajas, const Registro& registro) {
    for (const auto& c : campos)
        if (c.caja != kSinCaja && c.miembro && !c.fecha &&
            cajas(c.caja).Text() != registro.*c.miembro)
            return true;
    return false;
}

// Writes to the row being edited the text boxes that differ from what the record holds.
template <class Registro>
void EscribirTextosCambiados(Campos<Registro> campos, const Cajas& cajas, const Registro& registro,
                             dao::Recordset& fila) {
    for (const auto& c : campos) {
        if (c.caja == kSinCaja || c.fecha || !c.miembro) continue;
        const QString texto = cajas(c.caja).Text();
        if (texto != registro.*c.miembro) fila.Fields(QString::fromUtf8(c.columna)) = texto;
    }
}

// Writes to the row just added or put into edit the boxes that differ from it (a date
// compared and written as a date, read in the order `orden`); true when a field was written.
template <class Registro>
bool EscribirDistintosDeLaFila(Campos<Registro> campos, const Cajas& cajas, dao::Recordset& fila,
                               int orden) {
    bool escritos = false;
    for (const auto& c : campos) {
        if (c.caja == kSinCaja) continue;
        dao::Field campo = fila.Fields(QString::fromUtf8(c.columna));
        const QString texto = cajas(c.caja).Text();
        if (c.fecha) {
            const auto fecha = LeerFecha(texto, orden);
            if (!fecha || (!campo.IsNull() && campo.Value().toDate() == *fecha)) continue;
            campo.SetValue(*fecha);
        } else {
            if (campo.Text() == texto) continue;
            if (c.vacioConserva && texto.isEmpty()) continue;
            campo.SetValue(texto);
        }
        escritos = true;
    }
    return escritos;
}

}  // namespace frame
