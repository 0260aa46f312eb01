/*
 * Moves the whole process into a temporary folder while a Workdir lives, so relative file names
 * resolve there. The current directory is process-wide, so overlapping objects must end in reverse
 * order of creation.
 */
#include "support/Workdir.h"

#include <QDir>
#include <QFile>

namespace testsupport {

QString SuppliedDataDir() { return QStringLiteral(QUELVAR_SUPPLIED_DATA_DIR); }
QString FixturesDir() { return QStringLiteral(QUELVAR_FIXTURES_DIR); }

Workdir::Workdir(bool copySupplied)
    : dir_(std::make_unique<QTemporaryDir>()), previous_(QDir::currentPath()) {
    if (!dir_->isValid()) throw std::runtime_error("cannot create a temporary directory");
    QDir::setCurrent(dir_->path());
    if (copySupplied) {
        CopySupplied(QStringLiteral("Quelvar.mdb"));
        CopySupplied(QStringLiteral("Idioma.mdb"));
    }
}

// The body runs before dir_ is destroyed, so the process has left the folder by the time it is
// deleted.
Workdir::~Workdir() { QDir::setCurrent(previous_); }

QString Workdir::Path() const { return dir_->path(); }

QString Workdir::FilePath(const QString& name) const { return dir_->filePath(name); }

void Workdir::CopySupplied(const QString& name) {
    const QString target = FilePath(name);
    // QFile::copy refuses to overwrite, so an earlier copy must go first.
    QFile::remove(target);
    if (!QFile::copy(QDir(SuppliedDataDir()).filePath(name), target))
        throw std::runtime_error("cannot copy the supplied " + name.toStdString());
    // The copy inherits the source's permissions; a read-only original would otherwise leave tests
    // unable to write.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

void Workdir::Remove(const QString& name) { QFile::remove(FilePath(name)); }

void Workdir::WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile f(FilePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("write");
    f.write(bytes);
}

QByteArray Workdir::ReadBytes(const QString& name) const {
    QFile f(FilePath(name));
    // A file that cannot be opened gives the same result as an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace testsupport
