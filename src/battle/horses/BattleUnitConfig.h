#pragma once

#include <string_view>

#include "framework/CustomBehaviour.h"

namespace paddock {

class Animator;
class BattleHorseObjectData;
class Group;
class HorseBoneComponent;
class HorseCanvasComponent;
class HorseSpeedEffectComponent;
class Image;
class PathAgent;
class Skeleton;
class Text;
class TriggerBox;

/// The named parts of the field horse's template. It also hands the horse its taps and the track pieces it touches.
class BattleUnitConfig final : public CustomBehaviour {
public:
    /// Hides the badge, the button and the bubble.
    void Init();
    void OnClick(std::string_view name);

    /// Set only in a race, to a horse that is also a `RaceRunner`.
    Ref<BattleHorseObjectData> mBattleRaceHorseObjectData;
    Ref<BattleHorseObjectData> mBattleHorseObjectData;

    Ref<Animator> AnimatorBodyRU, AnimatorBodyR, AnimatorBodyRD, AnimatorBodyU, AnimatorBodyD;
    Ref<HorseBoneComponent> HorseBoneComponentRU, HorseBoneComponentR, HorseBoneComponentRD, HorseBoneComponentU,
        HorseBoneComponentD;
    Ref<Skeleton> SkeletonAnimRU, SkeletonAnimR, SkeletonAnimRD, SkeletonAnimU, SkeletonAnimD;
    Ref<Node> SpeedObjectRU, SpeedObjectR, SpeedObjectRD, SpeedObjectU, SpeedObjectD;
    Ref<HorseSpeedEffectComponent> HorseSpeedEffectComponentRU, HorseSpeedEffectComponentR, HorseSpeedEffectComponentRD,
        HorseSpeedEffectComponentU, HorseSpeedEffectComponentD;

    Ref<PathAgent> mNavAgent2D;
    /// Disabled until a race needs it.
    Ref<TriggerBox> mBoxCollider2D;

    Ref<Group> mCanvasGroupRankGroupObject;
    Ref<Image> mImagePlayerRankBack;
    Ref<Image> mImageOtherRankBack;
    Ref<Text> mTextRank;

    Ref<Node> mButtonClickObject;
    Ref<Group> mCanvasGroupStatusObject;
    /// The original of the tap target that the training ground lays over the horse.
    Ref<Node> mHorseClickObject;
    Ref<Skeleton> mSkeletonGraphicBubble;
    Ref<HorseCanvasComponent> mHorseCanvasComponent;
    Ref<Node> mHorseControllObject;

private:
    void Wake() override;
    void OnTriggerEnter(const TriggerBox& other) const;

    DESCRIBE(BattleUnitConfig, CustomBehaviour, AnimatorBodyRU, AnimatorBodyR, AnimatorBodyRD, AnimatorBodyU,
             AnimatorBodyD, HorseBoneComponentRU, HorseBoneComponentR, HorseBoneComponentRD, HorseBoneComponentU,
             HorseBoneComponentD, SkeletonAnimRU, SkeletonAnimR, SkeletonAnimRD, SkeletonAnimU, SkeletonAnimD,
             SpeedObjectRU, SpeedObjectR, SpeedObjectRD, SpeedObjectU, SpeedObjectD, HorseSpeedEffectComponentRU,
             HorseSpeedEffectComponentR, HorseSpeedEffectComponentRD, HorseSpeedEffectComponentU,
             HorseSpeedEffectComponentD, mNavAgent2D, mBoxCollider2D, mCanvasGroupRankGroupObject, mImagePlayerRankBack,
             mImageOtherRankBack, mTextRank, mButtonClickObject, mCanvasGroupStatusObject, mHorseClickObject,
             mSkeletonGraphicBubble, mHorseCanvasComponent, mHorseControllObject, OnClick)
};

} // namespace paddock
