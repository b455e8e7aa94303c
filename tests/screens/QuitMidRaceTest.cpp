// A bet or a duel pays the same whether it is played to its end or the game is closed in the middle and started again:
// the next start runs the rest unseen, from what was fixed when the stake or the ticket was taken.
#include <optional>

#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "model/tolvane/TolvaneMatch.h"
#include "support/LogWatch.h"
#include "support/PlayedGame.h"
#include "support/TestFarm.h"

namespace paddock {
namespace {

/// What the player finds after the race.
struct Outcome {
    std::int64_t gold = 0;
    int meetings = 0;
    std::int64_t tickets = 0;
    int tolvaneLevel = 0;

    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& held, std::ostream* out) {
        *out << "gold " << held.gold << ", meetings " << held.meetings << ", tickets " << held.tickets << ", level "
             << held.tolvaneLevel;
    }
};

Outcome Held() {
    const UserModel& player = UserModel::Instance();
    return {TestFarm::Gold(), player.mHorseMeetingTimes, player.GetPropCount(Constant::TolvaneSaiMa_Ticket_ID),
            player.mTolvaneSaiMaLevelID};
}

enum class Ending { PlayedOut, Quit };

class QuitMidRaceTest : public testing::Test, protected LogWatch {
protected:
    /// 2026-01-14T08:00:00Z.
    static constexpr std::int64_t kEveryModeMorningMs = 1'768'377'600'000;

    /// On the farm where every mode is open, the morning after its last day, backs a lane at three times the stake
    /// and, 25 seconds into the race, plays on to the result or closes the game and starts it again. Answers what
    /// the player has then, and whether the lane won.
    std::pair<Outcome, bool> Meeting(int lane, Ending ending) {
        mGame.emplace("fixtures/saves/farm-every-mode.b64", kEveryModeMorningMs);
        mGame->Enter();
        mGame->Drive("tap BottomBar/Racetrack\nwait 1.5\ntap SaiMaDaHui\nuntil MeetingsLeft\nwait 2\ntap Start\n"
                     "until StartGame\nwait 0.5");
        mGame->Drive(fmt::format("tap Horse{}\ntap Mulpitly3\nwait 0.3\ntap StartGame\nwait 25", lane));
        EXPECT_TRUE(UserModel::Instance().mIsHorseMeetingBetOpen && !UserModel::Instance().mIsHorseMeetingDecided)
            << "the race was over before it was cut off";
        const MeetingHorsePtr backed = RunningManager::Instance()->mMeetingHoseInfos.At(lane - 1);
        if (ending == Ending::Quit) {
            mGame->Relaunch(60);
            mTold = ToldOnReturn();
        } else {
            mGame->Drive("until MeetingSettlementDialog 120\nwait 1\ntap Close\nuntil HorseMeetingDialog 20\nwait 1");
        }
        EXPECT_FALSE(UserModel::Instance().mIsHorseMeetingBetOpen);
        return {Held(), backed->rankIndex == 1};
    }

    /// A duel against a team as strong as asked: a round played, the next quit or played on, and the rest played
    /// to the result.
    Outcome Duel(float enemyAptitude, Ending ending) {
        mGame.emplace();
        for (int i = 0; i < 5; ++i)
            TestFarm::GiveHorse();
        TestFarm::SetAccountLevel(12);
        TestFarm::SetProp(Constant::TolvaneSaiMa_Ticket_ID, 1);
        mGame->Enter();
        mGame->Drive("tap BottomBar/Racetrack\nwait 1.5\ntap TolvaneSaiMa\nuntil StartTolvane\nwait 2\n"
                     "tap StartTolvane\nuntil ZunBei\nwait 1\ntap ZunBei\nuntil StartGame\nwait 1");
        // The team kept with the save is the one raced against.
        for (const HorsePtr& enemy : UserModel::Instance().mTolvaneEnemyHorseInfos)
            for (const AttributeType stat : kHorseStats)
                enemy->attributes.Set(stat, enemyAptitude);
        UserModel::Instance().mDataIsChanged = true;
        UserModel::SaveAtOnce();
        PlayRound(*mGame, 1);
        mGame->Drive("tap Mine2\ntap StartGame\nwait 1.5");
        EXPECT_TRUE(UserModel::Instance().mIsStartTolvane && !UserModel::Instance().mIsTolvaneDecided)
            << "the match was over before it was cut off";
        if (ending == Ending::Quit) {
            mGame->Relaunch(60);
            mTold = ToldOnReturn();
        } else {
            mGame->Drive("until RoundOverBg 30\nwait 0.5\ntap RoundOverBg\nwait 1.5");
            for (int horse = 3; horse <= 5 && !mGame->GetDriver().Sees("Confirm"); ++horse)
                PlayRound(*mGame, horse);
            mGame->Drive("until Confirm\nwait 1\ntap Confirm\nwait 1.5");
            if (mGame->GetDriver().Sees("ShowRewardDialog"))
                mGame->Drive("tap ShowRewardDialog/close\nwait 0.5");
        }
        EXPECT_FALSE(UserModel::Instance().mIsStartTolvane);
        return Held();
    }

    static void PlayRound(PlayedGame& game, int horse) {
        game.Drive(
            fmt::format("tap Mine{}\ntap StartGame\nuntil RoundOverBg 30\nwait 0.5\ntap RoundOverBg\nwait 1.5", horse));
    }

    /// The words of the message box that the hub opens by itself after the start.
    std::string ToldOnReturn() {
        mGame->Drive("until MessageBox 10\nwait 0.5");
        std::string words;
        for (const char* line : {"押中了", "没有押中", "你赢了", "你输了", "退回"})
            if (mGame->GetDriver().Sees(fmt::format("*{}*", line)))
                words += line;
        mGame->Drive("tap MessageBox/ok\nwait 0.5");
        return words;
    }

    std::optional<PlayedGame> mGame;
    std::string mTold;
};

TEST_F(QuitMidRaceTest, ABetQuitInItsRacePaysWhatPlayingItOutPays) {
    int wins = 0;
    for (int lane = 1; lane <= 5; ++lane) {
        SCOPED_TRACE(testing::Message() << "lane " << lane);
        const auto [played, isWon] = Meeting(lane, Ending::PlayedOut);
        const auto [quit, isQuitWon] = Meeting(lane, Ending::Quit);
        EXPECT_EQ(quit, played);
        EXPECT_EQ(mTold, isWon ? "押中了" : "没有押中") << "the hub tells what the bet left open came to";
        EXPECT_EQ(played.meetings, 1) << "the first of the day";
        wins += isWon ? 1 : 0;
    }
    EXPECT_EQ(wins, 1) << "a win and losses";
}

TEST_F(QuitMidRaceTest, ADuelQuitInARoundEndsAsPlayingItOutEnds) {
    for (const float enemy : {1.0f, 10000.0f}) {
        SCOPED_TRACE(testing::Message() << "an enemy of aptitude " << enemy);
        const Outcome played = Duel(enemy, Ending::PlayedOut);
        EXPECT_EQ(played.tolvaneLevel, enemy == 1 ? 2 : 1) << "won against the weak, lost against the strong";
        EXPECT_EQ(Duel(enemy, Ending::Quit), played);
        EXPECT_EQ(mTold, enemy == 1 ? "你赢了" : "你输了");
    }
}

} // namespace
} // namespace paddock
