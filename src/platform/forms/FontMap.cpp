/*
 * Picks the font family for a design's font name: a Liberation family when installed, otherwise
 * its DejaVu counterpart. Names outside the table come back trimmed but otherwise unchanged.
 */
#include "forms/FontMap.h"

#include <QFontDatabase>
#include <QHash>

namespace forms {

namespace {

bool Installed(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The answer is remembered under the wanted name alone, so the installed fonts are searched once
// per family and a wanted name must keep the same fallback. The fallback itself is not checked.
QString FirstInstalled(const QString& wanted, const QString& fallback) {
    static QHash<QString, QString> chosen;
    auto found = chosen.constFind(wanted);
    if (found != chosen.constEnd()) return *found;
    QString family = Installed(wanted) ? wanted : fallback;
    chosen.insert(wanted, family);
    return family;
}

}  // namespace

QString MapFontFamily(const QString& designName) {
    const QString name = designName.trimmed();
    // Case and outer spaces do not matter: " arial " gives Liberation Sans when that is installed.
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Microsoft Sans Serif"), Qt::CaseInsensitive) == 0) {
        return FirstInstalled(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"));
    }
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) {
        return FirstInstalled(QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"));
    }
    if (name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) {
        return FirstInstalled(QStringLiteral("Liberation Mono"),
                              QStringLiteral("DejaVu Sans Mono"));
    }
    if (name.isEmpty()) {
        return FirstInstalled(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"));
    }
    return name;
}

}  // namespace forms
