#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/Constant.h"
#include "framework/helpers/EngineHelper.h"
#include "scenes/runner/HorseRunnerScene.h"
#include "support/PlayedGame.h"

namespace paddock {
namespace {

int CountItems(const HorseRunnerScene& scene) {
    int count = 0;
    for (const Ref<Node>& root : {scene.mTrapRoot, scene.mScoreRoot})
        count += static_cast<int>(root->Children().size());
    return count;
}

/// One frame of the obstacle sprint, running: the road, the items ahead and both skeletons, updated and drawn into a
/// draw list. Hearts are topped up so that the run never ends.
void RunnerFrame(benchmark::State& state) {
    PlayedGame game;
    game.Enter();
    EngineHelper::LoadSceneAsync(Constant::HorseRunnerScene);
    game.GetDriver().PlayUntil([] { return World::Get().SceneName() == Constant::HorseRunnerScene; });
    game.Drive("wait 1\ntap TouchArea\nwait 2");
    HorseRunnerScene& scene = *World::Get().Find("Runner")->Get<HorseRunnerScene>();

    DrawList list;
    int mostDrawCalls = 0;
    int leastItems = 1 << 20;
    int mostTriangles = 0;
    for ([[maybe_unused]] const auto frame : state) {
        game.GetDriver().GetEngine().Step();
        BuildDrawList(list, 1080, 1920);
        mostDrawCalls = std::max(mostDrawCalls, static_cast<int>(list.DrawCalls()));
        leastItems = std::min(leastItems, CountItems(scene));
        mostTriangles = std::max(mostTriangles, static_cast<int>(list.TriangleCount()));
        if (scene.Hearts() < 3)
            scene.AddHp(5 - scene.Hearts());
    }
    state.counters["drawCalls"] = mostDrawCalls;
    state.counters["leastItems"] = leastItems;
    state.counters["triangles"] = mostTriangles;
}
// A minute of frames.
BENCHMARK(RunnerFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace paddock
