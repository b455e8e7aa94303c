/*
 * Starts the whole game on sound, broken and damaged data and checks what the player is told and
 * what happens next. A Game runs on a virtual clock, a Driver plays its frames and short scripts
 * of steps, and a LogWatch gathers the errors. Broken content goes into a temporary folder that
 * the game is given as extra content; the fault must then be named in a box, after which the game
 * quits with a failure. Damaged preferences go into a data folder that two games use in turn, so
 * the second shows what the first has put right. Folders, log, game and driver are created in that
 * order, because the later ones depend on the earlier.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "engine/audio/SilentAudio.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/overlays/TransitionScene.h"
#include "framework/resources/ResourceManager.h"
#include "framework/saving/ReflashDataManager.h"
#include "framework/settings/GameSettings.h"
#include "services/server/NetAPI.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

/// The whole game from its very first frame.
class StartUpTest : public testing::Test, protected LogWatch {
protected:
    /// How much of the loading bar is filled on each frame that shows it.
    std::vector<float> WatchTheBar() {
        // The condition doubles as the sampler: it notes the width whenever it is checked and ends
        // at the enter button. Whether that came in time is not returned, so the caller has to
        // judge by the widths.
        std::vector<float> widths;
        mDriver.PlayUntil([&] {
            // Frames before the bar appears or after it has gone add nothing, so the list may be
            // empty.
            if (mDriver.Sees("Progress"))
                widths.push_back(mDriver.Find("Progress").FindBelow("Fill")->Size().x);
            return mDriver.Sees("enterGame");
        });
        return widths;
    }

    static std::vector<std::string> LoopingSounds() {
        std::vector<std::string> names;
        for (const SilentAudio::Playing& sound : SilentAudio::Get().Played()) {
            // Counts what the player would go on hearing: one-shot sounds and those stopped,
            // paused or at zero volume are passed over.
            if (sound.loop && !sound.stopped && !sound.paused && sound.volume > 0)
                names.push_back(sound.name);
        }
        return names;
    }

    // Must be declared before the driver, which is initialised from this game's engine and is
    // destroyed first.
    Game mGame{{.virtualNowMs = kTestNowMs}};
    Driver mDriver{mGame.GetEngine()};
};

TEST_F(StartUpTest, TheBarFillsAndTheCoverOpensOnTheFarmWithItsMusic) {
    constexpr float kFullBar = 788;
    const std::vector<float> widths = WatchTheBar();
    ASSERT_FALSE(widths.empty());
    // Equal neighbours count as sorted, so the bar may stand still but never shrink.
    EXPECT_TRUE(std::ranges::is_sorted(widths)) << testing::PrintToString(widths);
    // The first sample must be under 78.8, a tenth of the full width, so a bar that starts half
    // full fails.
    EXPECT_LT(widths.front(), kFullBar / 10);
    EXPECT_EQ(widths.back(), kFullBar);

    // Set before the cover is tapped, so that the farm opens with the guide already off.
    GameSettings::Instance().GAME_GUIDE_OFF = true;
    mDriver.Run("absent Progress\ntap enterGame");
    EXPECT_TRUE(TransitionScene::Instance()->IsUp());
    EXPECT_TRUE(mDriver.PlayUntil([] { return !TransitionScene::Instance()->IsUp(); }, 2));
    mDriver.Run("absent enterGame\nexpect Ruin\nwait 1");
    EXPECT_TRUE(mDriver.CanTap("Stable"));
    // The match is exact: a second loop, such as music left over from the cover, would fail it.
    EXPECT_THAT(LoopingSounds(), testing::ElementsAre("MainBgm"));
}

// A label's entry that cannot be loaded is only a warning, so a misspelt one would go unnoticed.
TEST_F(StartUpTest, WhatIsLabelledForPreloadIsThereWithTheEnterButton) {
    ASSERT_TRUE(mDriver.PlayUntil([&] { return mDriver.Sees("enterGame"); }));
    const std::vector<std::string> addresses = Assets::Get().Labelled("preload");
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses)
        EXPECT_TRUE(ResourceManager::LoadResourceFromCache<AnyAsset>(address)) << address;
}

/// A file of the content as a slip of the pen leaves it, and where the player must be told the fault lies.
struct BrokenFile {
    /// Under content/.
    std::string root;
    // The path below the root, repeated in the temporary folder so that the broken copy is found
    // in place of the shipped file.
    std::string address;
    // Takes the shipped text and returns the broken one.
    std::function<std::string(std::string)> breakIt;
    // Looked for both in the message box and among the logged errors.
    std::string where;
};

TEST(StartUpWithBrokenContent, SaysWhatAndWhereAndLeaves) {
    const BrokenFile kFiles[] = {
        {"tables", "CSV/HorseScar.csv", [](std::string text) { return text.substr(0, text.find("\n11,") + 10); },
         "CSV/HorseScar.csv:14: HorseScar, row 11"},
        {"tables", "CSV/Prop.csv", [](std::string) { return std::string(); },
         "CSV/Prop.csv: Prop: the file is missing"},
        {"settings", "GameSetingsObjectAndroid.xml",
         [](std::string text) { return text.replace(text.find("<GameSettings") + 13, 0, " NOPE=\"1\""); },
         "GameSetingsObjectAndroid.xml:"},
        {"settings", "GameSetingsObjectAndroid.xml",
         [](std::string text) { return text.replace(text.find("embedded://server/"), 18, "ftp://horses.example/"); },
         "GameSetingsObjectAndroid.xml: HttpUrl \"ftp://horses.example/\""},
    };
    for (const BrokenFile& file : kFiles) {
        const TemporaryFolder folder;
        // The address may name a folder, such as CSV, which must exist before the file can be
        // written.
        std::filesystem::create_directories((folder.Path() / file.address).parent_path());
        // The path is relative, so the test has to run in a folder that lies beside content.
        const std::filesystem::path shipped = std::filesystem::path("../content") / file.root / file.address;
        WriteFile(folder.Path() / file.address, file.breakIt(ReadFile(shipped)));
        // Created before the game, so that errors from its very start are caught.
        LogWatch log;
        Game game({.extraContent = {folder.Path()}, .virtualNowMs = kTestNowMs});
        Driver driver(game.GetEngine());
        // The stars let the words stand anywhere in the box. The enter button must be absent, as
        // start-up may not go on past the fault, and closing the box is what leads to the quit.
        driver.Run(fmt::format("until \"*{}*\" 20\nabsent enterGame\ntap MessageBox/ok\nwait 0.1", file.where));
        EXPECT_TRUE(game.GetEngine().IsQuitRequested()) << file.address;
        EXPECT_EQ(game.GetEngine().ExitStatus(), EXIT_FAILURE);
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr(file.where)));
    }
}

// A baked file damaged where the game reads it is named in the same box, and a broken atlas leaves the box its words.
TEST(StartUpWithBrokenContent, NamesADamagedBakedFileInTheBox) {
    struct Damage {
        // The file that is cut to half its length.
        std::string cut;
        /// Read with it, from the same folder, and left whole.
        std::string beside;
        std::string where;
    };
    const Damage kDamages[] = {
        {"atlases/common.kit.atlas", "", "common.kit.atlas:"},
        {"atlases/common.battle.0.png", "atlases/common.battle.atlas", "common.battle.0.png: is cut short"},
        {"sounds/win.ogg", "", "win.ogg: is cut short"},
    };
    // The baked files are taken from the last of the installed roots.
    const std::filesystem::path baked = Assets::InstalledRoots().back();
    for (const Damage& damage : kDamages) {
        const TemporaryFolder folder;
        std::filesystem::create_directories((folder.Path() / damage.cut).parent_path());
        const std::string shipped = ReadFile(baked / damage.cut);
        // Integer division: of 1001 bytes the first 500 are kept.
        WriteFile(folder.Path() / damage.cut, shipped.substr(0, shipped.size() / 2));
        if (!damage.beside.empty())
            std::filesystem::copy_file(baked / damage.beside, folder.Path() / damage.beside);
        LogWatch log;
        Game game({.extraContent = {folder.Path()}, .virtualNowMs = kTestNowMs});
        Driver driver(game.GetEngine());
        driver.Run(fmt::format("until \"*{}*\" 20\nabsent enterGame\ntap MessageBox/ok\nwait 0.1", damage.where));
        EXPECT_TRUE(game.GetEngine().IsQuitRequested()) << damage.cut;
        EXPECT_EQ(game.GetEngine().ExitStatus(), EXIT_FAILURE);
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr(damage.where)));
    }
}

// A value of a type that the game cannot use under every key of the store that it reads, the farm's own aside: each
// is named in one box, handled so that nothing is claimed twice, and named no more once it has been handled.
TEST(StartUpWithDamagedKeys, NamesEachOnceAndGoesOn) {
    const std::string slot = std::string(Constant::KEY_USER_SAVE_DATA) + "Key_1";
    // Eight keys make seven lines in the box, because the two gift code records are told as one.
    const std::pair<std::string, PreferenceStore::Value> damaged[] = {
        {ReflashDataManager::REFLASH_DATA_KEY, 1},   {Constant::KEY_USED_GIFT_CODE_LIST, "AAEAAAD/"},
        {Constant::KEY_USED_GIFT_BATCH_LIST, 7},     {AudioManager::SAVE_KEY_GAME_BGM, 0},
        {AudioManager::SAVE_KEY_GAME_SOUND, "loud"}, {Constant::KEY_FAKE_DEVICE_ID, 4.5f},
        {Constant::KEY_GM_OFFLINE_TIME, "junk"},     {slot, 3},
    };
    const TemporaryFolder data;
    {
        // The store lives in a block of its own, so that it is closed before a game opens the same
        // folder. Without the checked flush the game might meet an empty store and the test would
        // prove nothing.
        PreferenceStore store(data.Path());
        for (const auto& [key, value] : damaged)
            store.Set(key, value);
        ASSERT_TRUE(store.Flush());
    }
    // Runs one game on the shared folder. The calls depend on their order, since the second finds
    // the store as the first left it.
    const auto start = [&](const std::vector<std::string>& told, const std::vector<std::string>& notTold) {
        LogWatch log;
        Game game({.dataFolder = data.Path(), .virtualNowMs = kTestNowMs});
        Driver driver(game.GetEngine());
        // The pattern is the start of the box's text, which says that some records in the save
        // cannot be read.
        driver.Run("until \"存档中有记录无法读取*\" 30");
        for (const std::string& line : told)
            driver.Run(fmt::format("expect \"*{}*\"", line));
        for (const std::string& line : notTold)
            driver.Run(fmt::format("absent \"*{}*\"", line));
        // Unlike broken content, a damaged record does not end the game: closing the box leads on
        // to the enter button.
        driver.Run("tap MessageBox/ok\nuntil enterGame 30");
        // With the daily record lost, today's sign-in must count as done, so that it cannot be
        // claimed again.
        EXPECT_TRUE(ReflashDataManager::Instance()->GetBool(Constant::KEY_SIGN_IN));
        EXPECT_FALSE(NetAPI::CheckGiftCode("OATS-9", "")) << "a used code must never count as unused";
        // Both switches have to be off; either one being on fails the check.
        EXPECT_FALSE(AudioManager::Instance()->GetBgmEnable() || AudioManager::Instance()->mSoundEnable);
        const PreferenceStore::Value* deviceId = PreferenceStore::Get().Find(Constant::KEY_FAKE_DEVICE_ID);
        // The number may not stay under the key: it is either gone or replaced by a string.
        EXPECT_TRUE(!deviceId || std::holds_alternative<std::string>(*deviceId));
        log.TakeErrors();
        game.GetEngine().Quit();
    };
    start(
        {"今天的每日记录", "已兑换礼包码的记录", "音乐开关", "音效开关", "设备标识", "开发者的离线时间", "副本 Key_1"},
        {});
    // The unreadable save slot is left as it is and therefore named again, while the records in
    // the second list were dealt with on the first start.
    start({"副本 Key_1"}, {"今天的每日记录", "已兑换礼包码的记录", "音乐开关", "设备标识", "开发者的离线时间"});
}

} // namespace
} // namespace paddock
