// The client list at the size a clinic reaches over decades: a bulk load of 100,000 names,
// single sorted inserts into it, and the type-ahead lookup.
#include "forms/Forms.h"
#include "forms/ListModel.h"
#include "forms/Testing.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

class BenchForm : public forms::Form {
  public:
    forms::ListBox List1;
    BenchForm() { List1.Create(this, 360, 2640, 3492, 2595, true); }
};

// Names shaped like the list's rows: "SURNAME SURNAME, Name", Spanish letters included.
std::vector<std::pair<QString, int>> Names(int count, unsigned seed) {
    static const char* const surnames[] = {"GARCÍA",  "MUÑOZ",   "PÉREZ", "NÚÑEZ",    "ÁLVAREZ",
                                           "LÓPEZ",   "IBÁÑEZ",  "GÜELL", "CASTAÑO",  "ORDÓÑEZ",
                                           "MARTÍN",  "SÁNCHEZ", "GÓMEZ", "DÍAZ",     "RUIZ",
                                           "NAVARRO", "PEÑA",    "OCAÑA", "ZORRILLA", "BENÍTEZ"};
    static const char* const names[] = {"Ana",   "Luis",   "Eva",   "José",  "María",
                                        "Íñigo", "Begoña", "Ramón", "Lucía", "Óscar"};
    std::mt19937 random(seed);
    std::vector<std::pair<QString, int>> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QString text = QString::fromUtf8(surnames[random() % 20]) + QLatin1Char(' ') +
                             QString::fromUtf8(surnames[random() % 20]) +
                             QStringLiteral(" %1, ").arg(random() % 1000) +
                             QString::fromUtf8(names[random() % 10]);
        rows.emplace_back(text, i + 1);
    }
    return rows;
}

const std::vector<std::pair<QString, int>>& Clients() {
    static const auto rows = Names(100000, 1);
    return rows;
}

void BM_AddItems100k(benchmark::State& state) {
    BenchForm& form = forms::Get<BenchForm>();
    for (auto _ : state) {
        state.PauseTiming();
        form.List1.Clear();
        state.ResumeTiming();
        form.List1.AddItems(Clients());
        benchmark::DoNotOptimize(form.List1.ListCount());
    }
    state.counters["rows"] = static_cast<double>(form.List1.ListCount());
}
BENCHMARK(BM_AddItems100k)->Unit(benchmark::kMillisecond);

void BM_SortedInserts1000Into100k(benchmark::State& state) {
    BenchForm& form = forms::Get<BenchForm>();
    const auto extra = Names(1000, 2);
    for (auto _ : state) {
        state.PauseTiming();
        form.List1.Clear();
        form.List1.AddItems(Clients());
        state.ResumeTiming();
        for (const auto& [text, code] : extra) {
            form.List1.AddItem(text);
            form.List1.SetItemData(form.List1.NewIndex(), code);
        }
    }
    state.counters["rows"] = static_cast<double>(form.List1.ListCount());
}
BENCHMARK(BM_SortedInserts1000Into100k)->Unit(benchmark::kMillisecond);

void BM_TypeAheadLookup(benchmark::State& state) {
    BenchForm& form = forms::Get<BenchForm>();
    form.List1.Clear();
    form.List1.AddItems(Clients());
    const QStringList typed = {QStringLiteral("G"), QStringLiteral("MUÑ"),
                               QStringLiteral("PEREZ G"), QStringLiteral("ZZ"),
                               QStringLiteral("núñez castaño 5")};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(form.List1.FindFirstAtOrAfter(typed[static_cast<int>(i++ % 5)]));
    }
}
BENCHMARK(BM_TypeAheadLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::testing::Reset();
    return 0;
}
