#pragma once
// Paired rounds: a baseline and the program's work timed one after the other, in turns, so
// that what slows the machine down in a moment slows both. The ratio of a benchmark is the
// median of the rounds' ratios (program / baseline), never a best against a mean.
//
// Use, in a Google Benchmark registered with ->UseManualTime():
//     bench::RondasEmparejadas(state,
//         [&] { bench::LeerDesnudo(db, "SELECT ..."); },   // the baseline
//         [&] { LoadTheList(); },                          // what the user waits for
//         [&] { list.Clear(); });                          // untimed, before each program run
// and the benchmark reports the counters baseline_ms, program_ms and ratio (the medians of
// its rounds); run it with --benchmark_repetitions=N for the medians over N runs.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace bench {

struct Medianas {
    double base = 0;      // seconds
    double programa = 0;  // seconds
    double ratio = 0;     // the median of programa / base over the rounds
    int rondas = 0;
};

using Trabajo = std::function<void()>;

// `rondas` paired rounds; the baseline goes first in even rounds, the program in odd ones.
// `preparar` runs untimed before each run of the program.
Medianas Emparejar(int rondas, const Trabajo& base, const Trabajo& programa,
                   const Trabajo& preparar = {});

// One paired round per iteration of state; the iteration's time is the program's. Sets the
// counters baseline_ms, program_ms and ratio to the medians, and returns them.
Medianas RondasEmparejadas(benchmark::State& state, const Trabajo& base, const Trabajo& programa,
                           const Trabajo& preparar = {});

// The median of values (sorted in place); 0 for none.
double Mediana(std::vector<double>& valores);

}  // namespace bench
