/*
 * Looks up a model's attachment points and animation times in its own lists. Both searches run
 * front to back and stop at the first match, so the order of entries decides between duplicates.
 * The three timing getters turn a default attack or release into the model's own type before
 * searching; GetAnimationTimeConfig takes the type as given.
 */
#include "combat/views/AnimationConfig.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(AnimationConfig)
REGISTER_CLASS(AnimationConfig::ModelPoint)
REGISTER_CLASS(AnimationConfig::AnimationTime)

Node* AnimationConfig::GetModelPoint(ViewPointType point) const {
    for (const ModelPoint& entry : mModelPoints) {
        // An entry whose node is unset is passed over, so a later entry of the same kind can still
        // answer.
        if (entry.mViewPointType == point && entry.mPointObject)
            return entry.mPointObject.Get();
    }
    return &GetNode();
}

const AnimationConfig::AnimationTime* AnimationConfig::GetAnimationTimeConfig(AnimationType type) const {
    auto found = std::ranges::find(mAnimationTimes, type, &AnimationTime::mAnimationType);
    // Points into mAnimationTimes, so it holds only until that list changes.
    return found == mAnimationTimes.end() ? nullptr : &*found;
}

AnimationType AnimationConfig::ConvertAnimationType(AnimationType type) const {
    if (type == AnimationType::DefaultRelease)
        return mDefaultRelease;
    if (type == AnimationType::DefaultAttack)
        return mDefaultAttack;
    return type;
}

float AnimationConfig::GetAnimTotalTime(AnimationType type) const {
    const AnimationTime* entry = GetAnimationTimeConfig(ConvertAnimationType(type));
    return entry ? entry->mTotalTime : 1;
}

float AnimationConfig::GetAnimKeyPointTime(AnimationType type) const {
    const AnimationTime* entry = GetAnimationTimeConfig(ConvertAnimationType(type));
    return entry ? entry->mKeyPointTime : 0;
}

float AnimationConfig::GetAnimKeyPointLeftTime(AnimationType type) const {
    const AnimationTime* entry = GetAnimationTimeConfig(ConvertAnimationType(type));
    // A total of 1.2 with its key point at 0.5 leaves 0.7.
    return entry ? entry->mKeyPointLeftTime() : 0;
}

} // namespace paddock::inline Velmo::Combat
