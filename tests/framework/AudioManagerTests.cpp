/*
 * Drives the audio manager through the engine and checks what the silent audio device was asked to
 * play. That device keeps a record for each play, stopped ones included, so the tests can look at
 * volume, loop and pause afterwards. Requests take effect as the engine runs, hence the calls to
 * Settle between asking and checking.
 */
#include "engine/audio/SilentAudio.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    static AudioManager& Manager() { return *AudioManager::Instance(); }
    static const auto& Played() { return SilentAudio::Get().Played(); }

    void SetUp() override {
        Instantiate("Framework/Audio");
        Settle();
    }

    void Settle() { mEngine.Play(0.05f); }
};

TEST_F(AudioManagerTest, OfSeveralRequestsOnlyTheLastMusicPlays) {
    AudioManager::PlayBgMusic("Sound/MainBgm.mp3");
    AudioManager::PlayBgMusic("Sound/missing.mp3");
    AudioManager::PlayBgMusic("Sound/paty_bgm.mp3");
    // Neither the missing clip before nor the empty name after it displaces the request for
    // paty_bgm.
    AudioManager::PlayBgMusic("");
    Settle();
    mLog.TakeErrors();
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].name, "paty_bgm");
    EXPECT_TRUE(Played()[0].loop);
    EXPECT_EQ(Played()[0].volume, 0.5f);

    // Asking for the music that is already playing stops it and starts it afresh, here without a
    // Settle in between.
    AudioManager::PlayBgMusic("Sound/paty_bgm.mp3");
    EXPECT_TRUE(Played()[0].stopped);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioManagerTest, MusicThatIsSwitchedOffWaitsUntilItIsSwitchedOn) {
    Manager().SetBgmEnable(false);
    AudioManager::PlayBgMusic("Sound/MainBgm.mp3");
    Settle();
    // A general resume must not start music that the switch holds back.
    AudioManager::ResumePause();
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_TRUE(Played()[0].paused);

    Manager().SetBgmEnable(true);
    EXPECT_FALSE(Played()[0].paused);
    EXPECT_EQ(Played()[0].volume, 0.5f);
}

TEST_F(AudioManagerTest, OverlappingPlaysEachHaveAPlayerWhichIsReusedOnceIdle) {
    const Node& node = Manager().GetNode();
    for (int i = 0; i < 3; ++i)
        AudioManager::PlaySound("Sound/GetGold.mp3");
    Settle();
    // Passing false refuses to overlap: while the sound still plays, no fourth play is recorded.
    AudioManager::PlaySound("Sound/GetGold.mp3", false);
    EXPECT_EQ(Played().size(), 3u);

    mEngine.Play(2);
    EXPECT_TRUE(Manager().HasDuplicateSound(AudioManager::SoundName("Sound/GetGold.mp3")));
    // The earlier plays have run out, so this one takes over an idle player and the node still has
    // three children.
    AudioManager::PlaySound("Sound/GetGold.mp3", true, 0.25f);
    EXPECT_EQ(node.ChildCount(), 3);
    EXPECT_EQ(Played().back().volume, 0.25f);

    AudioManager::StopSound("Sound/GetGold.mp3");
    EXPECT_TRUE(Played().back().stopped);
    Settle();
    EXPECT_EQ(node.ChildCount(), 2);
    AudioManager::StopAllSound();
    Settle();
    EXPECT_EQ(node.ChildCount(), 0);
    // This number is the well-known CRC-32 check value of "123456789", so the name is built from
    // that checksum.
    EXPECT_EQ(AudioManager::SoundName("123456789"), "Sound_3421780262");
}

TEST_F(AudioManagerTest, TheSwitchesStartOnAndAreStoredOnRequest) {
    EXPECT_TRUE(Manager().GetBgmEnable() && Manager().mSoundEnable);
    Manager().mSoundEnable = false;
    AudioManager::PlayDefaultClickSound();
    Settle();
    EXPECT_TRUE(Played().empty());

    Manager().SetMusicVoice();
    EXPECT_EQ(PlayerPrefsEx::GetString("SAVE_KEY_GAME_SOUND"), "False");
    EXPECT_EQ(PlayerPrefsEx::GetString("SAVE_KEY_GAME_BGM"), "True");

    // Reading the switch ignores case and surrounding blanks. The second instance takes over as
    // Manager and loads both stored values.
    PlayerPrefsEx::SetString("SAVE_KEY_GAME_BGM", " FALSE ");
    Instantiate("Framework/Audio");
    Settle();
    EXPECT_FALSE(Manager().GetBgmEnable() || Manager().mSoundEnable);
}

} // namespace
} // namespace paddock
