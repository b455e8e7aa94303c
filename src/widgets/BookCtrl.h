#pragma once

#include "engine/scene/Component.h"

namespace paddock {

/// A page that curls back from one anchor towards the other as its progress goes from 0 to 1. What has curled is cut
/// from the page, and the flap, the page's underside, rolls along at the curl.
class BookCtrl final : public Component {
public:
    /// Clamped to [0, 1] when it is applied, in this frame's update.
    float mProgress = 0;

    float Progress() const { return mCurProgress; }
    /// Applies a progress that has changed at once, rather than in the next update.
    void Apply();

private:
    void Update() override;

    /// The page, whose size runs from the curl to the end anchor.
    Ref<Node> mBook;
    Ref<Node> mFlap;
    Ref<Node> mStartV, mEndV;
    /// How long the flap is, as a share of the length curled.
    float mFlapShare = 0.45f;
    float mCurProgress = 0;
    bool mIsStart = false;

    DESCRIBE(BookCtrl, Component, mProgress, mBook, mFlap, mStartV, mEndV, mFlapShare)
};

} // namespace paddock
