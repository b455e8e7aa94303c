#pragma once

#include <string>
#include <vector>

#include "framework/CustomBehaviour.h"
#include "framework/SingleInstance.h"

namespace paddock {

/// The settings of a scene with horses in it, which must have exactly one of these.
class BattleConfigData final : public CustomBehaviour, public SingleInstance<BattleConfigData> {
public:
    /// Templates to copy into the pool as the scene starts, and how many of each.
    std::vector<Ref<Node>> mPoolTemplateList;
    std::vector<int> mPoolCountList;

    /// The skeleton's slots for the mane, and those for the tail.
    std::vector<std::string> mHorseBoneKeyList1{"toufa", "zongmao"};
    std::vector<std::string> mHorseBoneKeyList2{"tail"};

    int mMaxRaceTrackNum = 5;
    /// Seconds that a bubble waits for a tap.
    int mCommonHorseStatusCountDown = 10;
    /// For each lane, how far from its start point a runner begins the walk to the gate.
    std::vector<Vec2> mHorseStartPointList;
    /// Seconds between the pop-ups that a training event starts.
    float mGoldEffectInterval = 2;
    float mExpEffectInterval = 2;

private:
    void Wake() override { BecomeInstance(); }

    DESCRIBE(BattleConfigData, CustomBehaviour, mPoolTemplateList, mPoolCountList, mHorseBoneKeyList1,
             mHorseBoneKeyList2, mMaxRaceTrackNum, mCommonHorseStatusCountDown, mHorseStartPointList,
             mGoldEffectInterval, mExpEffectInterval)
};

} // namespace paddock
