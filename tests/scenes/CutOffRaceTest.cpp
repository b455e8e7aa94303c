// A crash can stop the game at any write of the save. Whichever write was the last, the next start must find the
// farm either as if the race had never been run or as if it had ended as it did, and never pay twice.
#include "framework/saving/PlayerPrefsEx.h"
#include "model/horses/Stable.h"
#include "model/meeting/Meeting.h"
#include "model/meeting/MeetingRace.h"
#include "model/player/Tutorial.h"
#include "model/tolvane/Tolvane.h"
#include "scenes/race/RaceManager.h"
#include "support/FarmTest.h"
#include "support/QuickRace.h"

namespace paddock {
namespace {

/// What a player would check after a restart.
struct Holdings {
    OrderedMap<std::string, std::int64_t> props;
    int meetings = 0;
    int tolvaneLevel = 0;
    size_t horses = 0;

    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& held, std::ostream* out) {
        *out << "gold " << held.props.Get(Constant::Gold_ID) << ", tickets "
             << held.props.Get(Constant::TolvaneSaiMa_Ticket_ID) << ", meetings " << held.meetings << ", level "
             << held.tolvaneLevel << ", horses " << held.horses;
    }
};

/// A save as a crash after its write leaves it, and whether the race had its result by then.
struct Snapshot {
    std::string save;
    bool isDecided = false;
};

class CutOffRaceTest : public FarmTest {
protected:
    CutOffRaceTest() {
        ApiHelper::AddFinishedGuideGroupID(Tables::Guide.GetStartGuideGroupID());
        SetGold(kPurse);
    }

    static constexpr std::int64_t kPurse = 10'000'000;

    static std::string Stored() { return PlayerPrefsEx::GetString(Constant::KEY_USER_SAVE_DATA); }

    static Holdings Held() {
        const UserModel& player = Player();
        return {player.mProps, player.mHorseMeetingTimes, player.mTolvaneSaiMaLevelID, player.mMyHorseInfos.size()};
    }

    /// Saves the farm as it stands before the race, and answers what it holds.
    Holdings Begin() {
        SaveAndKeep(false);
        return Held();
    }

    /// The minute's save, or any other that falls now.
    void SaveAndKeep(bool isDecided) {
        MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
        KeepNewWrite(isDecided);
    }

    /// Keeps the save as it stands if something wrote it since the last one kept.
    void KeepNewWrite(bool isDecided) {
        if (mSnapshots.empty() || mSnapshots.back().save != Stored())
            mSnapshots.push_back({Stored(), isDecided});
    }

    /// Starts as the game starts after a crash, from that save alone.
    static void StartFrom(const std::string& save) {
        PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, save);
        UserModel::SetInstance(nullptr);
        Running().InitStaticData();
        Player().Init();
    }

    /// Each save that a crash could leave starts a farm like the one before the race or the one after it, and a
    /// second start changes nothing more.
    void ExpectEveryCrashSettled(const Holdings& before, const Holdings& after) {
        const std::vector<Snapshot> snapshots = std::exchange(mSnapshots, {});
        ASSERT_GT(std::ranges::count(snapshots, false, &Snapshot::isDecided), 1) << "no write while under way";
        for (size_t i = 0; i < snapshots.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "the crash after write " << i << " of " << snapshots.size());
            StartFrom(snapshots[i].save);
            const Holdings settled = snapshots[i].isDecided ? after : before;
            EXPECT_EQ(Held(), settled);
            Restart();
            EXPECT_EQ(Held(), settled);
            EXPECT_FALSE(Player().mIsHorseMeetingBetOpen || Player().mIsStartTolvane);
        }
    }

    /// A race left from its screen pays nothing, and a crash after that changes nothing either. Answers what is held.
    Holdings ExpectLeftAsItIs() {
        SaveAndKeep(true);
        const Holdings left = Held();
        StartFrom(mSnapshots.back().save);
        EXPECT_EQ(Held(), left);
        return left;
    }

    std::vector<Snapshot> mSnapshots;
};

/// Whether the bet is on one of the day's meetings or an advert's, and how the race goes for the runner backed.
struct MeetingCase {
    bool isAds;
    bool isWin;

    friend void PrintTo(const MeetingCase& bet, std::ostream* out) {
        *out << (bet.isAds ? "an advert's meeting, " : "a meeting of the day, ") << (bet.isWin ? "won" : "lost");
    }
};

class MeetingCutOffTest : public CutOffRaceTest, public testing::WithParamInterface<MeetingCase> {
protected:
    static constexpr int kBacked = 2;
    static constexpr int kMultiple = 3;

    /// Makes the race go the case's way: the others crawl, or the backed runner does.
    static void Fix(bool isWin) {
        for (const auto& [uid, runner] : Running().mMeetingHoseInfos) {
            if ((uid == kBacked) != isWin)
                for (const AttributeType stat : kHorseStats)
                    runner->attributes.Set(PartOf(stat, AttributePart::Base), 1);
        }
    }

    /// Bets, and races with a save every half second until a runner is home, then none until the result is paid.
    void BetAndRace(const MeetingCase& bet) {
        if (bet.isAds)
            MeetingRace::Current().StartHorseMeeting();
        else
            ASSERT_EQ(Ask(ApiHelper::StartHorseMeeting).code, 0);
        Fix(bet.isWin);
        ASSERT_EQ(Ask(ApiHelper::SelentHorseMeetingMulpitly, kBacked, kMultiple, bet.isAds).code, 0);
        SaveAndKeep(false);
        QuickRace race(RaceCard::Of(RaceModeType::ASSEMBLY, 0), RaceModeType::ASSEMBLY);
        int frame = 0;
        const auto& records = race.Finish(QuickRace::Cheers::None, [&] {
            const bool isDecided = !RaceManager::Instance().mRecordDataList.empty();
            if (!isDecided && ++frame % 30 == 0)
                SaveAndKeep(false);
            KeepNewWrite(isDecided);
        });
        ASSERT_EQ(records.front().mRaceHorseInfo->UID == kBacked, bet.isWin);
        ASSERT_TRUE(mSnapshots.back().isDecided) << "the winner was not saved at once";
    }
};

TEST_P(MeetingCutOffTest, ABetCutOffBeforeItsWinnerIsGivenBackAndOneAfterIsPaidAsItEnded) {
    const MeetingCase bet = GetParam();
    if (bet.isAds) {
        for (int meeting = Tables::Configs.GetIntDataById("MeetingDayTimes"); meeting > 0; --meeting)
            Player().StartHorseMeeting();
        Player().SkipHorseMeetingWait();
    }
    const Holdings before = Begin();
    BetAndRace(bet);
    const std::int64_t stake = Running().GetHorseMeetingResultGold(false);
    const std::int64_t purse = bet.isWin ? Running().GetHorseMeetingResultGold(true) : 0;
    ASSERT_EQ(Ask(ApiHelper::EndHorseMeeting, bet.isWin, false).code, 0);
    SaveAndKeep(true);
    const Holdings after = Held();
    EXPECT_EQ(Gold(), kPurse - stake + purse);
    EXPECT_EQ(after.meetings, before.meetings + (bet.isAds ? 0 : 1));

    const std::string underWay = mSnapshots.at(1).save;
    ExpectEveryCrashSettled(before, after);
    StartFrom(underWay);
    EXPECT_EQ(Player().mHorseMeetingDownTime, bet.isAds ? 0 : Tables::Configs.GetLongDataById("MeetingCD"))
        << "a bet given back keeps its wait";
}

INSTANTIATE_TEST_SUITE_P(, MeetingCutOffTest,
                         testing::Values(MeetingCase{false, true}, MeetingCase{false, false},
                                         MeetingCase{true, false}));

TEST_F(MeetingCutOffTest, ARaceLeftFromItsMenuLosesItsStakeAfterACrashToo) {
    Begin();
    BetAndRace({false, true});
    ApiHelper::LeaveHorseMeeting();
    EXPECT_EQ(ExpectLeftAsItIs().props.Get(Constant::Gold_ID), kPurse - Running().GetHorseMeetingResultGold(false));
    EXPECT_EQ(Ask(ApiHelper::EndHorseMeeting, true, false).code, ResultCode::kRefused);
}

/// How the player's rounds go.
struct TolvaneCase {
    std::vector<bool> rounds;

    friend void PrintTo(const TolvaneCase& match, std::ostream* out) {
        for (const bool isWon : match.rounds)
            *out << (isWon ? 'W' : 'L');
    }
};

class TolvaneCutOffTest : public CutOffRaceTest, public testing::WithParamInterface<TolvaneCase> {
protected:
    TolvaneCutOffTest() {
        for (int horse = 0; horse < 5; ++horse)
            GiveHorse();
        SetProp(Constant::TolvaneSaiMa_Ticket_ID, 2);
    }

    static HorseUIDs LineUp() { return GameFunction::GetHightQualityHorses(); }

    /// Each round as the round panel plays it, with a save between any two steps.
    void PlayMatch(const std::vector<bool>& rounds) {
        TolvaneMatch& match = Running();
        ASSERT_EQ(Ask(&TolvaneMatch::StartTolvane, &match, LineUp()).code, 0);
        SaveAndKeep(false);
        bool isDecided = false;
        for (size_t round = 0; round < rounds.size(); ++round) {
            match.StartTolvaneRound(static_cast<std::int64_t>(round));
            SaveAndKeep(isDecided);
            match.NoteRoundOutcome(rounds[round]);
            const auto wins = std::ranges::count(rounds.begin(), rounds.begin() + round + 1, rounds[round]);
            isDecided = wins == 3;
            if (isDecided)
                ASSERT_TRUE(Stored() != mSnapshots.back().save) << "the outcome was not saved at once";
            KeepNewWrite(isDecided);
            match.EndTolvaneRound(rounds[round]);
            SaveAndKeep(isDecided);
        }
    }
};

TEST_P(TolvaneCutOffTest, AMatchCutOffBeforeItsThirdRoundIsGivenBackAndOneAfterEndsAsItWent) {
    const std::vector<bool>& rounds = GetParam().rounds;
    const bool isWin = std::ranges::count(rounds, true) == 3;
    const Holdings before = Begin();
    PlayMatch(rounds);
    ASSERT_EQ(Ask(ApiHelper::EndTolvaneSaiMa, before.tolvaneLevel, isWin).code, 0);
    SaveAndKeep(true);
    const Holdings after = Held();
    EXPECT_EQ(after.tolvaneLevel, before.tolvaneLevel + (isWin ? 1 : 0));
    EXPECT_EQ(after.props.Get(Constant::TolvaneSaiMa_Ticket_ID), 1);
    OrderedMap<std::string, std::int64_t> spent = before.props;
    spent.Set(Constant::TolvaneSaiMa_Ticket_ID, 1);
    EXPECT_EQ(after.props != spent, isWin) << "the level's rewards";

    ExpectEveryCrashSettled(before, after);
}

INSTANTIATE_TEST_SUITE_P(, TolvaneCutOffTest,
                         testing::Values(TolvaneCase{{true, false, true, true}},
                                         TolvaneCase{{false, true, false, true, false}}));

TEST_F(TolvaneCutOffTest, AMatchLeftFromItsScreenKeepsItsTicketSpentAfterACrashToo) {
    Begin();
    PlayMatch({true, false});
    TolvaneMatch::LeaveTolvane();
    EXPECT_EQ(ExpectLeftAsItIs().props.Get(Constant::TolvaneSaiMa_Ticket_ID), 1);
}

} // namespace
} // namespace paddock
