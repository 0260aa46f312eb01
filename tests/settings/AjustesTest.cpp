/*
 * Starts the program with the text catalogue on or off and checks the one message box a screen
 * raised, in the matching language. The maps tie a box's index to its column, so that tests
 * compare what a box shows with what the row stores.
 */
#include "AjustesTest.h"

#include "frame/Modulo1.h"

namespace settingstest {

const std::map<int, QString> kCamposGeneral = {
    {0, QStringLiteral("Nombre-compañia")},
    {1, QStringLiteral("Nombre-titular")},
    {2, QStringLiteral("Numero-colegiado")},
    {3, QStringLiteral("direccion")},
    {4, QStringLiteral("Telefono-A")},
    {5, QStringLiteral("telefono-B")},
    {6, QStringLiteral("telefono-C")},
    {7, QStringLiteral("poblacion")},
    {8, QStringLiteral("Distrito-Postal")},
    {9, QStringLiteral("provincia")},
    {10, QStringLiteral("cif")},
};

const std::map<int, QString> kCamposDefectos = {
    {0, QStringLiteral("Prefijo")},   {1, QStringLiteral("Via")}, {2, QStringLiteral("poblacion")},
    {3, QStringLiteral("provincia")}, {4, QStringLiteral("CP")},  {5, QStringLiteral("especie")},
    {6, QStringLiteral("Raza")},
};

void AjustesTest::Iniciar(bool catalogo) {
    if (catalogo) Ejecutar(kQuelvar, QStringLiteral("UPDATE REGISTRO SET Idioma = 'English'"));
    // The records are those the picker's loading read: a fault there shows in the screens.
    Arrancar();
    // Cleared after the start, so that whatever the start loaded, the screens opened from here on
    // show their built-in Spanish texts.
    if (!catalogo) frame::Modulo1().EstadoPrograma.IdiomaCargado = 0;
}

void AjustesTest::EsperarPregunta(bool catalogo) {
    // Stops before Shown()[0] is read from an empty list. An ASSERT returns from this helper
    // alone, so a caller that must stop too wraps the call in ASSERT_NO_FATAL_FAILURE.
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
