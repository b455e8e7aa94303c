#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "StaticData/StaticDataInterface.h"
#include "battle/BattleManager.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/skills/SkillConfig_Common.h"
#include "battle/units/BattleSkillData.h"
#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"
#include "support/PlayedGame.h"
#include "support/RaceFields.h"

namespace {

std::atomic<long> gAllocations{0};

} // namespace

// Counts every allocation of the program, so that a benchmark can tell how many fell within a stretch of it.
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
// The analyser takes these for a second release of what the standard operators freed; they pair with the one above.
void operator delete(void* block) noexcept {
    std::free(block); // NOLINT(clang-analyzer-cplusplus.NewDelete)
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block); // NOLINT(clang-analyzer-cplusplus.NewDelete)
}

namespace paddock {
namespace {

constexpr int kBullets = 40;
/// A trick, and skills that throw bullets, for each lane.
constexpr const char* kSkills[] = {"9112", "9111", "9113", "9109", "9104"};

const Static_Chapter_t& LastLevel() {
    return StaticDataInterface::Chapter.GetRows().back();
}

RaceManager& Race() {
    return RaceManager::Instance();
}

int Bullets() {
    return static_cast<int>(std::ranges::count_if(
        Race().mBattleObjectList, [](const auto& data) { return data->mBaseType == BattleBaseObjectType::BULLET; }));
}

/// The last level, with a skill lent to every runner.
void OpenSkilledLevel(PlayedGame& game) {
    LevelAtPower(LastLevel(), 1);
    Race().mCurLevelID = LastLevel().LevelId;
    Race().OpenRaceScene();
    game.GetDriver().PlayUntil(
        [] { return Race().mCurRaceState == RaceState::PRE_MATCH && Race().Scene()->mIsInitFinish; });
    for (size_t lane = 0; lane < Race().GetAllUnitList().size(); ++lane) {
        BattleRaceHorseObjectData& runner = *Race().GetAllUnitList()[lane];
        runner.mUniqueSkillData = std::make_shared<BattleSkillData>();
        runner.mUniqueSkillData->Init(kSkills[lane], runner);
    }
}

/// Keeps the skills firing: each is ready again every half second, and the player's fires whenever bullets are short.
void KeepFiring() {
    static int frame = 0;
    const bool isReady = ++frame % 30 == 0;
    for (const auto& runner : Race().GetAllUnitList()) {
        if (isReady) {
            runner->mUniqueSkillData->mCooldownTime = 0;
            runner->mUniqueSkillData->mAlreadyTriggerNum = 0;
        }
        if (runner->mIsPlayer && runner->mRaceHorseUnitState == RaceHorseUnitState::RUN && Bullets() < kBullets) {
            runner->mUniqueSkillData->mCooldownTime = 0;
            runner->mUniqueSkillData->mAlreadyTriggerNum = 0;
            runner->UseUniqueSkill();
        }
    }
}

/// One frame's update and draw list with five runners casting as often as they may and some 40 bullets in flight;
/// compare RaceFrame.
void RaceFrameSkilled(benchmark::State& state) {
    PlayedGame game;
    game.Enter();
    OpenSkilledLevel(game);

    DrawList list;
    double bullets = 0;
    int frames = 0;
    for ([[maybe_unused]] const auto frame : state) {
        state.PauseTiming();
        KeepFiring();
        state.ResumeTiming();
        game.GetDriver().GetEngine().Step();
        BuildDrawList(list, 1080, 1920);
        state.PauseTiming();
        if (Race().mCurRaceState == RaceState::RACING) {
            bullets += Bullets();
            ++frames;
        }
        if (Race().mCurRaceState == RaceState::WAIT_FINISH)
            OpenSkilledLevel(game);
        state.ResumeTiming();
    }
    state.counters["bulletsInFlight"] = frames ? bullets / frames : 0;
}
BENCHMARK(RaceFrameSkilled)->Iterations(std::int64_t{60} * 120)->Unit(benchmark::kMicrosecond);

/// 40 bullets of every way of flying, none of them in reach of a horse: the manager's update of a steady frame.
void BulletUpdate(benchmark::State& state) {
    PlayedGame game;
    game.Enter();
    BattleManager& manager = BattleManager::Instance();
    manager.Init();
    const auto creator = std::make_shared<BattleUnitObjectData>();
    creator->Init();
    creator->mBaseType = BattleBaseObjectType::UNIT;
    manager.AddBattleObjectData(creator);

    const auto skill = std::make_shared<SkillConfig_Common>();
    skill->mEffectTargetType = EffectTargetType::RaceAll;
    skill->mBullets.resize(4);
    skill->mBullets[0].mIsHaveAcceleration = true;
    skill->mBullets[0].mAccelerationX = 0.1f;
    skill->mBullets[1].mIsBoomerangMode = true;
    skill->mBullets[1].mBoomerangSpeed = 0.0001f;
    skill->mBullets[2].mIsSurroundMode = true;
    skill->mBullets[2].mSurroundRange = 3;
    skill->mBullets[2].mSurroundSpeedDir = 90;
    skill->mBullets[2].mIsSelfSurround = true;
    skill->mBullets[2].mSelfSurroundRange = 1;
    skill->mBullets[3].mIsMoveToTargetPos = true;
    skill->mBullets[3].mTargetPos = {100000, 0};
    for (CommonBulletConfig& bullet : skill->mBullets) {
        bullet.mDurationTime = 1000000;
        bullet.mStartSpeed = 1;
    }
    for (int i = 0; i < kBullets; ++i) {
        const auto record = std::shared_ptr<CommonBulletConfig>(skill, &skill->mBullets[i % 4]);
        const auto view = BattleBulletObjectUnit::InitByConfig(record, skill, 0, nullptr, &manager);
        view->Data().SetPosWithOutZ({10.0f + static_cast<float>(i), 0});
        view->Data().mCreater = creator.get();
    }
    creator->SetPosWithOutZ({-500, 0});
    manager.BattleUpdate(Clock::kFrameSeconds);

    const long before = gAllocations;
    for ([[maybe_unused]] const auto frame : state)
        manager.BattleUpdate(Clock::kFrameSeconds);
    state.counters["allocationsPerFrame"] =
        static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
    state.counters["bullets"] = static_cast<double>(manager.mBattleObjectList.size() - 1);
}
BENCHMARK(BulletUpdate)->Iterations(std::int64_t{60} * 60)->Unit(benchmark::kMicrosecond);

/// A whole race in its scene, as RaceHeadless, with a skill for every runner: the computer's fire theirs when worth
/// it, and with `storm` every skill is ready again each half second.
void RaceHeadlessSkilled(benchmark::State& state) {
    PlayedGame game;
    game.Enter();
    const bool storm = state.range(0) != 0;
    const double began = Clock::Get().Time();
    for ([[maybe_unused]] const auto race : state) {
        OpenSkilledLevel(game);
        while (Race().mCurRaceState != RaceState::WAIT_FINISH) {
            if (storm)
                KeepFiring();
            game.GetDriver().GetEngine().Step();
        }
    }
    state.counters["timesRealTime"] = {Clock::Get().Time() - began, benchmark::Counter::kIsRate};
}
BENCHMARK(RaceHeadlessSkilled)->ArgName("storm")->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace paddock
