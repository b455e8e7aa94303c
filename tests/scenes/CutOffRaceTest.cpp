// A crash can stop the game at any write of the save. Whichever write was the last, the next start must find the
// farm either as if the race had never been run or as if it had ended as it would have ended, and never pay twice.
#include "drive/TemporaryFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "model/GameHooks.h"
#include "model/horses/Stable.h"
#include "model/internal/Commands.h"
#include "model/ladder/Ladder.h"
#include "model/meeting/Meeting.h"
#include "model/meeting/MeetingRace.h"
#include "model/player/Tutorial.h"
#include "model/tolvane/Tolvane.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/UnseenRace.h"
#include "support/FarmTest.h"
#include "support/FullDisk.h"
#include "support/QuickRace.h"

#include <gmock/gmock.h>

namespace paddock {
namespace {

using testing::Contains;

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

/// A save as a crash after its write leaves it, and whether the next start must find the race's result: once the
/// race is kept whole, or once it has its result.
struct Snapshot {
    std::string save;
    bool isDecided = false;
};

/// What the game installs for the model: it runs a meeting's race unseen.
class UnseenRaces final : public GameHooks {
public:
    UnseenRaces() { GameHooks::Install(this); }
    ~UnseenRaces() override { GameHooks::Install(nullptr); }
    UnseenRaces(const UnseenRaces&) = delete;
    UnseenRaces& operator=(const UnseenRaces&) = delete;

    std::optional<std::int64_t> RunMeetingUnseen() override { return paddock::RunMeetingUnseen(); }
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
        ASSERT_GT(snapshots.size(), 3u) << "no write while under way";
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

    /// Moves the store onto a disk of its own, with the farm as it stands saved there.
    void SaveOnDisk() {
        mStore.emplace(mFolder.Path());
        ASSERT_TRUE(UserModel::SaveAtOnce());
    }

    /// A disk with no room left.
    static FullDisk Full() { return FullDisk(0); }

    void ExpectToldNotSaved(const char* tip) {
        EXPECT_THAT(mSeen.tips, Contains(tip));
        EXPECT_FALSE(mLog.TakeErrors().empty());
    }

    std::vector<Snapshot> mSnapshots;
    TemporaryFolder mFolder;
    std::optional<PreferenceStore> mStore;
};

TEST_F(CutOffRaceTest, ALadderRaceThatCannotBeSavedIsNotStartedAndGivesItsTicketBack) {
    GiveHorse();
    SaveOnDisk();
    const Holdings before = Held();
    {
        const FullDisk full = Full();
        EXPECT_EQ(Ask(ApiHelper::StartMatchPvp).code, ResultCode::kNotSaved);
    }
    ExpectToldNotSaved(rules::kStartNotSavedTip);
    EXPECT_EQ(Held(), before);
    EXPECT_FALSE(Player().mIsStartPvp);

    // With room again the race is kept from its start, and a crash in it scores it.
    ASSERT_EQ(Ask(ApiHelper::StartMatchPvp).code, 0);
    mStore.reset();
    mStore.emplace(mFolder.Path());
    StartFrom(Stored());
    EXPECT_FALSE(Player().mIsStartPvp);
    EXPECT_EQ(Player().GetPropCount(Constant::Pvp_Ticket_ID), before.props.Get(Constant::Pvp_Ticket_ID) - 1);
}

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

    /// Bets, and races with a save every half second until a runner is home, then none until the result is paid. The
    /// bet keeps its race whole from its own write on.
    void BetAndRace(const MeetingCase& bet) {
        if (bet.isAds)
            ASSERT_EQ(Ask(ApiHelper::StartHorseMeetingByAds).code, 0);
        else
            ASSERT_EQ(Ask(ApiHelper::StartHorseMeeting).code, 0);
        Fix(bet.isWin);
        ASSERT_EQ(Ask(ApiHelper::SelentHorseMeetingMulpitly, kBacked, kMultiple, bet.isAds).code, 0);
        KeepNewWrite(true);
        ASSERT_TRUE(Player().mIsHorseMeetingBetOpen && mSnapshots.size() == 2) << "the bet was not saved at once";
        QuickRace race(RaceCard::Of(RaceModeType::ASSEMBLY, 0), RaceModeType::ASSEMBLY);
        int frame = 0;
        const auto& records = race.Finish(QuickRace::Cheers::None, [&] {
            if (RaceManager::Instance().mRecordDataList.empty() && ++frame % 30 == 0)
                SaveAndKeep(true);
            KeepNewWrite(true);
        });
        ASSERT_EQ(records.front().mRaceHorseInfo->UID == kBacked, bet.isWin);
        ASSERT_TRUE(Player().mIsHorseMeetingDecided) << "the winner was not kept";
    }

    UnseenRaces mRaces;
};

TEST_P(MeetingCutOffTest, ABetCutOffAnywhereInItsRaceIsPaidAsItsRaceEnds) {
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
    EXPECT_EQ(Player().mHorseMeetingDownTime, Tables::Configs.GetLongDataById("MeetingCD"));

    // Where the race cannot be run again, the bet never happened: its stake and meeting come back, not its wait.
    GameHooks::Install(nullptr);
    StartFrom(underWay);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Player().mHorseMeetingDownTime, Tables::Configs.GetLongDataById("MeetingCD"));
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

TEST_F(MeetingCutOffTest, ABetThatCannotBeSavedIsNotRacedAndGivesItsStakeBack) {
    SaveOnDisk();
    ASSERT_EQ(Ask(ApiHelper::StartHorseMeeting).code, 0);
    const Holdings before = Held();
    const std::int64_t wait = Player().mHorseMeetingDownTime;
    {
        const FullDisk full = Full();
        EXPECT_EQ(Ask(ApiHelper::SelentHorseMeetingMulpitly, kBacked, kMultiple, false).code, ResultCode::kNotSaved);
    }
    ExpectToldNotSaved(rules::kStartNotSavedTip);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Player().mHorseMeetingDownTime, wait);
    EXPECT_FALSE(Player().mIsHorseMeetingBetOpen);
    EXPECT_EQ(Ask(ApiHelper::EndHorseMeeting, true, false).code, ResultCode::kRefused) << "no bet to pay";

    // With room again, the same bet is taken and kept.
    ASSERT_EQ(Ask(ApiHelper::SelentHorseMeetingMulpitly, kBacked, kMultiple, false).code, 0);
    mStore.reset();
    mStore.emplace(mFolder.Path());
    StartFrom(Stored());
    EXPECT_EQ(Player().mHorseMeetingTimes, before.meetings + 1) << "the bet was not kept";
}

/// How strong each of the enemy's horses is, against the player's aptitudes of a few hundred.
struct TolvaneCase {
    std::vector<float> enemies;

    friend void PrintTo(const TolvaneCase& match, std::ostream* out) {
        for (const float enemy : match.enemies)
            *out << enemy << ' ';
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

    /// The level's team, kept with the farm before its first match.
    static void FaceTeam(const std::vector<float>& enemies) {
        std::vector<HorsePtr> team;
        for (const float enemy : enemies) {
            auto horse = std::make_shared<HorseBaseInfo>();
            horse->UID = std::ssize(team);
            horse->ID = Player().FindHorse(LineUp().front())->ID;
            for (const AttributeType stat : kHorseStats)
                horse->attributes.Set(stat, enemy);
            team.push_back(horse);
        }
        ApiHelper::KeepTolvaneEnemyTeam(team);
    }

    /// Each round as the round panel plays it, with the weakest unraced horse, and a save between any two steps. A
    /// crash after the match has been kept finds its result.
    void PlayMatch(int rounds = TolvaneMatch::Current().TolvaneMaxRound) {
        TolvaneMatch& match = Running();
        ASSERT_EQ(Ask(&TolvaneMatch::StartTolvane, &match, LineUp()).code, 0);
        KeepNewWrite(true);
        ASSERT_TRUE(mSnapshots.size() == 2 && Player().mIsStartTolvane) << "the match was not saved at once";
        bool isDecided = false;
        for (int round = 0; round < rounds && !isDecided; ++round) {
            match.StartTolvaneRound(TolvaneMatch::GetTolvaneMinZiZhiHorse(match.GetTolvaneNoBattleHorses(true))->UID);
            SaveAndKeep(true);
            const bool isWon = match.RaceOpenRound();
            match.NoteRoundOutcome(isWon);
            KeepNewWrite(true);
            match.EndTolvaneRound(isWon, [&](int code) { isDecided = code == ResultCode::kDone; });
            SaveAndKeep(true);
        }
    }
};

TEST_P(TolvaneCutOffTest, AMatchCutOffAnywhereEndsAsPlayingItOutEnds) {
    FaceTeam(GetParam().enemies);
    const Holdings before = Begin();
    PlayMatch();
    const TolvaneMatch& match = Running();
    const bool isWin = match.GetTolvaneMyWinTimes() > match.GetTolvaneEnemyWinTimes();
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

// A team that the player outruns, one that outruns the player, and one of both that takes five rounds.
INSTANTIATE_TEST_SUITE_P(, TolvaneCutOffTest,
                         testing::Values(TolvaneCase{{1, 1, 1, 1, 1}}, TolvaneCase{{1e4, 1e4, 1e4, 1e4, 1e4}},
                                         TolvaneCase{{1, 1e4, 1, 1e4, 1}}));

TEST_F(TolvaneCutOffTest, ARoundPickedIsRacedWithItsPickAndOneWaitingWithTheWeakestUnracedHorse) {
    FaceTeam({1, 1e4, 1, 1e4, 1});
    Begin();
    TolvaneMatch& match = Running();
    ASSERT_EQ(Ask(&TolvaneMatch::StartTolvane, &match, LineUp()).code, 0);
    std::vector<HorsePtr> waiting = TolvaneMatch::GetTolvaneSortZiZhiHorse(match.mTolvaneMyHorses);
    const HorsePtr strongest = waiting.back();
    waiting.pop_back();
    match.StartTolvaneRound(strongest->UID);
    SaveAndKeep(true);

    StartFrom(mSnapshots.back().save);
    EXPECT_FALSE(Player().mIsStartTolvane);
    const auto& rounds = TolvaneMatch::Current().mTolvaneRoundResults;
    ASSERT_GE(rounds.size(), 3u);
    EXPECT_EQ(rounds[0].myHorseUID, strongest->UID);
    for (size_t round = 1; round < rounds.size(); ++round)
        EXPECT_EQ(rounds[round].myHorseUID, waiting.at(round - 1)->UID) << "round " << round + 1;
}

TEST_F(TolvaneCutOffTest, AMatchOrARoundThatCannotBeSavedIsNotRaced) {
    FaceTeam({1, 1, 1, 1, 1});
    SaveOnDisk();
    const Holdings before = Held();
    TolvaneMatch& match = Running();
    {
        const FullDisk full = Full();
        EXPECT_EQ(Ask(&TolvaneMatch::StartTolvane, &match, LineUp()).code, ResultCode::kNotSaved);
    }
    ExpectToldNotSaved(rules::kStartNotSavedTip);
    EXPECT_EQ(Held(), before);
    EXPECT_FALSE(Player().mIsStartTolvane);

    ASSERT_EQ(Ask(&TolvaneMatch::StartTolvane, &match, LineUp()).code, 0);
    const std::int64_t pick = TolvaneMatch::GetTolvaneMinZiZhiHorse(match.GetTolvaneNoBattleHorses(true))->UID;
    {
        const FullDisk full = Full();
        EXPECT_EQ(Ask(&TolvaneMatch::StartTolvaneRound, &match, pick).code, ResultCode::kNotSaved);
    }
    ExpectToldNotSaved(rules::kRoundNotSavedTip);
    EXPECT_TRUE(Player().mTolvaneMatchPicks.empty());
    EXPECT_EQ(Ask(&TolvaneMatch::StartTolvaneRound, &match, pick).code, ResultCode::kDone);
    EXPECT_THAT(Player().mTolvaneMatchPicks, testing::ElementsAre(pick));
}

TEST_F(TolvaneCutOffTest, AMatchKeptBeforeItsTeamWasKeptGivesItsTicketBack) {
    FaceTeam({1, 1, 1, 1, 1});
    const Holdings before = Begin();
    PlayMatch(1);
    Player().mTolvaneMatchTeam.clear();
    Player().mDataIsChanged = true;
    SaveAndKeep(true);
    StartFrom(mSnapshots.back().save);
    EXPECT_EQ(Held(), before);
}

TEST_F(TolvaneCutOffTest, AMatchLeftFromItsScreenKeepsItsTicketSpentAfterACrashToo) {
    Begin();
    PlayMatch(2);
    TolvaneMatch::LeaveTolvane();
    EXPECT_EQ(ExpectLeftAsItIs().props.Get(Constant::TolvaneSaiMa_Ticket_ID), 1);
}

} // namespace
} // namespace paddock
