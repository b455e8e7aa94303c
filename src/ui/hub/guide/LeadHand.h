#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/SingleInstance.h"

namespace paddock {

class GuideHand;

/// After a jump to where a task is done, points at what moves the task on there once the player has been idle for a
/// while, until they tap it. It lies above every screen, and shows only where its target takes the tap.
class LeadHand final : public Component, public SingleInstance<LeadHand> {
public:
    using SingleInstance::Instance;

    /// Whether the lead's target is in reach now: other idle hints keep out of its way meanwhile.
    bool HasTarget() const { return static_cast<bool>(mTarget); }

private:
    void Wake() override;
    void Update() override;

    Ref<Node> FindTarget();
    Ref<Node> FindInReach(std::string_view path) const;
    void Show(const Node& target);

    Ref<GuideHand> mHand;
    /// Seconds without input before the hand shows.
    float mIdleSeconds = 2;

    Ref<Node> mTarget;
    /// Whether the target is the way's last step.
    bool mIsLast = false;
    float mIdle = 0;
    float mAngle = 0;
    float mSinceTurned = 0;

    DESCRIBE(LeadHand, Component, mHand, mIdleSeconds)
};

} // namespace paddock
