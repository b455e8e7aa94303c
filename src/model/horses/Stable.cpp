/*
 * Carries out the commands on the player's horses and holds the rules that those commands ask
 * first. A command looks the horse up, tests the rules, changes the data through `Player()` and
 * then answers its callback, so a refusal leaves the horse as it was. The rules read the player's
 * records of owned, shelved, training and breeding horses, and some of them also serve as plain
 * queries. Experience is worked out apart from the player's data, from the level tables and the
 * cap of the account level.
 */
#include "model/horses/Stable.h"

#include "model/horses/Appraisal.h"
#include "model/horses/Aptitude.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/internal/Ranking.h"
#include "model/player/Names.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "services/sdk/SDKManager.h"

namespace paddock {

using namespace rules;

namespace {

constexpr size_t kTeamSize = 5;
constexpr char kUnknownTalentTip[] = "不存在的天赋";

} // namespace

// An empty verdict means yes. The horse is tested before the talent and the talent before its
// level, so the tip names the first thing that is wrong.
Verdict GameFunction::CanUpLevelHorseTalent(std::int64_t horseUID, const std::string& talentID) {
    const MyHorsePtr horse = Player().FindHorse(horseUID);
    if (!horse)
        return Refusal(kUnknownHorseTip);
    const TalentPtr talent = FindTalent(horse->talentInfos, talentID);
    if (!talent)
        return Refusal(kUnknownTalentTip + talentID);
    if (!CanRise(*talent))
        return Refusal("天赋已达最大等级");
    return {};
}

namespace ApiHelper {

void AddHorseExp(std::int64_t horseUID, float exp, const CodeCallback& callback) {
    if (!Player().FindHorse(horseUID))
        return Refuse(callback, kUnknownHorseTip);
    // The command succeeds whatever the horse takes, even nothing at the level cap. The task event
    // is raised only once the experience has been added.
    Player().AddHorseExp(horseUID, exp);
    GameFunction::ExecTaskEvent(TaskType::HorseLevelCount);
    Succeed(callback);
}

void AddHorseTalent(std::int64_t horseUID, const TalentPtr& talent) {
    if (!talent)
        return;
    const MyHorsePtr horse = Player().FindHorse(horseUID);
    if (!horse)
        return Tip(kUnknownHorseTip);
    Player().AddHorseTalent(horseUID, talent);
    GameFunction::ExecSpeciesTaskEvent(TaskType::HasTalentLevelByHorseID, horse->ID);
}

void RemoveHorseTalent(std::int64_t horseUID, const std::string& talentID, const CodeCallback& callback) {
    if (talentID.empty())
        return;
    const MyHorsePtr horse = Player().FindHorse(horseUID);
    if (!horse)
        return Tip(kUnknownHorseTip);
    if (!FindTalent(horse->talentInfos, talentID))
        return Refuse(callback, kUnknownTalentTip + talentID);
    Player().RemoveHorseTalent(horseUID, talentID);
    Succeed(callback);
}

void UpLevelHorseTalent(std::int64_t horseUID, const std::string& talentID, const CodeCallback& callback) {
    if (talentID.empty())
        return;
    if (const Verdict verdict = GameFunction::CanUpLevelHorseTalent(horseUID, talentID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // The verdict above has already found this horse, which is why the pointer is used below
    // without a test.
    const MyHorsePtr horse = Player().FindHorse(horseUID);
    Player().UpLevelHorseTalent(horseUID, talentID);
    GameFunction::ExecSpeciesTaskEvent(TaskType::HasTalentLevelByHorseID, horse->ID);
    Succeed(callback);
}

void SetMyHorseIsOld(std::int64_t horseUID) {
    if (!Player().FindHorse(horseUID))
        return Tip(kUnknownHorseTip);
    Player().SetMyHorseIsOld(horseUID);
}

void SetHorseName(std::int64_t horseUID, const std::string& name, const CodeCallback& callback) {
    if (!Player().FindHorse(horseUID))
        return Tip(kUnknownHorseTip);
    // The name is shown on every card and row, where a character that the typeface lacks would show as a box.
    const Names::Verdict verdict = Names::Check(name, Names::kHorseNameLength);
    if (!verdict.IsAccepted())
        return RefuseThenTip(callback, verdict.refusal);
    // The answer may come after this function has returned, so the lambda holds its own copies of
    // the UID, the name and the callback. The name sent to the check and the one stored are both
    // the form that `Names::Check` returned.
    SDKManager::Instance()->VerifySensitiveWords(verdict.name,
                                                 [horseUID, name = verdict.name, callback](bool isAllowed) {
                                                     if (!isAllowed)
                                                         return Refuse(callback, "请不要包含敏感字");
                                                     Player().SetHorseName(horseUID, name);
                                                     Succeed(callback);
                                                 });
}

void PutOnShelf(std::int64_t horseUID, const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanPutOnShelf(horseUID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    Player().PutOnShelf(horseUID);
    Succeed(callback);
}

void PutOffShelf(std::int64_t horseUID, const CodeCallback& callback) {
    if (!Player().FindHorse(horseUID))
        return Refuse(callback, kUnknownHorseTip);
    const auto sale = Player().mOnShelfHorseInfos.Get(horseUID);
    if (!sale)
        return Refuse(callback, "没有上架");
    // A time that has run down means a buyer has come: the horse can no longer be taken back, only
    // collected through `SellHorse`.
    if (sale->downTime <= 0)
        return Refuse(callback, "赛马已被买走");
    // A shelved horse keeps no stall, so it comes back only into a free one.
    if (!GameFunction::StableSlotIsEnough())
        return Refuse(callback, "马厩已满");
    Player().PutOffShelf(horseUID);
    Succeed(callback);
}

void SellHorse(std::int64_t horseUID, bool isQuick, const CodeCallback& callback) {
    const MyHorsePtr horse = Player().FindHorse(horseUID);
    if (!horse)
        return Refuse(callback, kUnknownHorseTip);
    // A shelved horse is sold at once only through the advert, and its plain price is collected only once a buyer has
    // come. An advert that began in time still pays, even if the time ran out while it played.
    const auto sale = Player().mOnShelfHorseInfos.Get(horseUID);
    if (isQuick && !sale)
        return Refuse(callback, "没有上架");
    // The verdict counts only for a horse that is not on the shelf. With three horses owned and
    // two shelved, one is left in the stable and `CanSellHorse` would refuse, yet selling a
    // shelved horse does not empty the stable, so it must not be stopped by that rule.
    if (const Verdict verdict = GameFunction::CanSellHorse(horseUID); !sale && !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // With 5000 left on the shelf a plain sale is refused; at 0 or below it goes through. A quick
    // sale skips this test.
    if (!isQuick && sale && sale->downTime > 0)
        return Refuse(callback, "还没有卖出");
    // The horse's data and price are read while the player still owns it; the price is looked up
    // by UID, so it has to come before the removal.
    DataAnalyticsManager::SellHorse(horse->ID, horse->level);
    GrantGold(GameFunction::GetSellHorsePrice(horseUID, isQuick));
    Player().SellHorse(horseUID);
    Succeed(callback);
    // Raised after the answer, so the callback runs before the task event does.
    GameFunction::ExecTaskEvent(TaskType::SellOnce);
}

void AddMyHorseSlotCount(const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanAddMyHorseSlotCount(); !verdict.IsDone())
        return RefuseThenTip(callback, verdict.tip);
    Player().AddMyHorseSlotCount(1);
    Succeed(callback);
}

} // namespace ApiHelper

namespace GameFunction {

Verdict CanAddMyHorseSlotCount() {
    // The cap itself is reachable but not passable: with a cap of 10, nine stalls allow one more
    // and ten do not.
    return Player().mMyHorseSlotCount < GetMaxHorseSlotCount() ? Verdict{} : Refusal("已达最大解锁上限");
}

bool HorseIsTraining(std::int64_t horseUID) {
    return Player().mTrainHorseInfos.Contains(horseUID);
}

bool HorseIsOnShelf(std::int64_t horseUID) {
    return Player().mOnShelfHorseInfos.Contains(horseUID);
}

// Looks through every breeding entry, since a horse may be a parent in any of them.
bool HorseIsBreeding(std::int64_t horseUID) {
    return std::ranges::any_of(Player().mBreedInfos,
                               [&](const auto& house) { return house.second->HasParent(horseUID); });
}

namespace {

/// Why a horse in the stable cannot leave it; empty when it can.
std::string WhyItStays(std::int64_t horseUID) {
    const UserModel& player = Player();
    if (!player.FindHorse(horseUID))
        return kUnknownHorseTip;
    if (HorseIsBreeding(horseUID))
        return "该马正在培育";
    if (HorseIsTraining(horseUID))
        return "该马正在训练";
    // Shelved horses do not count as staying, while breeding and training ones do. Four owned with
    // three shelved leaves one, so it stays; with two shelved, one of the remaining two may go.
    // `ssize` keeps the subtraction signed, so it cannot wrap round to a huge number.
    if (std::ssize(player.mMyHorseInfos) - std::ssize(player.mOnShelfHorseInfos) <= 1)
        return "最少保留一匹马";
    return {};
}

} // namespace

// The shelf is tested here because `WhyItStays` knows nothing of it.
Verdict CanPutOnShelf(std::int64_t horseUID) {
    if (HorseIsOnShelf(horseUID))
        return Refusal("已经上架了");
    const std::string why = WhyItStays(horseUID);
    return why.empty() ? Verdict{} : Refusal(why);
}

// Does not tell a shelved horse apart; `SellHorse` does that by the sale record.
Verdict CanSellHorse(std::int64_t horseUID) {
    const std::string why = WhyItStays(horseUID);
    return why.empty() ? Verdict{} : Refusal(why);
}

bool HorseIsAvailable(std::int64_t horseUID) {
    // A horse in training still counts as available.
    return Player().FindHorse(horseUID) && !HorseIsOnShelf(horseUID) && !HorseIsBreeding(horseUID);
}

float GetTiredValueLimit() {
    return ConfigFloat("TiredValueLimit");
}

int GetMaxHorseSlotCount() {
    return ConfigInt("Ad_Field_Stable_Max");
}

bool IsHaveTiredValue(std::int64_t horseUID) {
    const MyHorsePtr horse = Player().FindHorse(horseUID);
    return horse && horse->tiredValue != 0;
}

int GetHorseMaxLevel(int accountLevel) {
    const Static_MainLevel_t* row = Tables::MainLevel.GetMainLevel(accountLevel);
    // Without a row the cap is 0, so `HorseIsMaxLevel` holds for any level from 0 up and horses
    // take no experience.
    return row ? row->HorseMaxLevel : 0;
}

bool HorseIsMaxLevel(int level) {
    return level >= GetHorseMaxLevel(Player().mAccountLevel);
}

float GetHorseUplevelExp(const std::string& horseID, int level) {
    const Static_Horse_t* row = Tables::Horse.GetSingleDataByID(horseID);
    const Static_HorseQuery_t* quality = row ? Tables::HorseQuery.GetHorseQuery(row->Quality) : nullptr;
    const Static_HorseLevel_t* step = Tables::HorseLevel.GetHorseLevel(level);
    // The level's basic amount is scaled by the horse's quality: 100 at a multiple of 1.5 gives
    // 150. A missing row gives 0, which makes the step free in `GetHorseExpGain`; the level cap is
    // then what ends its loop.
    return quality && step ? quality->ExpMultiple * ToFloat(step->BasicsExp) : 0;
}

HorseExpGain GetHorseExpGain(const std::string& horseID, int level, float exp, float gain) {
    if (HorseIsMaxLevel(level))
        return {level, exp, 0};
    HorseExpGain after{level, exp + gain, gain};
    // Climbs one level at a time, paying each step from what is left. Say levels 3, 4 and 5 need
    // 100, 150 and 200: level 3 with 80 and a gain of 250 has 330, pays 100 and then 150, and
    // stops at level 5 with 80. Having exactly the needed amount is enough to rise.
    for (;;) {
        const float needed = GetHorseUplevelExp(horseID, after.level);
        if (after.exp < needed)
            break;
        after.exp -= needed;
        if (HorseIsMaxLevel(++after.level)) {
            // The remainder is dropped at the cap, yet `taken` still reports the whole gain: were
            // the cap 5 in that case, the result would be level 5, 0 left and 250 taken.
            after.exp = 0;
            break;
        }
    }
    return after;
}

int GetHorseHealthy(const HorsePtr& /*horse*/) {
    return 0;
}

HorseUIDs GetHightQualityHorses() {
    // The score is negated so that the ranking puts the highest first.
    HorseUIDs best = RankAvailableHorses([](const MyHorsePtr& horse) { return -GetAllAttributeIntelligence(horse); });
    // Taking the smaller size matters, as `resize` would otherwise pad a short list with UIDs of
    // 0.
    best.resize(std::min(best.size(), kTeamSize));
    return best;
}

} // namespace GameFunction

} // namespace paddock
