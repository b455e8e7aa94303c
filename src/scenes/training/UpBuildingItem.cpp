/*
 * Marks a building's new level with timed animations. A level message naming this item's building
 * type starts Celebrate, which sends one animator round the stops and then shows the flourish.
 * DoPlayAnim sends a separate animator round the same stops, so the two can run side by side.
 */
#include "scenes/training/UpBuildingItem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "framework/Constant.h"

namespace paddock {

REGISTER_CLASS(UpBuildingItem)

namespace {

constexpr float kStopSeconds = 0.6f;
constexpr float kFlourishSeconds = 2;

} // namespace

void UpBuildingItem::Start() {
    Listen(Constant::MSG_NOTIFY_BUILDING_LEVEL, [this](const Value& message) { MessageCallbackHandler(message); });
}

void UpBuildingItem::MessageCallbackHandler(const Value& message) {
    // Celebrate uses the two animators in turn, so both are checked. A message that arrives during
    // either part is dropped, not queued.
    const bool isPlaying = mSkeletonAnimation1->GetNode().IsActive() || mSkeletonAnimation2->GetNode().IsActive();
    if (message.As<BuildingType>() == buildingType && !isPlaying)
        Run(Celebrate());
}

void UpBuildingItem::DoPlayAnim() {
    if (!mSkeletonG->GetNode().IsActive())
        Run(GoRound(mSkeletonG));
}

Task<> UpBuildingItem::Celebrate() {
    co_await GoRound(mSkeletonAnimation1);

    mSkeletonAnimation2->GetNode().SetActive(true);
    mSkeletonAnimation2->Restart("animation");
    co_await WaitAsync(kFlourishSeconds);
    mSkeletonAnimation2->GetNode().SetActive(false);
}

Task<> UpBuildingItem::GoRound(Ref<Animator> worker) {
    worker->GetNode().SetActive(true);
    worker->Restart("up");
    for (const auto& stop : mSkeTranParent->Children()) {
        worker->GetNode().SetPosition(stop->Position());
        // With four stops the round lasts 4 × 0.6 = 2.4 seconds.
        co_await WaitAsync(kStopSeconds);
    }
    worker->GetNode().SetActive(false);
}

} // namespace paddock
