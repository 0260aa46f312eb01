// Reading an animal's picture file. Qt's readers hand back what they decoded when a file
// ends early (a bitmap cut after its header comes back as a whole picture of uninitialised
// memory, a cut JPEG with a grey bottom), so the file is read through a device that notes
// whether the reader wanted more than the file holds: such a picture is no picture.

#include "forms/FileSearch.h"
#include "forms/detail/Internal.h"

#include <QFile>
#include <QIODevice>
#include <QImageReader>

namespace forms::detail {

namespace {

// Enough for a picture of 50 megapixels at 8 bytes a pixel (16-bit colour channels), in
// MiB; a larger one is refused by the reader before it allocates.
constexpr int kAllocationLimitMiB = 400;

// The file, read unbuffered so that every request of the reader is seen as made (the file
// keeps its own buffer for the reader's small requests).
class WatchedFile : public QIODevice {
  public:
    explicit WatchedFile(QFile& file) : file_(file) {}

    bool isSequential() const override { return false; }
    qint64 size() const override { return file_.size(); }
    bool seek(qint64 to) override {
        // The PNG reader stands in the usual checksum for an end chunk the file cuts short,
        // and jumps to the end instead of reading it.
        if (to == file_.size()) skippedToEnd_ = true;
        return QIODevice::seek(to) && file_.seek(to);
    }
    // A request at the end: the decoder needed bytes the file does not have.
    bool AskedPastEnd() const { return askedPastEnd_; }
    // A request that got less than it asked for.
    bool CameShort() const { return cameShort_; }
    // A jump to the very end of the file.
    bool SkippedToEnd() const { return skippedToEnd_; }
    void Forget() { askedPastEnd_ = cameShort_ = skippedToEnd_ = false; }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = file_.read(data, maxSize);
        if (n < 0) return -1;
        if (maxSize > 0 && n == 0) askedPastEnd_ = true;
        if (n < maxSize) cameShort_ = true;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QFile& file_;
    bool askedPastEnd_ = false;
    bool cameShort_ = false;
    bool skippedToEnd_ = false;
};

}  // namespace

QImage ReadPicture(const QString& path) {
    const QString file = ResolveFile(path);
    if (file.isEmpty()) return {};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    WatchedFile bytes(in);
    bytes.open(QIODevice::ReadOnly | QIODevice::Unbuffered);

    QImageReader reader(&bytes);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kAllocationLimitMiB);
    // Telling the format peeks at the start; only the decoding's own requests count.
    const QByteArray format = reader.format();
    bytes.Forget();
    QImage picture = reader.read();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return {};
    if (bytes.AskedPastEnd() || in.error() != QFileDevice::NoError) return {};
    // The bitmap reader reads whole rows and stops at the first one the file cuts, keeping
    // the rows it never filled; a bitmap it read whole never asked beyond the end.
    if (format == "bmp" && bytes.CameShort()) return {};
    // A PNG whose end chunk lacks its last bytes is taken by the reader as whole.
    if (format == "png" && bytes.SkippedToEnd()) return {};
    return picture;
}

}  // namespace forms::detail
