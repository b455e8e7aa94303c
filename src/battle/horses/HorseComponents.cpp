/*
 * Shows and hides a horse's faces and speed lines by scaling their nodes to 1 or 0, and forwards
 * taps to the horse's data.
 */
#include "battle/horses/HorseComponents.h"

#include "battle/horses/BattleHorseObjectData.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(HorseBoneComponent)
REGISTER_CLASS(HorseCanvasComponent)
REGISTER_CLASS(HorseClickComponent)
REGISTER_CLASS(HorseSpeedEffectComponent)

void HorseCanvasComponent::ShowExpression(HorseStatusType status) {
    int number = 0;
    // Counting starts at 1 because NONE is 0 and has no face: HUNGRY is 2, so the second skeleton
    // gets scale 1 and the rest 0, while NONE hides them all.
    for (const Ref<Skeleton>& expression : mSkeletonGraphicExpressionList)
        expression->GetNode().SetScale(++number == static_cast<int>(status) ? 1.0f : 0.0f);
}

void HorseClickComponent::OnClick() {
    Log::Debug("HorseClickComponent OnClick");
    if (mBattleHorseObjectData)
        mBattleHorseObjectData->ClickHorse();
}

void HorseSpeedEffectComponent::Show(int level) {
    mCurPaintLevel = level;
    SetScale(1);
}

void HorseSpeedEffectComponent::SetScale(float scale) {
    mSkeletonAnimationSpeedLine->GetNode().SetScale(scale);
    mSkeletonAnimationSpeedHead->GetNode().SetScale(scale);
}

} // namespace paddock
