/*
 * Drives the parts that battle scenes share. `BindManager` must come first, since the other
 * methods reach the pool and the clock through the manager; `InitUnits` then fills the pool. In
 * `UpdateUnits` the manager advances the logic halves, the views follow, and views that asked to
 * go are removed. Horses and effects may be loaded first, and join the list of views once they
 * have a node.
 */
#include "battle/scene/BattleScene.h"

#include "battle/BattleManager.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/scene/BattleConfigData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/resources/ResourceManager.h"

namespace paddock {

REGISTER_CLASS(BattleScene)

void BattleScene::BindManager(BattleManager& manager) {
    mIsInitFinish = false;
    ChangeCameraScaleSizeWithoutAnim(mDefaultCameraOrthographicSize);

    mManager = &manager;
    // The pool is emptied and the scene linked before `Init`, so that `Init` finds both ready.
    manager.mPool.Clear();
    manager.mScene = this;
    manager.Init();
}

void BattleScene::InitUnits(Vec2 cameraPosition) {
    mBattleUnitList.clear();
    SetCameraPosition(cameraPosition);

    const BattleConfigData& config = *BattleConfigData::Instance();
    for (size_t i = 0; i < config.mPoolTemplateList.size(); ++i)
        mManager->mPool.Fill(*config.mPoolTemplateList[i], config.mPoolCountList.at(i), mBattleRootObject);
}

float BattleScene::BattleDeltaTime() const {
    return DeltaTime() * mManager->TimeScale();
}

bool BattleScene::UpdateUnits(float time) {
    if (mStaticTime != 0) {
        // The pass that ends the freeze still answers false, and its surplus is lost: with 0.05
        // left and a step of 0.2, play goes on in the next pass.
        mStaticTime = std::max(mStaticTime - time, 0.0f);
        return false;
    }

    mManager->BattleUpdate(time);
    // Going by index lets an update add views: the list may then move in memory, and the new ones
    // are updated in this same pass.
    for (size_t i = 0; i < mBattleUnitList.size(); ++i)
        mBattleUnitList[i]->BattleUpdate(time);

    // Backwards, so that erasing shifts only views that have already been checked.
    for (auto i = std::ssize(mBattleUnitList) - 1; i >= 0; --i) {
        if (mBattleUnitList[i]->mNeedDestroy) {
            mBattleUnitList[i]->SelfDestroy();
            mBattleUnitList.erase(mBattleUnitList.begin() + i);
        }
    }
    return true;
}

void BattleScene::PauseWhileHeld() {
    // `Pause` and `Resume` are virtual, so a scene's own versions are the ones called.
    mPauseLink = ScenePause::Attach([this](bool stand) { stand ? Pause() : Resume(); });
}

void BattleScene::Pause() {
    mManager->Pause();
}

void BattleScene::Resume() {
    mManager->Resume();
}

Task<> BattleScene::BuildHorseUnit(std::shared_ptr<BattleBaseObjectUnit> view,
                                   std::shared_ptr<BattleUnitObjectData> data, float scale) {
    // View and data are held by value, so they live through the wait for the model.
    view->mObjectPoolData = co_await GetObjectByKeyInPool("Common/Prefab/TrainUnit/" + data->mUnitMod + ".xml");

    Node& model = *view->mObjectPoolData->mObject;
    model.SetParent(mBattleRootObject);
    model.SetScale(scale);
    // Depth and place are set now, so that the horse is not drawn elsewhere before its first
    // update.
    data->UpdateDepth();
    view->Init(data, model);
    view->UpdatePos();
    AddBattleUnit(view);
}

std::shared_ptr<BattleEffectObjectUnit> BattleScene::CreateEffectUnit(const Node& original, float angle, float scale,
                                                                      Ref<Node> root) {
    const bool isTraining = mManager->mManagerType == ManagerType::TRAIN;
    auto effect = std::make_shared<BattleEffectObjectUnit>();
    // Training effects come from the pool and get no manager, which leaves their animations on the
    // ground's time scale. Elsewhere each effect is a fresh copy with the scene's manager.
    effect->InitByEffectObj(original, angle, scale, isTraining, isTraining ? nullptr : mManager, root);
    return effect;
}

void BattleScene::PlayEffect(std::string_view name, std::function<void(BattleEffectObjectData&)> place) {
    const auto play = [this, place = std::move(place)](const std::shared_ptr<const Template>& original) {
        // A failed load is passed over, and `place` is not called.
        if (!original)
            return;
        const auto effect = CreateEffectUnit(original->Root());
        AddBattleUnit(effect);
        // The data exists only once the effect has been created, so the caller's settings come
        // after that.
        place(effect->Data());

        // It may be drawn before the next pass, and must not flash up at the origin.
        effect->Data().UpdateDepth();
        // A step of 0 moves the node and settles whether it shows, without using up delay or
        // lifetime.
        effect->BattleUpdate(0);
    };
    ResourceManager::LoadResourceAsync(fmt::format("{}{}.xml", kEffectFolder, name), WhileAlive(play));
}

void BattleScene::PlayEffect(std::string_view name, Vec2 position, float lifetime) {
    PlayEffect(name, [=](BattleEffectObjectData& effect) {
        effect.SetPosWithOutZ(position);
        effect.mNeedDisappearTime = lifetime;
    });
}

Task<ObjectPoolDataPtr> BattleScene::GetObjectByKeyInPool(std::string key, Ref<Node> original) {
    return mManager->mPool.GetObjectByKeyInPool(std::move(key), std::move(original));
}

Ref<Node> BattleScene::FindTemplate(std::string_view name) const {
    // The first match wins where names repeat. No entry may be null, as each name is read through
    // its node.
    const auto found = std::ranges::find(mTemplateList, name, [](const Ref<Node>& node) { return node->Name(); });
    return found == mTemplateList.end() ? nullptr : *found;
}

void BattleScene::SetCameraPosition(Vec2 position) {
    mBattleCameraPos = {position, kCameraZ};
    mBattleCamera->SetLocalPosition(mBattleCameraPos);
}

void BattleScene::UpdateCameraScaleSize() {
    mBattleCameraControll->SetOrthographicSize(mCurCameraOrthographicSize);
}

void BattleScene::ChangeCameraScaleSize(float target) {
    Log::Debug("ChangeCameraScaleSize ChangeCameraScaleSize");
    // Only the goal is noted here; the camera keeps its size until the current value changes and
    // `UpdateCameraScaleSize` passes it on.
    mTargetCameraOrthographicSize = target;
}

void BattleScene::ChangeCameraScaleSizeWithoutAnim(float target) {
    mTargetCameraOrthographicSize = mCurCameraOrthographicSize = target;
    UpdateCameraScaleSize();
}

} // namespace paddock
