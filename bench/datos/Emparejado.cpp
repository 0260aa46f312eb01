/*
 * Times two pieces of work in alternating order and reduces the rounds to medians. Both entry
 * points feed a Rondas, which keeps one entry per round in three parallel vectors, and ask it for
 * the result once the rounds are over. One runs a fixed number of rounds, the other one round per
 * benchmark iteration.
 */
#include "bench/datos/Emparejado.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

namespace {

double Segundos(const Trabajo& trabajo) {
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

struct Rondas {
    std::vector<double> base, programa, ratio;

    // One round; returns the program's seconds.
    double Una(int ronda, const Trabajo& b, const Trabajo& p, const Trabajo& preparar) {
        double sb = 0, sp = 0;
        if (ronda % 2 == 0) sb = Segundos(b);
        if (preparar) preparar();
        sp = Segundos(p);
        if (ronda % 2 != 0) sb = Segundos(b);
        base.push_back(sb);
        programa.push_back(sp);
        // A baseline too short for the clock gives 0 instead of a division by zero; that 0 still
        // enters the median.
        ratio.push_back(sb > 0 ? sp / sb : 0);
        return sp;
    }

    // Mediana sorts each vector by itself, so afterwards equal indexes no longer belong to the
    // same round.
    Medianas Resultado() {
        Medianas m;
        m.rondas = static_cast<int>(base.size());
        m.base = Mediana(base);
        m.programa = Mediana(programa);
        m.ratio = Mediana(ratio);
        return m;
    }
};

}  // namespace

double Mediana(std::vector<double>& valores) {
    if (valores.empty()) return 0;
    std::sort(valores.begin(), valores.end());
    const std::size_t n = valores.size();
    // For 1, 2, 4, 10 the index n / 2 is 2, giving (2 + 4) / 2 = 3.
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

Medianas Emparejar(int rondas, const Trabajo& base, const Trabajo& programa,
                   const Trabajo& preparar) {
    Rondas r;
    for (int i = 0; i < rondas; ++i) r.Una(i, base, programa, preparar);
    return r.Resultado();
}

Medianas RondasEmparejadas(benchmark::State& state, const Trabajo& base, const Trabajo& programa,
                           const Trabajo& preparar) {
    Rondas r;
    int ronda = 0;
    for (auto _ : state) state.SetIterationTime(r.Una(ronda++, base, programa, preparar));
    const Medianas m = r.Resultado();
    state.counters["baseline_ms"] = m.base * 1e3;
    state.counters["program_ms"] = m.programa * 1e3;
    state.counters["ratio"] = m.ratio;
    return m;
}

}  // namespace bench
