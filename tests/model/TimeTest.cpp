/*
 * Checks what passing time does to the farm: countdowns, refilling stocks, idle gold, daily
 * resets, the ladder season and the challenge. Time moves in three ways: Play runs the game, Away
 * and Restart bring the player back after a gap, and Clock::Skip moves the clock itself, also
 * backwards. The farm keeps its own latest time beside the clock's, and many tests set the two
 * against each other. Two parameterized suites run the game through tables of clock jumps and of
 * damaged stored dates. Where the start of the game is imitated, the day's check comes before the
 * restart.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/helpers/Utils.h"
#include "framework/saving/DamagedKeys.h"
#include "framework/saving/ReflashDataManager.h"
#include "framework/settings/GameSettings.h"
#include "model/GameHooks.h"
#include "model/ladder/Ladder.h"
#include "model/meeting/Meeting.h"
#include "model/player/Guide.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"
#include "model/tolvane/TolvaneMatch.h"
#include "model/training/Training.h"
#include "services/time/WorldTimeManager.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

// In seconds, as Away and UpdateOffLineData take it. Clock::Skip takes milliseconds, hence the
// many factors of 1000.
constexpr std::int64_t kDay = 24 * 3600;
constexpr std::int64_t kHourMs = 3'600'000;
// 04:00 UTC, which the game's message box shows as 12:00, eight hours ahead.
constexpr std::int64_t k2099Jan1 = 4070923200000;

using TimeTest = FarmTest;

/// Whole days, as the ladder shows them.
std::int64_t SeasonDaysLeft() {
    // Integer division drops the part of a day, so half a day left gives 0. A missing value gives
    // 0 as well, since -1 divided by a day in milliseconds rounds to zero.
    return GameFunction::GetPvpSeasonTimeLeft().value_or(-1) / (kDay * 1000);
}

TEST_F(TimeTest, TimeAwayRefillsAStockOneIntervalAtATime) {
    SetConfig("EventPointMax", "5");
    SetConfig("EventPointCD", "600");
    struct Case {
        std::int64_t away;
        int points;
        std::int64_t left;
    };
    // From 3 points with 100 seconds to go: 500 seconds away spend 100 on the fourth point and 400
    // of the next 600, leaving 200. 1000 seconds reach the cap of 5 with 300 over, which are
    // dropped, and the countdown stands at a full 600.
    for (const Case& c : {Case{99, 3, 1}, {100, 4, 600}, {500, 4, 200}, {1000, 5, 600}, {365 * kDay, 5, 600}}) {
        Player().mTrainPointCount = 3;
        Player().mTrainPointDownTime = 100;
        Player().UpdateOffLineData(c.away);
        EXPECT_EQ(Player().mTrainPointCount, c.points) << c.away;
        EXPECT_EQ(Player().mTrainPointDownTime, c.left) << c.away;
    }
}

TEST_F(TimeTest, EveryCountdownRunsInPlayAndWhileAway) {
    SetConfig("TiredTimeResume", "60");
    const MyHorsePtr horse = GiveHorse();
    // The same ten seconds pass once in play and once away, and must end alike. The extra half
    // second in play leaves room for the tenth tick.
    const std::vector<std::function<void()>> ways{[&] { Play(10.5f); }, [] { Away(10); }};
    for (const auto& passTenSeconds : ways) {
        // Every value is set again on each pass, because both ways run on the same farm.
        UserModel& player = Player();
        player.StartBreed(1, horse->UID, horse->UID, false);
        player.PutOnShelf(horse->UID);
        player.mBreedInfos.At(1)->downTime = player.mOnShelfHorseInfos.At(horse->UID)->downTime = 15;
        player.mTrainTimes = player.mOnHookCumulativeTime = 0;
        SetProp(Constant::Pvp_Ticket_ID, 0);
        SetProp(Constant::TolvaneSaiMa_Ticket_ID, 0);
        // Ten seconds reach the end of these three countdowns exactly, so each stock gains one.
        player.mTrainTimesRecoveryDownTime = player.mPvpTicketDownTime = player.mTolvaneSaimaTicketDownTime = 10;
        // Shorter than the ten seconds, to show that the countdown stops at 0 and does not go
        // negative.
        player.mHorseMeetingDownTime = 4;
        player.mPartGameCD = 11;
        player.mAdsBoxStatus = AdsBoxStatus::Appear;
        player.mAdsBoxDownTime = 4;
        horse->tiredValue = 25;

        passTenSeconds();
        EXPECT_EQ(player.mBreedInfos.At(1)->downTime, 5);
        EXPECT_EQ(player.mOnShelfHorseInfos.At(horse->UID)->downTime, 5);
        EXPECT_EQ(player.mTrainTimes, 1);
        EXPECT_EQ(player.GetPropCount(Constant::Pvp_Ticket_ID), 1);
        EXPECT_EQ(player.GetPropCount(Constant::TolvaneSaiMa_Ticket_ID), 1);
        EXPECT_EQ(player.mOnHookCumulativeTime, 10);
        EXPECT_EQ(player.mHorseMeetingDownTime, 0);
        EXPECT_EQ(player.mPartGameCD, 1);
        EXPECT_EQ(player.mAdsBoxStatus, AdsBoxStatus::Hide);
        // The box hides after 4 seconds, and the remaining 6 already count against the next wait.
        EXPECT_EQ(player.mAdsBoxDownTime, Tables::Configs.GetLongDataById("AdsDownTime") - 6);
        // At a setting of 60 the horse recovers 10 in ten seconds.
        EXPECT_FLOAT_EQ(horse->tiredValue, 15);
    }
}

TEST_F(TimeTest, AGapOfMoreThanFiveSecondsIsTimeAwayAndIdleGoldHasACap) {
    SetConfig("TimeGoldMaxTime", "2");
    // The idle time adds up across the three cases. Exactly 5000 ms is still one ordinary tick and
    // pays 1 second; 5001 ms pays 5 whole seconds, making 6. The last gap of 9000 seconds would
    // make 9006, but the cap of 2 hours holds it at 7200.
    for (const auto& [gap, idle] : {std::pair{5000, 1}, {5001, 6}, {9'000'000, 7200}}) {
        Clock::Get().Skip(gap);
        Running().SecondTick();
        EXPECT_EQ(Player().mOnHookCumulativeTime, idle);
    }
}

TEST_F(TimeTest, TimeAwayKeepsThePartOfASecondOverForTheNextCount) {
    for (const bool restart : {true, false}) {
        Player().mPartGameCD = 1000;
        for (int gap = 0; gap < 2; ++gap) {
            // Two gaps of 1.5 seconds must take off 3, not 1 twice; two of 6.5 must take off 13,
            // not 12. Without a restart the gap has to be longer than five seconds to count as
            // time away.
            Clock::Get().Skip(restart ? 1500 : 6500);
            restart ? Restart() : Running().SecondTick();
        }
        EXPECT_EQ(Player().mPartGameCD, restart ? 1000 - 3 : 1000 - 13) << restart;
    }
}

TEST_F(TimeTest, NothingAdvancesWhileTheTimeIsNotTrusted) {
    GameSettings::Instance().NTP_CHECK_ENABLE = true;
    // With the check on and no server to ask, the time cannot be confirmed.
    GameSettings::Instance().NTP_SERVER_URL_LIST.clear();
    World::Get().CreateNode("UncheckedTime").Add<WorldTimeManager>();
    const std::int64_t lastTick = Player().mLastReflashTime;
    Play(2);
    Away(3600);
    EXPECT_EQ(Player().mOnHookCumulativeTime, 0);
    EXPECT_EQ(Player().mLastReflashTime, lastTick);
    EXPECT_EQ(GameFunction::GetPvpSeasonTimeLeft(), std::nullopt);
    EXPECT_EQ(Ask(ApiHelper::StartHorseMeeting).code, 10);
    // A ticket is given so that the refusal cannot come from lacking one. It must still be there
    // afterwards.
    SetProp(Constant::TolvaneSaiMa_Ticket_ID, 1);
    EXPECT_EQ(Ask(&TolvaneMatch::StartTolvane, &TolvaneMatch::Current(), HorseUIDs{GiveHorse()->UID}).code, 10);
    EXPECT_EQ(Player().GetPropCount(Constant::TolvaneSaiMa_Ticket_ID), 1);
}

TEST_F(TimeTest, DailyCountersSurviveARestartButNotMidnight) {
    ASSERT_EQ(Ask(ApiHelper::SignIn).code, 0);
    ApiHelper::AddPvpTicketByAds();
    GameFunction::ExecTaskEvent(TaskType::TrainOnce);
    // A restart on the same date keeps what the day has counted: the sign-in is still used up and
    // the daily tasks are still there.
    Restart();
    EXPECT_EQ(Ask(ApiHelper::SignIn).code, 10);
    EXPECT_EQ(Player().mPvpAdsReceiveTicketTimes, 1);
    EXPECT_FALSE(Player().mDailyTaskInfos.empty());

    // The farm starts at noon, so half a day leads past midnight.
    Away(kDay / 2);
    EXPECT_EQ(Ask(ApiHelper::SignIn).code, 0);
    EXPECT_EQ(Player().mPvpAdsReceiveTicketTimes, 0);
    EXPECT_TRUE(Player().mDailyTaskInfos.empty());
    EXPECT_EQ(Player().mChallengeTaskDayIndex, 2);
}

TEST_F(TimeTest, TheLadderSeasonEndsOnSundayNightAndRestartsOnce) {
    const int start = Player().mPvpScore;
    Player().UpdatePvpScore(300);
    // The farm starts on Monday, 5 January 2026, at noon. Six and a half days are left until
    // Sunday night, shown as 6.
    EXPECT_EQ(SeasonDaysLeft(), 6);
    Away(6 * kDay);
    // 11:59:58, two seconds short of the twelve hours between Sunday noon and midnight.
    EXPECT_EQ(GameFunction::GetPvpSeasonTimeLeft().value_or(0) / 1000, (11 * 60 + 59) * 60 + 58);
    EXPECT_EQ(Player().mPvpScore, start + 300);

    // Monday noon: the score returns to its start, but the best score of the ended season is kept.
    Away(kDay);
    EXPECT_EQ(Player().mPvpScore, start);
    EXPECT_EQ(Player().mMaxScore, start + 300);
    EXPECT_TRUE(Player().mPvpRankLevelRewards.empty());
    // Points won after the reset must survive a restart, which would lose them if the same season
    // ended twice.
    Player().UpdatePvpScore(10);
    Restart();
    EXPECT_EQ(Player().mPvpScore, start + 10);
}

TEST_F(TimeTest, TheChallengeWaitsOnItsLastDayForEveryMilestone) {
    // Nine nights pass, yet the day stays at 7 while milestones are unclaimed.
    for (int day = 0; day < 9; ++day)
        Away(kDay);
    EXPECT_EQ(Player().mChallengeTaskDayIndex, 7);

    // Enough points to claim each milestone; once none is left, the next midnight opens day 1 of
    // round 2 and sets the points to 0.
    SetProp(Constant::ChallengeTaskRewardPoint, 700);
    for (const std::string& id : Player().mChallengeTaskRoundRewards.Keys())
        EXPECT_EQ(Ask(ApiHelper::ReceiveChallengeTaskRoundReward, id).code, 0);
    Away(kDay);
    EXPECT_EQ(Player().mChallengeTaskDayIndex, 1);
    EXPECT_EQ(Player().mChallengeTaskRoundIndex, 2);
    EXPECT_EQ(Player().GetPropCount(Constant::ChallengeTaskRewardPoint), 0);
    EXPECT_EQ(Player().mAllChallengeTaskInfos.Keys().front(), Tables::Task.GetChallengeTaskByRound(2).front()->ID);
}

TEST_F(TimeTest, AClockSetBackEarnsNothingUntilItPassesTheFarmAgain) {
    SetConfig("TimeGoldMaxTime", "8");
    // Long enough that the training outlasts all four cycles of about two minutes each.
    SetConfig("FirstTrainTime", "100000");
    ApiHelper::StartTrainHorses({GiveHorse()->UID}, true);
    ASSERT_EQ(Ask(ApiHelper::SignIn).code, 0);
    const auto cycle = [&](std::int64_t backMs, std::int64_t forwardMs, bool restart) {
        Player().mOnHookCumulativeTime = 0; // the idle gold has just been claimed
        Player().mTrainEnergy = 0;
        Player().mPartGameCD = 1000;
        // With the farm at T, the clock goes to T minus back, plays 3 seconds there, then jumps by
        // back plus 120 seconds. It ends at T + 123, and those 123 seconds are what the farm pays.
        Clock::Get().Skip(-backMs);
        if (restart)
            Restart();
        Play(3);
        Clock::Get().Skip(backMs + forwardMs);
        ReflashDataManager::Instance()->CkeckReflash();
        restart ? Restart() : Running().SecondTick();
    };
    for (const bool restart : {false, true}) {
        for (const std::int64_t back : {10 * kHourMs, kDay * 1000}) {
            // Read anew in each cycle, since the training runs on from one to the next.
            const float trainingLeft = Player().mTrainDownTime;
            cycle(back, 120'000, restart);
            // Only what passed beyond the farm's time is paid, the seconds played behind it included.
            constexpr std::int64_t paid = 123;
            EXPECT_EQ(Player().mOnHookCumulativeTime, paid) << back;
            EXPECT_NEAR(Player().mTrainDownTime, trainingLeft - static_cast<float>(paid), 0.1) << back;
            EXPECT_FLOAT_EQ(Player().mTrainEnergy, std::min(Tables::Configs.GetFloatDataById("SpeedTrainMaxEnergy"),
                                                            static_cast<float>(paid) * Tables::Configs.GetFloatDataById(
                                                                                           "SpeedTrainResumeEnergy")));
            EXPECT_EQ(Player().mPartGameCD, 1000 - paid);
            // The step of a whole day back crosses midnight twice, once each way, and must not
            // allow a second sign-in.
            EXPECT_EQ(Ask(ApiHelper::SignIn).code, 10) << "the day has been seen";
        }
        if (!restart)
            EXPECT_EQ(mSeen.boxes.size(), 2u) << "once each time that the clock fell behind";
    }
    // The box names the farm's own time, not the one that the clock was set back to.
    EXPECT_THAT(mSeen.boxes.at(0).text, testing::HasSubstr("2026年1月5日 12:00"));
}

TEST_F(TimeTest, TheSeasonEndsWhenTheFarmSaysSoWhateverTheClock) {
    Clock::Get().Skip(-kDay * 1000);
    Running().SecondTick();
    // The clock now reads Sunday noon of the week before, with less than a day to go. The 6 shows
    // that the season is counted on the farm's Monday.
    EXPECT_EQ(SeasonDaysLeft(), 6);
    const int score = Player().mPvpScore;
    Player().UpdatePvpScore(50);
    // One day to make up the step back and two more: the farm is at Wednesday noon, with four and
    // a half days left in the same season.
    Clock::Get().Skip(kDay * 1000 + 2 * kDay * 1000);
    Restart();
    EXPECT_EQ(Player().mPvpScore, score + 50);
    EXPECT_EQ(SeasonDaysLeft(), 4);
}

TEST_F(TimeTest, AClockMoreThanADayBehindTheFarmIsTakenAsSetRight) {
    // A start on a clock set far ahead, then two on the right one, each as the game starts: the day's check first.
    const auto startAt = [&](std::int64_t nowMs) {
        // The clock moves only by steps, so the wanted time becomes a difference, negative when it
        // lies in the past.
        Clock::Get().Skip(nowMs - Clock::Get().NowMs());
        ReflashDataManager::Instance()->CkeckReflash();
        Restart();
        Play(3);
    };
    constexpr std::int64_t k2026Jan15 = kFarmStartMs + 10 * kDay * 1000;
    const auto stock = Tables::Configs.GetIntDataById("PvpTicketCount");

    startAt(k2099Jan1);
    ASSERT_EQ(Ask(ApiHelper::SignIn).code, 0);
    const int challengeDay = Player().mChallengeTaskDayIndex;
    Player().StartHorseMeeting();
    // One ticket short of full, so that the countdown set below has something to fill.
    SetProp(Constant::Pvp_Ticket_ID, stock - 1);
    Player().mPvpTicketDownTime = 1000;
    // Puts the season's end in the week of 2099. Without it this test would not cover a season
    // begun on the clock set ahead.
    Player().mPvpOverTimeSpan = GameFunction::GetPvpEndSeasonTimeSpan();
    // Moves the score off its starting value, so that the reset checked at the end can be seen.
    Player().UpdatePvpScore(40);
    Player().mOnHookCumulativeTime = 0;
    const std::int64_t wait = Player().mHorseMeetingDownTime;

    startAt(k2026Jan15);
    ASSERT_EQ(mSeen.boxes.size(), 1u);
    EXPECT_THAT(mSeen.boxes.at(0).text, testing::HasSubstr("2099年1月1日 12:00"));
    // Each countdown goes on from what it had left, and the seventy-three years in between pay nothing.
    EXPECT_NEAR(Player().mHorseMeetingDownTime, wait - 3, 1);
    EXPECT_NEAR(Player().mPvpTicketDownTime, 1000 - 3, 1);
    EXPECT_LE(Player().mOnHookCumulativeTime, 4);
    EXPECT_EQ(Ask(ApiHelper::SignIn).code, 10) << "the day begun on the clock set ahead goes on";
    EXPECT_EQ(Player().mChallengeTaskDayIndex, challengeDay);
    Play(60);
    // 3 seconds played at the start and 60 more: the countdown keeps running on the corrected
    // clock.
    EXPECT_NEAR(Player().mHorseMeetingDownTime, wait - 63, 1);

    // Two dates later, the day begun in 2099 is followed by a single new one, and the waits
    // carried over have run out.
    startAt(k2026Jan15 + 2 * kDay * 1000);
    EXPECT_EQ(mSeen.boxes.size(), 1u) << "told once";
    EXPECT_EQ(Player().mHorseMeetingDownTime, 0);
    EXPECT_EQ(Player().GetPropCount(Constant::Pvp_Ticket_ID), stock);
    EXPECT_EQ(Ask(ApiHelper::SignIn).code, 0);
    EXPECT_EQ(Player().mChallengeTaskDayIndex, challengeDay + 1) << "one new day";
    EXPECT_EQ(Ask(ApiHelper::StartHorseMeeting).code, 0);

    // The season begun in the week of the clock set ahead ends with the clock's week.
    const int seasonStart = Tables::Configs.GetIntDataById("StartPvpScore");
    ASSERT_NE(Player().mPvpScore, seasonStart);
    // From Saturday, 17 January, to Monday the 19th, past the end of the clock's week.
    Away(2 * kDay);
    EXPECT_EQ(Player().mPvpScore, seasonStart);
}

/// Starts of the game on a clock that goes back and forth. At the first the player signs in and, five minutes later,
/// takes a meeting's race; each later start tries to sign in again, and finds the idle time paid since the one before.
struct ClockSteps {
    // Also becomes the test's name once spaces and punctuation are taken out, so two entries must
    // not differ in those alone.
    const char* what;
    std::int64_t firstMs;
    // The starts of one entry run in order on the same farm, so what each expects depends on all
    // those before it.
    struct Start {
        std::int64_t atMs;
        // True for a date later than the latest begun on the clock that now counts. A month ahead
        // begins a day the first time; the same date an hour later does not.
        bool beginsADay;
        // Counted from the latest time lived. After signing in at 08:00 and playing to 08:05, a
        // start at 08:30 pays 25, however far back the clock went in between, and one at 08:40
        // then pays 10. The values of 48 * 60 are the cap that the test sets, reached by any
        // longer absence.
        int minutesPaid;
    };
    std::vector<Start> later;

    friend void PrintTo(const ClockSteps& steps, std::ostream* out) { *out << steps.what; }
};

// 08:00 UTC on 15 January 2026, sixteen hours before the date changes in UTC and eight before it
// does in the time that the game shows.
constexpr std::int64_t kJan15At0800 = 1768464000000;
constexpr std::int64_t k2000Jan1 = 946684800000;
constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kDayMs = kDay * 1000;

// Coming forward again pays only for the time past the latest that the farm had lived through, which takes in the five
// minutes played after the sign-in.
const ClockSteps kClockSteps[] = {
    {"a day and an hour back and forward again",
     kJan15At0800,
     {{kJan15At0800 - kDayMs - kHourMs, false, 0}, {kJan15At0800 + 30 * kMinuteMs, false, 25}}},
    {"back to the year 2000 twice",
     kJan15At0800,
     {{k2000Jan1, false, 0},
      {kJan15At0800 + 30 * kMinuteMs, false, 25},
      {k2000Jan1 + kDayMs, false, 0},
      {kJan15At0800 + 40 * kMinuteMs, false, 10},
      {kJan15At0800 + kDayMs, true, 23 * 60 + 20}}},
    // The day begun ahead goes on at the right date, and the next date begins one; the time lived ahead is forgotten.
    // The farm does not wait for 2099.
    {"once in 2099 by mistake",
     k2099Jan1,
     {{kJan15At0800, false, 0}, {kJan15At0800 + kHourMs, false, 60}, {kJan15At0800 + kDayMs, true, 23 * 60}}},
    // A month ahead and back again is forgiven each time, but pays only the hour that has passed since the last time
    // there, and begins no day there again. The right date then goes on as if the month had never been.
    {"a month ahead and back three times",
     kJan15At0800,
     {{kJan15At0800 + 31 * kDayMs, true, 48 * 60},
      {kJan15At0800 + kHourMs, false, 0},
      {kJan15At0800 + 31 * kDayMs + kHourMs, false, 60},
      {kJan15At0800 + 2 * kHourMs, false, 0},
      {kJan15At0800 + 31 * kDayMs + 2 * kHourMs, false, 60},
      {kJan15At0800 + 3 * kHourMs, false, 0},
      {kJan15At0800 + kDayMs, true, 21 * 60}}},
    {"2099 and back twice",
     kJan15At0800,
     {{k2099Jan1, true, 48 * 60},
      {kJan15At0800 + kHourMs, false, 0},
      {k2099Jan1 + kHourMs, false, 60},
      {kJan15At0800 + 2 * kHourMs, false, 0},
      {kJan15At0800 + kDayMs, true, 22 * 60}}},
    // A day that a forgiven step began is not begun again by the shorter steps that reach it afterwards either.
    {"a month ahead, back, and there again in two steps",
     kJan15At0800,
     {{kJan15At0800 + 31 * kDayMs, true, 48 * 60},
      {kJan15At0800 + kHourMs, false, 0},
      {kJan15At0800 + 30 * kDayMs + kHourMs, true, 48 * 60},
      {kJan15At0800 + 31 * kDayMs + kHourMs, false, 24 * 60}}},
    // Time lived past the date that a long step reached is kept as any other.
    {"forty days away, then a day later back and forward again",
     kJan15At0800 + 40 * kDayMs,
     {{kJan15At0800 + 41 * kDayMs, true, 24 * 60 - 5},
      {kJan15At0800 + 40 * kDayMs - kHourMs, false, 0},
      {kJan15At0800 + 41 * kDayMs + 30 * kMinuteMs, false, 30}}},
};

// Both suites share the start sequence and differ only in their parameter. WithParamInterface adds
// the parameter to the FarmTest fixture.
template <class Param>
class ClockStepsTestBase : public FarmTest, public testing::WithParamInterface<Param> {
protected:
    /// As the game starts: the day's check first.
    void StartAt(std::int64_t nowMs) {
        Clock::Get().Skip(nowMs - Clock::Get().NowMs());
        ReflashDataManager::Instance()->CkeckReflash();
        Restart();
        Play(3);
    }
};

using ClockStepsTest = ClockStepsTestBase<ClockSteps>;

TEST_P(ClockStepsTest, BeginADayOnlyOnADatePastTheLatestBegunAndPayOnlyTimePastTheLatestLived) {
    // 48 hours, so that absences of up to a day are paid in full and only the jumps of a month or
    // more meet the cap.
    SetConfig("TimeGoldMaxTime", "48");
    StartAt(GetParam().firstMs);
    ASSERT_EQ(Ask(ApiHelper::SignIn).code, 0);
    // Five minutes after the sign-in, which moves the latest time lived to 08:05 for a start at
    // 08:00.
    Play(300);
    Player().StartHorseMeeting();
    int signIns = Player().mSignInDayIndex;
    int challengeDay = Player().mChallengeTaskDayIndex;
    int meetings = 1;

    for (const auto& [atMs, beginsADay, minutesPaid] : GetParam().later) {
        Player().mOnHookCumulativeTime = 0; // the idle gold has just been claimed
        StartAt(atMs);
        // Stays 0 for the later starts, because no further meeting is held. A start that begins no
        // day must leave the 1 untouched.
        if (beginsADay)
            meetings = 0;
        const std::string when = Utils::TimestampToUtcDateTime(atMs).Format("yyyy-MM-dd HH:mm");
        EXPECT_EQ(Ask(ApiHelper::SignIn).code, beginsADay ? 0 : 10) << when;
        // The flag adds 1 or 0 to the running total, so a wrongly begun day shows up here even if
        // a later sign-in is refused as expected.
        EXPECT_EQ(Player().mSignInDayIndex, signIns += beginsADay) << when;
        EXPECT_EQ(Player().mHorseMeetingTimes, meetings) << when;
        EXPECT_EQ(Player().mChallengeTaskDayIndex, challengeDay += beginsADay) << when;
        // Within the seconds that each start plays.
        EXPECT_NEAR(Player().mOnHookCumulativeTime, minutesPaid * 60, 5) << when;
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockStepsTest, testing::ValuesIn(kClockSteps), [](const auto& test) {
    std::string name = test.param.what;
    // GoogleTest does not accept spaces or punctuation in a test name. The cast matters because
    // isalnum is undefined for a negative char.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

/// A time of the daily flags that cannot be read, as a store edited by hand or damaged leaves it.
struct DamagedDayTime {
    const char* key;
    // The type can differ from what the key normally holds: the table puts integers, fractions, a
    // NaN and a text under keys of stored times.
    PreferenceStore::Value value;

    friend void PrintTo(const DamagedDayTime& damage, std::ostream* out) { *out << damage.key; }
};

const DamagedDayTime kDamagedDayTimes[] = {
    {ReflashDataManager::LATEST_DAY_BEGUN_KEY, 1},
    {ReflashDataManager::LATEST_DAY_BEGUN_KEY, 1.5f},
    {ReflashDataManager::LATEST_DAY_BEGUN_KEY, std::numeric_limits<float>::quiet_NaN()}, // which SQLite keeps as NULL
    {ReflashDataManager::LATEST_DAY_BEGUN_KEY, "yesterday"},
    {ReflashDataManager::LASH_LOGIN_TIME_KYE, 7},
    {ReflashDataManager::DAY_BEGUN_FAR_AHEAD_KEY, 1},
    {ReflashDataManager::DAY_BEGUN_AHEAD_FORGOTTEN_KEY, 2.5f},
};

using DamagedDayTimeTest = ClockStepsTestBase<DamagedDayTime>;

// The day is signed in; at the next start the store is damaged and the clock two days behind; then the clock comes
// forward a day at a time.
TEST_P(DamagedDayTimeTest, IsNamedAndNeverLetsAClockSetBackBeginADayAgain) {
    ASSERT_EQ(Ask(ApiHelper::SignIn).code, 0);
    const int signIns = Player().mSignInDayIndex;
    // Written into the store behind the manager's back; Init then reads the flags again and comes
    // upon the damage.
    PreferenceStore::Get().Set(GetParam().key, GetParam().value);
    ReflashDataManager::Instance()->Init();
    // Take hands over the noted keys and empties the list, which is why the last check can tell
    // whether the damage was noted a second time.
    EXPECT_THAT(DamagedKeys::Take(), testing::ElementsAre(testing::HasSubstr(GetParam().key)));
    EXPECT_EQ(mLog.TakeErrors().size(), 1u);
    // Two days behind is where a lost date would do harm: each date on the way forward could pass
    // for a new one.
    StartAt(kFarmStartMs - 2 * kDayMs);

    // One day behind, then an hour after the farm's start, which is the very date that was signed
    // in.
    for (const std::int64_t atMs : {kFarmStartMs - kDayMs, kFarmStartMs + kHourMs})
        StartAt(atMs);
    EXPECT_EQ(Ask(ApiHelper::SignIn).code, 10) << "the day signed in is not begun again";
    EXPECT_EQ(Player().mSignInDayIndex, signIns);
    StartAt(kFarmStartMs + kDayMs);
    EXPECT_EQ(Ask(ApiHelper::SignIn).code, 0) << "the next day begins as ever";
    EXPECT_TRUE(DamagedKeys::Take().empty()) << "the damage is told once";
}

// The index keeps the names apart, since one key stands in the table with four different values.
INSTANTIATE_TEST_SUITE_P(Times, DamagedDayTimeTest, testing::ValuesIn(kDamagedDayTimes),
                         [](const auto& test) { return fmt::format("{}{}", test.param.key, test.index); });

/// A hub that shows the training page, and notes what the rules ask of it.
struct Hub final : GameHooks, Guide {
    // Both receive the address of this object, so a test declares its hub before it does anything
    // that the hub should note.
    Hub() {
        GameHooks::Install(this);
        Guide::Install(this);
    }
    ~Hub() override { GameHooks::Install(nullptr); }

    void SetTrainAccelerated(bool accelerated) override { isFast = accelerated; }
    void RepairTrainScene() override { isRepaired = true; }
    bool IsTrainPageShown() const override { return true; }
    bool IsGuiding() const override { return isGuiding; }
    // Holds only the latest command: one other than AccountLevelUp turns it off again.
    void TriggerCommand(GuideCommand command) override { isGuiding = command == GuideCommand::AccountLevelUp; }

    bool isFast = false;
    bool isRepaired = false;
    bool isGuiding = false;
};

TEST_F(TimeTest, HoldingTheSpeedUpTriplesTrainingUntilTheEnergyIsGone) {
    Hub hub;
    SetConfig("FirstTrainTime", "40");
    SetConfig("SpeedTrainConsumeEnergy", "10");
    ApiHelper::StartTrainHorses({GiveHorse()->UID}, true);
    // At 10 a second, 20 lasts for two seconds of speed-up.
    Player().mTrainEnergy = 20;
    Running().TrainIsPressSpeedUp = true;
    ApiHelper::TrainAddSpeed(3);
    EXPECT_TRUE(hub.isFast);

    Play(5);
    // Two seconds at triple speed take 6 and three at normal speed take 3, so 31 of 40 remain. The
    // energy is above 0 again because it refills once the speed-up has ended.
    EXPECT_NEAR(Player().mTrainDownTime, 40 - 2 * 3 - 3, 0.1);
    EXPECT_FALSE(hub.isFast);
    EXPECT_GT(Player().mTrainEnergy, 0);
}

TEST_F(TimeTest, TheFirstLevelUpIsGuidedAndRepairsTheGround) {
    Hub hub;
    SetConfig("RepairLevel", "2");
    Play(0.1f);
    EXPECT_FALSE(hub.isGuiding);
    // Progress is written straight into the tasks of level 1, leaving the claim to the test; the
    // guide must step in before it.
    for (const std::string& id : Tables::MainLevel.GetAccountTaskIDs(1))
        Player().UpdateAccountTaskInfos(id, 99, false);
    Play(0.1f);
    EXPECT_TRUE(hub.isGuiding);
    // The claim raises the account to level 2, the RepairLevel set above, and that brings the
    // repair.
    ApiHelper::ReceiveAccountTaskReward();
    EXPECT_TRUE(hub.isRepaired);
}

} // namespace
} // namespace paddock
