/*
 * Tests sound playback on two levels. SoundPlayer is run against the engine's clock, with
 * SilentAudio keeping the record of what was played. The mixer is run for real on SDL's dummy
 * driver, and its output is watched from the audio thread.
 */
#include <atomic>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, APlayerCountsOnlyTheTimeInWhichItSounds) {
    Node& node = Spawn(R"(<SoundPlayer sound="Sound/win.mp3"/>)");
    SoundPlayer& player = *node.Get<SoundPlayer>();
    const float seconds = Assets::Get().Load<SoundClip>("Sound/win")->seconds;
    player.Play();
    player.Pause();
    // Longer than the whole sound, yet the player stays paused, as none of this time counts.
    mEngine.Play(seconds + 1);
    EXPECT_TRUE(player.IsPaused());

    player.Resume();
    mEngine.Play(seconds - 0.1f);
    EXPECT_TRUE(player.IsPlaying());
    // Brings the sounding time to 0.1 seconds past the end.
    mEngine.Play(0.2f);
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    node.SetActive(false);
    EXPECT_TRUE(SilentAudio::Get().Played().back().stopped);
}

TEST_F(AudioTest, WithoutADeviceTheGamePlaysSilently) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_NE(dynamic_cast<SilentAudio*>(Audio::Open(true).get()), nullptr);
}

TEST_F(AudioTest, TheMixerSoundsMusicAndEffectsUntilTheyArePaused) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Written on the mixer's thread and read here, hence atomic. It is static because SDL_mixer
    // takes a plain function, and a lambda that captures does not convert to one.
    static std::atomic<bool> sounding;
    const auto audio = OpenMixerAudio();
    ASSERT_TRUE(audio);
    const auto listen = [](void*, Uint8* bytes, int count) {
        sounding = std::any_of(bytes, bytes + count, [](Uint8 byte) { return byte != 0; });
    };
    Mix_SetPostMix(listen, nullptr);
    // Polls for up to 5 seconds, as the mixer fills its buffers in its own time.
    const auto becomes = [](bool wanted) {
        for (int tries = 0; tries < 1000 && sounding != wanted; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return sounding == wanted;
    };

    for (const char* address : {"Sound/MainBgm.mp3", "Sound/win.mp3"}) {
        SCOPED_TRACE(address);
        const Audio::Voice voice = audio->Start(*SoundClip::Load(address), 0.5f, true);
        EXPECT_TRUE(becomes(true));
        audio->SetPaused(voice, true);
        EXPECT_TRUE(becomes(false));
        audio->SetPaused(voice, false);
        EXPECT_TRUE(becomes(true));
        audio->Stop(voice);
        // Silence here also means that the next sound cannot be mistaken for this one.
        EXPECT_TRUE(becomes(false));
    }
}

} // namespace
} // namespace paddock
