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

bool IsRasterSans(const QString& name) {
    return name.trimmed().compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString MapFontFamily(const QString& designName) {
    const QString name = designName.trimmed();
    if (IsRasterSans(name) || name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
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

int MapFontPixelSize(const QString& designName, double points) {
    // On the platform "MS Sans Serif" is a raster font with two faces a design gets: at 8 pt
    // its lines are 13 pixels, at 10 pt 16 (a size in between takes the nearer face), and
    // its letters are narrower than its stand-in's at the same height. Drawn by the points,
    // the stand-in would be 11 and 13 pixels high and cut the ends of labels, list rows and
    // boxes that the designs had room for; these are the largest pixel sizes at which the
    // designs' controls hold their texts and the supplied catalogues' names.
    if (!IsRasterSans(designName) || points <= 0 || points > 12) return 0;
    return points < 9 ? 10 : 11;
}

int MapFontLineHeight(const QString& designName, double points) {
    // The raster faces' lines hold their capitals' accents; the stand-in's own height at its
    // smaller pixel size does not.
    if (MapFontPixelSize(designName, points) == 0) return 0;
    return points < 9 ? 13 : 16;
}

void ApplyDesignFont(QFont& font, const QString& designName, double points) {
    font.setFamily(MapFontFamily(designName));
    const int pixels = MapFontPixelSize(designName, points);
    if (pixels > 0) {
        font.setPixelSize(pixels);
    } else if (points > 0) {
        font.setPointSizeF(points);
    }
}

}  // namespace forms
