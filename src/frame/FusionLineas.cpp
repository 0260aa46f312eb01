#include "frame/FusionLineas.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace frame {

namespace {

// The lines of a text, apart from whether its last line has an end of its own.
struct Lineas {
    QStringList lineas;
    bool finAlFinal = false;
};

Lineas Partir(QString texto) {
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Lineas l;
    if (texto.isEmpty()) return l;
    l.finAlFinal = texto.endsWith(QLatin1Char('\n'));
    if (l.finAlFinal) texto.chop(1);
    l.lineas = texto.split(QLatin1Char('\n'));
    return l;
}

// Above this many pairs of lines the middle of two texts counts as wholly rewritten: a
// merge that finds fewer common lines keeps more, never fewer.
constexpr std::int64_t kMaximoComparado = 4'000'000;

// For each line of `base`, the line of `otro` it is kept as (-1: deleted or changed), from
// a longest common subsequence; the pairs are in order on both sides.
std::vector<int> Emparejar(const QStringList& base, const QStringList& otro) {
    const int n = base.size();
    const int m = otro.size();
    std::vector<int> pareja(n, -1);
    int inicio = 0;
    while (inicio < n && inicio < m && base[inicio] == otro[inicio]) {
        pareja[inicio] = inicio;
        ++inicio;
    }
    int finN = n, finM = m;
    while (finN > inicio && finM > inicio && base[finN - 1] == otro[finM - 1]) {
        pareja[finN - 1] = finM - 1;
        --finN;
        --finM;
    }
    const int filas = finN - inicio;
    const int columnas = finM - inicio;
    if (filas == 0 || columnas == 0 ||
        static_cast<std::int64_t>(filas + 1) * (columnas + 1) > kMaximoComparado)
        return pareja;
    // largo[i][j]: the common subsequence of base[inicio + i..] and otro[inicio + j..].
    std::vector<std::int32_t> largo(static_cast<size_t>(filas + 1) * (columnas + 1), 0);
    auto en = [&](int i, int j) -> std::int32_t& {
        return largo[static_cast<size_t>(i) * (columnas + 1) + j];
    };
    for (int i = filas - 1; i >= 0; --i)
        for (int j = columnas - 1; j >= 0; --j)
            en(i, j) = base[inicio + i] == otro[inicio + j] ? en(i + 1, j + 1) + 1
                                                            : std::max(en(i + 1, j), en(i, j + 1));
    int i = 0, j = 0;
    while (i < filas && j < columnas) {
        if (base[inicio + i] == otro[inicio + j]) {
            pareja[inicio + i] = inicio + j;
            ++i;
            ++j;
        } else if (en(i + 1, j) >= en(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return pareja;
}

QStringList Tramo(const QStringList& l, int desde, int hasta) {
    return l.mid(desde, hasta - desde);
}

}  // namespace

QString FusionarLineas(const QString& cargado, const QString& ajeno, const QString& propio,
                       const QString& fin) {
    const Lineas o = Partir(cargado);
    const Lineas a = Partir(ajeno);
    const Lineas p = Partir(propio);
    const std::vector<int> conA = Emparejar(o.lineas, a.lineas);
    const std::vector<int> conP = Emparejar(o.lineas, p.lineas);
    const int n = o.lineas.size();

    QStringList fusion;
    int i = 0, ia = 0, ip = 0;
    while (i < n || ia < a.lineas.size() || ip < p.lineas.size()) {
        if (i < n && conA[i] == ia && conP[i] == ip) {
            // Kept by both.
            fusion << o.lineas[i];
            ++i;
            ++ia;
            ++ip;
            continue;
        }
        // The stretch up to the next line both kept.
        int k = i;
        while (k < n && (conA[k] < 0 || conP[k] < 0)) ++k;
        const int finA = k < n ? conA[k] : a.lineas.size();
        const int finP = k < n ? conP[k] : p.lineas.size();
        const QStringList base = Tramo(o.lineas, i, k);
        const QStringList deA = Tramo(a.lineas, ia, finA);
        const QStringList deP = Tramo(p.lineas, ip, finP);
        if (deP == base) {
            fusion << deA;
        } else if (deA == base || deA == deP) {
            fusion << deP;
        } else {
            fusion << deA << deP;
        }
        i = k;
        ia = finA;
        ip = finP;
    }

    // The last line's end is as the side that changed it left it (an emptied text says
    // nothing of it).
    bool finAlFinal = o.finAlFinal;
    if (!p.lineas.isEmpty() && p.finAlFinal != o.finAlFinal)
        finAlFinal = p.finAlFinal;
    else if (!a.lineas.isEmpty() && a.finAlFinal != o.finAlFinal)
        finAlFinal = a.finAlFinal;
    QString texto = fusion.join(fin);
    if (finAlFinal && !fusion.isEmpty()) texto += fin;
    return texto;
}

}  // namespace frame
