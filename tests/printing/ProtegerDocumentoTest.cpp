#include "ProgramaImpresion.h"

#include "forms/Forms.h"
#include "printer/Printer.h"
#include "printer/PrinterError.h"
#include "printing/Colocacion.h"
#include "support/ServidorCups.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testsupport::U;

using ProtegerDocumentoTest = testsupport::ProgramaImpresion;

// Half a document, then the printer stops: the document is abandoned and a warning says so.
TEST_F(ProtegerDocumentoTest, APrinterFailureInTheMiddleAbandonsTheDocumentAndWarns) {
    cuadros().Answer(forms::vbOK, U("se ha interrumpido"));
    const bool impreso = printing::ProtegerDocumento([](printer::Printer& p) {
        p.Print(U("Primera parte"));
        throw printer::PrinterError(printer::PrinterError::Kind::Failed, "paper jam");
    });
    EXPECT_FALSE(impreso);
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    EXPECT_EQ(cuadros().Shown()[0].title, U("Quelvar - Errores"));
    EXPECT_FALSE(printer::SystemPrinter().DocumentOpen());
    EXPECT_EQ(Trabajos(), 0);
}

// Any other error also abandons the document, and goes on to the caller that reports it.
TEST_F(ProtegerDocumentoTest, AnyOtherErrorAbandonsTheDocumentAndGoesOn) {
    EXPECT_THROW(printing::ProtegerDocumento([](printer::Printer& p) {
                     p.Print(U("Primera parte"));
                     throw std::runtime_error("the data file is gone");
                 }),
                 std::runtime_error);
    EXPECT_TRUE(cuadros().Shown().empty());
    EXPECT_FALSE(printer::SystemPrinter().DocumentOpen());
    // The next document starts afresh: the abandoned part never shows.
    ASSERT_TRUE(printing::ProtegerDocumento([](printer::Printer& p) {
        p.Print(U("Documento nuevo"));
        p.EndDoc();
    }));
    ASSERT_TRUE(testsupport::ServidorCups::Compartido().EsperarTrabajos(1));
    const auto doc = testsupport::LeerPdf(pdf_);
    EXPECT_EQ(doc.Textos(U("Documento nuevo")).size(), 1u);
    EXPECT_TRUE(doc.Textos(U("Primera parte")).empty());
}

}  // namespace
