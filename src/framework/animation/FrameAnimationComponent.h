#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace paddock {

/// A named run of sprites: `<animation name="idle" sprites="A/B/one A/B/two"/>`.
struct AnimationInfo {
    std::string name;
    std::vector<SpritePtr> sprites;

    DESCRIBE(AnimationInfo, void, name, sprites)
};

/// Flips through runs of sprites, ten a second. Its two kinds differ in what they show them on.
class FrameAnimation : public Component {
public:
    /// Null when there is none of that name.
    const AnimationInfo* GetAnimation(std::string_view name) const;

    /// A run that does not repeat ends on its first frame.
    void Play(std::string_view name, bool repeat);
    void PlayFrame(int index);
    void Stop();
    void StopAndSetFrame(int index);
    bool IsPlaying() const { return isPlaying; }

    float timeSclae = 1;

private:
    virtual void ShowSprite(const SpritePtr& sprite) = 0;
    virtual void OnPlayingChanged(bool /*playing*/) {}

    void Wake() override;
    void Update() override;

    std::vector<AnimationInfo> animations;
    bool autoPlay = true;
    bool loop = true;
    bool autoDestroy = false;

    /// Plays from the moment that the node wakes.
    std::string defaultName;

    float curTime = 0;
    bool isPlaying = false;
    int curIndex = 0;
    const std::vector<SpritePtr>* curSprites = nullptr;

    DESCRIBE(FrameAnimation, Component, timeSclae, animations, autoPlay, loop, autoDestroy, defaultName)
};

/// Shows the frames on the image of its node.
class FrameAnimationComponent final : public FrameAnimation {
    void ShowSprite(const SpritePtr& sprite) override;

    DESCRIBE(FrameAnimationComponent, FrameAnimation)
};

/// Shows the frames on the sprite renderer of its node, which it shows when it plays and hides when it stops.
class SpriteFrameAnimationComponent final : public FrameAnimation {
public:
    void SetEffectScale(float x, float y, float z);

private:
    void ShowSprite(const SpritePtr& sprite) override;
    void OnPlayingChanged(bool playing) override;

    DESCRIBE(SpriteFrameAnimationComponent, FrameAnimation)
};

} // namespace paddock
