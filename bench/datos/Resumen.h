#pragma once
// The summary a benchmark program prints at its end: one line a benchmark with what was
// timed, its baseline and their ratio (the medians over the repetitions when the run has
// them), then its other counters.
//
// Use:
//     bench::Resumen resumen({{"BM_Carga", {"list load", "plain sqlite3_step read"}}});
//     benchmark::RunSpecifiedBenchmarks(&resumen);

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class Resumen : public benchmark::ConsoleReporter {
  public:
    struct Descripcion {
        std::string programa;  // what the user waits for
        std::string base;      // the baseline
    };
    // By the start of a benchmark's name.
    explicit Resumen(std::map<std::string, Descripcion> descripciones);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    std::string Linea(const Run& run) const;
    std::map<std::string, Descripcion> descripciones_;
    std::vector<std::string> lineas_;
};

}  // namespace bench
