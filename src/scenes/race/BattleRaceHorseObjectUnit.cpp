/*
 * Drives what is seen of one runner. Init ties the horse to its race data and physics parts,
 * BattleUpdate refreshes the effects and the stride, and ShowRank decides when the badge is
 * repainted. Painting and popping are separate steps, so a new place is written at once even while
 * the badge is moving, and a flag shared by ShowRank and PopBadge keeps one pop from starting over
 * another.
 */
#include "scenes/race/BattleRaceHorseObjectUnit.h"

#include "battle/horses/BattleUnitConfig.h"
#include "battle/horses/HorseComponents.h"
#include "engine/physics/RoadMap.h"
#include "engine/physics/TriggerBox.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/race/BattleRaceHorseObjectData.h"

namespace paddock {
namespace {

constexpr float kBadgeInterval = 5;
constexpr float kBadgePopTime = 0.3f;
constexpr float kBadgeHoldTime = 1;

} // namespace

void BattleRaceHorseObjectUnit::Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float) {
    BattleHorseObjectUnit::Init(data, obj);
    mBattleRaceHorseObjectData = std::dynamic_pointer_cast<BattleRaceHorseObjectData>(data);

    BattleUnitConfig& parts = *mBattleUnitConfig;
    // A plain pointer that owns nothing; the shared pointer in this unit is what keeps the data
    // alive.
    parts.mBattleRaceHorseObjectData = mBattleRaceHorseObjectData.get();
    parts.mNavAgent2D->SetEnabled(false);
    parts.mBoxCollider2D->SetEnabled(true);
    parts.Init();
    parts.mCanvasGroupRankGroupObject->GetNode().SetActive(true);
}

void BattleRaceHorseObjectUnit::BattleUpdate(float time) {
    BattleHorseObjectUnit::BattleUpdate(time);
    UpdateSpeedEffect(time);

    // A paused horse stands in mid-stride rather than galloping on the spot.
    if (const float pace = mBattleHorseObjectData->mCurAppointAnimSpeed; pace != BattleHorseObjectData::kNotAppointed)
        SetAnimSpeed(time > 0 ? pace : 0);
}

void BattleRaceHorseObjectUnit::ShowRank(int rank, float time, bool needPaint) {
    const BattleUnitConfig& parts = *mBattleUnitConfig;
    parts.mHorseCanvasComponent->mImageSelf->SetActive(false);
    // Adds up the time since the last repaint, so an unchanged place comes up again after 5
    // seconds. A new rank or `needPaint` cuts the wait short and starts it over.
    mCurPaintRankTimer += time;
    if (rank == mCurPaintRank && !needPaint && mCurPaintRankTimer < kBadgeInterval)
        return;

    mCurPaintRankTimer = 0;
    mCurPaintRank = rank;
    parts.mTextRank->SetNumber(rank);
    parts.mImagePlayerRankBack->GetNode().SetActive(mBattleHorseObjectData->mIsPlayer);
    parts.mImageOtherRankBack->GetNode().SetActive(!mBattleHorseObjectData->mIsPlayer);
    // During a pop the flag is already true, so only the number changes. A pop takes 0.3 + 1 + 0.3
    // = 1.6 seconds, well inside the 5 between repeats.
    if (!std::exchange(mIsRankPainting, true))
        PopBadge();
}

void BattleRaceHorseObjectUnit::PopBadge() {
    Group& group = *mBattleUnitConfig->mCanvasGroupRankGroupObject;
    Node& badge = group.GetNode();
    group.SetAlpha(1);
    badge.SetScale(0);
    Sequence(badge)
        .Append(TweenScale(badge, 1.0f, kBadgePopTime))
        .AppendInterval(kBadgeHoldTime)
        .Append(TweenScale(badge, 0.0f, kBadgePopTime))
        .OwnedBy(*this)
        .OnComplete([this] { mIsRankPainting = false; });
}

} // namespace paddock
