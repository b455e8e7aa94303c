#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace paddock {

class GuideHand;

/// A hint that, unlike a step of the tutorial, the player may ignore.
struct UnforceGuideItem {
    int mRequireGuideGroupID = 0;
    int mRequireStageMin = 0;
    int mRequireStageMax = 0;
    Ref<Node> mPositionObj;

    DESCRIBE(UnforceGuideItem, void, mRequireGuideGroupID, mRequireStageMin, mRequireStageMax, mPositionObj)
};

/// Shows a hand at a hint's place until the player next lifts a finger.
class GuideUnforceNode final : public Component {
public:
    void Init(const UnforceGuideItem& item);
    void StopGuide();

private:
    void Update() override;

    Ref<GuideHand> mHand;
    std::optional<UnforceGuideItem> mGuideItem;

    DESCRIBE(GuideUnforceNode, Component, mHand)
};

/// The hints that a screen could give. It keeps them and starts none: the game shows no such hints.
class UnforceGuideCtrl final : public Component {
    std::vector<UnforceGuideItem> mList;

    DESCRIBE(UnforceGuideCtrl, Component, mList)
};

} // namespace paddock
