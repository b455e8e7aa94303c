/*
 * Plays clips through SDL_mixer, long ones as the single piece of music and short ones on a fixed
 * set of channels. Start gives each playing a new, rising number and notes it against the music or
 * a channel; the other calls look that number up, so a voice that has been replaced matches
 * nothing. OpenMixerAudio opens the device before it makes a MixerAudio, whose destructor closes
 * it.
 */
#include "engine/audio/MixerAudio.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/SoundClip.h"
#include "engine/core/Log.h"

namespace paddock {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

/// Anything longer is streamed as the music; effects are decoded whole, once.
constexpr float kLongestEffectSeconds = 10;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64; anything outside 0 to 1 is clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

class MixerAudio final : public Audio {
public:
    MixerAudio() { Mix_AllocateChannels(kChannels); }

    ~MixerAudio() override {
        // Music and effects must be freed while the mixer is open, but members are destroyed only
        // after this body, so they are cleared by hand.
        mMusic.reset();
        mEffects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Start(const SoundClip& clip, float volume, bool loop) override {
        // Counting up first means 0 is never handed out; it marks a channel not used yet.
        ++mLastVoice;
        // SDL_mixer takes -1 as endless and 0 as playing once.
        const int repeats = loop ? -1 : 0;
        const bool isMusic = clip.seconds > kLongestEffectSeconds;
        if (!(isMusic ? StartMusic(clip, volume, repeats) : StartEffect(clip, volume, repeats)))
            Log::Warning("{} cannot be played: {}", clip.file.string(), Mix_GetError());
        return mLastVoice;
    }

    void Stop(Voice voice) override {
        if (voice == mMusicVoice)
            Mix_HaltMusic();
        else if (const auto channel = ChannelOf(voice))
            Mix_HaltChannel(*channel);
    }

    void SetPaused(Voice voice, bool paused) override {
        if (voice == mMusicVoice)
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        else if (const auto channel = ChannelOf(voice))
            paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }

    void SetVolume(Voice voice, float volume) override {
        if (voice == mMusicVoice)
            Mix_VolumeMusic(MixerVolume(volume));
        else if (const auto channel = ChannelOf(voice))
            Mix_Volume(*channel, MixerVolume(volume));
    }

private:
    using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;
    using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

    bool StartMusic(const SoundClip& clip, float volume, int repeats) {
        mMusic.reset(Mix_LoadMUS(clip.file.c_str()));
        // Set even if loading failed, so the previous music's voice no longer controls anything.
        mMusicVoice = mLastVoice;
        Mix_VolumeMusic(MixerVolume(volume));
        return mMusic && Mix_PlayMusic(mMusic.get(), repeats) == 0;
    }

    bool StartEffect(const SoundClip& clip, float volume, int repeats) {
        // Kept by clip name for later plays. A failed load leaves the entry empty and is tried
        // again next time.
        Effect& effect = mEffects[clip.name];
        if (!effect)
            effect.reset(Mix_LoadWAV(clip.file.c_str()));
        const int channel = FreeChannel();
        // Overwriting the number cuts off the voice that had this channel before.
        mChannelVoices[channel] = mLastVoice;
        Mix_Volume(channel, MixerVolume(volume));
        return effect && Mix_PlayChannel(channel, effect.get(), repeats) == channel;
    }

    /// When all are busy, the oldest effect gives way.
    int FreeChannel() const {
        const int idle = Mix_GroupAvailable(-1);
        // Voices only rise, so the smallest is the oldest: with 7, 5 and 9, channel 1 gives way.
        return idle >= 0 ? idle : static_cast<int>(std::ranges::min_element(mChannelVoices) - mChannelVoices.begin());
    }

    std::optional<int> ChannelOf(Voice voice) const {
        // An effect that has ended stays listed until its channel is reused.
        const auto found = std::ranges::find(mChannelVoices, voice);
        if (found == mChannelVoices.end())
            return std::nullopt;
        return static_cast<int>(found - mChannelVoices.begin());
    }

    std::map<std::string, Effect> mEffects;
    Music mMusic;
    std::array<Voice, kChannels> mChannelVoices{};
    Voice mMusicVoice = 0;
    Voice mLastVoice = 0;
};

} // namespace

std::unique_ptr<Audio> OpenMixerAudio() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0)
        return std::make_unique<MixerAudio>();
    Log::Info("No sound device, playing silently: {}", SDL_GetError());
    // Undoes the subsystem only if it was started, and after the message has read the error.
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace paddock
