// What a horse's view shows over its head: bubbles, labels and markers.

#include <fmt/format.h>

#include <algorithm>

#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/horses/BattleUnitConfig.h"
#include "battle/horses/HorseComponents.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/resources/ResourceManager.h"

namespace paddock {
namespace {

constexpr char kPassingBubbleClip[] = "qipao1";
constexpr char kWaitingBubbleClip[] = "qipao2";
constexpr float kBubbleOvershoot = 1.2f;
constexpr float kBubbleSwellTime = 0.1f;
constexpr float kBubbleSettleTime = 0.2f;

constexpr float kLabelRise = 200;
constexpr float kLabelTime = 2;
constexpr float kLabelFadeTime = 0.2f;
/// Talents that fire together rise one after another, this far apart: a label's height at the speed they rise.
constexpr float kLabelGap = 0.45f;
/// Beyond that wait a label would come too late to name what happened, and is not shown.
constexpr float kLabelLongestWait = 2 * kLabelGap;
constexpr int kUniqueSkillType = 2;
constexpr float kUniqueSkillIconScale = 1.4f;

constexpr float kMarkerDepth = -20;
constexpr float kMarkerPopTime = 0.3f;
constexpr float kMarkerHoldTime = 3.5f;

void SetLocalDepth(Node& node, float z) {
    node.SetLocalPosition({Vec2(node.LocalPosition()), z});
}

} // namespace

void BattleHorseObjectUnit::ShowCommonStatusBubble(HorseStatusType status, float showTime, float baseScale) {
    PopBubble(status, kPassingBubbleClip, baseScale);
    mSequencestatus.AppendInterval(showTime);
    AppendBubbleShrink(baseScale);
}

void BattleHorseObjectUnit::ShowStatusBubble(HorseStatusType status, float time) {
    PopBubble(status, kWaitingBubbleClip, 1);
    if (time != 0) {
        mSequencestatus.AppendInterval(time);
        AppendBubbleShrink(1);
    }
}

void BattleHorseObjectUnit::HideStatusBubble() {
    RestartBubbleSequence();
    AppendBubbleShrink(1);
}

// Steps that are added to a sequence which has ended never play.
void BattleHorseObjectUnit::RestartBubbleSequence() {
    mSequencestatus.Kill();
    mSequencestatus = Sequence(*mObj);
}

void BattleHorseObjectUnit::PopBubble(HorseStatusType status, std::string_view clip, float scale) {
    Node& bubble = mBattleUnitConfig->mCanvasGroupStatusObject->GetNode();
    bubble.SetScale(0);
    bubble.SetActive(true);
    mBattleUnitConfig->mSkeletonGraphicBubble->Play(clip);
    mBattleUnitConfig->mHorseCanvasComponent->ShowExpression(status);

    RestartBubbleSequence();
    mSequencestatus.Append(TweenScale(bubble, scale * kBubbleOvershoot, kBubbleSwellTime))
        .Append(TweenScale(bubble, scale, kBubbleSettleTime));
}

void BattleHorseObjectUnit::AppendBubbleShrink(float scale) {
    Node& bubble = mBattleUnitConfig->mCanvasGroupStatusObject->GetNode();
    mSequencestatus.Append(TweenScale(bubble, scale * kBubbleOvershoot, kBubbleSwellTime))
        .Append(TweenScale(bubble, 0.0f, kBubbleSettleTime))
        .AppendCallback([&bubble] { bubble.SetActive(false); });
}

void BattleHorseObjectUnit::ShowTriggerSkill(std::string_view name, int skillType, int level) {
    const std::vector<Ref<Node>>& labels = mBattleUnitConfig->mHorseCanvasComponent->mSkillEffectObject;
    // A talent that fires again while its name is still up is named once.
    if (std::ranges::any_of(labels, [&](const Ref<Node>& label) {
            return label->IsActive() && label->GetBelow<Text>()->GetText() == name;
        }))
        return;
    const double now = Clock::Get().Time();
    const float wait = static_cast<float>(std::max(0.0, mNextSkillLabelTime - now));
    if (wait > kLabelLongestWait)
        return;
    mNextSkillLabelTime = now + wait + kLabelGap;
    const Node& label = RaiseLabel(labels, mCurSkillNamePaintId, name, wait);

    const bool isUnique = skillType == kUniqueSkillType;
    const std::string picture = isUnique ? "tianfu_tianfu_colour_0" : fmt::format("race_tianfu_colour_{}", level);
    const Ref<Image> icon = label.GetBelow<Image>();
    ResourceManager::UpdateSprite(fmt::format("Common/ImageRes/TalentTag/{}.png", picture), icon);
    icon->GetNode().SetScale(isUnique ? kUniqueSkillIconScale : 1);
}

void BattleHorseObjectUnit::ShowHurtNum(std::string_view text) {
    RaiseLabel(mBattleUnitConfig->mHorseCanvasComponent->mHurtObjectList, mCurHurtPaintId, text);
}

Node& BattleHorseObjectUnit::RaiseLabel(std::span<const Ref<Node>> labels, int& next, std::string_view text,
                                        float delay) {
    Node& label = *labels[next];
    next = (next + 1) % static_cast<int>(labels.size());

    Group& group = *label.Get<Group>();
    label.SetActive(true);
    label.SetLocalPosition({});
    group.SetAlpha(0);
    label.GetBelow<Text>()->SetText(std::string(text));

    // A label that is taken again while it is still rising must not be hidden by its last flight.
    KillTweens(label);
    Sequence(label)
        .Insert(delay, TweenLocalMoveY(label, kLabelRise, kLabelTime))
        .Insert(delay, TweenFade(group, 1, kLabelFadeTime))
        .Insert(delay + kLabelTime - kLabelFadeTime, TweenFade(group, 0, kLabelFadeTime))
        .OnComplete([&label] { label.SetActive(false); });
    return label;
}

void BattleHorseObjectUnit::ShowInvincibleEffect() {
    mBattleUnitConfig->mHorseCanvasComponent->mObjectInvincible->SetActive(true);
}

void BattleHorseObjectUnit::HideInvincibleEffect() {
    mBattleUnitConfig->mHorseCanvasComponent->mObjectInvincible->SetActive(false);
}

void BattleHorseObjectUnit::ShowSelf() {
    const BattleUnitConfig& parts = *mBattleUnitConfig;
    parts.mTextRank->SetText("");
    parts.mImagePlayerRankBack->GetNode().SetActive(true);
    parts.mImageOtherRankBack->GetNode().SetActive(false);
    parts.mCanvasGroupRankGroupObject->SetAlpha(1);
    parts.mHorseCanvasComponent->mImageSelf->SetActive(true);

    Node& badge = parts.mCanvasGroupRankGroupObject->GetNode();
    Node& canvas = parts.mHorseCanvasComponent->GetNode();
    badge.SetScale(1);
    SetLocalDepth(canvas, kMarkerDepth);
    Sequence(canvas)
        .Append(TweenScale(badge, 1.0f, kMarkerPopTime))
        .AppendInterval(kMarkerHoldTime)
        .Append(TweenScale(badge, 0.0f, kMarkerPopTime))
        .OnComplete([&canvas] { SetLocalDepth(canvas, 0); });
}

} // namespace paddock
