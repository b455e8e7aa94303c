/*
 * Runs a betting race: draws five runners with odds, takes a stake in gold, and pays once the
 * first runner is home. The race lives in MeetingRace and is not saved, while UserModel holds a
 * saved copy of the open bet, enough to run that race again. The order is to draw the meeting,
 * place the bet, note the winner, then end it. Leaving or giving back can replace the last step,
 * and CheckHorseMeetingIsEnd settles a saved bet that was left open. Both sides have an open flag,
 * and the commands in ApiHelper keep the two in step.
 */
#include "model/meeting/Meeting.h"

#include "engine/core/Random.h"
#include "framework/helpers/RandomHelper.h"
#include "model/GameHooks.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/meeting/MeetingRace.h"
#include "model/races/ChapterRaces.h"
#include "model/rewards/Rewards.h"
#include "model/screens/HubVisit.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

constexpr int kRunnerCount = 5;
constexpr float kRunnerCheers = 5;
constexpr float kAdvertWinFactor = 1.5f;
/// A runner at these odds has just the meeting's power; each point less adds a twentieth.
constexpr int kEvenOdds = 10;
constexpr float kOddsPerWholePower = 20;

/// Odds within the configured bounds that add up to the configured total, or as near as the bounds allow.
std::array<int, kRunnerCount> DrawOdds() {
    // The first number is the lowest odds and the second the highest. Each runner starts at the
    // lowest, and the loop hands out what is left of the total.
    const std::vector<int> bounds = Tables::Configs.GetIntArrayDataById("MeetingRewardRatio");
    const int lowest = bounds.at(0);
    const int span = bounds.at(1) - lowest;
    std::array<int, kRunnerCount> odds{};
    odds.fill(lowest);
    // Capping at the room that all five runners have is what lets the loop end. With bounds 2 and
    // 6 and a total of 20, 10 points are left to hand out; with a total of 40 it would be 30, but
    // only 20 fit, so every runner ends at 6. A total below five times the lowest leaves nothing
    // to hand out.
    int left = std::min(ConfigInt("MeetingRewardRatioTotalValue") - kRunnerCount * lowest, kRunnerCount * span);
    while (left > 0) {
        int& runner = odds.at(RandomHelper::RandomRange(0, kRunnerCount));
        // The upper end of the range is not drawn, so a span of 1 would give 0 each time and the
        // loop would never finish; hence the fixed step of 1.
        const int step = span > 1 ? RandomHelper::RandomRange(0, span) : 1;
        // A runner already at the highest odds gains 0, and the loop simply draws another.
        const int gain = std::min({step, left, lowest + span - runner});
        runner += gain;
        left -= gain;
    }
    return odds;
}

// Lower odds make a stronger runner, so the likely winner pays least.
MeetingHorsePtr DrawRunner(std::int64_t uid, int odds, int meetingPower) {
    MeetingHorsePtr runner =
        NewHorse<MeetingHorseInfo>(HorseRows(Tables::Horse.GetRandomHorseIDByKind(SpeciesKind::kDivine)));
    runner->UID = uid;
    runner->mulpitly = odds;
    // Odds of 4 give 6 / 20 + 1 = 1.3 times the meeting's power, odds of 10 exactly 1, and odds of
    // 15 only 0.75. The result is turned from power into a sum of stats by the coefficient.
    const float stats = (ToFloat(kEvenOdds - odds) / kOddsPerWholePower + 1) * ToFloat(meetingPower) /
                        ConfigFloat("FightPowerCoefficient");
    // The sum is shared equally, so runners differ in strength by their odds and in character only
    // by horse and talents.
    for (const AttributeType stat : kHorseStats)
        runner->attributes.Set(PartOf(stat, AttributePart::Base), stats / ToFloat(kHorseStats.size()));
    runner->attributes.Set(AttributeType::MaxCheerNumBase, kRunnerCheers);

    const auto draw = [](const char* id) { return DrawBetween(Tables::Configs.GetIntArrayDataById(id)); };
    // The number of talents is drawn once, before the loop, but the level is drawn anew for each
    // talent.
    for (const std::string& id : Tables::Talent.GetRandomTalents(draw("MeetingTalentNum")))
        runner->talentInfos.push_back(TalentAtOfferedLevel(id, draw("MeetingTalentLevel")));
    return runner;
}

} // namespace

// Called when a bet is placed, not when the runners are drawn; that is MeetingRace's method of the
// same name.
void UserModel::StartHorseMeeting(bool isAdvertEntry) {
    // An advert's meeting was counted by its advert; it waits as any other.
    if (!isAdvertEntry)
        ++mHorseMeetingTimes;
    mHorseMeetingDownTime = ConfigLong("MeetingCD");
    // Marked for an advert's meeting too: RefreshNextDayData clears the wait together with the
    // count while this key is unmarked, so the wait just set could be lost the same day.
    MarkUsedToday(Constant::KEY_HORSE_MEETING_TIMES);
}

// One counter serves both kinds of advert, the one that gives a meeting and the one that skips the
// wait.
void UserModel::UpdateHorseMeetingAdsTimes() {
    ++mHorseMeetingAdsTimes;
    MarkUsedToday(Constant::KEY_HORSE_MEETING_ADS_RECEIVE_TICKET_TIMES);
}

void UserModel::SkipHorseMeetingWait() {
    mHorseMeetingDownTime = 0;
    mDataIsChanged = true;
}

// Needs PlaceBet to have run on the race, as the dice, the runner backed and the multiple are read
// from it here.
void UserModel::OpenHorseMeetingBet(std::int64_t stake, bool isCounted, const MeetingRace& race) {
    mIsHorseMeetingBetOpen = true;
    mHorseMeetingStake = stake;
    mIsHorseMeetingCounted = isCounted;
    mIsHorseMeetingDecided = false;
    mHorseMeetingPurse = 0;
    // PlaceBet leaves the top two bits clear, so the number stays positive when signed and
    // RestoreRace gets the same dice back.
    mHorseMeetingRaceDraw = static_cast<std::int64_t>(race.mRaceDraw);
    mHorseMeetingRunners.clear();
    for (const auto& [uid, runner] : race.mMeetingHoseInfos)
        mHorseMeetingRunners.push_back(runner);
    mHorseMeetingRaceTrackID = race.mHorseMeetingTrackID;
    mHorseMeetingRaceFieldID = race.mHorseMeetingFiledID;
    mHorseMeetingBackedUID = race.HorseMeetingSelectHorseUID;
    // The purse is fixed now because RestoreRace does not bring back the multiple, and the base
    // stake may have changed by the time the race is run again.
    mHorseMeetingWinPurse = race.GetHorseMeetingResultGold(true);
    mDataIsChanged = true;
}

// A purse of 0 is how a loss is recorded; IsHorseMeetingWon reads nothing else to tell the two
// apart.
void UserModel::DecideHorseMeetingBet(std::int64_t purse) {
    mIsHorseMeetingDecided = true;
    mHorseMeetingPurse = std::max<std::int64_t>(0, purse);
    mDataIsChanged = true;
}

// Forgets the bet without moving gold or touching the day's count and the wait. Callers must read
// the purse and the stake before this.
void UserModel::CloseHorseMeetingBet() {
    mIsHorseMeetingBetOpen = false;
    mHorseMeetingStake = 0;
    mIsHorseMeetingCounted = false;
    mIsHorseMeetingDecided = false;
    mHorseMeetingPurse = 0;
    mHorseMeetingRaceDraw = 0;
    mHorseMeetingRunners.clear();
    mHorseMeetingRaceTrackID.clear();
    mHorseMeetingRaceFieldID = 0;
    mHorseMeetingBackedUID = 0;
    mHorseMeetingWinPurse = 0;
    mDataIsChanged = true;
}

void UserModel::CheckHorseMeetingIsEnd() {
    if (!mIsHorseMeetingBetOpen)
        return;
    // A race that had its winner is paid as the result screen would have paid it without an advert. One cut off
    // before is run to its end, unseen, from the dice that its bet threw, and paid as it would have been. Only a bet
    // whose race cannot be run again never happened: what it took comes back, but its wait goes on.
    if (!mIsHorseMeetingDecided && !mHorseMeetingRunners.empty()) {
        // The restored race has no open bet of its own, so NoteWinner does nothing during the
        // unseen run and the bet is decided here.
        MeetingRace::Current().RestoreRace(*this);
        // Without a winner the bet stays undecided, and the call below gives the stake back.
        if (const std::optional<std::int64_t> winner = GameHooks::Instance().RunMeetingUnseen())
            DecideHorseMeetingBet(*winner == mHorseMeetingBackedUID ? mHorseMeetingWinPurse : 0);
    }
    PayOrGiveBackHorseMeetingBet();
}

void UserModel::PayOrGiveBackHorseMeetingBet() {
    using enum LeftOpenResult::Outcome;
    if (!mIsHorseMeetingDecided) {
        const std::int64_t stake = std::max<std::int64_t>(0, mHorseMeetingStake);
        UpdateProps(Constant::Gold_ID, stake);
        // Only a bet that was counted takes one off the count. The floor of 0 matters when the
        // daily reset has already cleared the count since the bet.
        if (mIsHorseMeetingCounted)
            mHorseMeetingTimes = std::max(0, mHorseMeetingTimes - 1);
        HubVisit::Current().NoteLeftOpen({LeftOpenResult::Kind::Bet, GivenBack, stake});
    } else {
        const std::int64_t purse = std::max<std::int64_t>(0, mHorseMeetingPurse);
        UpdateProps(Constant::Gold_ID, purse);
        HubVisit::Current().NoteLeftOpen({LeftOpenResult::Kind::Bet, purse > 0 ? Won : Lost, purse});
    }
    CloseHorseMeetingBet();
}

void MeetingRace::StartHorseMeeting(bool isAdvertEntry) {
    mIsAdvertEntry = isAdvertEntry;
    mMeetingHoseInfos.clear();
    // A bet still open was left with its race, and is lost.
    if (std::exchange(mIsBetOpen, false))
        Player().CloseHorseMeetingBet();
    // Runners are numbered from 0, so the first one drawn is the one picked until the player
    // chooses.
    HorseMeetingMulpitly = 1;
    HorseMeetingSelectHorseUID = 0;
    mHorseMeetingTrackID = Require(Tables::Track.GetRandomTrack(), "track").TrackId;
    mHorseMeetingFiledID = GameFunction::GetRandomFieldId();
    // The chapter gives the power that runners are built from. Without its row the meeting is left
    // with no runners, after the old bet and picks have been cleared.
    const Static_ChapterReward_t* chapter = Tables::ChapterReward.GetDataByChapterID(Player().mChapterID);
    if (!chapter)
        return;
    for (const int odds : DrawOdds()) {
        // The size before the runner is added serves as its number, giving 0 to 4 in the order of
        // the odds drawn.
        const std::int64_t uid = std::ssize(mMeetingHoseInfos);
        mMeetingHoseInfos.Set(uid, DrawRunner(uid, odds, chapter->MeetingPower));
    }
}

// The price is the gold that a configured number of minutes is worth to GetOnHookGoldReward; 30
// minutes are asked for as 1800 seconds.
std::int64_t MeetingRace::GetHorseMeetingCostGold() const {
    return GameFunction::GetOnHookGoldReward(Times(ConfigInt("MeetingPriceTimeGold"), kSecondsPerMinute)).count;
}

std::int64_t MeetingRace::GetHorseMeetingStake(int mulpitly) const {
    return Times(GetHorseMeetingCostGold(), mulpitly);
}

// With a base of 200, a multiple of 3 and odds of 4, the stake is 600, a win pays 2400 and a loss
// costs 600. The 2400 is the whole payment, with the stake not added on top.
std::int64_t MeetingRace::GetHorseMeetingResultGold(bool isWin) const {
    return Times(GetHorseMeetingStake(HorseMeetingMulpitly), isWin ? BackedOdds() : 1);
}

int MeetingRace::BackedOdds() const {
    const MeetingHorsePtr backed = mMeetingHoseInfos.Get(HorseMeetingSelectHorseUID);
    return backed ? backed->mulpitly : 0;
}

// Moves no gold and saves nothing; the command that calls it takes the stake and has the player
// keep the bet.
void MeetingRace::PlaceBet(std::int64_t horseUID, int mulpitly) {
    HorseMeetingSelectHorseUID = horseUID;
    HorseMeetingMulpitly = mulpitly;
    // Within what the repair of a save keeps of a count.
    mRaceDraw = Random::Get().Next() >> 2;
    mIsBetOpen = true;
}

void MeetingRace::RestoreRace(const UserModel& player) {
    mMeetingHoseInfos.clear();
    for (const MeetingHorsePtr& runner : player.mHorseMeetingRunners)
        mMeetingHoseInfos.Set(runner->UID, runner);
    mHorseMeetingTrackID = player.mHorseMeetingRaceTrackID;
    mHorseMeetingFiledID = player.mHorseMeetingRaceFieldID;
    HorseMeetingSelectHorseUID = player.mHorseMeetingBackedUID;
    mRaceDraw = static_cast<std::uint64_t>(player.mHorseMeetingRaceDraw);
    // The bet now belongs to the player's saved copy, which settles it. An open flag here would
    // let the screens settle it a second time.
    mIsBetOpen = false;
}

void MeetingRace::NoteWinner(std::int64_t winnerUID) const {
    UserModel& player = Player();
    // Only the first call for a live bet gets through. Runners that come home later find it
    // decided and cannot change the purse.
    if (!mIsBetOpen || !player.mIsHorseMeetingBetOpen || player.mIsHorseMeetingDecided)
        return;
    player.DecideHorseMeetingBet(winnerUID == HorseMeetingSelectHorseUID ? GetHorseMeetingResultGold(true) : 0);
    UserModel::SaveAtOnce();
}

int GameFunction::GetHorseMeetingsPerDay() {
    return ConfigInt("MeetingDayTimes");
}

int GameFunction::GetHorseMeetingsLeftToday() {
    // The count can pass the limit, for example when the configured limit is lowered, and then 0
    // are left.
    return std::max(GetHorseMeetingsPerDay() - Player().mHorseMeetingTimes, 0);
}

Verdict GameFunction::CanStartHorseMeeting(bool isAds) {
    const UserModel& player = Player();
    // The wait and the day's count both hang on the clock, so this is asked before either.
    if (!IsTimeTrusted())
        return Refusal(kNeedsWorldTimeTip);
    if (player.mHorseMeetingDownTime > 0)
        return Refusal("请等到赛马大会开始");
    // The day's count closes the ordinary entry and opens the advert's, so at most one of them is
    // on offer. The wait above holds back both.
    const bool isDayOver = GetHorseMeetingsLeftToday() <= 0;
    if (!isAds)
        return isDayOver ? Refusal("今日赛马大会已结束") : Verdict{};
    // An advert gives a meeting only once the day's are held.
    if (!isDayOver)
        return Refusal();
    return CanPayExtra(PaidExtra::MeetingEntry, true);
}

namespace ApiHelper {

void StartHorseMeeting(const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanStartHorseMeeting(false); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    MeetingRace::Current().StartHorseMeeting(false);
    Succeed(callback);
}

void StartHorseMeetingByAds(const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanStartHorseMeeting(true); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    Player().UpdateHorseMeetingAdsTimes();
    MeetingRace::Current().StartHorseMeeting(true);
    Succeed(callback);
}

void SelentHorseMeetingMulpitly(std::int64_t horseUID, int mulpitly, bool isAds, const CodeCallback& callback) {
    MeetingRace& meeting = MeetingRace::Current();
    if (!Contains(MeetingRace::kStakes, mulpitly) || isAds != meeting.IsAdvertEntry())
        return Refuse(callback);
    const std::int64_t stake = meeting.GetHorseMeetingStake(mulpitly);
    // The check takes a change in gold, so a cost is passed as a negative number.
    if (!PropsIsEnough(Constant::Gold_ID, -stake))
        return Answer(callback, ResultCode::kGoldShort);
    UserModel& player = Player();
    // Both are kept from before the bet so that a failed save can put them back exactly, whether
    // or not this meeting was counted.
    const int meetings = player.mHorseMeetingTimes;
    const std::int64_t wait = player.mHorseMeetingDownTime;
    meeting.PlaceBet(horseUID, mulpitly);
    Pay(Constant::Gold_ID, stake);
    player.StartHorseMeeting(isAds);
    player.OpenHorseMeetingBet(stake, !isAds, meeting);
    // The race that the bet is on is kept before any of it is seen. Were it raced unkept, a crash after a loss would
    // give the stake back.
    if (!UserModel::SaveAtOnce()) {
        // Undoes each step taken since the checks: the open flag, the player's copy, the stake,
        // the count and the wait. The task event is sent only after this point, so it needs no
        // undoing.
        meeting.SettleBet();
        player.CloseHorseMeetingBet();
        player.UpdateProps(Constant::Gold_ID, stake);
        player.mHorseMeetingTimes = meetings;
        player.mHorseMeetingDownTime = wait;
        return RefuseBy(callback, kStartNotSaved);
    }
    Succeed(callback);
    GameFunction::ExecTaskEvent(TaskType::HorseMeetingOnce);
}

void EndHorseMeeting(bool isWin, bool isAds, const CodeCallback& callback) {
    MeetingRace& meeting = MeetingRace::Current();
    // The player's copy holds the result, so a screen that asks to be paid for the other one is
    // refused and the bet stays open.
    const std::optional<bool> isWon = GameFunction::IsHorseMeetingWon();
    if (!meeting.IsBetOpen() || !isWon || *isWon != isWin)
        return Refuse(callback);
    // Worked out before the bet is closed, because closing sets the purse and the stake to 0.
    const std::int64_t gold = GameFunction::GetHorseMeetingPaid(isAds);
    meeting.SettleBet();
    Player().CloseHorseMeetingBet();
    GrantGold(gold);
    // Settling clears only the open flag, so the race still knows the odds and the multiple here.
    DataAnalyticsManager::SaiMaDaHui(isWin, ToFloat(meeting.BackedOdds()), ToFloat(meeting.HorseMeetingMulpitly));
    Succeed(callback);
}

// The stake was taken when the bet was placed, so closing is all that a loss needs. A second call
// finds no open bet and does nothing.
void LeaveHorseMeeting() {
    if (MeetingRace::Current().SettleBet())
        Player().CloseHorseMeetingBet();
}

// If the race was already decided, this pays its result instead of returning the stake.
void GiveBackHorseMeeting() {
    if (MeetingRace::Current().SettleBet())
        Player().PayOrGiveBackHorseMeetingBet();
}

void HorseMeetingSkipDownTime(const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanHorseMeetingSkipDownTime(); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    Player().UpdateHorseMeetingAdsTimes();
    Player().SkipHorseMeetingWait();
    Succeed(callback);
}

} // namespace ApiHelper

namespace GameFunction {

// No value means there is no result yet, which callers must not take for a loss.
std::optional<bool> IsHorseMeetingWon() {
    const UserModel& player = Player();
    if (!player.mIsHorseMeetingBetOpen || !player.mIsHorseMeetingDecided)
        return std::nullopt;
    return player.mHorseMeetingPurse > 0;
}

// A purse of 1000 pays 1500 with the advert. A lost stake of 600 comes back as 600 with it, and as
// 0 without. Only meaningful until the bet is closed.
std::int64_t GetHorseMeetingPaid(bool isAds) {
    const UserModel& player = Player();
    const std::optional<bool> isWon = IsHorseMeetingWon();
    if (!isWon)
        return 0;
    if (*isWon)
        return isAds ? ToLong(ToFloat(player.mHorseMeetingPurse) * kAdvertWinFactor) : player.mHorseMeetingPurse;
    return isAds ? std::max<std::int64_t>(0, player.mHorseMeetingStake) : 0;
}

Verdict CanHorseMeetingSkipDownTime() {
    return CanPayExtra(PaidExtra::MeetingWait, true);
}

} // namespace GameFunction

} // namespace paddock
