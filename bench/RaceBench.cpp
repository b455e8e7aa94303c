#include <benchmark/benchmark.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"
#include "support/PlayedGame.h"
#include "support/QuickRace.h"
#include "support/RaceFields.h"

namespace paddock {
namespace {

/// The last level, whose runners have the most talents and cheers.
const Static_Chapter_t& LastLevel() {
    return StaticDataInterface::Chapter.GetRows().back();
}

void OpenLastLevel(PlayedGame& game) {
    LevelAtPower(LastLevel(), 1);
    RaceManager& race = RaceManager::Instance();
    race.mCurLevelID = LastLevel().LevelId;
    race.OpenRaceScene();
    game.GetDriver().PlayUntil(
        [&] { return race.mCurRaceState == RaceState::PRE_MATCH && race.Scene()->mIsInitFinish; });
}

bool IsOver() {
    return RaceManager::Instance().mCurRaceState == RaceState::WAIT_FINISH;
}

/// One frame's update and draw list, from the walk to the gate to the finish.
void RaceFrame(benchmark::State& state) {
    PlayedGame game;
    game.Enter();
    OpenLastLevel(game);

    DrawList list;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] const auto frame : state) {
        game.GetDriver().GetEngine().Step();
        BuildDrawList(list, 1080, 1920);
        mostDrawCalls = std::max(mostDrawCalls, static_cast<int>(list.DrawCalls()));
        if (IsOver()) {
            state.PauseTiming();
            OpenLastLevel(game);
            state.ResumeTiming();
        }
    }
    state.counters["drawCalls"] = mostDrawCalls;
}
BENCHMARK(RaceFrame)->Iterations(60 * 120)->Unit(benchmark::kMicrosecond);

/// A whole race in its scene, loading included, with everything but the drawing.
void RaceHeadless(benchmark::State& state) {
    PlayedGame game;
    game.Enter();

    const double began = Clock::Get().Time();
    for ([[maybe_unused]] const auto race : state) {
        OpenLastLevel(game);
        while (!IsOver())
            game.GetDriver().GetEngine().Step();
    }
    state.counters["timesRealTime"] = {Clock::Get().Time() - began, benchmark::Counter::kIsRate};
}
BENCHMARK(RaceHeadless)->Iterations(10)->Unit(benchmark::kMillisecond);

/// The same race without its scene, as a simulated player runs it.
void RaceQuick(benchmark::State& state) {
    const TestFarm farm;
    for ([[maybe_unused]] const auto race : state)
        QuickRace(LevelAtPower(LastLevel(), 1)).Finish();
}
BENCHMARK(RaceQuick)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace paddock
