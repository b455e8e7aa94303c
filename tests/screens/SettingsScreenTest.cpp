/*
 * Drives the settings dialog and the age notice of the title screen, checking what is saved,
 * shown, copied or refused with a tip. A relaunch stands for the player's next session, and what
 * the audio manager reports after it shows what was kept.
 */
#include "ScreenFixture.h"
#include "engine/platform/Desktop.h"
#include "framework/audio/AudioManager.h"
#include "framework/settings/GameSettings.h"
#include "model/horses/Aptitude.h"

namespace paddock {
namespace {

using SettingsScreenTest = ScreenFixture;

TEST_F(SettingsScreenTest, TheSoundSwitchesSurviveARestartAfterClosingOrQuitting) {
    Enter();
    Drive("tap setting\ntap SetUpDialog/Music\ntap SetUpDialog/close");
    Relaunch();
    EXPECT_FALSE(AudioManager::Instance()->GetBgmEnable());
    EXPECT_TRUE(AudioManager::Instance()->mSoundEnable);

    // Music is tapped for the second time and sound for the first, so they must come back as on
    // and off. This time the game is left through its quit button, not after closing the dialog.
    Drive("tap setting\ntap SetUpDialog/Music\ntap SetUpDialog/Sound\ntap QuitGame");
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
    Relaunch();
    EXPECT_TRUE(AudioManager::Instance()->GetBgmEnable());
    EXPECT_FALSE(AudioManager::Instance()->mSoundEnable);
}

TEST_F(SettingsScreenTest, TheCardShowsTheStrongestHorse) {
    TestFarm::GiveHorse("1001");
    // Given second, so a card that merely took the first horse would fail.
    const MyHorsePtr strongest = TestFarm::GiveHorse("1011");
    Enter();
    Drive("tap setting\nuntil 踏雪乌骓");
    EXPECT_EQ(TextOf("SetUpDialog/Power"), std::to_string(GameFunction::GetHorseFightPower(strongest, true)));
}

// The driver has no desktop to open a page with, as a desktop with no browser set up has none.
TEST_F(SettingsScreenTest, APageThatNothingCanOpenSaysSo) {
    Enter();
    Drive("tap setting\nuntil 用户协议");
    for (const char* link : {"用户协议", "隐私设置"})
        EXPECT_EQ(TipAfter(link), "打不开页面：没有能打开网页的程序") << link;
}

TEST_F(SettingsScreenTest, ThePlayerGroupShowsOnlyWhenEnabledAndCopiesItsNumber) {
    Enter();
    Drive("tap setting\nwait 0.5\nabsent PlayerGroup\ntap SetUpDialog/close\nwait 0.5");
    // Changed between two openings in the same session, so the dialog has to read the settings
    // each time it opens.
    GameSettings::Instance().QQEnable = true;
    GameSettings::Instance().QQNum = "246810";
    Drive("tap setting\nuntil PlayerGroup/246810\ntap AddGroup");
    EXPECT_EQ(mSeen.LastTip(), "QQ群已复制");
    EXPECT_EQ(Desktop::Clipboard(), "246810");
}

TEST_F(SettingsScreenTest, TheAgeNoticeOpensFromTheTitleScreen) {
    // There is no `Enter` here, as the notice belongs to the screen before the game.
    Drive("tap ageTip\nuntil *12周岁*\ntap 知道了\nwait 0.5\nabsent SuitableAgeDialog");
}

} // namespace
} // namespace paddock
