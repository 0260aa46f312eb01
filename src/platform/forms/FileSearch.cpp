/*
 * Finds the existing file that a path names, first as spelled, then by comparing names in its
 * directory without case.
 */
#include "forms/FileSearch.h"

#include <QDir>
#include <QFileInfo>

namespace forms {

QString ResolveFile(const QString& path) {
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    // An exact match wins when names differ only by case.
    if (info.isFile()) return info.absoluteFilePath();
    const QString name = info.fileName();
    // A path ending in a slash has no file name.
    if (name.isEmpty()) return {};
    QDir dir = info.dir();
    if (!dir.exists()) return {};
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.absoluteFilePath(entry);
    }
    return {};
}

QString Dir(const QString& path) {
    const QString found = ResolveFile(path);
    return found.isEmpty() ? QString() : QFileInfo(found).fileName();
}

}  // namespace forms
