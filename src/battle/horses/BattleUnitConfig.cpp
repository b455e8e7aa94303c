/*
 * Passes a horse's touches and taps on to its data: Wake subscribes to the collider,
 * OnTriggerEnter reports track points to a racing horse, and OnClick ends in ClickHorse.
 */
#include "battle/horses/BattleUnitConfig.h"

#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/HorseComponents.h"
#include "battle/units/RaceRunner.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/physics/RoadMap.h"
#include "engine/physics/TriggerBox.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace paddock {

REGISTER_CLASS(BattleUnitConfig)

void BattleUnitConfig::Wake() {
    if (mBoxCollider2D)
        mBoxCollider2D->entered.Connect(*this, [this](TriggerBox& other) { OnTriggerEnter(other); });
}

void BattleUnitConfig::Init() {
    // The badge is hidden by alpha alone and its node is left active, so ShowSelf has to raise the
    // alpha to bring it back.
    mCanvasGroupRankGroupObject->SetAlpha(0);
    mButtonClickObject->SetActive(false);
    mCanvasGroupStatusObject->GetNode().SetActive(false);
    mHorseCanvasComponent->ShowExpression(HorseStatusType::NONE);
}

void BattleUnitConfig::OnTriggerEnter(const TriggerBox& other) const {
    // The cast yields null for a horse that is not a RaceRunner, and its touches are then ignored.
    auto* runner = dynamic_cast<RaceRunner*>(mBattleRaceHorseObjectData.Get());
    const auto* point = other.GetNode().TryGet<TrackPoint>();
    if (runner && point)
        runner->OnColliderTrackPoint(point->TrackId());
}

void BattleUnitConfig::OnClick(std::string_view name) {
    Log::Debug("BattleUnitConfig OnClick OnClick OnClick {}", name);
    if (mBattleHorseObjectData)
        mBattleHorseObjectData->ClickHorse();
}

} // namespace paddock
