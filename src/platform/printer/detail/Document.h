#pragma once
// One printed document as it is being built: the printer it goes to and the pages drawn
// so far, kept as a list of drawing steps in the printer's own pixels and painted only
// when the document ends.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPdfWriter;
class QPrinter;

namespace printer::detail {

class Document {
  public:
    // The default printer when pdfFile is empty. Throws PrinterError(NoPrinter) when the
    // print service names no default printer, PrinterError(Unreachable) when it cannot be
    // reached.
    explicit Document(const QString& pdfFile);
    ~Document();

    // Pixels of the printer per twip.
    double Scale() const { return scale_; }
    // The printable area in twips.
    double WidthTwips() const;
    double HeightTwips() const;
    // A font as the printer renders it, and its metrics there. The last font asked for
    // is kept, with its metrics, since the cards ask for the same font line after line.
    const QFont& Font(const QString& family, double points, bool bold, bool italic, bool underline);
    double Advance(const QString& text) const;
    double Height() const;
    double Ascent() const;

    // Drawing steps, in printer pixels, on the last page.
    void AddText(const QPointF& baseline, const QFont& font, const QColor& color,
                 const QString& text);
    void AddLine(const QPointF& from, const QPointF& to, const QColor& color, double width);
    void AddPicture(const QRectF& target, const QImage& picture);
    void AddPage();
    int Pages() const { return static_cast<int>(pages_.size()); }

    // Draws every page into a PDF and hands it to the print service (or writes it to the
    // PDF file). Throws PrinterError(NoStart) when the document cannot be started,
    // PrinterError(Failed) when a page cannot be drawn, PrinterError(Refused) when the
    // print service does not take the document.
    void Send();

  private:
    struct Step {
        enum class Kind { Text, Line, Picture } kind = Kind::Text;
        QPointF from;
        QPointF to;
        QRectF target;
        QFont font;
        QColor color;
        double width = 0;
        QString text;
        QImage picture;
    };
    struct FontKey {
        QString family;
        double points = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool operator==(const FontKey&) const = default;
    };
    void Paint(QPdfWriter& pdf);

    // Measures come from the printer; its queue on the print service (empty for a file).
    std::unique_ptr<QPrinter> printer_;
    QString queue_;
    FontKey fontKey_;
    QFont font_;
    std::unique_ptr<QFontMetricsF> metrics_;
    double scale_ = 1;
    std::vector<std::vector<Step>> pages_;
};

}  // namespace printer::detail
