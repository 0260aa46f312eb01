/*
 * Keeps a current position and font in twips and turns each output call into pixel steps on a
 * document that Doc opens on first use. Opening puts the position at (0, 0), so a position set
 * before the first call that needs the printer is lost. EndDoc and KillDoc both drop the document
 * and reset the position, while font, colour and pen width carry over to the next one.
 */
#include "printer/Printer.h"

#include "forms/FontMap.h"
#include "printer/detail/Document.h"

#include <QColor>

namespace printer {

namespace {

// The pen width's pixel: 1/600 inch, in twips.
constexpr double kTwipsPerDrawPixel = 1440.0 / 600.0;

// For example, 12632064 is 0xC0C000, which gives red 0, green 192 and blue 192.
QColor ToColor(long c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

Printer::Printer() = default;
Printer::~Printer() = default;

void Printer::SetOutputFile(const QString& pdfFile) { outputFile_ = pdfFile; }

detail::Document& Printer::Doc() {
    if (!doc_) {
        // If the constructor throws, doc_ stays null and the next call tries again.
        doc_ = std::make_unique<detail::Document>(outputFile_);
        CurrentX = 0;
        CurrentY = 0;
    }
    return *doc_;
}

QString Printer::FontFamily() const { return forms::MapFontFamily(FontName); }

double Printer::Width() { return Doc().WidthTwips(); }

double Printer::Height() { return Doc().HeightTwips(); }

const QFont& Printer::CurrentFont() {
    return Doc().Font(FontFamily(), FontSize, FontBold, FontItalic, FontUnderline);
}

double Printer::TextWidth(const QString& text) {
    // Called for its effects: it opens the document, so doc_ is not null below, and selects the
    // font that is measured.
    CurrentFont();
    return doc_->Advance(text) / doc_->Scale();
}

double Printer::TextHeight(const QString&) {
    CurrentFont();
    return doc_->Height() / doc_->Scale();
}

void Printer::Print(const QString& text) {
    const QFont font = CurrentFont();
    detail::Document& doc = *doc_;
    const double alto = doc.Height() / doc.Scale();
    // A line that does not fit under the current position starts the next page, unless it
    // already stands at the top of one (a font taller than the page prints as it is).
    if (CurrentY > 0 && CurrentY + alto > doc.HeightTwips()) {
        // NewPage clears CurrentX, but a line moved to the next page keeps its column.
        const double x = CurrentX;
        NewPage();
        CurrentX = x;
    }
    const double s = doc.Scale();
    // CurrentY is the top of the text while drawText expects the baseline, so the ascent is added.
    doc.AddText(QPointF(CurrentX * s, CurrentY * s + doc.Ascent()), font, ToColor(ForeColor), text);
    CurrentX = 0;
    CurrentY += alto;
}

void Printer::Line(double x1, double y1, double x2, double y2) {
    detail::Document& doc = Doc();
    const double s = doc.Scale();
    // With DrawWidth 1 the pen is 2.4 twips, which is 2 pixels at 1200 dpi.
    doc.AddLine(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s), ToColor(ForeColor),
                DrawWidth * kTwipsPerDrawPixel * s);
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
    detail::Document& doc = Doc();
    if (picture.isNull() || width <= 0 || height <= 0) return;
    const double s = doc.Scale();
    doc.AddPicture(QRectF(x * s, y * s, width * s, height * s), picture);
}

void Printer::NewPage() {
    Doc().AddPage();
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::EndDoc() {
    if (!doc_) return;
    // The document leaves doc_ before it is sent, so none stays open even when Send throws.
    std::unique_ptr<detail::Document> doc = std::move(doc_);
    CurrentX = 0;
    CurrentY = 0;
    doc->Send();
}

void Printer::KillDoc() {
    doc_.reset();
    CurrentX = 0;
    CurrentY = 0;
}

bool Printer::DocumentOpen() const { return doc_ != nullptr; }

int Printer::Pages() const { return doc_ ? doc_->Pages() : 0; }

Printer& SystemPrinter() {
    static Printer printer;
    return printer;
}

}  // namespace printer
