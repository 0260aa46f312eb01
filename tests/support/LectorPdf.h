#pragma once
// Reads a printed PDF back with poppler: the words with their boxes (pdftotext -bbox) and
// the runs of text with their font, size, colour and style (pdftohtml -xml). Positions
// are in twips from the top left corner of the paper.

#include <QColor>
#include <QString>

#include <ostream>
#include <vector>

namespace testsupport {

struct PalabraPdf {
    int pagina = 0;  // from 1
    QString texto;
    double izquierda = 0;
    double arriba = 0;
    double derecha = 0;
    double abajo = 0;
};

struct TextoPdf {
    int pagina = 0;  // from 1
    QString texto;
    double izquierda = 0;  // whole points, so within 20 twips
    double arriba = 0;
    double ancho = 0;
    double tamano = 0;  // points
    QString familia;
    QColor color;
    bool negrita = false;
    bool cursiva = false;
};

struct DocumentoPdf {
    int paginas = 0;
    double anchoPapel = 0;
    double altoPapel = 0;
    std::vector<PalabraPdf> palabras;
    std::vector<TextoPdf> textos;

    // The runs whose text is exactly that, in reading order.
    std::vector<TextoPdf> Textos(const QString& texto) const;
    // The one run with that text; fails the test (and gives an empty run) otherwise.
    TextoPdf Texto(const QString& texto) const;
    // The words of a page, in reading order.
    std::vector<PalabraPdf> Palabras(int pagina) const;
    // The one word with that text (first when several).
    PalabraPdf Palabra(const QString& texto) const;
    // Every run's text of a page, in order.
    std::vector<QString> Lineas(int pagina) const;
};

DocumentoPdf LeerPdf(const QString& ruta);

void PrintTo(const TextoPdf& t, std::ostream* os);

}  // namespace testsupport
