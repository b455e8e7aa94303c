#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace paddock {

class Group;

/// A coin, or a part of a trap, on the sprint's road: what it is worth when the horse or rider runs into it, and its
/// fade once the player has passed it.
class ObstacleCtrl final : public Component {
public:
    /// Gone when touched, if it hides: a trap part takes its whole group with it.
    void Remove();
    void FadeOut();

    int AddScore = 10;
    int AddHP = 0;
    bool IsHide = false;
    float mDestroyDis = 2;
    /// The player root, which it fades behind; none means it never fades.
    Ref<Node> mPlayerObj;

private:
    void LateUpdate() override;
    void OnDestroy() override { mSeq.Kill(); }

    Sequence mSeq;

    DESCRIBE(ObstacleCtrl, Component, AddScore, AddHP, IsHide, mDestroyDis)
};

/// A trap group: one of its variants, in order of difficulty, shown by the band of the road it lies in.
class TrapWidget final : public Component {
public:
    void Init(Ref<Node> player, int band);
    void FadeOut();

    std::vector<Ref<Node>> mTrapRoots;

private:
    void LateUpdate() override;
    void OnDestroy() override { mSeq.Kill(); }

    Ref<Node> mPlayerObj;
    Sequence mSeq;

    DESCRIBE(TrapWidget, Component, mTrapRoots)
};

/// The hint that floats up when a heart is lost.
class RunnerHorseHurtWidget final : public Component {
public:
    static constexpr float kRiseSeconds = 2;
    static constexpr float kRise = 200;

    void InitWidget();

    Ref<Group> mCanvasGroup;

private:
    void OnDestroy() override { mSeq.Kill(); }

    Sequence mSeq;

    DESCRIBE(RunnerHorseHurtWidget, Component, mCanvasGroup)
};

/// Tilts flat art about x to face the main camera, so that it stands up from the road however high the camera is.
class LookAtCamera final : public Component {
    void LateUpdate() override;

    DESCRIBE(LookAtCamera, Component)
};

} // namespace paddock
