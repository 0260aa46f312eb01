#include "AjustesTest.h"

#include "dao/Dao.h"
#include "frame/Modulo1.h"
#include "frame/RegistrosConfiguracion.h"

namespace settingstest {

void AjustesTest::Iniciar(bool catalogo) {
    if (catalogo) Ejecutar(kQuelvar, QStringLiteral("UPDATE REGISTRO SET Idioma = 'English'"));
    Arrancar();
    // The records as the picker's loading leaves them (reading them again changes nothing).
    {
        auto base = dao::Workspace::Default().OpenDatabase(kQuelvar, true);
        frame::CargarDatosGenerales(*base);
        frame::CargarValoresDefecto(*base);
    }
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
