/*
 * Builds a document as lists of drawing steps, one list per page, and paints them into a PDF when
 * Send is called. The constructor makes a QPrinter that supplies measures, page layout and
 * resolution but is not itself painted on. Font must run before Advance, Height or Ascent, because
 * it creates the metrics they read. The Add methods append to the last page, in printer pixels.
 * Send then writes the named file or, when a queue is set, a temporary file that it passes to
 * HandOver.
 */
#include "printer/detail/Document.h"

#include "printer/PrinterError.h"
#include "printer/detail/HandOver.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

namespace printer::detail {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kPictureDpi = 300;

}  // namespace

Document::Document(const QString& pdfFile) {
    if (pdfFile.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            // A print server that is down names no printer either: the user is told which.
            if (!PrintServiceAnswers()) {
                throw PrinterError(PrinterError::Kind::Unreachable,
                                   "the print service does not answer: no printer to print on");
            }
            throw PrinterError(PrinterError::Kind::NoPrinter, "no default printer");
        }
        // Send tells its two destinations apart by this name: it stays empty for a PDF file.
        queue_ = info.printerName();
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        if (!printer_->isValid()) {
            throw PrinterError(PrinterError::Kind::NoStart, "the default printer cannot be used: " +
                                                                info.printerName().toStdString());
        }
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfFile);
        printer_->setPageSize(QPageSize(QPageSize::A4));
    }
    // Pixels per twip: at 600 dpi, 600 / 1440 = 0.4167, so a 12 pt line of 240 twips is 100
    // pixels.
    scale_ = printer_->resolution() / kTwipsPerInch;
    // The first page exists from the start, so pages_.back() is valid in the Add methods.
    pages_.emplace_back();
}

// Defined here, where QPrinter is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Document::~Document() = default;

double Document::WidthTwips() const {
    // Inches times 1440: a printable width of 8 inches gives 11520 twips.
    return printer_->pageRect(QPrinter::Inch).width() * kTwipsPerInch;
}

double Document::HeightTwips() const {
    return printer_->pageRect(QPrinter::Inch).height() * kTwipsPerInch;
}

// The reference returned is to the one kept font, which a call with other arguments overwrites.
// AddText copies it into its step, so steps already recorded keep their own font.
const QFont& Document::Font(const QString& family, double points, bool bold, bool italic,
                            bool underline) {
    // Qt does not accept a point size of 0 or less, so such a size becomes 1.
    const FontKey key{family, points > 0 ? points : 1, bold, italic, underline};
    if (metrics_ && key == fontKey_) return font_;
    fontKey_ = key;
    font_ = QFont(family);
    font_.setPointSizeF(key.points);
    font_.setBold(bold);
    font_.setItalic(italic);
    font_.setUnderline(underline);
    // Widths measured here are the widths printed: no hinting to the screen's pixels.
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setStyleStrategy(QFont::PreferOutline);
    // Measured against the printer, so the metrics come in its pixels, the unit of the drawing
    // steps.
    metrics_ = std::make_unique<QFontMetricsF>(font_, printer_.get());
    return font_;
}

double Document::Advance(const QString& text) const { return metrics_->horizontalAdvance(text); }

double Document::Height() const { return metrics_->height(); }

double Document::Ascent() const { return metrics_->ascent(); }

void Document::AddText(const QPointF& baseline, const QFont& font, const QColor& color,
                       const QString& text) {
    Step step;
    step.kind = Step::Kind::Text;
    step.from = baseline;
    step.font = font;
    step.color = color;
    step.text = text;
    pages_.back().push_back(std::move(step));
}

void Document::AddLine(const QPointF& from, const QPointF& to, const QColor& color, double width) {
    Step step;
    step.kind = Step::Kind::Line;
    step.from = from;
    step.to = to;
    step.color = color;
    step.width = width;
    pages_.back().push_back(std::move(step));
}

void Document::AddPicture(const QRectF& target, const QImage& picture) {
    Step step;
    step.kind = Step::Kind::Picture;
    step.target = target;
    // A picture finer than the printer's photographs need is printed at 300 dpi.
    const QSizeF needed = target.size() * (kPictureDpi / printer_->resolution());
    if (picture.width() > needed.width() * 1.25 && picture.height() > needed.height() * 1.25) {
        // A tiny target could round to a size of 0, hence the minimum of one pixel. The aspect
        // ratio can be ignored because Paint stretches the picture into the target anyway.
        step.picture = picture.scaled(needed.toSize().expandedTo(QSize(1, 1)),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        step.picture = picture;
    }
    pages_.back().push_back(std::move(step));
}

// Later steps go to this page. It is painted even if it stays empty, as a blank sheet.
void Document::AddPage() { pages_.emplace_back(); }

void Document::Send() {
    if (queue_.isEmpty()) {
        QPdfWriter pdf(printer_->outputFileName());
        Paint(pdf);
        return;
    }
    // The pages go to a temporary file first and from there to the print service, whose
    // answer says whether it took them.
    QTemporaryFile file;
    if (!file.open()) {
        throw PrinterError(PrinterError::Kind::NoStart, "no temporary file for the document: " +
                                                            file.errorString().toStdString());
    }
    {
        // The inner block destroys the writer before the file is flushed and rewound.
        QPdfWriter pdf(&file);
        Paint(pdf);
    }
    // HandOver reads from the current position, which painting left at the end, so the file must
    // go back to its start.
    if (!file.flush() || !file.seek(0)) {
        throw PrinterError(PrinterError::Kind::Failed, "the document could not be written: " +
                                                           file.errorString().toStdString());
    }
    ReachHandOverStep(HandOverStep::Rendered);
    const QString title = QCoreApplication::applicationName();
    HandOver(queue_, title.isEmpty() ? QStringLiteral("document") : title,
             printer_->pageLayout().pageSize().key(), file);
}

void Document::Paint(QPdfWriter& pdf) {
    // The printer's own page, margins and resolution: what was measured is what is drawn.
    pdf.setPageLayout(printer_->pageLayout());
    pdf.setResolution(printer_->resolution());
    pdf.setCreator(QCoreApplication::applicationName());
    QPainter painter;
    // Layout and resolution are set before this call, since it opens the first page with them.
    if (!painter.begin(&pdf)) {
        throw PrinterError(PrinterError::Kind::NoStart, "the printer did not start the document");
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // The first page is already open after begin, so three lists of steps ask for two new
        // pages.
        if (i > 0 && !pdf.newPage()) {
            painter.end();
            throw PrinterError(PrinterError::Kind::Failed, "the printer refused a new page");
        }
        for (const Step& step : pages_[i]) {
            switch (step.kind) {
                case Step::Kind::Text:
                    painter.setFont(step.font);
                    painter.setPen(step.color);
                    painter.drawText(step.from, step.text);
                    break;
                case Step::Kind::Line:
                    // The flat cap ends the line exactly at its two points; a square one would
                    // lengthen it by half its width at both ends.
                    painter.setPen(QPen(step.color, step.width, Qt::SolidLine, Qt::FlatCap));
                    painter.drawLine(step.from, step.to);
                    break;
                case Step::Kind::Picture:
                    painter.drawImage(step.target, step.picture);
                    break;
            }
        }
    }
    // Ending the painter completes the PDF, so a failure here counts as a failed document even
    // though the steps were drawn.
    if (!painter.end()) {
        throw PrinterError(PrinterError::Kind::Failed, "the printer did not take the document");
    }
}

}  // namespace printer::detail
