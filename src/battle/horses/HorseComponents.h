#pragma once

#include <vector>

#include "battle/horses/HorseStatusType.h"
#include "framework/CustomBehaviour.h"

namespace paddock {

class BattleHorseObjectData;
class BoneFollower;
class Skeleton;
class SoundPlayer;

/// One directional body of a horse, with the nodes that follow its bones.
class HorseBoneComponent final : public Component {
public:
    std::vector<Ref<BoneFollower>> mHaveSkeletonBones;
    Ref<Node> mRoot;

    DESCRIBE(HorseBoneComponent, Component, mHaveSkeletonBones, mRoot)
};

/// What is drawn over a horse: its labels, its markers and the faces of its bubble.
class HorseCanvasComponent final : public CustomBehaviour {
public:
    void Init() {}

    /// Shows that face in the bubble, and no other.
    void ShowExpression(HorseStatusType status);

    /// Talent labels, used in turn. Each has a group, a text and an image.
    std::vector<Ref<Node>> mSkillEffectObject;
    Ref<SoundPlayer> mAudioSource;
    Ref<Node> mImageSelf;
    Ref<Node> mObjectInvincible;
    /// In the order of `HorseStatusType`, from SLEEP.
    std::vector<Ref<Skeleton>> mSkeletonGraphicExpressionList;
    /// Floating texts, used in turn. Each has a group and a text.
    std::vector<Ref<Node>> mHurtObjectList;

    DESCRIBE(HorseCanvasComponent, CustomBehaviour, mSkillEffectObject, mAudioSource, mImageSelf, mObjectInvincible,
             mSkeletonGraphicExpressionList, mHurtObjectList)
};

/// The unseen button that lies over a horse while its bubble waits.
class HorseClickComponent final : public Component {
public:
    void OnClick();

    Ref<BattleHorseObjectData> mBattleHorseObjectData;

    DESCRIBE(HorseClickComponent, Component, OnClick)
};

/// The speed lines of one directional body, and the glow at its head.
class HorseSpeedEffectComponent final : public Component {
public:
    void Init() { SetScale(0); }
    void Show(int level);
    void Hide(int /*level*/) { SetScale(0); }

private:
    void SetScale(float scale);

    Ref<Skeleton> mSkeletonAnimationSpeedLine;
    Ref<Skeleton> mSkeletonAnimationSpeedHead;
    int mCurPaintLevel = 1;

    DESCRIBE(HorseSpeedEffectComponent, Component, mSkeletonAnimationSpeedLine, mSkeletonAnimationSpeedHead)
};

} // namespace paddock
