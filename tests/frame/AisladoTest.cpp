// A typed name joined into a question: the question reads in its own order around the name
// whatever direction marks the name holds, and the name stays as typed.
#include "frame/Avisos.h"

#include <QRegularExpression>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CasoAislado {
    const char* nombre;
    QString texto;
};

void PrintTo(const CasoAislado& c, std::ostream* out) { *out << c.nombre; }

class AisladoTest : public ::testing::TestWithParam<CasoAislado> {};

// The x of each cursor position of a one-line text laid out left to right, as a box does.
std::vector<qreal> Posiciones(const QString& texto) {
    QTextLayout layout(texto);
    QTextOption opcion;
    opcion.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(opcion);
    layout.beginLayout();
    QTextLine linea = layout.createLine();
    linea.setLineWidth(1e6);
    layout.endLayout();
    std::vector<qreal> x;
    for (int i = 0; i <= texto.size(); ++i) x.push_back(linea.cursorToX(i));
    return x;
}

TEST_P(AisladoTest, TheWordsAroundTheNameKeepTheirOrderAndTheNameItsLetters) {
    const QString nombre = GetParam().texto;
    const QString antes = QStringLiteral("¿Desea aplicar la vacuna '");
    const QString despues = QStringLiteral("' al animal 'TOBY' ?");
    const QString aislado = frame::Aislado(nombre);

    // Only isolation marks are added, outside the name.
    const qsizetype en = aislado.indexOf(nombre);
    ASSERT_GE(en, 0);
    const QString fuera = aislado.left(en) + aislado.mid(en + nombre.size());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\x{2068}+\\x{2069}+$")).match(fuera).hasMatch());

    const QString pregunta = antes + aislado + despues;
    const std::vector<qreal> x = Posiciones(pregunta);
    const qsizetype finNombre = antes.size() + aislado.size();
    // Every letter after the name is further right than the one before it, and the name
    // sits wholly between the two parts.
    for (qsizetype i = finNombre; i + 1 < pregunta.size(); ++i) {
        EXPECT_LT(x[i], x[i + 1]) << "letter " << i << " of " << pregunta.toStdString();
    }
    for (qsizetype i = 0; i + 1 < antes.size(); ++i) EXPECT_LT(x[i], x[i + 1]);
    for (qsizetype i = antes.size(); i < finNombre; ++i) {
        EXPECT_GE(x[i], x[antes.size() - 1]) << "letter " << i;
        EXPECT_LE(x[i], x[finNombre + 1]) << "letter " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Nombres, AisladoTest,
    ::testing::Values(CasoAislado{"Llano", QStringLiteral("RABIA")},
                      CasoAislado{"Marcado", QStringLiteral("<h1>GRANDE</h1>")},
                      CasoAislado{"InvierteAlFinal", QStringLiteral("RABIA") + QChar(0x202E)},
                      CasoAislado{"IncrustaDerecha", QChar(0x202B) + QStringLiteral("RABIA")},
                      CasoAislado{"CierreSinApertura", QStringLiteral("A") + QChar(0x2069) +
                                                           QChar(0x202E) + QStringLiteral("B")},
                      CasoAislado{"AperturaSinCierre", QChar(0x2067) + QStringLiteral("AB") +
                                                           QChar(0x202E) + QStringLiteral("C")},
                      CasoAislado{"Arabe", QStringLiteral("كلب أحمر")},
                      CasoAislado{"Vacio", QString()}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
