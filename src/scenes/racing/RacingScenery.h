#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace paddock {

/// What passes behind the side race: a row of scenery that moves on ahead of the player's runner, so that a few
/// pieces serve the whole length of the track.
class OrnamentCtrl final : public Component {
public:
    const std::vector<Ref<Node>>& Items() const { return mOrnamentItems; }

    /// Whatever may stand in the row.
    std::vector<Ref<Node>> mOrnaments;
    float mOffX = 0;
    float mOffY = 0;
    int mInitNum = 10;
    int mDownIndex = 3;
    int mCloneCount = 5;

private:
    void Start() override;
    void LateUpdate() override;

    std::vector<Ref<Node>> mOrnamentItems;

    DESCRIBE(OrnamentCtrl, Component, mOrnaments, mOffX, mOffY, mInitNum, mDownIndex, mCloneCount)
};

/// The side race's start gate: shut while the field waits, open once it has gone.
class RacingStartPoint final : public Component {
public:
    void ShowReady();
    void ShowStarted();

    Ref<Node> mReayRoot;
    Ref<Node> mStarRoot;

    DESCRIBE(RacingStartPoint, Component, mReayRoot, mStarRoot)
};

} // namespace paddock
