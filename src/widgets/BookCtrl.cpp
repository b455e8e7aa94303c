/*
 * Places the curl on the line between two anchors and sizes page and flap to match, whenever the
 * progress changes.
 */
#include "widgets/BookCtrl.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(BookCtrl)

void BookCtrl::Update() {
    // `mIsStart` forces one first pass, even at progress 0.
    if (mProgress != mCurProgress || !mIsStart)
        Apply();
}

void BookCtrl::Apply() {
    mProgress = std::clamp(mProgress, 0.0f, 1.0f);
    mCurProgress = mProgress;
    mIsStart = true;
    const Vec3 start = mStartV->LocalPosition();
    const Vec3 end = mEndV->LocalPosition();
    // With anchors 400 apart, progress 0.25 leaves 300 of page and, at the default share, a flap
    // of 45.
    const Vec3 curl = start + mCurProgress * (end - start);
    const float remaining = glm::length(end - curl);
    mBook->SetSize({mBook->Size().x, remaining});
    if (!mFlap)
        return;
    mFlap->SetActive(mCurProgress > 0 && mCurProgress < 1);
    mFlap->SetLocalPosition(curl);
    mFlap->SetSize({mFlap->Size().x, glm::length(curl - start) * mFlapShare});
}

} // namespace paddock
