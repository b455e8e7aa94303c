#include "drive/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/Constant.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "framework/saving/SerializeHelper.h"
#include "support/TestFarm.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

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

/// What this process has handed to the system to write, in bytes.
double BytesWritten() {
    std::ifstream io("/proc/self/io");
    for (std::string name; io >> name;) {
        double bytes = 0;
        io >> bytes;
        if (name == "wchar:")
            return bytes;
    }
    return 0;
}

/// What the save that follows something the player did costs, on the stored farm where every mode is open: its
/// encoding and one transaction made durable on the disk of the temporary folder. The bytes are all that a save
/// writes, its journal's included.
void SaveToDisk(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Warning);
    const TestFarm farm;
    std::ifstream stored(PADDOCK_FIXTURES "/saves/farm-every-mode.b64");
    std::string record;
    std::getline(stored, record);
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, record);
    UserModel::SetInstance(nullptr);
    TestFarm::Running().InitStaticData();
    UserModel& player = TestFarm::Player();
    player.Init();
    const TemporaryFolder folder;
    const PreferenceStore store(folder.Path());
    if (!UserModel::SaveAtOnce())
        return state.SkipWithError("the farm cannot be saved");
    const double before = BytesWritten();
    for ([[maybe_unused]] auto run : state) {
        // A claim of one gold, which the save must then write.
        player.UpdateProps(Constant::Gold_ID, 1);
        if (!UserModel::SaveAtOnce())
            return state.SkipWithError("a save failed");
    }
    state.counters["record bytes"] = static_cast<double>(PlayerPrefsEx::GetString(Constant::KEY_USER_SAVE_DATA).size());
    state.counters["bytes written"] = benchmark::Counter(BytesWritten() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMillisecond);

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
