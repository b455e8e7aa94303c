#pragma once

#include "combat/views/UnitViewBase.h"

namespace paddock {
class Animator;
}

namespace paddock::inline Velmo::Combat {

class AnimationConfig;

/// A unit's view with a model: it plays the model's animator by the names of the animations, takes its radius and
/// attachment points from the model's animation settings, and sizes its navigation agent and capsule to the radius.
class GameUnitView : public UnitViewBase {
public:
    void InitUnit() override;
    void UpdateMode(std::string_view modelTemplate, float scale) override;

    /// 1 without animation settings; else the model's radius at the unit's model scale.
    float GetRaduis() const override;
    Node* GetPointObject(ViewPointType point) override;
    void PlayAnimation(AnimationType type, float speed) override;
    void SetAnimationSpeed(float speed) override;
    float GetAnimTotalTime(AnimationType type) const override;
    float GetAnimKeyPointTime(AnimationType type) const override;
    float GetAnimKeyPointLeftTime(AnimationType type) const override;
    void OnDead() override;
    /// Switches off the navigation agent and the capsule; the object stays until the unit goes.
    void OnDelete() override;
    void SetVisiable(bool show) override;

    Animator* mAnimator = nullptr;
    AnimationConfig* mAnimationConfig = nullptr;

private:
    void FindModelParts();

    DESCRIBE(GameUnitView, UnitViewBase)
};

} // namespace paddock::inline Velmo::Combat
