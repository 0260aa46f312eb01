#pragma once
// The printed page, in the vocabulary of the cards that print on it. Positions and sizes
// are in twips (1/1440 inch) from the top left corner of the printable area; a text's top
// left corner stands at the current position. Output is kept until EndDoc, which sends
// the whole document to its destination at once, so that a document abandoned half-way
// (KillDoc, or a failure) never reaches the printer.
//
// The document begins at the first call that needs the printer (a measure, the page size
// or an output). Without a default printer, or when the printer does not start the
// document, a PrinterError is thrown and nothing is printed.

#include <QFont>
#include <QImage>
#include <QString>

#include <memory>

namespace printer {

namespace detail {
class Document;
}

// ScaleMode: twips is the only scale the cards use.
constexpr int vbTwips = 1;

class Printer {
  public:
    // Prints on the default printer of the system's print service.
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Sends the documents to a PDF file instead of the default printer (A4); an empty
    // name goes back to the default printer. Takes effect from the next document.
    void SetOutputFile(const QString& pdfFile);

    int ScaleMode = vbTwips;
    QString FontName = QStringLiteral("Times New Roman");
    double FontSize = 12;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    // 0x00BBGGRR: red in the low byte.
    long ForeColor = 0;
    // The pen width of lines, in pixels of a 600 dpi printer (1 = 1/600 inch).
    int DrawWidth = 1;
    double CurrentX = 0;
    double CurrentY = 0;

    // The width and height of the page as the printer can print on it: the printable
    // area, whose top left corner is (0, 0).
    double Width();
    double Height();
    // The width and the height (one line) of a text in the current font, measured on the
    // printer itself.
    double TextWidth(const QString& text);
    double TextHeight(const QString& text = QStringLiteral("Ag"));
    // The family the current font name resolves to ("Times New Roman" prints in Liberation
    // Serif, "MS Sans Serif" in Liberation Sans).
    QString FontFamily() const;

    // Prints the text as one line at the current position; then CurrentX is 0 and
    // CurrentY one line lower. A line that would run past the bottom of the page goes to
    // the top of a new page, at the same CurrentX.
    void Print(const QString& text);
    // A line in ForeColor, DrawWidth wide.
    void Line(double x1, double y1, double x2, double y2);
    // The picture stretched into the rectangle.
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);
    // Ends the page; the position goes to the top left corner of the next one.
    void NewPage();
    // Sends the document to the printer and ends it. Throws PrinterError when the printer,
    // or the print service behind it, does not take it; the document is gone either way.
    // A job the service has taken and holds (a stopped printer) is printed by it later.
    void EndDoc();
    // Abandons the document: nothing of it is printed.
    void KillDoc();
    // Whether a document has begun and not ended.
    bool DocumentOpen() const;
    // The pages of the open document (0 when none is open).
    int Pages() const;

  private:
    detail::Document& Doc();
    const QFont& CurrentFont();
    std::unique_ptr<detail::Document> doc_;
    QString outputFile_;
};

// The program's printer object, on the default printer.
Printer& SystemPrinter();

}  // namespace printer
