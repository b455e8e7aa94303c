#include "engine/core/Log.h"
#include "framework/saving/SerializeHelper.h"
#include "support/TestFarm.h"

#include <benchmark/benchmark.h>

namespace paddock {
namespace {

/// What an autosave costs the frame in which it happens, for the largest farm.
void SaveEncode(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Warning);
    const TestFarm farm;
    TestFarm::MakeLateGame();
    size_t bytes = 0;
    for ([[maybe_unused]] auto run : state)
        bytes = SerializeHelper::BinarySerilizeToString(TestFarm::Player()).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveEncode)->Unit(benchmark::kMillisecond);

/// Coming back to that farm, with every stock empty and every horse tired, after so many seconds away.
void CatchUp(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Warning);
    const TestFarm farm;
    TestFarm::MakeLateGame();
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
BENCHMARK(CatchUp)->ArgName("seconds")->Arg(3600)->Arg(365 * 24 * 3600)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace paddock
