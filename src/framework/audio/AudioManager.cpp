/*
 * Plays one music track through a fixed player and each effect through a child node named after
 * its path. Clips load asynchronously, so the music callback checks that its track is still
 * wanted. Effect players stay after they finish and are used again for the same sound, until
 * StopSound or StopAllSound removes them. The static calls go through the single instance; both
 * switches are read from the store by Init and written by SetMusicVoice.
 */
#include "framework/audio/AudioManager.h"

#include <zlib.h>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/resources/ResourceManager.h"
#include "framework/saving/DamagedKeys.h"
#include "framework/saving/PlayerPrefsEx.h"

namespace paddock {
namespace {

constexpr std::string_view kClickSound = "Sound/defaultButton.mp3";

/// On unless stored as "False". A value that is neither "True" nor "False", whatever its case and blanks, turns the
/// switch off rather than surprise the player with sound, and is reported and written over.
bool ReadSwitch(std::string_view key, std::string_view name) {
    const PreferenceStore::Value* stored = PreferenceStore::Get().Find(key);
    if (!stored)
        return true;
    const std::string* text = std::get_if<std::string>(stored);
    // A stored value that is not a string becomes empty text here and so takes the damaged branch
    // below.
    const std::string setting = text ? ToLower(Trim(*text)) : std::string();
    if (setting == "true" || setting == "false")
        return setting == "true";
    DamagedKeys::Report(key, fmt::format("{}开关：先关上，可在设置中重新打开。", name));
    PlayerPrefsEx::SetString(key, "False");
    return false;
}

void WriteSwitch(std::string_view key, bool on) {
    PlayerPrefsEx::SetString(key, on ? "True" : "False");
}

} // namespace

REGISTER_CLASS(AudioManager)

void AudioManager::Wake() {
    BecomeInstance();
    World::Get().KeepAcrossScenes(GetNode());
}

bool AudioManager::Init() {
    SetBgmEnable(ReadSwitch(SAVE_KEY_GAME_BGM, "音乐"));
    mSoundEnable = ReadSwitch(SAVE_KEY_GAME_SOUND, "音效");
    return true;
}

void AudioManager::SetMusicVoice() {
    WriteSwitch(SAVE_KEY_GAME_BGM, _BGMEnable);
    WriteSwitch(SAVE_KEY_GAME_SOUND, mSoundEnable);
}

void AudioManager::SetBgmEnable(bool enable) {
    _BGMEnable = enable;
    // Freezing is separate from stopping, so the track and its path are kept. PlayBgMusic does not
    // look at the switch and starts the player even when it is frozen.
    mBgmAudioSource->SetFrozen(!enable);
}

void AudioManager::LoadClip(std::string_view audioPath,
                            std::function<void(std::shared_ptr<const SoundClip>)> loaded) const {
    // The caller's text may be gone by the time the clip arrives, so the callback keeps a copy of
    // the path.
    const std::string path(audioPath);
    const auto deliver = [path, loaded = std::move(loaded)](std::shared_ptr<const SoundClip> clip) {
        if (!clip)
            Log::Warning("Clip not found:{}", path);
        loaded(std::move(clip));
    };
    ResourceManager::LoadResourceAsync<SoundClip>(path, WhileAlive(deliver));
}

void AudioManager::PlayBgMusic(std::string_view audioPath, bool loop, float volume) {
    const Ref<AudioManager> self = Instance();
    if (!self || audioPath.empty())
        return;
    StopBgMusic();
    self->mCurBgmPath = audioPath;
    self->LoadClip(audioPath, [self, path = self->mCurBgmPath, loop, volume](std::shared_ptr<const SoundClip> clip) {
        SoundPlayer& player = *self->mBgmAudioSource;
        // The clip may come late. If B was asked for while A was loading, the path is B by then
        // and A is dropped; if A was asked for twice, the second clip finds the first playing.
        if (self->mCurBgmPath != path || player.IsPlaying())
            return;
        if (!clip)
            return self->mCurBgmPath.clear();
        player.SetClip(std::move(clip));
        player.SetVolume(volume);
        player.SetLoop(loop);
        player.Play();
    });
}

void AudioManager::StopBgMusic() {
    if (const Ref<AudioManager> self = Instance()) {
        self->mBgmAudioSource->Stop();
        self->mCurBgmPath.clear();
    }
}

void AudioManager::PauseMusic() {
    if (Instance())
        Instance()->mBgmAudioSource->Pause();
}

void AudioManager::ResumePause() {
    if (Instance())
        Instance()->mBgmAudioSource->Resume();
}

void AudioManager::PlaySound(std::string_view audioPath, bool isDuplicate, float volume) {
    if (Instance() && Instance()->mSoundEnable && !audioPath.empty())
        Instance()->StartSound(audioPath, isDuplicate, volume);
}

void AudioManager::PlayDefaultClickSound() {
    PlaySound(kClickSound);
}

void AudioManager::StartSound(std::string_view audioPath, bool isDuplicate, float volume) {
    const std::string name = SoundName(audioPath);
    if (!isDuplicate && GetAudioSource(name, true))
        return;
    // The name stands for the path, so an idle player of that name already has the right clip and
    // only needs its volume set.
    if (const Ref<SoundPlayer> idle = GetAudioSource(name)) {
        idle->SetVolume(volume);
        idle->Play();
        return;
    }
    LoadClip(audioPath, [this, name, volume](std::shared_ptr<const SoundClip> clip) {
        if (!clip)
            return;
        // The node is made only once there is a clip, so a failed load leaves no silent player
        // behind.
        SoundPlayer& player = GetNode().AddChild(name).Add<SoundPlayer>();
        player.SetClip(std::move(clip));
        player.SetVolume(volume);
        player.Play();
    });
}

void AudioManager::StopSound(std::string_view audioPath) {
    if (!Instance() || audioPath.empty())
        return;
    if (const Ref<Node> node = Instance()->GetNode().Find(SoundName(audioPath))) {
        node->Get<SoundPlayer>()->Stop();
        node->Destroy();
    }
}

void AudioManager::StopAllSound() {
    if (Instance())
        Instance()->GetNode().DestroyChildren();
}

bool AudioManager::HasDuplicateSound(std::string_view soundName) const {
    // Expects a name as SoundName makes it, not a path.
    return static_cast<bool>(GetNode().Find(soundName));
}

std::string AudioManager::SoundName(std::string_view audioPath) {
    return fmt::format("Sound_{}", crc32_z(0, reinterpret_cast<const Bytef*>(audioPath.data()), audioPath.size()));
}

Ref<SoundPlayer> AudioManager::GetAudioSource(std::string_view soundName, bool playing) const {
    for (const auto& child : GetNode().Children()) {
        // A node that StopSound has just destroyed can still be among the children, and a sound
        // started on it would be cut off.
        if (child->Name() == soundName && !child->IsDoomed() && child->Get<SoundPlayer>()->IsPlaying() == playing)
            return child->Get<SoundPlayer>();
    }
    return nullptr;
}

} // namespace paddock
