/*
 * Keeps a horse moving through idle clips in an endless cycle. SetPlayAnim starts RandomAnim,
 * which plays a clip, waits out its length and raises mIsToPlayAnim; Update then counts down a
 * pause and starts RandomAnim again.
 */
#include "widgets/XiangMaWidgetAnimCtr.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Clock.h"
#include "framework/helpers/RandomHelper.h"
#include "widgets/HorseDisplay.h"

namespace paddock {

namespace {

struct IdleClip {
    HorseAnimType type;
    const char* name;
    float seconds;
};

// RandomAnim uses the enum value as an index here, so each clip must stand at the position its
// type's number gives.
constexpr std::array<IdleClip, 5> kIdleClips{{{HorseAnimType::idle00_front, "idle00_front", 2},
                                              {HorseAnimType::idle01_front, "idle01_front", 6.8f},
                                              {HorseAnimType::idle02_front, "idle02_front", 2},
                                              {HorseAnimType::idle03, "idle03", 6},
                                              {HorseAnimType::idle04, "idle04", 2}}};

} // namespace

void XiangMaWidgetAnimCtr::SetPlayAnim(std::string_view horseID) {
    const Static_HorseType_t* species = SpeciesOf(horseID);
    // A horse without a species row counts as ordinary.
    mIsSpecialHorse = species && species->Heterogeneous != SpeciesKind::kOrdinary;
    // The lengths must be in place before RandomAnim looks one up.
    for (const IdleClip& clip : kIdleClips)
        mAnimTimer.Set(clip.type, clip.seconds);
    Run(RandomAnim());
}

Task<> XiangMaWidgetAnimCtr::RandomAnim() {
    // The random delay keeps several horses from moving in step.
    co_await Seconds(RandomHelper::RandomRange(0.1f, 0.5f));
    const HorseAnimType type = isRandom ? RandomHelper::RandomItem(AnimName) : AnimName.at(0);
    const char* clip = kIdleClips.at(static_cast<size_t>(type)).name;
    mHorseBodySkeleton->Play(clip);
    // The same clip on all three skeletons keeps body, tail and mane together; special horses play
    // the body alone.
    if (!mIsSpecialHorse) {
        mHorseTailSkeleton->Play(clip);
        mHorseZongMaoSkeleton->Play(clip);
    }
    // Drawn now, but Update counts it down only once the clip has ended. With the 6 seconds of
    // idle03, the next clip starts about 6.3 to 7.5 seconds after this one.
    mIntervalTimer = RandomHelper::RandomRange(0.2f, 1.0f);
    co_await Seconds(mAnimTimer.At(type));
    mIsToPlayAnim = true;
}

void XiangMaWidgetAnimCtr::Update() {
    if (!mIsToPlayAnim)
        return;
    mIntervalTimer -= Clock::Get().DeltaTime();
    if (mIntervalTimer <= 0) {
        // Lowered before the restart, so that the following frames do not start a second cycle.
        mIsToPlayAnim = false;
        Run(RandomAnim());
    }
}

REGISTER_CLASS(XiangMaWidgetAnimCtr)

} // namespace paddock
