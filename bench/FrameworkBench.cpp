#include <benchmark/benchmark.h>

#include "combat/assets/UnitDataObject.h"
#include "combat/buffs/BuffAbilityEntity.h"
#include "combat/skills/SkillAbilityEntity.h"
#include "combat/units/UnitEntity.h"
#include "engine/Engine.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "support/CombatSandbox.h"

namespace paddock::inline Velmo::Combat {
namespace {

/// Whether every unit still holds at least its two buffs and waits for its skill, as the measure requires.
bool EveryUnitIsBusy(const BattleContext& context) {
    for (const auto* team : {&context.mSelfTeamList, &context.mEnemyTeamList}) {
        for (const UnitEntity* unit : *team) {
            if (unit->mBuffList.size() < 2 || unit->mSkillList.size() != 2 ||
                unit->mSkillList.back()->mCooldownTime <= 0)
                return false;
        }
    }
    return true;
}

/// One frame of a sandbox battle between two teams of so many units in all: each unit has its AI, two buffs and a
/// skill on cooldown. The battle's first second and a half, before any skill is ready or any buff runs out, once every
/// knight has found its target: the
/// knights walk at the wolves, which wait while the knights are guarded. The units' views carry no model and no contact
/// volume: those are the engine's cost, not the framework's.
void FrameworkBattle(benchmark::State& state) {
    Engine engine({.virtualNowMs = 0});
    // Every unit notes its skills and buffs as it comes and goes.
    Log::SetConsoleLevel(Log::Level::Warning);
    SandboxBattle battle;
    const int units = static_cast<int>(state.range(0));
    const auto knight = LoadData<UnitDataObject>("Combat/Sandbox/Unit_Knight");
    const auto wolf = LoadData<UnitDataObject>("Combat/Sandbox/Unit_Wolf");
    for (int i = 0; i < units / 2; ++i) {
        const float row = static_cast<float>(i % 20);
        const float rank = static_cast<float>(i / 20);
        battle.AddUnit(knight, GroupType::SelfTeam, {-4 - rank, row, 0});
        battle.AddUnit(wolf, GroupType::EnemyTeam, {4 + rank, row, 0});
    }
    engine.Step();
    battle.Context().StartBattle();
    // The first frames find every knight its target, a search of the wolves for each, once.
    engine.Play(0.2f);

    for ([[maybe_unused]] const auto frame : state)
        engine.Step();

    state.counters["units"] =
        static_cast<double>(battle.Context().mSelfTeamList.size() + battle.Context().mEnemyTeamList.size());
    state.SetComplexityN(state.range(0));
    if (!EveryUnitIsBusy(battle.Context()))
        state.SkipWithError("a unit lost a buff or its skill came ready during the measure");
}

// 78 frames: with the 12 before them, a second and a half of battle.
BENCHMARK(FrameworkBattle)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1'000)
    ->Arg(2'000)
    ->Iterations(78)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace
} // namespace paddock::inline Velmo::Combat
