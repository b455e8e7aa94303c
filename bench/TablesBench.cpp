#include <benchmark/benchmark.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace paddock {
namespace {

/// Reading and parsing all the tables, as start-up does. The budget is 30 ms.
void TablesLoad(benchmark::State& state) {
    const Engine engine;
    Log::SetConsoleLevel(Log::Level::Warning);
    for (auto _ : state)
        StaticDataInterface::Init();
    if (StaticDataInterface::Chapter.GetCount() == 0)
        state.SkipWithError("the tables were not found");
}
BENCHMARK(TablesLoad)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace paddock
