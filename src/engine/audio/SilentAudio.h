#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"

namespace paddock {

/// Makes no sound, and remembers the latest things that it was asked to play.
class SilentAudio final : public Audio {
public:
    struct Playing {
        std::string name; ///< The clip's stem, such as "GetGold".
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool stopped = false;
    };

    /// Throws if a real device is in use.
    static SilentAudio& Get() { return dynamic_cast<SilentAudio&>(Audio::Get()); }

    /// Oldest first.
    const std::deque<Playing>& Played() const { return mPlayed; }
    int TimesPlayed(std::string_view name) const;

    Voice Start(const SoundClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override { Find(voice).stopped = true; }
    void SetPaused(Voice voice, bool paused) override { Find(voice).paused = paused; }
    void SetVolume(Voice voice, float volume) override { Find(voice).volume = volume; }

private:
    Playing& Find(Voice voice) { return voice >= mFirstVoice ? mPlayed.at(voice - mFirstVoice) : mForgotten; }

    std::deque<Playing> mPlayed;
    Playing mForgotten;
    Voice mFirstVoice = 0;
};

} // namespace paddock
