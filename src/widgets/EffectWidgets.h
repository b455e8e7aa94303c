#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace paddock {

class Animator;
class Graphic;

/// An image that fades in and out for as long as it lives.
class Blink final : public Component {
    void Start() override;
    void OnDestroy() override { mSeq.Kill(); }

    Ref<Graphic> mLight;
    Sequence mSeq;
    float FadeTime = 0.5f;

    DESCRIBE(Blink, Component, mLight, FadeTime)
};

/// Bobs its node up and down a little every frame, by the frame rather than by the clock.
class FlutterCtrl final : public Component {
    void Update() override;

    float radian = 0.05f;
    float mRadian = 0;

    DESCRIBE(FlutterCtrl, Component, radian)
};

/// Plays the animations of the animator on its node one after another, each drawn at random.
class SkeletonAnimationCtrl final : public Component {
public:
    void PlayAnim();
    void PlayAnim(const std::string& name);

private:
    void Start() override;

    Ref<Animator> mAnimator;
    std::vector<std::string> mAinmNames;

    DESCRIBE(SkeletonAnimationCtrl, Component)
};

/// Sweeps a shine across its node, pauses, and sweeps again. The shine is the node's first child, and the node clips
/// it.
class WaveLightCtrl final : public Component {
    void Start() override { Show(); }
    void Update() override;
    void Show() const;

    float mDelayTime = 1;
    float mValue = 0;
    float mCurDelayTime = 0;

    DESCRIBE(WaveLightCtrl, Component, mDelayTime)
};

/// Holds which page of a set its node shows.
class UIAnimCtrl final : public Component {
public:
    void Init(int index) { UIIndex = index; }
    void ShowAnim() {}
    void CloseAnim() {}

private:
    int UIIndex = 0;

    DESCRIBE(UIAnimCtrl, Component, UIIndex)
};

} // namespace paddock
