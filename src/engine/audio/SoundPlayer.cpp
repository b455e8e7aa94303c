/*
 * Holds at most one voice of the audio device and counts down its clip's time once per update. The
 * methods reach the device only while mVoice is set.
 */
#include "engine/audio/SoundPlayer.h"

#include <limits>

#include "engine/assets/Assets.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Clock.h"

namespace paddock {

REGISTER_CLASS(SoundPlayer)

void SoundPlayer::Wake() {
    if (!mSound.empty())
        mClip = Assets::Get().Load<SoundClip>(mSound);
}

void SoundPlayer::SetVolume(float volume) {
    mVolume = volume;
    if (mVoice)
        Audio::Get().SetVolume(*mVoice, volume);
}

// Resume clears an old pause but keeps a frozen voice paused, and only then does SetVolume give
// the voice its real volume.
void SoundPlayer::Play() {
    Stop();
    if (!mClip || !IsRunning())
        return;
    // A frozen player starts mute, or its first instant could escape before the pause takes hold.
    mVoice = Audio::Get().Start(*mClip, mFrozen ? 0 : mVolume, mLoop);
    mSecondsLeft = mLoop ? std::numeric_limits<float>::infinity() : mClip->seconds;
    Resume();
    SetVolume(mVolume);
}

void SoundPlayer::Stop() {
    if (const auto voice = std::exchange(mVoice, std::nullopt))
        Audio::Get().Stop(*voice);
}

void SoundPlayer::Pause() {
    mPaused = true;
    ApplyPause();
}

void SoundPlayer::Resume() {
    mPaused = false;
    ApplyPause();
}

void SoundPlayer::SetFrozen(bool frozen) {
    mFrozen = frozen;
    ApplyPause();
}

void SoundPlayer::ApplyPause() {
    if (mVoice)
        Audio::Get().SetPaused(*mVoice, mPaused || mFrozen);
}

void SoundPlayer::Update() {
    if (!IsPlaying() || mFrozen)
        return;
    mSecondsLeft -= Clock::kFrameSeconds;
    // The voice is let go without a Stop, since the clip's time has run out; a loop's infinity
    // never gets here.
    if (mSecondsLeft <= 0)
        mVoice.reset();
}

} // namespace paddock
