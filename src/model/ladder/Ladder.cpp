/*
 * Runs the player's side of a ladder match, from ticket to score. StartMatchPvp takes a ticket,
 * raises mIsStartPvp, saves and fills the seats; the seats then get ready, and EndPvp or
 * GiveBackPvp closes the match. That flag is the shared state: it lets a match be settled once,
 * and CheckPvpIsEnd uses it to settle one left open. The ApiHelper functions test and answer the
 * callback, while the UserModel methods change the player's data and mark it as changed.
 */
#include "model/ladder/Ladder.h"

#include "model/horses/Aptitude.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/ladder/LadderMatch.h"
#include "model/player/FarmClock.h"
#include "model/player/Names.h"
#include "model/player/PaidExtras.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

constexpr int kLastPlace = 5;
constexpr int kDaysPerWeek = 7;

// Null while the match has no seat for the player, so callers test it before use.
std::shared_ptr<PvpPlayerInfo> MySeat() {
    return LadderMatch::Current().mPvpPlayerInfos.Get(Constant::Pvp_Match_MySelf_ID);
}

void ReportRace(int rank, int change) {
    const auto seat = MySeat();
    // Nothing is reported without a seat, a chosen horse and a row for that horse. EndPvp calls
    // this after the score has moved, so mPvpScore is the new score.
    if (const auto* row = seat && seat->horseInfo ? Tables::Horse.GetSingleDataByID(seat->horseInfo->ID) : nullptr) {
        DataAnalyticsManager::PVP(row->HorseType, GameFunction::GetHorseFightPowerByAttribute(seat->horseInfo),
                                  rank == 1, Player().mPvpScore, change);
    }
}

} // namespace

void UserModel::UpdateNickName(const std::string& nickName) {
    mNickName = nickName;
    ++mChangeNickNameTimes;
    mDataIsChanged = true;
}

void UserModel::StartMatchPvp() {
    mIsStartPvp = true;
    mDataIsChanged = true;
}

void UserModel::EndPvp() {
    mIsStartPvp = false;
    mDataIsChanged = true;
}

void UserModel::CheckPvpIsEnd() {
    // A flag still raised means that neither EndPvp nor GiveBackPvp closed the match. It is scored
    // as place 5 and then closed, so a second call changes nothing.
    if (mIsStartPvp) {
        UpdatePvpScore(GameFunction::GetPvpRaceResultScore(mPvpScore, kLastPlace));
        EndPvp();
    }
}

void UserModel::UpdatePvpScore(int change) {
    // The score stops at 0: from 8, a change of -20 leaves 0. The best score is taken afterwards
    // and so never falls.
    mPvpScore = std::max(0, mPvpScore + change);
    mMaxScore = std::max(mMaxScore, mPvpScore);
    // A step's entry is what marks it as reached: ReceivePvpLevelReward refuses a step that has
    // none.
    for (const std::string& rankID : Tables::PvpRank.GetPvpRankLevelIDs(mPvpScore))
        mPvpRankLevelRewards.Ensure(rankID);
    mDataIsChanged = true;
}

void UserModel::AddPvpTicket(std::int64_t count) {
    UpdateProps(Constant::Pvp_Ticket_ID, count);
}

void UserModel::UpdatePvpAdsReceiveTickestTimes() {
    ++mPvpAdsReceiveTicketTimes;
    MarkUsedToday(Constant::KEY_PVP_ADS_RECEIVE_TICKET_TIMES);
}

void UserModel::ReceivePvpLevelReward(const std::string& rankID) {
    MarkTaken(mPvpRankLevelRewards, rankID);
}

Verdict GameFunction::CanStartMatchPvp() {
    if (!Player().FindHorse(GetMaxFightPowerHorseByMood()))
        return Refusal("所有马匹受伤状态中,不能进行比赛");
    return {};
}

Verdict GameFunction::CanPvpOnWarMyHorse(std::int64_t horseUID) {
    if (MySeat() && MySeat()->isReady)
        return Refusal("准备完成不允许切换马匹");
    // Both cases refuse, but a UID below 1 is told that no horse is chosen, and other UIDs that
    // the racer is unknown.
    if (!Player().FindHorse(horseUID))
        return Refusal(horseUID < 1 ? kNoHorseChosenTip : kUnknownRacerTip);
    return {};
}

Verdict GameFunction::CanSetNickName() {
    // UpdateNickName raises the count with each name: counts 0 and 1 pass, and the second name
    // brings it to 2, which refuses from then on.
    return Player().mChangeNickNameTimes <= 1 ? Verdict{} : Refusal("昵称仅限修改一次");
}

namespace ApiHelper {

void SetNickName(const std::string& nickName, const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanSetNickName(); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // A nickname changes once, so one that cannot be shown could never be mended.
    const Names::Verdict verdict = Names::Check(nickName, Names::kNickNameLength);
    if (!verdict.IsAccepted())
        return Refuse(callback, verdict.refusal);
    // Stores the name that Names::Check hands back rather than the text that came in.
    Player().UpdateNickName(verdict.name);
    Succeed(callback);
}

void StartMatchPvp(const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanStartMatchPvp(); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // The ticket is asked for last, so a refusal by the check above costs nothing.
    if (!Pay(Constant::Pvp_Ticket_ID, 1))
        return Refuse(callback, "挑战票不足");
    UserModel& player = Player();
    player.StartMatchPvp();
    // Kept before the race, which a crash then scores as the last place. Were it raced unkept, a crash after a loss
    // would give the ticket back.
    if (!UserModel::SaveAtOnce()) {
        // Takes back both changes made above, the raised flag and the spent ticket, since the save
        // did not succeed.
        player.EndPvp();
        player.AddPvpTicket(1);
        return RefuseBy(callback, kStartNotSaved);
    }
    // The seats are filled only once the match is kept, so a failed start leaves the earlier seats
    // as they were.
    LadderMatch::Current().InitPvpPlayerInfo();
    Succeed(callback);
}

void PvpOnWarMyHorse(std::int64_t horseUID, const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanPvpOnWarMyHorse(horseUID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    LadderMatch::Current().PvpOnWarMyHorse(horseUID);
    Succeed(callback);
}

void StartReayPvp(int palyerID, const FlagCallback& callback) {
    // Only the player's own seat must have a horse. A rival gets ready without one, because
    // rivals' horses are drawn once everyone is ready.
    if (palyerID == Constant::Pvp_Match_MySelf_ID) {
        if (!MySeat())
            return Refuse(callback, "pvp 没有自己的信息");
        if (!MySeat()->horseInfo)
            return Refuse(callback, kNoHorseChosenTip);
    }
    LadderMatch& match = LadderMatch::Current();
    match.StartReayPvp(palyerID);
    const bool isAllReady = match.PvpIsAllReay();
    // By now the player is ready and CanPvpOnWarMyHorse refuses a swap, so the horse that is
    // scaled into the rank's band is the one that was finally chosen.
    if (isAllReady)
        match.AddPvpOtherPlayerHorse(Tables::PvpRank.GetPvpRankLevelID(Player().mPvpScore));
    Succeed(callback, isAllReady);
}

void GiveBackPvp(const CodeCallback& callback) {
    UserModel& player = Player();
    // The flag limits a match to one returned ticket: EndPvp lowers it, and a second call stops
    // here.
    if (!player.mIsStartPvp)
        return Refuse(callback);
    player.UpdateProps(Constant::Pvp_Ticket_ID, 1);
    player.EndPvp();
    Succeed(callback);
}

void EndPvp(int rank, int multiple, const CodeCallback& callback) {
    UserModel& player = Player();
    if (!player.mIsStartPvp || !GameFunction::IsPvpResultMultiple(rank, multiple))
        return Refuse(callback);
    // Worked out before the score moves, because both the place's change and the allowed multiples
    // are looked up by the current score.
    const int change = GameFunction::GetPvpRaceScoreAt(rank, multiple);
    player.UpdatePvpScore(change);
    player.EndPvp();
    // The match is already closed when the callback runs, so a callback that ends it again is
    // refused.
    Succeed(callback);
    ReportRace(rank, change);
    // The event carries the new total, not the change.
    GameFunction::ExecTaskEvent(TaskType::PvpScore, player.mPvpScore);
}

void ReceivePvpLevelReward(const std::string& pvpLevelID, int multiple, const GoodsCallback& callback) {
    // The lookup has three outcomes: null for a step not reached, false for one whose reward is
    // waiting, true for one already taken.
    const bool* isTaken = Player().mPvpRankLevelRewards.Find(pvpLevelID);
    if (!isTaken)
        return Refuse(callback, "段位等级不足");
    if (*isTaken)
        return Refuse(callback, "不能重复领取奖励");
    const Static_Rank_t* rank = Tables::PvpRank.GetPvpRankLevel(pvpLevelID);
    if (!rank)
        return Refuse(callback, "不存在的段位id" + pvpLevelID);
    if (!GameFunction::IsRewardMultiple(multiple))
        return Refuse(callback);
    // Marked before the goods are granted and the callback runs, so a callback that asks again
    // finds the reward taken.
    Player().ReceivePvpLevelReward(pvpLevelID);
    Succeed(callback, GrantGoods(rank->RewardType, rank->RewardId, rank->RewardNum, multiple));
}

void AddPvpTicketByAds(const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanPayExtra(PaidExtra::LadderTicket, true); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    Player().AddPvpTicket(1);
    Player().UpdatePvpAdsReceiveTickestTimes();
    Succeed(callback);
}

} // namespace ApiHelper

namespace GameFunction {

int GetPvpTicketCap() {
    return ConfigInt("PvpTicketCount");
}

int GetPvpReadyTime() {
    return ConfigInt("PvpWaitTime");
}

std::pair<int, int> GetPvpRivalReadySeconds() {
    const std::vector<int> wait = Tables::Configs.GetIntArrayDataById("PvpWaitTimePerformer");
    return {wait.at(0), wait.at(1)};
}

int GetPvpRaceResultScore(int score, int rank) {
    const Static_Rank_t* row = Tables::PvpRank.GetPvpRankLevel(score);
    const auto byPlace = row ? Utils::ParseList<int>(row->AdditionalScore) : std::vector<int>{};
    // Places count from 1 and the list from 0. With a base of 10 and additions of 20, 10, 0, -10
    // and -20, place 1 earns 30 and place 5 earns -10. An unknown rank or a place outside the list
    // earns 0.
    return rank >= 1 && rank <= std::ssize(byPlace) ? row->BaseScore + byPlace[rank - 1] : 0;
}

bool IsPvpResultMultiple(int rank, int multiple) {
    const int change = GetPvpRaceResultScore(Player().mPvpScore, rank);
    // A change of exactly 0 can neither be doubled nor forgiven, so only the plain multiple
    // passes.
    return multiple == kPlainReward || (multiple == kAdvertReward && change > 0) ||
           (multiple == kForgivenLoss && change < 0);
}

int GetPvpRaceScoreAt(int rank, int multiple) {
    return ToInt(GetRewardAt(GetPvpRaceResultScore(Player().mPvpScore, rank), multiple));
}

DateTime GetSundayDate(DateTime date, int hours, int minutes, int seconds) {
    // The outer remainder keeps a Sunday in its own week: weekday 0 gives 7 % 7 = 0 days, while
    // Wednesday as 3 gives 4.
    const int daysLeft = (kDaysPerWeek - static_cast<int>(date.Weekday())) % kDaysPerWeek;
    return date.Date().AddDays(daysLeft).AddHours(hours).AddSeconds(minutes * kSecondsPerMinute + seconds);
}

std::int64_t GetPvpEndSeasonTimeSpan() {
    if (!IsTimeTrusted())
        return 0;
    const DateTime today = Utils::TimestampToDateTime(FarmClock::Now(), Utils::kCalendarHourOffset);
    // The offset that turned the timestamp into a date is used again on the way back, so the
    // result can be compared with FarmClock::Now().
    return Utils::DateTimeToTimestamp(GetSundayDate(today, 23, 59, 59), Utils::kCalendarHourOffset);
}

std::optional<std::int64_t> GetPvpSeasonTimeLeft() {
    if (!IsTimeTrusted())
        return std::nullopt;
    // The season ends at 23:59:59, so during the last fraction of Sunday the difference is
    // negative. The clamp answers 0 until the next week begins.
    return std::max<std::int64_t>(0, GetPvpEndSeasonTimeSpan() - FarmClock::Now());
}

} // namespace GameFunction

} // namespace paddock
