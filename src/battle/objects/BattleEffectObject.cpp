/*
 * Runs an effect from its creation to its retirement. The set-up methods get a node from the pool,
 * a plain copy or the scene, and all end in `InitWithNewData`, which makes the logic half,
 * registers it and ties it to the view. The logic half then counts down its delay, chases its
 * target if it has one and retires when caught up or out of time, while the view switches the node
 * on once the delay is over.
 */
#include "battle/objects/BattleEffectObject.h"

#include "battle/BattleManager.h"
#include "battle/objects/Heading.h"
#include "battle/scene/BattleScene.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

constexpr float kCatchDistance = 0.2f;
// In seconds this is over three years.
constexpr float kEndlessLifetime = 100000000;

} // namespace

void BattleEffectObjectData::Init() {
    BattleBaseObjectData::Init();
    mBaseType = BattleBaseObjectType::EFFECT;
    mBattleEffectTimer = 0;
}

void BattleEffectObjectData::BattleUpdate(float time) {
    if (mAppearDelayTimer > 0) {
        mAppearDelayTimer -= time;
        if (mAppearDelayTimer >= 0)
            return;
        // The part of the step beyond the delay goes to the effect: with 0.05 left and a step of
        // 0.2, it lives 0.15 already. The timer is put back to exactly 0, which the view tests
        // for.
        time = -std::exchange(mAppearDelayTimer, 0.0f);
    }
    UpdateAI(time);
}

void BattleEffectObjectData::UpdateAI(float time) {
    // Freezing stops the lifetime as well as the chase, but not the delay, which is counted before
    // this call.
    if (mIsStatic)
        return;

    if (mIsNeedFollow) {
        const Vec2 target = mFollowObjectData->mPos;
        ChangePosWithOutZ(StepAlong(HeadingTo(mPos, target), mFollowSpeed * time));
        if (PlanarDistance(mPos, target) <= kCatchDistance)
            Retire();
    }

    mBattleEffectTimer += time;
    if (mNeedDisappearTime <= mBattleEffectTimer)
        Retire();
}

void BattleEffectObjectData::SetFollowUnit(std::shared_ptr<BattleBaseObjectData> target, float speed) {
    mFollowObjectData = std::move(target);
    mIsNeedFollow = true;
    mFollowSpeed = speed;
}

void BattleEffectObjectUnit::Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float) {
    // The appearance time is dropped, as an effect's delay is kept in its logic half instead.
    BattleBaseObjectUnit::Init(std::move(data), obj);
}

void BattleEffectObjectUnit::BattleUpdate(float time) {
    if (!mObj)
        return;
    // The node is placed first, so that it is already in position when it is switched on.
    BattleBaseObjectUnit::BattleUpdate(time);
    const bool isDue = Data().mAppearDelayTimer == 0;
    if (mObj->IsActive() != isDue)
        mObj->SetActive(isDue);
}

void BattleEffectObjectUnit::InitByEffectName(std::string name, float angle, float scale, Ref<Node> root,
                                              BattleManager* manager) {
    if (manager)
        mBattleManager = manager;
    Run(LoadByName(std::move(name), angle, scale, std::move(root)));
}

Task<> BattleEffectObjectUnit::LoadByName(std::string name, float angle, float scale, Ref<Node> root) {
    // The template's path serves as the pool key, so a free object from an earlier load is used
    // again without loading.
    mObjectPoolData = co_await Manager().mPool.GetObjectByKeyInPool(kEffectFolder + name + ".xml");
    InitInScene(*mObjectPoolData->mObject, angle, scale, root);
    // This must wait for `InitInScene`, which makes the data.
    Data().mEffectId = name;
}

void BattleEffectObjectUnit::InitByEffectObj(const Node& original, float angle, float scale, bool isPool,
                                             BattleManager* manager, Ref<Node> root) {
    // Set before anything calls `Manager()`, which would otherwise fall back on the training
    // ground's.
    if (manager)
        mBattleManager = manager;
    if (isPool)
        mObjectPoolData = Manager().mPool.Take(original);
    InitInScene(isPool ? *mObjectPoolData->mObject : *Instantiate(original), angle, scale, root);
}

void BattleEffectObjectUnit::InitByObj(Node& obj) {
    InitWithNewData(obj);
    Data().mNeedDisappearTime = kEndlessLifetime;
}

BattleManager& BattleEffectObjectUnit::Manager() const {
    return mBattleManager ? *mBattleManager : BattleManager::Instance();
}

void BattleEffectObjectUnit::InitInScene(Node& obj, float angle, float scale, Ref<Node> root) {
    obj.SetParent(root ? root : Manager().mScene->mBattleRootObject);
    obj.SetScale(scale);
    InitWithNewData(obj);
    // The rotation needs `mObj`, which is set only by the call above.
    SetRotation(angle);
}

void BattleEffectObjectUnit::InitWithNewData(Node& obj) {
    const auto data = std::make_shared<BattleEffectObjectData>();
    data->Init();
    Manager().AddBattleObjectData(data);
    Init(data, obj);
    // A node reused from the pool may be partway through its clip.
    if (mSkeletonAnimation && !mSkeletonAnimation->ClipName().empty())
        mSkeletonAnimation->Restart();
}

} // namespace paddock
