#include "AjustesTest.h"

#include "frame/Modulo1.h"

namespace settingstest {

void AjustesTest::Iniciar(bool catalogo) {
    if (catalogo) Ejecutar(kQuelvar, QStringLiteral("UPDATE REGISTRO SET Idioma = 'English'"));
    // The records are those the picker's loading read: a fault there shows in the screens.
    Arrancar();
    if (!catalogo) frame::Modulo1().EstadoPrograma.IdiomaCargado = 0;
}

void AjustesTest::EsperarPregunta(bool catalogo) {
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    const auto& pregunta = cuadros().Shown()[0];
    EXPECT_EQ(pregunta.text,
              catalogo ? " Do you want to update the Data?" : " ¿Desea actualizar los Datos?");
    EXPECT_EQ(pregunta.title,
              catalogo ? "Quelvar - Data Confirmation" : "Quelvar - Confirmación de Datos");
    EXPECT_EQ(pregunta.style, 36);
}

void AjustesTest::EsperarAviso(const QString& texto, bool catalogo) {
    ASSERT_EQ(cuadros().Shown().size(), 1u);
    const auto& aviso = cuadros().Shown()[0];
    EXPECT_EQ(aviso.text, texto);
    EXPECT_EQ(aviso.style, 48);
    EXPECT_EQ(aviso.title, catalogo ? "Quelvar - Errors" : "Quelvar - Errores");
}

}  // namespace settingstest
