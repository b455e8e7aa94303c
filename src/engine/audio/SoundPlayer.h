#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace paddock {

/// Plays one clip at a time, and stops when its node is hidden. It counts the clip's time in frames, so the game sees
/// the same with a sound device and without one.
class SoundPlayer final : public Component {
public:
    /// For the next `Play`. A template gives the clip's address as `sound`.
    void SetClip(std::shared_ptr<const SoundClip> clip) { mClip = std::move(clip); }
    void SetLoop(bool loop) { mLoop = loop; }

    float Volume() const { return mVolume; }
    void SetVolume(float volume);

    /// From the start. Does nothing without a clip, or while hidden.
    void Play();
    void Stop();
    void Pause();
    void Resume();

    /// A frozen player stands still, unheard, yet counts as playing; it stays so through `Play` and `Stop`.
    bool IsFrozen() const { return mFrozen; }
    void SetFrozen(bool frozen);

    /// Started, and neither ended nor paused.
    bool IsPlaying() const { return mVoice && !mPaused; }
    bool IsPaused() const { return mVoice && mPaused; }

private:
    void Wake() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void ApplyPause();

    std::string mSound;
    float mVolume = 1;
    bool mLoop = false;

    std::shared_ptr<const SoundClip> mClip;
    std::optional<Audio::Voice> mVoice;
    float mSecondsLeft = 0;
    bool mPaused = false;
    bool mFrozen = false;

    DESCRIBE(SoundPlayer, Component, mSound, mVolume, mLoop)
};

} // namespace paddock
