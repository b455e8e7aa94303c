#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "support/PlayedGame.h"
#include "support/TrainingRun.h"

namespace paddock {
namespace {

constexpr int kHorses = 5;
constexpr int kTopBuildLevel = 40;
constexpr int kMostDrawCalls = 30;

/// One frame's update and draw list at home: the grandest farm, five horses in training and the hub on top.
void FarmFrame(benchmark::State& state) {
    PlayedGame game;
    BuildWholeGround(kTopBuildLevel);
    game.Enter();
    StartTrainingRun(kHorses, 1e6f);
    game.Drive("wait 15");

    DrawList list;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] const auto frame : state) {
        game.GetDriver().GetEngine().Step();
        BuildDrawList(list, 1080, 1920);
        mostDrawCalls = std::max(mostDrawCalls, static_cast<int>(list.DrawCalls()));
    }

    state.counters["drawCalls"] = mostDrawCalls;
    state.counters["triangles"] = list.TriangleCount();
    if (mostDrawCalls > kMostDrawCalls)
        state.SkipWithError(fmt::format("a frame took {} draw calls", mostDrawCalls).c_str());
}
BENCHMARK(FarmFrame)->Iterations(60 * 90)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace paddock
