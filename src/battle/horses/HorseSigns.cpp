// What a horse's view shows over its head: bubbles, labels and markers.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/horses/BattleUnitConfig.h"
#include "battle/horses/HorseComponents.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/StableSort.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/ScenePause.h"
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

/// The room left between the names of two runners, as a share of a name's height.
constexpr float kNameSpacing = 0.15f;

/// Where a talent's name is seen, its icon and words together, in the world.
Rect NameBox(const Node& label) {
    const Rect icon = label.GetBelow<Image>()->GetNode().WorldRect();
    const Rect words = label.GetBelow<Text>()->GetNode().WorldRect();
    return icon.Including(words.min).Including(words.max);
}

Rect Shifted(const Rect& box, float dx) {
    return {box.min + Vec2(dx, 0), box.max + Vec2(dx, 0)};
}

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
    const double now = ScenePause::PlayedTime();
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

void BattleHorseObjectUnit::KeepNamesApart(std::span<BattleHorseObjectUnit* const> views,
                                           const BattleHorseObjectUnit* own, const Rect& seen,
                                           std::span<const Rect> marks) {
    struct Name {
        Node* label;
        Rect box;
        /// World units to one of the label's own, across.
        float scale;
        bool isOwn;
    };
    std::vector<Name> names;
    // What no name may lie over: the marks, and each runner's disc with its place.
    std::vector<Rect> placed(marks.begin(), marks.end());
    for (BattleHorseObjectUnit* view : views) {
        const BattleUnitConfig& parts = *view->mBattleUnitConfig;
        for (const Ref<Node>& label : parts.mHorseCanvasComponent->mSkillEffectObject) {
            // A name still waiting to fade in is placed too, so that it does not show first where another is.
            if (label->IsShown())
                names.push_back({&*label, NameBox(*label), label->Parent()->WorldScale().x, view == own});
        }
        // A disc keeps its place while it fades in or out too.
        if (parts.mCanvasGroupRankGroupObject->GetNode().IsShown()) {
            for (const Ref<Image>& disc : {parts.mImagePlayerRankBack, parts.mImageOtherRankBack}) {
                if (disc->GetNode().IsShown())
                    placed.push_back(disc->GetNode().WorldRect());
            }
        }
    }
    // The player's own names come first. Of the others, those that have risen longest keep their place, and each newer
    // one takes the nearest place to its own horse that is on the screen and clear of all placed before it.
    StableSort(names, [](const Name& a, const Name& b) {
        return a.isOwn != b.isOwn ? a.isOwn : a.label->LocalPosition().y > b.label->LocalPosition().y;
    });
    // Everything moves on a little after the names are placed: the field, and each name as it rises. So a name keeps
    // half its spacing clear all round.
    const auto isClear = [&](const Rect& box, float margin) {
        const Rect room{box.min - Vec2(margin), box.max + Vec2(margin)};
        return std::ranges::none_of(placed, [&](const Rect& other) { return !room.Intersection(other).IsEmpty(); });
    };
    for (const Name& name : names) {
        const float offset = name.label->LocalPosition().x * name.scale;
        const Rect home = Shifted(name.box, -offset);
        const float gap = kNameSpacing * home.Size().y;
        // The shifts that bring the name's edges just inside the screen's.
        const float leftmost = seen.min.x + gap - home.min.x;
        const float rightmost = seen.max.x - gap - home.max.x;
        const auto isOnScreen = [&](float shift) { return shift >= leftmost && shift <= rightmost; };
        std::vector<float> shifts{0, offset, leftmost, rightmost};
        for (const Rect& other : placed) {
            shifts.push_back(other.max.x + gap - home.min.x);
            shifts.push_back(other.min.x - gap - home.max.x);
        }
        StableSort(shifts, {}, [](float shift) { return std::abs(shift); });
        const auto clear = std::ranges::find_if(
            shifts, [&](float shift) { return isOnScreen(shift) && isClear(Shifted(home, shift), gap / 2); });
        // Where nothing is clear, on the screen at least, where it lies over the fewest.
        const auto overlaps = [&](float shift) {
            const Rect box = Shifted(home, shift);
            return std::ranges::count_if(placed, [&](const Rect& other) { return !box.Intersection(other).IsEmpty(); });
        };
        float shift = std::clamp(offset, leftmost, std::max(leftmost, rightmost));
        if (clear != shifts.end())
            shift = *clear;
        else {
            for (const float other : shifts) {
                if (isOnScreen(other) && overlaps(other) < overlaps(shift))
                    shift = other;
            }
        }
        if (shift != offset)
            name.label->SetLocalPosition(
                {shift / name.scale, name.label->LocalPosition().y, name.label->LocalPosition().z});
        placed.push_back(Shifted(home, shift));
    }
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

    // A label that is taken again while it is still rising must not be hidden by its last flight. It floats on the
    // engine's clock, and waits while the scene stands, so that it is still there to be read when play goes on.
    KillTweens(label);
    ScenePause::Follow(Sequence(label)
                           .Insert(delay, TweenLocalMoveY(label, kLabelRise, kLabelTime))
                           .Insert(delay, TweenFade(group, 1, kLabelFadeTime))
                           .Insert(delay + kLabelTime - kLabelFadeTime, TweenFade(group, 0, kLabelFadeTime))
                           .OnComplete([&label] { label.SetActive(false); }));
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
