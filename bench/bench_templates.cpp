// Loading and saving a template file of 100,000 templates (about 7.6 MB),
// in a temporary folder. The save includes the flush to disk and the rename.
// Goal: load and save together within 50 ms.
#include "templates/TemplateFile.h"
#include "templates/TemplateSession.h"

#include "TempFolder.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int kTemplates = 100000;

tmpl::TemplateList ManyTemplates()
{
    tmpl::TemplateList list;
    list.reserve(kTemplates);
    for (int i = 0; i < kTemplates; ++i) {
        list.push_back("EURUSD " + std::to_string(i) +
                       ": Leverage 100|100.0|1.0|100|200|1.0|0.00025|-0.00025|0|10000|1000|");
    }
    return list;
}

void SaveTemplates100k(benchmark::State& state)
{
    const qvtest::TempFolder dir("qv-bench-templates");
    const std::string path = dir.File("template.dat");
    const tmpl::TemplateList list = ManyTemplates();
    for (auto _ : state) {
        if (!tmpl::SaveTemplates(path, list)) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

void LoadTemplates100k(benchmark::State& state)
{
    const qvtest::TempFolder dir("qv-bench-templates");
    const std::string path = dir.File("template.dat");
    // The load benchmarks need the file on disk before timing starts; a failed save marks the run
    // as skipped and returns without timing anything.
    if (!tmpl::SaveTemplates(path, ManyTemplates())) {
        state.SkipWithError("save failed");
        return;
    }
    // Declared outside the loop, so the same list object is handed to every load.
    tmpl::TemplateList list;
    for (auto _ : state) {
        if (tmpl::LoadTemplatesForSession(path, list).status != tmpl::LoadStatus::Loaded) {
            state.SkipWithError("load failed");
            break;
        }
        // Keeps the compiler from treating the loaded list as unused and dropping the load.
        benchmark::DoNotOptimize(list.data());
    }
}

// One start-up and one close: load the file, then save the list back.
void LoadAndSaveTemplates100k(benchmark::State& state)
{
    const qvtest::TempFolder dir("qv-bench-templates");
    const std::string path = dir.File("template.dat");
    if (!tmpl::SaveTemplates(path, ManyTemplates())) {
        state.SkipWithError("save failed");
        return;
    }
    tmpl::TemplateList list;
    for (auto _ : state) {
        // Saving back to the same path means each round loads exactly what the round before saved,
        // so the file stays the same across rounds.
        if (tmpl::LoadTemplatesForSession(path, list).status != tmpl::LoadStatus::Loaded ||
            !tmpl::SaveTemplates(path, list)) {
            state.SkipWithError("load or save failed");
            break;
        }
    }
}

// Real time rather than processor time, so time spent waiting on the disk flush and rename counts
// toward the result.
BENCHMARK(SaveTemplates100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadTemplates100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadAndSaveTemplates100k)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
