#include "engine/core/Log.h"
#include "framework/saving/SerializeHelper.h"
#include "support/TestFarm.h"

#include <benchmark/benchmark.h>

namespace paddock {
namespace {

/// What an autosave costs the frame in which it happens, for a late farm of so many horses.
void SaveEncode(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Warning);
    const TestFarm farm;
    TestFarm::MakeLateGame(static_cast<size_t>(state.range(0)));
    size_t bytes = 0;
    for ([[maybe_unused]] auto run : state)
        bytes = SerializeHelper::BinarySerilizeToString(TestFarm::Player()).size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["bytes per horse"] = static_cast<double>(bytes) / static_cast<double>(state.range(0));
}
BENCHMARK(SaveEncode)->ArgName("horses")->Arg(60)->Arg(1000)->Unit(benchmark::kMillisecond);

/// Coming back to a late farm of so many horses, with every stock empty and every horse tired, after so many seconds
/// away. Ten times the horses should cost about ten times as much.
void CatchUp(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Warning);
    const TestFarm farm;
    TestFarm::MakeLateGame(static_cast<size_t>(state.range(1)));
    UserModel& player = TestFarm::Player();
    for ([[maybe_unused]] auto run : state) {
        player.mProps.clear();
        player.mTrainTimes = player.mTrainPointCount = 0;
        player.mTrainDownTime = 60;
        for (const auto& [uid, horse] : player.mMyHorseInfos)
            horse->tiredValue = 50;
        player.UpdateOffLineData(state.range(0));
    }
    // A catch-up that did nothing would be fast for the wrong reason.
    if (player.mTrainTimes == 0 || player.mTrainPointCount == 0)
        state.SkipWithError("the time away was not applied");
}
BENCHMARK(CatchUp)
    ->ArgNames({"seconds", "horses"})
    ->ArgsProduct({{3600, 365 * 24 * 3600}, {100, 1000}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace paddock
