/*
 * Prints the usual console report and keeps one line per benchmark in lineas_ along the way, which
 * Finalize prints after everything else.
 */
#include "bench/datos/Resumen.h"

#include <cstdio>

namespace bench {

Resumen::Resumen(std::map<std::string, Descripcion> descripciones)
    : descripciones_(std::move(descripciones)) {}

void Resumen::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions only the median gets a line: other aggregates stop here and the single
        // repetitions at the next test. A benchmark run once passes both tests as itself.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
        if (run.run_type == Run::RT_Iteration && run.repetitions > 1) continue;
        lineas_.push_back(Linea(run));
    }
}

void Resumen::Finalize() {
    ConsoleReporter::Finalize();
    std::printf(
        "\nSummary (medians; a ratio is the median of paired rounds, program / baseline):\n");
    for (const std::string& linea : lineas_) std::printf("  %s\n", linea.c_str());
    std::fflush(stdout);
}

std::string Resumen::Linea(const Run& run) const {
    const std::string nombre = run.run_name.str();
    Descripcion d{"program", "baseline"};
    for (const auto& [prefijo, descripcion] : descripciones_) {
        // The map is walked in key order and the last match wins, so the longer prefix does: with
        // "BM_A" and "BM_AB", "BM_ABC" gets the texts of "BM_AB".
        if (nombre.rfind(prefijo, 0) == 0) d = descripcion;
    }
    const auto valor = [&](const char* contador) {
        auto it = run.counters.find(contador);
        return it == run.counters.end() ? 0.0 : it->second.value;
    };
    char texto[512];
    // snprintf cuts a piece at 511 bytes; the joined line may be longer.
    std::snprintf(texto, sizeof texto, "%s: %s %.3f ms; %s %.3f ms; ratio %.2f", nombre.c_str(),
                  d.programa.c_str(), valor("program_ms"), d.base.c_str(), valor("baseline_ms"),
                  valor("ratio"));
    std::string linea = texto;
    for (const auto& [contador, medida] : run.counters) {
        if (contador == "program_ms" || contador == "baseline_ms" || contador == "ratio") continue;
        std::snprintf(texto, sizeof texto, "; %s %.3f", contador.c_str(), medida.value);
        linea += texto;
    }
    return linea;
}

}  // namespace bench
