#include "ProgramaImpresion.h"

#include "clients/Enlaces.h"
#include "forms/Control.h"
#include "frame/Modulo1.h"
#include "printer/Printer.h"
#include "printing/EnlacesImpresion.h"
#include "support/ServidorCups.h"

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

void ProgramaImpresion::SetUp() {
    ProgramaClientes::SetUp();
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
    g.PoblacionEntidad = QStringLiteral("ALCALÁ");
    g.DistritoPostal = QStringLiteral("28801");
    g.ProvinciaEntidad = QStringLiteral("MADRID");
}

void ProgramaImpresion::TearDown() {
    printer::SystemPrinter().KillDoc();
    ProgramaClientes::TearDown();
}

DocumentoPdf ProgramaImpresion::Imprimir(forms::Control& boton) {
    Pulsar(boton);
    Procesar();
    if (!ServidorCups::Compartido().EsperarTrabajos(1)) return {};
    return LeerPdf(pdf_);
}

int ProgramaImpresion::Trabajos() const { return ServidorCups::Compartido().Trabajos(); }

std::pair<double, double> ProgramaImpresion::Origen(const DocumentoPdf& doc) {
    const auto& g = frame::Modulo1().DatosGenerales;
    return {doc.Palabra(g.NombreTitular.section(' ', 0, 0)).izquierda,
            doc.Palabra(g.NombreCompania.section(' ', 0, 0)).arriba};
}

}  // namespace testsupport
