#pragma once
// One printed document as it is being built: the printer it goes to and the pages drawn
// so far, kept as a list of drawing steps in the printer's own pixels and painted on the
// printer only when the document ends.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPrinter;

namespace printer::detail {

class Document {
  public:
    // The default printer when pdfFile is empty. Throws PrinterError(NoPrinter) when the
    // print service names no default printer.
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

    // Paints every page on the printer and ends the job. Throws PrinterError(NoStart)
    // when the printer does not start, PrinterError(Failed) when it refuses a page.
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
    std::unique_ptr<QPrinter> printer_;
    FontKey fontKey_;
    QFont font_;
    std::unique_ptr<QFontMetricsF> metrics_;
    double scale_ = 1;
    std::vector<std::vector<Step>> pages_;
};

}  // namespace printer::detail
