#include "ChapterFixture.h"
#include "engine/assets/Assets.h"
#include "model/races/ChapterRace.h"
#include "support/LogWatch.h"
#include "support/PlayedGame.h"
#include "support/ReplacedAsset.h"

namespace paddock {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Half of a shipped template, as a file cut short after the game has started would leave it.
std::string HalfOf(std::string_view address) {
    const std::string text = Assets::Get().Read(address, ".xml");
    return text.substr(0, text.size() / 2);
}

// A race or a game whose scene cannot be built takes nothing, and leaves the player where they can go on.
using UnbuiltSceneTest = ChapterFixture;

TEST_F(UnbuiltSceneTest, AChapterRaceTakesItsFeeOnlyOnceItsFieldIsBuilt) {
    GiveHorseFor(1001, 1.3f);
    OpenPanel();
    const std::int64_t gold = TestFarm::Gold();
    {
        const ReplacedAsset damaged("Scene/RaceScene/Prefab/Parts/Gate", HalfOf("Scene/RaceScene/Prefab/Parts/Gate"));
        mSeen.tips.clear();
        Drive("tap Start\nuntil BottomBar/Race 20\nwait 1");
    }
    EXPECT_EQ(mSeen.LastTip(), "比赛场地无法载入");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("比赛无法开始")));
    EXPECT_EQ(TestFarm::Gold(), gold);
    EXPECT_FALSE(ChapterRace::Current().IsRacing);
}

TEST_F(UnbuiltSceneTest, ABuiltChapterRaceTakesItsFeeOnce) {
    GiveHorseFor(1001, 1.3f);
    OpenPanel();
    const std::int64_t gold = TestFarm::Gold();
    Drive("tap Start");
    ASSERT_TRUE(GetDriver().PlayUntil([] { return ChapterRace::Current().IsRacing; }, 20));
    EXPECT_EQ(TestFarm::Gold(), gold - Level(1001).EntranceGold);
    Drive("until oneReward 90");
    EXPECT_EQ(TestFarm::Gold(), gold - Level(1001).EntranceGold);
}

TEST_F(UnbuiltSceneTest, AnAdventureStartsItsWaitOnlyOnceItsSceneIsBuilt) {
    TestFarm::SetAccountLevel(9);
    Enter();
    Drive("tap BottomBar/Racetrack\nwait 1.5\ntap MaoXianPaiDui\nuntil StartBtn\nwait 1");
    {
        const ReplacedAsset damaged("Scene/SmallGame/Hud", HalfOf("Scene/SmallGame/Hud"));
        Drive("tap StartBtn\nwait 5");
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Hud.xml")));
    EXPECT_EQ(Player().mPartGameCD, 0);
    EXPECT_NE(World::Get().SceneName(), Constant::SmallGameScene);

    Drive("tap MaoXianPaiDui\nuntil StartBtn\nwait 1\ntap StartBtn\nuntil AdventureMsgDialog/Close 20");
    EXPECT_GT(Player().mPartGameCD, 0);
}

// A bet is taken before its race's scene, so that a cut-off settles it; a scene that cannot be built gives it back.
TEST(UnbuiltMeetingTest, ABetWhoseRaceCannotBeBuiltIsGivenBack) {
    constexpr std::int64_t kEveryModeMorningMs = 1'768'377'600'000;
    LogWatch log;
    PlayedGame game("fixtures/saves/farm-every-mode.b64", kEveryModeMorningMs);
    game.Enter();
    game.Drive("tap BottomBar/Racetrack\nwait 1.5\ntap SaiMaDaHui\nuntil MeetingsLeft\nwait 2\ntap Start\n"
               "until StartGame\nwait 0.5");
    const std::int64_t gold = TestFarm::Gold();
    const int meetings = PlayedGame::Player().mHorseMeetingTimes;
    {
        const ReplacedAsset damaged("Scene/RaceScene/Prefab/Parts/Gate", HalfOf("Scene/RaceScene/Prefab/Parts/Gate"));
        game.Drive("tap Horse1\ntap Mulpitly3\nwait 0.3\ntap StartGame\nuntil BottomBar/Race 20\nwait 1");
    }
    EXPECT_EQ(TestFarm::Gold(), gold);
    EXPECT_EQ(PlayedGame::Player().mHorseMeetingTimes, meetings);
    EXPECT_FALSE(PlayedGame::Player().mIsHorseMeetingBetOpen);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("比赛无法开始")));
}

} // namespace
} // namespace paddock
