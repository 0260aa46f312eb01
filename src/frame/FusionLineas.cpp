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

// A stretch of the loaded lines [inicio, fin) that one side replaced by `lineas` (an
// insertion when the stretch is empty).
struct Trozo {
    int inicio = 0;
    int fin = 0;
    QStringList lineas;
};

// What one side changed, in order, from the pairs of its lines with the loaded ones.
std::vector<Trozo> Trozos(const QStringList& base, const QStringList& otro,
                          const std::vector<int>& pareja) {
    std::vector<Trozo> trozos;
    const int n = base.size();
    const int m = otro.size();
    int i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && pareja[i] == j) {
            ++i;
            ++j;
            continue;
        }
        int siguiente = i;
        while (siguiente < n && pareja[siguiente] < 0) ++siguiente;
        const int hasta = siguiente < n ? pareja[siguiente] : m;
        trozos.push_back({i, siguiente, otro.mid(j, hasta - j)});
        i = siguiente;
        j = hasta;
    }
    return trozos;
}

// Whether two changes touch the same loaded lines, or insert at the same place, so that
// neither can be applied without the other.
bool Solapan(const Trozo& x, const Trozo& y) {
    const bool insercionX = x.inicio == x.fin;
    const bool insercionY = y.inicio == y.fin;
    if (insercionX && insercionY) return x.inicio == y.inicio;
    if (insercionX) return y.inicio < x.inicio && x.inicio < y.fin;
    if (insercionY) return x.inicio < y.inicio && y.inicio < x.fin;
    return x.inicio < y.fin && y.inicio < x.fin;
}

// Whether x comes before y in the text (an insertion before a change that starts there).
bool Antes(const Trozo& x, const Trozo& y) {
    if (x.inicio != y.inicio) return x.inicio < y.inicio;
    return x.inicio == x.fin && y.inicio != y.fin;
}

// The loaded lines [inicio, fin) with one side's changes among them applied.
QStringList Version(const QStringList& base, int inicio, int fin,
                    const std::vector<const Trozo*>& cambios) {
    QStringList lineas;
    int desde = inicio;
    for (const Trozo* t : cambios) {
        lineas << base.mid(desde, t->inicio - desde) << t->lineas;
        desde = t->fin;
    }
    lineas << base.mid(desde, fin - desde);
    return lineas;
}

}  // namespace

QString FusionarLineas(const QString& cargado, const QString& ajeno, const QString& propio,
                       const QString& fin) {
    const Lineas o = Partir(cargado);
    const Lineas a = Partir(ajeno);
    const Lineas p = Partir(propio);
    const std::vector<Trozo> deA = Trozos(o.lineas, a.lineas, Emparejar(o.lineas, a.lineas));
    const std::vector<Trozo> deP = Trozos(o.lineas, p.lineas, Emparejar(o.lineas, p.lineas));

    QStringList fusion;
    size_t ia = 0, ip = 0;
    int hecho = 0;  // the loaded lines before this are in the result
    while (ia < deA.size() || ip < deP.size()) {
        // The first change left, with every change of either side tangled with it.
        Trozo grupo;
        std::vector<const Trozo*> cambiosA, cambiosP;
        const bool primeroA = ip >= deP.size() || (ia < deA.size() && !Antes(deP[ip], deA[ia]));
        if (primeroA) {
            grupo = {deA[ia].inicio, deA[ia].fin, {}};
            cambiosA.push_back(&deA[ia++]);
        } else {
            grupo = {deP[ip].inicio, deP[ip].fin, {}};
            cambiosP.push_back(&deP[ip++]);
        }
        for (bool crecio = true; crecio;) {
            crecio = false;
            if (ia < deA.size() && Solapan(grupo, deA[ia])) {
                grupo.fin = std::max(grupo.fin, deA[ia].fin);
                cambiosA.push_back(&deA[ia++]);
                crecio = true;
            }
            if (ip < deP.size() && Solapan(grupo, deP[ip])) {
                grupo.fin = std::max(grupo.fin, deP[ip].fin);
                cambiosP.push_back(&deP[ip++]);
                crecio = true;
            }
        }
        fusion << o.lineas.mid(hecho, grupo.inicio - hecho);
        const QStringList versionA = Version(o.lineas, grupo.inicio, grupo.fin, cambiosA);
        const QStringList versionP = Version(o.lineas, grupo.inicio, grupo.fin, cambiosP);
        if (cambiosP.empty()) {
            fusion << versionA;
        } else if (cambiosA.empty() || versionA == versionP) {
            fusion << versionP;
        } else {
            // Both changed these lines: both versions stay, the other copy's first.
            fusion << versionA << versionP;
        }
        hecho = grupo.fin;
    }
    fusion << o.lineas.mid(hecho);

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
