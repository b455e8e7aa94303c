/*
 * Carries a match from its ticket to its reward and keeps enough of it in UserModel to settle it
 * after an interruption. TolvaneMatch::StartTolvane takes the ticket, opens the kept match and
 * saves; NoteRoundOutcome records the result once it is decided; EndTolvaneSaiMa closes the match
 * and grants a win. If a match is still open when CheckTolvaneIsEnd runs, it is settled there,
 * with PlayOutKept replaying an undecided one. `mIsStartTolvane` marks a match as open throughout,
 * and the enemy team belongs to the level rather than to the match.
 */
#include "model/tolvane/Tolvane.h"

#include "engine/core/Random.h"
#include "framework/helpers/RandomHelper.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/player/PaidExtras.h"
#include "model/screens/HubVisit.h"
#include "model/tasks/Tasks.h"
#include "model/tolvane/TolvaneMatch.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

constexpr int kAnyKind = -1;

// Builds a separate horse for the match, with its aptitudes worked out now. Its UID becomes its
// place in the team, which is what picks and round results refer to.
HorsePtr NewTeamHorse(const MyHorsePtr& owned, std::int64_t place) {
    auto horse = std::make_shared<HorseBaseInfo>();
    CopyLooks(*horse, *owned);
    horse->UID = place;
    horse->scarInfos = owned->scarInfos;
    using enum AttributeType;
    for (const AttributeType stat : {Speed, Accelerate, Dexterous, Endurance})
        horse->attributes.Set(stat, GameFunction::GetHorseZiZhi(owned, stat));
    return horse;
}

std::vector<HorsePtr> DrawEnemyTeam(const Static_TolvaneChapter_t& level) {
    const auto horseShares =
        Utils::ParseList<float>(Require(Tables::TolvaneHorseFlair.GetRandomHorseFlair(), "team shares").HorseFlair);
    std::vector<HorsePtr> team;
    for (const float horseShare : horseShares) {
        const HorsePtr horse = NewHorse(HorseRows(Tables::Horse.GetRandomHorseIDByKind(kAnyKind)));
        horse->UID = std::ssize(team);
        // The level's total is split by horse and then by stat. With a total of 1000 and five
        // horses each starts from 200; a horse share of 1.2 makes that 240, four stats make it 60
        // each, and a stat share of 0.9 gives 54.
        const float perStat = GameFunction::GetTolvaneRivalHorseAptitude(level, horseShares.size()) * horseShare /
                              ToFloat(kHorseStats.size());
        const auto& spread = Require(Tables::TolvaneAttributeFlair.GetRandomTolvaneAttribute(), "stat shares");
        auto statShares = RandomHelper::RandomSortList(Utils::ParseList<float>(spread.AttributeFlair));
        // The loop below reads one share for each stat, so the list is brought to that length:
        // missing shares become 0 and surplus ones are dropped.
        statShares.resize(kHorseStats.size());
        for (size_t i = 0; i < kHorseStats.size(); ++i)
            horse->attributes.Set(kHorseStats[i], perStat * statShares[i]);
        team.push_back(horse);
    }
    return team;
}

/// Passes the level and grants its rewards.
GoodsList PassLevel(const Static_TolvaneChapter_t& level) {
    Player().PassTolvaneLevel(level.ChapterId);
    return ApiHelper::UpdateGoods(level.RewardType, level.RewardID, level.RewardNum);
}

} // namespace

// Keeps what a replay starts from: the draw, the player's team and the enemy's count of map
// changes, which limits what MoveEnemy may do. Old picks are cleared so that the first entry
// belongs to the first round.
void UserModel::OpenTolvaneMatch(std::uint64_t draw, const std::vector<HorsePtr>& team, int enemyMapChanges) {
    mIsStartTolvane = true;
    mIsTolvaneDecided = false;
    mIsTolvaneWon = false;
    // StartTolvane shifts the draw right by two bits, so it is at most 2^62 - 1 and survives the
    // cast here and the cast back in PlayOutKept.
    mTolvaneMatchDraw = static_cast<std::int64_t>(draw);
    mTolvaneMatchTeam = team;
    mTolvaneMatchEnemyMapChanges = enemyMapChanges;
    mTolvaneMatchPicks.clear();
    mTolvaneMatchPickMaps.clear();
    mDataIsChanged = true;
}

void UserModel::KeepTolvanePick(std::int64_t myHorseUID, int mapID) {
    if (!mIsStartTolvane)
        return;
    // The two lists run in step: entry n of each belongs to round n, so they must grow and shrink
    // together.
    mTolvaneMatchPicks.push_back(static_cast<int>(myHorseUID));
    mTolvaneMatchPickMaps.push_back(mapID);
    mDataIsChanged = true;
}

void UserModel::ForgetLastTolvanePick() {
    if (mTolvaneMatchPicks.empty() || mTolvaneMatchPickMaps.empty())
        return;
    mTolvaneMatchPicks.pop_back();
    mTolvaneMatchPickMaps.pop_back();
    mDataIsChanged = true;
}

void UserModel::DecideTolvaneMatch(bool isWin) {
    // The result is recorded but the match stays open, so that EndTolvaneSaiMa or
    // CheckTolvaneIsEnd can still settle it.
    mIsTolvaneDecided = true;
    mIsTolvaneWon = isWin;
    mDataIsChanged = true;
}

// The enemy team is left alone, so a new try at the same level meets the same horses.
void UserModel::CloseTolvaneMatch() {
    mIsStartTolvane = false;
    mIsTolvaneDecided = false;
    mIsTolvaneWon = false;
    mTolvaneMatchDraw = 0;
    mTolvaneMatchTeam.clear();
    mTolvaneMatchEnemyMapChanges = 0;
    mTolvaneMatchPicks.clear();
    mTolvaneMatchPickMaps.clear();
    mDataIsChanged = true;
}

void UserModel::CheckTolvaneIsEnd() {
    if (!mIsStartTolvane)
        return;
    // A decided match is ended as its result panel would have ended it. One still undecided is played out from how
    // it was kept, and ended so. Only one that was not kept never happened: its ticket comes back, and the level's
    // team stays for the next.
    if (!mIsTolvaneDecided) {
        if (const std::optional<bool> isWon = TolvaneMatch::Current().PlayOutKept(*this))
            DecideTolvaneMatch(*isWon);
    }
    using enum LeftOpenResult::Outcome;
    // Asked a second time because the play-out above may just have decided the match.
    if (!mIsTolvaneDecided) {
        AddTolvaneTicket(1);
        HubVisit::Current().NoteLeftOpen({LeftOpenResult::Kind::Duel, GivenBack});
    } else {
        if (const Static_TolvaneChapter_t* level = Tables::TolvaneChapter.GetTolvaneChapter(mTolvaneSaiMaLevelID);
            level && mIsTolvaneWon) {
            PassLevel(*level);
            GameFunction::ExecTaskEvent(TaskType::TolvaneWinOnce);
        }
        HubVisit::Current().NoteLeftOpen({LeftOpenResult::Kind::Duel, mIsTolvaneWon ? Won : Lost});
    }
    // Closing comes last, since it clears the flags that the steps above read.
    CloseTolvaneMatch();
}

// Stores the level's enemy team and nothing more; the match itself is opened by OpenTolvaneMatch.
void UserModel::StartTolvane(const std::vector<HorsePtr>& horseInfos) {
    mTolvaneEnemyHorseInfos = horseInfos;
    mDataIsChanged = true;
}

void UserModel::PassTolvaneLevel(int levelID) {
    mTolvaneSaiMaLevelID = levelID + 1;
    // An empty team is what makes the next StartTolvane draw one for the new level.
    mTolvaneEnemyHorseInfos.clear();
    mDataIsChanged = true;
}

void UserModel::AddTolvaneTicket(std::int64_t count) {
    UpdateProps(Constant::TolvaneSaiMa_Ticket_ID, count);
}

void UserModel::UpdateTolvaneAdsReceiveTickestTimes() {
    ++mTolvaneAdsReceiveTicketTimes;
    MarkUsedToday(Constant::KEY_TOLVANE_ADS_RECEIVE_TICKET_TIMES);
}

Verdict TolvaneMatch::CanStartTolvane() {
    // Past the last level there is none to race.
    if (!Tables::TolvaneChapter.GetTolvaneChapter(Player().mTolvaneSaiMaLevelID))
        return Refusal("已经通关");
    if (!IsTimeTrusted())
        return Refusal(kNeedsWorldTimeTip);
    return {};
}

void TolvaneMatch::StartTolvane(const HorseUIDs& myHorseUID, const CodeCallback& callback) {
    if (const Verdict verdict = CanStartTolvane(); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    UserModel& player = Player();
    const Static_TolvaneChapter_t* level = Tables::TolvaneChapter.GetTolvaneChapter(player.mTolvaneSaiMaLevelID);
    // The team is gathered in a local list before the ticket is paid, so a missing horse or one on
    // sale costs nothing and leaves the previous match state as it was.
    std::vector<HorsePtr> team;
    for (const std::int64_t uid : myHorseUID) {
        const MyHorsePtr owned = player.FindHorse(uid);
        if (!owned) {
            Tip("不存在自己的赛马");
            return Answer(callback, ResultCode::kTeamHorseMissing);
        }
        if (GameFunction::HorseIsOnShelf(uid))
            return Refuse(callback, "该马正在出售");
        team.push_back(NewTeamHorse(owned, std::ssize(team)));
    }

    if (!Pay(Constant::TolvaneSaiMa_Ticket_ID, 1))
        return Refuse(callback);

    mTolvaneRoundResults.clear();
    mTolvaneMyChangeMapTimes = 0;
    mTolvaneMyHorses = std::move(team);
    // The enemy team is drawn outside the match dice, which is harmless to a replay because the
    // team itself is kept.
    if (player.mTolvaneEnemyHorseInfos.empty())
        ApiHelper::KeepTolvaneEnemyTeam(DrawEnemyTeam(*level));
    mTolvaneEnemyHorses = player.mTolvaneEnemyHorseInfos;
    // Within what the repair of a save keeps of a count.
    const std::uint64_t draw = Random::Get().Next() >> 2;
    player.OpenTolvaneMatch(draw, mTolvaneMyHorses, mTolvaneEnemyChangeMapTimes);
    // The dice must be set before the first map is drawn. PlayOutKept begins with the same two
    // steps and so arrives at the same map.
    mDice = draw;
    DrawTolvaneMap();
    // The match that the ticket paid for is kept before any of it is seen. Were it raced unkept, a crash after a loss
    // would give the ticket back.
    if (!UserModel::SaveAtOnce()) {
        // Undoes the opening and returns the ticket. An enemy team drawn above stays for the next
        // try.
        player.CloseTolvaneMatch();
        player.AddTolvaneTicket(1);
        return RefuseBy(callback, kStartNotSaved);
    }
    Succeed(callback);
}

// Replays the kept match from its first map, taking the kept picks first and then the weakest
// unraced horse for each remaining round. Nothing comes back when a team is missing, a pick cannot
// be found, the enemy has no horse left or the rounds end undecided; CheckTolvaneIsEnd then
// returns the ticket.
std::optional<bool> TolvaneMatch::PlayOutKept(const UserModel& player) {
    // Should the lists differ in length, just the rounds that have both a horse and a map are
    // replayed as kept.
    const size_t picks = std::min(player.mTolvaneMatchPicks.size(), player.mTolvaneMatchPickMaps.size());
    if (player.mTolvaneMatchTeam.empty() || player.mTolvaneEnemyHorseInfos.empty())
        return std::nullopt;
    mTolvaneMyHorses = player.mTolvaneMatchTeam;
    mTolvaneEnemyHorses = player.mTolvaneEnemyHorseInfos;
    mTolvaneEnemyChangeMapTimes = player.mTolvaneMatchEnemyMapChanges;
    mTolvaneMyChangeMapTimes = 0;
    mTolvaneRoundResults.clear();
    mDice = static_cast<std::uint64_t>(player.mTolvaneMatchDraw);
    DrawTolvaneMap();

    bool isDecided = false;
    for (size_t round = 0; !isDecided && std::ssize(mTolvaneRoundResults) < TolvaneMaxRound; ++round) {
        HorsePtr pick;
        const std::vector<HorsePtr> unraced = GetTolvaneNoBattleHorses(true);
        if (round < picks) {
            const auto kept = std::ranges::find(unraced, player.mTolvaneMatchPicks[round], &HorseBaseInfo::UID);
            pick = kept == unraced.end() ? nullptr : *kept;
            if (const int map = player.mTolvaneMatchPickMaps[round]; pick && map != mInitTolvaneMapID)
                ChangeTolvaneMap(map);
        } else {
            pick = GetTolvaneMinZiZhiHorse(unraced);
        }
        if (!pick || GetTolvaneNoBattleHorses(false).empty())
            return std::nullopt;
        // MoveEnemy is called directly because StartTolvaneRound would add the pick to the kept
        // lists again and save.
        MoveEnemy(pick->UID);
        EndTolvaneRound(RaceOpenRound(), [&](int code) { isDecided = code == ResultCode::kDone; });
    }
    if (!isDecided)
        return std::nullopt;
    return GetTolvaneMyWinTimes() > GetTolvaneEnemyWinTimes();
}

// To be called while the round is still open, as the score adds this outcome to the rounds already
// marked. At 2 to 1 with a maximum of 5 rounds, a win makes 3 to 1 and is recorded and saved at
// once, so an interruption after that cannot change the result.
void TolvaneMatch::NoteRoundOutcome(bool win) const {
    const Score score = GetTolvaneScoreWith(win);
    if (!Player().mIsStartTolvane || Player().mIsTolvaneDecided || !IsTolvaneDecided(score))
        return;
    Player().DecideTolvaneMatch(score.mine > score.theirs);
    UserModel::SaveAtOnce();
}

// Drops an open match without a result, a reward or a returned ticket.
void TolvaneMatch::LeaveTolvane() {
    if (Player().mIsStartTolvane)
        Player().CloseTolvaneMatch();
}

namespace GameFunction {

// Has three answers: won, lost, or nothing while no match is open or the open one is undecided.
std::optional<bool> IsTolvaneMatchWon() {
    const UserModel& player = Player();
    if (!player.mIsStartTolvane || !player.mIsTolvaneDecided)
        return std::nullopt;
    return player.mIsTolvaneWon;
}

int GetTolvaneTicketCap() {
    return ConfigInt("TolvaneTicketCount");
}

float GetTolvaneRoundTime() {
    return ConfigFloat("TolvanePKTime");
}

// The average for one horse, before the random shares of DrawEnemyTeam are applied. The team size
// must not be 0.
float GetTolvaneRivalHorseAptitude(const Static_TolvaneChapter_t& level, std::size_t teamSize) {
    return ToFloat(level.AllFlair) / ToFloat(teamSize);
}

std::int64_t GetTolvaneRivalStrength(const Static_TolvaneChapter_t& level) {
    constexpr std::size_t kTeamSize = 5;
    // Scores one average horse and multiplies by five, so the figure does not depend on which team
    // is drawn.
    return ToLong(GetAllAttributeIntelligence(GetTolvaneRivalHorseAptitude(level, kTeamSize)) * ToFloat(kTeamSize));
}

} // namespace GameFunction

namespace ApiHelper {

void KeepTolvaneEnemyTeam(const std::vector<HorsePtr>& horseInfos) {
    Player().StartTolvane(horseInfos);
}

void EndTolvaneSaiMa(int levelID, bool isWin, const GoodsCallback& callback) {
    const std::optional<bool> isWon = GameFunction::IsTolvaneMatchWon();
    // The caller's claim has to agree with the recorded result, so an undecided match or a loss
    // reported as a win is refused.
    if (!isWon || *isWon != isWin)
        return Refuse(callback);
    if (levelID != Player().mTolvaneSaiMaLevelID)
        return Refuse(callback, "请先挑战之前的关卡");
    // Closed before anything is granted: a second call finds no open match and is refused, so the
    // reward cannot be paid twice.
    Player().CloseTolvaneMatch();
    const Static_TolvaneChapter_t* level = Tables::TolvaneChapter.GetTolvaneChapter(levelID);
    if (!isWin || !level) {
        if (isWin)
            Tip(fmt::format("不存在的关卡id{}", levelID));
        // A loss is a successful end too, with an empty list of goods.
        return Succeed(callback, GoodsList{});
    }
    Succeed(callback, PassLevel(*level));

    float teamAptitude = 0;
    // The team is still there because CloseTolvaneMatch clears the kept copy in UserModel, not the
    // horses of the current match.
    for (const HorsePtr& horse : TolvaneMatch::Current().mTolvaneMyHorses)
        teamAptitude += SumOfAttributes(horse);
    DataAnalyticsManager::TolvaneSaiMa(std::to_string(levelID), ToLong(teamAptitude), true);
    GameFunction::ExecTaskEvent(TaskType::TolvaneWinOnce);
}

void AddTolvaneTicketByAds(const CodeCallback& callback) {
    // The allowance is checked before the ticket is added and the day's count raised, so a refusal
    // changes neither.
    if (const Verdict verdict = GameFunction::CanPayExtra(PaidExtra::TolvaneTicket, true); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    Player().AddTolvaneTicket(1);
    Player().UpdateTolvaneAdsReceiveTickestTimes();
    Succeed(callback);
}

} // namespace ApiHelper

} // namespace paddock
