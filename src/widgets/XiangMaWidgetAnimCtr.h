#pragma once

#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace paddock {

class Skeleton;

/// The idle clips of the market horse, by the names that they have in its rig.
enum class HorseAnimType { idle00_front, idle01_front, idle02_front, idle03, idle04 };
DESCRIBE_ENUM(HorseAnimType, idle00_front, idle01_front, idle02_front, idle03, idle04)

/// Keeps one facing of the market horse alive with idle clips, a short pause apart.
class XiangMaWidgetAnimCtr final : public Component {
public:
    void SetPlayAnim(std::string_view horseID);

    /// From now on only the first clip is played.
    void SetIdle() { isRandom = false; }

private:
    void Update() override;
    Task<> RandomAnim();

    Ref<Skeleton> mHorseBodySkeleton;
    Ref<Skeleton> mHorseTailSkeleton;
    Ref<Skeleton> mHorseZongMaoSkeleton;
    std::vector<HorseAnimType> AnimName;
    bool isRandom = true;

    OrderedMap<HorseAnimType, float> mAnimTimer;
    bool mIsToPlayAnim = false;
    float mIntervalTimer = 0;
    bool mIsSpecialHorse = false;

    DESCRIBE(XiangMaWidgetAnimCtr, Component, mHorseBodySkeleton, mHorseTailSkeleton, mHorseZongMaoSkeleton, AnimName,
             isRandom)
};

} // namespace paddock
