#pragma once

#include <memory>
#include <string_view>

#include "battle/objects/BattleBaseObjectData.h"

namespace paddock {

class Animator;
class BattleManager;
class BattleUnitConfig;
class Node;
class Skeleton;
struct ObjectPoolData;

/// The view half of a scene's object: it drives a node from its logic half, frame by frame. The scene's unit list
/// holds it; whoever else does must expect `mObj` to have gone.
class BattleBaseObjectUnit : public Object {
public:
    /// With `needAppear`, the node is hidden and left alone for so many seconds.
    virtual void Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float needAppear = 0);

    /// Puts another node in the place of the present one, which is destroyed.
    virtual void UpdateMode(Node& unitMode);
    virtual void InitUnitData() {}
    virtual void StartParticleSystem() {}
    virtual void EndParticleSystem() {}
    virtual void BattleUpdate(float time);

    /// Art faces left; every other facing mirrors it.
    virtual void UpdateDirection(float time);
    virtual void UpdateAnim(float time);
    virtual void OnCollider() {}

    /// Destroys the node, and parks the logic half far outside the scene.
    virtual void SelfDestroy();

    void Hide();
    void Display() { mBaseObjectData->mIsHide = false; }
    void UpdatePos();
    void SetCommonTrigger(std::string_view name);
    void SetRotation(float angle);
    void Talk(std::string_view /*text*/, float /*waitTime*/) {}

    std::shared_ptr<BattleBaseObjectData> mBaseObjectData;
    Ref<Node> mObj;
    /// Asks the scene to destroy this view in its next pass.
    bool mNeedDestroy = false;
    Ref<Animator> mAnimator;
    float mCurAnimSpeed = 1;
    /// Looked for only when there is no animator.
    Ref<Skeleton> mSkeletonAnimation;
    Ref<BattleUnitConfig> mBattleUnitConfig;
    float mNeedAppearTimer = 0;
    Vec3 mBeforeHideScale{};
    std::shared_ptr<ObjectPoolData> mObjectPoolData;
    /// Null on the training ground, where animations follow the ground's time scale.
    BattleManager* mBattleManager = nullptr;
    /// The logic half's position is one in the node's parent, not in the world.
    bool mIsUseLocation = false;

private:
    void Adopt(Node& obj);
};

} // namespace paddock
