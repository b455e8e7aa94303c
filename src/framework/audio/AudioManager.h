#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/SingleInstance.h"

namespace paddock {

class SoundPlayer;
struct SoundClip;

/// Plays the music and the sound effects, and keeps the player's two switches. There is one for the whole run; what is
/// static does nothing while there is none, so code that makes a sound also runs without a scene.
class AudioManager final : public Component, public SingleInstance<AudioManager> {
public:
    static constexpr char SAVE_KEY_GAME_BGM[] = "SAVE_KEY_GAME_BGM";
    static constexpr char SAVE_KEY_GAME_SOUND[] = "SAVE_KEY_GAME_SOUND";

    /// Replaces the music, from the track's start. An empty path leaves it as it is.
    static void PlayBgMusic(std::string_view audioPath, bool loop = true, float volume = 0.5f);
    static void StopBgMusic();
    static void PauseMusic();
    static void ResumePause();

    /// Plays over whatever else is sounding. With `isDuplicate` false it does nothing while that sound is playing.
    static void PlaySound(std::string_view audioPath, bool isDuplicate = true, float volume = 1);
    static void PlayDefaultClickSound();

    /// Stops and removes one player of that sound.
    static void StopSound(std::string_view audioPath);
    static void StopAllSound();

    /// Reads both switches from the preference store.
    bool Init();
    void Deinit() {}

    /// Stores both switches.
    void SetMusicVoice();

    /// Music that is switched off stands still, and goes on from there when it is switched on.
    bool GetBgmEnable() const { return _BGMEnable; }
    void SetBgmEnable(bool enable);

    /// Whether a player of that name exists, playing or not.
    bool HasDuplicateSound(std::string_view soundName) const;

    /// "Sound_" and the CRC-32 of the path.
    static std::string SoundName(std::string_view audioPath);

    /// Effects that are already playing play on when this is switched off.
    bool mSoundEnable = true;

private:
    void Wake() override;
    void Start() override { Init(); }

    /// Hands over the clip, or null after a warning, unless this manager has gone by then.
    void LoadClip(std::string_view audioPath, std::function<void(std::shared_ptr<const SoundClip>)> loaded) const;
    void StartSound(std::string_view audioPath, bool isDuplicate, float volume);

    /// The first player of that name that is idle, or with `playing`, that is not.
    Ref<SoundPlayer> GetAudioSource(std::string_view soundName, bool playing = false) const;

    Ref<SoundPlayer> mBgmAudioSource;
    std::string mCurBgmPath;
    bool _BGMEnable = true;

    DESCRIBE(AudioManager, Component, mBgmAudioSource)
};

} // namespace paddock
