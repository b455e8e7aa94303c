/*
 * Advances a run of sprites on the clock and leaves it to the subclass where a sprite is shown.
 * Play chooses the run, Update moves on through it, and PlayFrame shows one frame and remembers
 * its index. curSprites points into `animations`, so that list must not change while a run is
 * playing.
 */
#include "framework/animation/FrameAnimationComponent.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace paddock {

REGISTER_CLASS(AnimationInfo)
REGISTER_CLASS(FrameAnimation)
REGISTER_CLASS(FrameAnimationComponent)
REGISTER_CLASS(SpriteFrameAnimationComponent)

namespace {

constexpr float kIntervalTime = 0.1f;

} // namespace

void FrameAnimation::Wake() {
    if (defaultName.empty())
        return;
    if (!GetAnimation(defaultName))
        return Log::Warning("FrameAnimationComponent dault animtion not find");
    Play(defaultName, loop);
    // Play shows nothing itself and Update goes on to frame 1, so the first frame has to be put up
    // here.
    PlayFrame(0);
}

const AnimationInfo* FrameAnimation::GetAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &AnimationInfo::name);
    return found == animations.end() ? nullptr : &*found;
}

void FrameAnimation::Play(std::string_view name, bool repeat) {
    curIndex = 0;
    const AnimationInfo* animation = GetAnimation(name);
    if (!animation)
        return Log::Error("animation not find");
    OnPlayingChanged(true);
    curSprites = &animation->sprites;
    loop = repeat;
    isPlaying = true;
}

void FrameAnimation::PlayFrame(int index) {
    if (!curSprites)
        return;
    if (index >= std::ssize(*curSprites))
        return Log::Warning("帧数超过最大帧数");
    ShowSprite(curSprites->at(index));
    curIndex = index;
}

void FrameAnimation::Stop() {
    curSprites = nullptr;
    isPlaying = false;
    OnPlayingChanged(false);
    if (autoDestroy)
        GetNode().Destroy();
}

void FrameAnimation::StopAndSetFrame(int index) {
    // The frame comes first because Stop lets go of the run, after which PlayFrame shows nothing.
    PlayFrame(index);
    Stop();
}

void FrameAnimation::Update() {
    if (!isPlaying || curSprites->size() < 2 || timeSclae <= 0)
        return;
    curTime += DeltaTime();
    // At a scale of 1 a step is 0.1 s, at 2 it is 0.05 s. A frame of 0.25 s at scale 1 takes two
    // steps and carries 0.05 s over. Stop clears curSprites, so isPlaying is tested before each
    // step.
    for (const float step = kIntervalTime / timeSclae; isPlaying && curTime >= step;) {
        curTime -= step;
        PlayFrame((curIndex + 1) % static_cast<int>(curSprites->size()));
        if (curIndex == 0 && !loop)
            Stop();
    }
}

void FrameAnimationComponent::ShowSprite(const SpritePtr& sprite) {
    GetNode().Get<Image>()->SetOverrideSprite(sprite);
}

void SpriteFrameAnimationComponent::ShowSprite(const SpritePtr& sprite) {
    GetNode().Get<SpriteRenderer>()->SetSprite(sprite);
}

void SpriteFrameAnimationComponent::OnPlayingChanged(bool playing) {
    GetNode().SetActive(playing);
}

void SpriteFrameAnimationComponent::SetEffectScale(float x, float y, float z) {
    GetNode().SetScale({x, y, z});
}

} // namespace paddock
