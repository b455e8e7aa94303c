/*
 * Measures the update and draw list of a dodge game held at a steady load. The setup drives the
 * game through loading and its explanation until it is in play, and only then starts the measured
 * loop. Before each step the loop tops up the projectiles and resets the game's timer, so that
 * thousands of frames carry much the same work.
 */
#include <benchmark/benchmark.h>

#include "battle/objects/BattleBaseObjectData.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "framework/Constant.h"
#include "framework/helpers/EngineHelper.h"
#include "scenes/adventures/DodgeHorse.h"
#include "scenes/adventures/SmallGameManager.h"
#include "scenes/adventures/SmallGameScene.h"
#include "support/PlayedGame.h"

namespace paddock {
namespace {

constexpr int kInFlight = 60;

SmallGameManager& Game() {
    return SmallGameManager::Instance();
}

int Projectiles() {
    return static_cast<int>(std::ranges::count_if(
        Game().mBattleObjectList, [](const auto& data) { return data->mBaseType == BattleBaseObjectType::BULLET; }));
}

/// Ground fire at random points of the paddock, up to the count.
void TopUp() {
    // The loop ends only when the count has risen, so each shot is followed by a battle update
    // with a step of zero.
    while (Projectiles() < kInFlight) {
        const Vec2 at = Game().mPoints.at(static_cast<size_t>(Random::Get().Range(0, 25)));
        Game().Fire({.skillId = "SmallGameDiHuo", .position = at, .warningTimer = 0.5f});
        Game().BattleUpdate(0);
    }
}

/// One frame's update and draw list of a dodge game with its four horses and sixty projectiles in flight.
void DodgeFrame(benchmark::State& state) {
    PlayedGame game;
    game.Enter();
    // The id and type are set before the load, so they are in place when the scene starts.
    Game().mCurSmallGameId = "dihuo";
    Game().mCurSmallGameType = SmallGameType::GAME1;
    EngineHelper::LoadSceneAsync(Constant::SmallGameScene, false,
                                 {"Common/Data/Skill/Skill_SmallGameDiHuo", "Common/Data/Skill/Skill_SmallGameBird"});
    game.GetDriver().PlayUntil([] { return SmallGameScene::Instance() && Game().mSmallGameHorseList.size() == 4; });
    SmallGameScene::Instance()->CloseExplain();
    game.GetDriver().PlayUntil([] { return Game().mCurSmallGameState == SmallGameState::PLAY; });
    for (const auto& horse : Game().mSmallGameHorseList)
        horse->mCanBulletHurt = false;

    DrawList list;
    int fewest = kInFlight;
    for ([[maybe_unused]] const auto frame : state) {
        // Refilling is kept off the clock, which is paused only when a projectile is missing,
        // because pausing has a cost of its own.
        if (Projectiles() < kInFlight) {
            state.PauseTiming();
            TopUp();
            state.ResumeTiming();
        }
        // Taken after the refill and before the step: projectiles that end during this step count
        // towards the next frame's refill.
        fewest = std::min(fewest, Projectiles());
        Game().mSmallGameTotalTimer = 20;
        game.GetDriver().GetEngine().Step();
        BuildDrawList(list, 1080, 1920);
    }
    state.counters["projectiles"] = fewest;
    state.counters["drawCalls"] = static_cast<double>(list.DrawCalls());
}
// With a fixed count the library makes no trial runs, so the long setup is not repeated to find
// one.
BENCHMARK(DodgeFrame)->Iterations(60 * 60)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace paddock
