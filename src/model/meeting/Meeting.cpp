#include "model/meeting/Meeting.h"

#include "engine/core/Facility.h"
#include "framework/helpers/RandomHelper.h"
#include "model/RunningManager.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/races/ChapterRaces.h"
#include "model/rewards/Rewards.h"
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

/// Whether a stake has been paid on the runners last drawn and awaits its result.
struct Bet {
    bool isOpen = false;
};

/// Odds within the configured bounds that add up to the configured total, or as near as the bounds allow.
std::array<int, kRunnerCount> DrawOdds() {
    const std::vector<int> bounds = Tables::Configs.GetIntArrayDataById("MeetingRewardRatio");
    const int lowest = bounds.at(0);
    const int span = bounds.at(1) - lowest;
    std::array<int, kRunnerCount> odds{};
    odds.fill(lowest);
    int left = std::min(ConfigInt("MeetingRewardRatioTotalValue") - kRunnerCount * lowest, kRunnerCount * span);
    while (left > 0) {
        int& runner = odds.at(RandomHelper::RandomRange(0, kRunnerCount));
        const int step = span > 1 ? RandomHelper::RandomRange(0, span) : 1;
        const int gain = std::min({step, left, lowest + span - runner});
        runner += gain;
        left -= gain;
    }
    return odds;
}

MeetingHorsePtr DrawRunner(std::int64_t uid, int odds, int meetingPower) {
    MeetingHorsePtr runner =
        NewHorse<MeetingHorseInfo>(HorseRows(Tables::Horse.GetRandomHorseIDByKind(SpeciesKind::kDivine)));
    runner->UID = uid;
    runner->mulpitly = odds;
    const float stats = (ToFloat(kEvenOdds - odds) / kOddsPerWholePower + 1) * ToFloat(meetingPower) /
                        ConfigFloat("FightPowerCoefficient");
    for (const AttributeType stat : kHorseStats)
        runner->attributes.Set(PartOf(stat, AttributePart::Base), stats / ToFloat(kHorseStats.size()));
    runner->attributes.Set(AttributeType::MaxCheerNumBase, kRunnerCheers);

    const auto draw = [](const char* id) { return DrawBetween(Tables::Configs.GetIntArrayDataById(id)); };
    for (const std::string& id : Tables::Talent.GetRandomTalents(draw("MeetingTalentNum")))
        runner->talentInfos.push_back(TalentAtOfferedLevel(id, draw("MeetingTalentLevel")));
    return runner;
}

int BackedOdds(const RunningManager& meeting) {
    const MeetingHorsePtr backed = meeting.mMeetingHoseInfos.Get(meeting.HorseMeetingSelectHorseUID);
    return backed ? backed->mulpitly : 0;
}

} // namespace

void UserModel::StartHorseMeeting() {
    ++mHorseMeetingTimes;
    mHorseMeetingDownTime = ConfigLong("MeetingCD");
    MarkUsedToday(Constant::KEY_HORSE_MEETING_TIMES);
}

void UserModel::UpdateHorseMeetingAdsTimes() {
    ++mHorseMeetingAdsTimes;
    MarkUsedToday(Constant::KEY_HORSE_MEETING_ADS_RECEIVE_TICKET_TIMES);
}

void UserModel::SkipHorseMeetingWait() {
    mHorseMeetingDownTime = 0;
    mDataIsChanged = true;
}

void RunningManager::StartHorseMeeting() {
    mMeetingHoseInfos.clear();
    Single<Bet>().isOpen = false;
    HorseMeetingMulpitly = 1;
    HorseMeetingSelectHorseUID = 0;
    mHorseMeetingTrackID = Require(Tables::Track.GetRandomTrack(), "track").TrackId;
    mHorseMeetingFiledID = GameFunction::GetRandomFieldId();
    const Static_ChapterReward_t* chapter = Tables::ChapterReward.GetDataByChapterID(Player().mChapterID);
    if (!chapter)
        return;
    for (const int odds : DrawOdds()) {
        const std::int64_t uid = std::ssize(mMeetingHoseInfos);
        mMeetingHoseInfos.Set(uid, DrawRunner(uid, odds, chapter->MeetingPower));
    }
}

std::int64_t RunningManager::GetHorseMeetingCostGold() const {
    return GameFunction::GetOnHookGoldReward(Times(ConfigInt("MeetingPriceTimeGold"), kSecondsPerMinute)).count;
}

std::int64_t RunningManager::GetHorseMeetingResultGold(bool isWin) const {
    return Times(Times(GetHorseMeetingCostGold(), HorseMeetingMulpitly), isWin ? BackedOdds(*this) : 1);
}

namespace ApiHelper {

void StartHorseMeeting(const CodeCallback& callback) {
    if (Player().mHorseMeetingDownTime > 0)
        return Refuse(callback, "请等到赛马大会开始");
    if (Player().mHorseMeetingTimes >= ConfigInt("MeetingDayTimes"))
        return Refuse(callback, "今日赛马大会已结束");
    RunningManager::Instance()->StartHorseMeeting();
    Succeed(callback);
}

void SelentHorseMeetingMulpitly(std::int64_t horseUID, int mulpitly, bool isAds, const CodeCallback& callback) {
    RunningManager& meeting = *RunningManager::Instance();
    const std::int64_t stake = Times(meeting.GetHorseMeetingCostGold(), mulpitly);
    if (!PropsIsEnough(Constant::Gold_ID, -stake))
        return Refuse(callback);
    meeting.HorseMeetingSelectHorseUID = horseUID;
    meeting.HorseMeetingMulpitly = mulpitly;
    Pay(Constant::Gold_ID, stake);
    Single<Bet>().isOpen = true;
    if (!isAds)
        Player().StartHorseMeeting();
    Succeed(callback);
    GameFunction::ExecTaskEvent(TaskType::HorseMeetingOnce);
}

void EndHorseMeeting(bool isWin, bool isAds, const CodeCallback& callback) {
    if (!std::exchange(Single<Bet>().isOpen, false))
        return Refuse(callback);
    const RunningManager& meeting = *RunningManager::Instance();
    const std::int64_t gold = isWin || isAds ? meeting.GetHorseMeetingResultGold(isWin) : 0;
    GrantGold(isWin && isAds ? ToLong(ToFloat(gold) * kAdvertWinFactor) : gold);
    DataAnalyticsManager::SaiMaDaHui(isWin, ToFloat(BackedOdds(meeting)), ToFloat(meeting.HorseMeetingMulpitly));
    Succeed(callback);
}

void HorseMeetingSkipDownTime(const CodeCallback& callback) {
    Player().UpdateHorseMeetingAdsTimes();
    Player().SkipHorseMeetingWait();
    Succeed(callback);
}

} // namespace ApiHelper

} // namespace paddock
