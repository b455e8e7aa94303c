#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "battle/horses/HorseStatusType.h"
#include "battle/objects/BattleBaseObjectUnit.h"
#include "engine/animation/Tween.h"

namespace paddock {

class BattleHorseObjectData;
class HorseBoneComponent;
class HorseSpeedEffectComponent;

/// The view half of every horse. It shows the one of five bodies that suits the horse's facing, dresses and animates
/// them, and pops up bubbles and labels over its head.
class BattleHorseObjectUnit : public BattleBaseObjectUnit {
public:
    /// One of something for each body: up, down, right, right-up, right-down. Leftward ones are these mirrored.
    template <class T>
    using PerBody = std::array<Ref<T>, 5>;

    static BattleObjectDirectionType DirectionOf(float angle);

    void Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float needAppear = 0) override;
    void BattleUpdate(float time) override;
    void UpdateDirection(float) override {}
    void UpdateAnim(float) override {}
    void SelfDestroy() override;

    // The bodies

    void ChangeDirection(float angle);
    void ChangeAnimByDirection(BattleObjectDirectionType direction);

    void SetWalkingStatus(bool on) { SetBool("Walking", on); }
    void SetRunningStatus(bool on) { SetBool("Running", on); }
    void SetSwimmingStatus(bool on) { SetBool("Swimming", on); }
    void SetPullingStatus(bool on) { SetBool("Pulling", on); }
    void SetEatingStatus(bool on) { SetBool("Eating", on); }
    void SetJumpTrigger();
    void SetAnimSpeed(float speed);

    void ChangeHorseHair();
    void ShowRocket();
    void ShowRadish();

    void ShowSpeedEffect(int level = 1);
    /// A horse that still has a dash bonus keeps its speed lines.
    void HideSpeedEffect(int level = 1);
    /// Hides them once the bonus has gone.
    void UpdateSpeedEffect(float time);

    // Over its head

    /// A bubble that passes by itself.
    void ShowCommonStatusBubble(HorseStatusType status, float showTime, float baseScale = 1);
    /// A bubble that calls for a tap; with a time of 0 it stays until it is hidden.
    void ShowStatusBubble(HorseStatusType status, float time = 0);
    void HideStatusBubble();

    void ShowTriggerSkill(std::string_view name, int skillType, int level);
    /// Moves the talents' names of horses side by side aside, so that no two horses' names lie over each other, over a
    /// runner's place disc or over one of `marks`, and each stays within `seen`, all in the world. Those of `own`, the
    /// player's horse, are placed first, and so stay where they rise wherever that is clear.
    static void KeepNamesApart(std::span<BattleHorseObjectUnit* const> views, const BattleHorseObjectUnit* own,
                               const Rect& seen, std::span<const Rect> marks);
    void ShowHurtNum(std::string_view text);
    void ShowInvincibleEffect();
    void HideInvincibleEffect();
    /// Marks the player's own horse for a few seconds.
    void ShowSelf();

    // On the training ground

    void InitHorseClickObject();
    void UpdateHorseClickObject();
    void StartGoldEffect(int count);
    void StartExpEffect(int count);
    void UpdateGoldEffect(float time);
    void UpdateExpEffect(float time);

    PerBody<Animator> mAnimatorBodyList;
    PerBody<HorseBoneComponent> mHorseBoneComponentList;
    PerBody<Skeleton> mHorseSkeletonAnimList;
    std::shared_ptr<BattleHorseObjectData> mBattleHorseObjectData;
    PerBody<HorseSpeedEffectComponent> mSpeedObjectList;
    /// Empty until a skill transforms the horse.
    PerBody<Node> mHenshinObjectList;
    Ref<Node> mHorseClickObject;

private:
    template <class Action>
    void ForEachAnimator(Action action);
    void SetBool(std::string_view name, bool on);
    void Wear(std::string_view slot, std::string_view attachment);
    float DashBonus() const;

    void RestartBubbleSequence();
    void PopBubble(HorseStatusType status, std::string_view clip, float scale);
    void AppendBubbleShrink(float scale);
    /// Takes the next label of the ring, which rises after `delay` seconds.
    Node& RaiseLabel(std::span<const Ref<Node>> labels, int& next, std::string_view text, float delay = 0);

    Sequence mSequencestatus;
    int mCurSkillNamePaintId = 0;
    int mCurHurtPaintId = 0;
    /// When the next talent's label may begin to rise, clear of the one before it.
    double mNextSkillLabelTime = 0;
};

} // namespace paddock
