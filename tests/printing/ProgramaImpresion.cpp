#include "ProgramaImpresion.h"

#include "frame/Modulo1.h"
#include "printer/Printer.h"
#include "printer/detail/HandOver.h"
#include "printing/EnlacesImpresion.h"
#include "support/ServidorCups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

printer::Printer& Medidor() {
    static printer::Printer p;
    p.FontName = QStringLiteral("Times New Roman");
    p.FontBold = true;
    p.FontItalic = true;
    return p;
}

}  // namespace

double MedidasPagina::Alto(double puntos) const {
    printer::Printer& p = Medidor();
    p.FontSize = puntos;
    const double alto = p.TextHeight();
    p.KillDoc();
    return alto;
}

double MedidasPagina::Ancho(const QString& texto, double puntos) const {
    printer::Printer& p = Medidor();
    p.FontSize = puntos;
    const double ancho = p.TextWidth(texto);
    p.KillDoc();
    return ancho;
}

void Impresion::PrepararImpresion() {
    printing::EnlazarImpresion();
    pdf_ = ServidorCups::Compartido().NuevaCola();
    medidas_.ancho = Medidor().Width();
    medidas_.alto = Medidor().Height();
    Medidor().KillDoc();
    auto& g = frame::Modulo1().DatosGenerales;
    g.NombreCompania = QString::fromUtf8("CLÍNICA SAN ROQUE");
    g.NombreTitular = QString::fromUtf8("D. JUAN PÉREZ GARCÍA");
    g.NumeroColegiado = QStringLiteral("Col. 2815");
    g.CifEntidad = QStringLiteral("B28123456");
    g.DireccionEntidad = QStringLiteral("C/ MAYOR, 12");
    g.TelefonoA = QStringLiteral("915551111");
    g.TelefonoB = QStringLiteral("915552222");
    g.TelefonoC = QStringLiteral("915553333");
    g.PoblacionEntidad = QString::fromUtf8("ALCALÁ");
    g.DistritoPostal = QStringLiteral("28801");
    g.ProvinciaEntidad = QStringLiteral("MADRID");
}

void Impresion::TerminarImpresion() {
    printer::detail::SetHandOverHook({});
    printer::SystemPrinter().KillDoc();
}

DocumentoPdf Impresion::Documento() const {
    if (!ServidorCups::Compartido().EsperarTrabajos(1)) return {};
    return LeerPdf(pdf_);
}

int Impresion::Trabajos() const { return ServidorCups::Compartido().Trabajos(); }

std::pair<double, double> Impresion::Origen(const DocumentoPdf& doc) const {
    return ServidorCups::Compartido().EsquinaImprimible(doc.anchoPapel, doc.altoPapel);
}

double Impresion::XCentrado(const QString& texto, double puntos) const {
    return std::max(0.0, (medidas_.ancho - medidas_.Ancho(texto, puntos)) / 2 - 400);
}

double Impresion::XDerecha(const QString& texto, double puntos) const {
    return std::max(0.0, medidas_.ancho - medidas_.Ancho(texto, puntos) - 400);
}

double Impresion::PrimeraFila() const { return 3000 + medidas_.Alto(24) + 500; }

double Impresion::XEnFila(const DocumentoPdf& doc, const QString& texto, int fila) const {
    const auto [x0, y0] = Origen(doc);
    const double y = PrimeraFila() + fila * medidas_.Alto(12);
    for (const auto& w : doc.palabras)
        if (w.texto == texto && std::abs(w.arriba - y0 - y) < kTolerancia) return w.izquierda - x0;
    ADD_FAILURE() << "no \"" << texto.toStdString() << "\" on row " << fila;
    return -1;
}

double Impresion::XPrimeraPalabra(double x, const QString& texto) const {
    int blancos = 0;
    while (blancos < texto.size() && texto[blancos] == ' ') ++blancos;
    return blancos ? x + medidas_.Ancho(texto.left(blancos), 12) : x;
}

}  // namespace testsupport
