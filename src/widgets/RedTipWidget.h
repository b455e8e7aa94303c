#pragma once

#include "framework/CustomBehaviour.h"
#include "widgets/RedDotRules.h"

namespace paddock {

/// The red dot on a button behind which something waits. It looks once a second; the rules that walk whole lists are
/// only tried after a message that can have changed their outcome.
class RedTipWidget final : public CustomBehaviour {
public:
    BuildingType mCurBuildingType = BuildingType::None;

private:
    void Start() override;
    void CheckRed();
    void Refresh();

    Ref<Node> mRedTip;
    RedType mRedType = RedType::None;
    bool mIsRefreshRed = false;
    bool mIsRefreshRaceRed = false;

    DESCRIBE(RedTipWidget, CustomBehaviour, mRedTip, mRedType, mCurBuildingType)
};

} // namespace paddock
