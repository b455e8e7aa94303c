/*
 * Takes a pair of horses from the breeding house to the foal, and works out the prices, gains and
 * limits involved. `ApiHelper::StartBreed` checks the house, the pair and the gold, charges the
 * player and has the model store a `BreedInfo` under the house number. `ApiHelper::EndBreed`
 * refuses until `downTime` has fallen below 1, then has `BreedFoal` make the foal, adds it and
 * removes the parents. Until then the parents stay in the stable and the record holds only their
 * UIDs. The gain formula here is also what `BreedFoal` uses for the foal's attributes.
 */
#include "model/breeding/Breeding.h"

#include "model/breeding/Foal.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

constexpr char kEmptyHouseTip[] = "不存在的培育id";

/// Why the two cannot be paired; null when they can.
const char* ObjectionTo(const MyHorsePtr& main, const MyHorsePtr& deputy) {
    using namespace GameFunction;
    // The tests below read both horses' UIDs, so a missing horse has to be turned away first.
    if (!main || !deputy)
        return kUnknownHorseTip;
    if (HorseIsBreeding(main->UID) || HorseIsBreeding(deputy->UID))
        return "该马正在培育";
    if (HorseIsTraining(main->UID) || HorseIsTraining(deputy->UID))
        return "该马正在训练";
    if (HorseIsOnShelf(main->UID) || HorseIsOnShelf(deputy->UID))
        return "该马正在售出";
    // The account level limits only the main horse; a deputy may be above the ceiling.
    if (!IsCanAddMainBreed(Player().mAccountLevel, main->UID))
        return "提升马场等级可继续繁育此赛马";
    if (main == deputy)
        return "需要2匹马才能繁育";
    // A deputy that has exactly the required aptitude is accepted.
    if (GetHorseAllZiZhi(deputy) < GetDeputyHorseRequireZiZhi(main, false))
        return "副马资质不满足";
    return nullptr;
}

} // namespace

// Charges nothing and checks nothing; the command of the same name does both before calling. The
// main horse's generation alone sets the waiting time.
void UserModel::StartBreed(int breedHouseID, std::int64_t horseUID1, std::int64_t horseUID2, bool useTicket) {
    const int matingTime = GenerationOf(FindHorse(horseUID1)).MatingTime;
    mBreedInfos.Set(breedHouseID,
                    std::make_shared<BreedInfo>(breedHouseID, horseUID1, horseUID2, matingTime, useTicket));
    mDataIsChanged = true;
}

void UserModel::EndBreed(int houseID) {
    // This copy of the pointer keeps the record alive after `CancleBreed` takes it out of the map,
    // so the parents' UIDs can still be read.
    if (const auto breeding = mBreedInfos.Get(houseID)) {
        CancleBreed(houseID);
        RemoveMyHorse(breeding->horseUID1);
        RemoveMyHorse(breeding->horseUID2);
    }
}

void UserModel::CancleBreed(int houseID) {
    if (mBreedInfos.Remove(houseID))
        mDataIsChanged = true;
}

// Ends only the wait. The record stays until the foal is collected with `EndBreed`.
void UserModel::QuicklyBreed(int houseID) {
    if (const auto breeding = mBreedInfos.Get(houseID)) {
        breeding->downTime = 0;
        mDataIsChanged = true;
    }
}

// Counts stable breedings for a main parent's line, starting from 0. `DrawLeap` compares the count
// with the number that makes an evolution certain.
void UserModel::BreedStabilize(const std::string& horseType) {
    ++mBreedStabilizeTimes.Ensure(horseType);
    mDataIsChanged = true;
}

void UserModel::ClearBreedStabilize(const std::string& horseType) {
    if (mBreedStabilizeTimes.Contains(horseType)) {
        mBreedStabilizeTimes.Set(horseType, 0);
        mDataIsChanged = true;
    }
}

namespace ApiHelper {

void StartBreed(int breedHouseID, std::int64_t horseUID1, std::int64_t horseUID2, bool useTicket, bool isHasGuide,
                const CodeCallback& callback) {
    using namespace GameFunction;
    // `CanUseBreedHouse` lets through any house that holds a pair, so an occupied one must be
    // refused here, before the new pair could take its place.
    if (Player().mBreedInfos.Contains(breedHouseID))
        return RefuseThenTip(callback, "已经在培育了");
    if (const Verdict verdict = CanUseBreedHouse(breedHouseID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    const MyHorsePtr main = Player().FindHorse(horseUID1);
    const MyHorsePtr deputy = Player().FindHorse(horseUID2);
    if (const char* objection = ObjectionTo(main, deputy))
        return Refuse(callback, objection);
    // The price follows the horse with the higher total aptitude: with a main of 120 and a deputy
    // of 150 the deputy sets it. On a tie it is the main horse.
    const MyHorsePtr& stronger = GetHorseAllZiZhi(main) < GetHorseAllZiZhi(deputy) ? deputy : main;
    const std::int64_t cost = isHasGuide ? 0 : GetBreedCost(stronger);
    // The amount is passed as a change, hence the minus sign. Gold is checked before the ticket is
    // taken, so a player who is short of gold keeps the ticket.
    if (!PropsIsEnough(Constant::Gold_ID, -cost))
        return Answer(callback, ResultCode::kGoldShort);
    if (useTicket && !Pay(Constant::Ticket_Wenyu, 1))
        return Refuse(callback);
    Pay(Constant::Gold_ID, cost);
    Player().StartBreed(breedHouseID, horseUID1, horseUID2, useTicket);
    Succeed(callback);
}

void EndBreed(int houseID, const NumberCallback& callback) {
    using namespace GameFunction;
    const auto breeding = Player().mBreedInfos.Get(houseID);
    if (!breeding)
        return RefuseThenTip(callback, kEmptyHouseTip);
    if (breeding->downTime >= 1)
        return Refuse(callback, "培育时间未结束");
    const MyHorsePtr main = Player().FindHorse(breeding->horseUID1);
    const MyHorsePtr deputy = Player().FindHorse(breeding->horseUID2);
    // A parent that can no longer be found looks up an empty ID, so the one test below answers for
    // a lost horse as well as for an unknown kind. The horses are used without a null check after
    // it.
    const HorseRows mainRows(main ? main->ID : std::string());
    const HorseRows deputyRows(deputy ? deputy->ID : std::string());
    if (!mainRows || !deputyRows)
        return Refuse(callback, kUnknownHorseTip);
    // Without a ticket, two horses whose kinds share a `Name` also breed stably.
    const bool isStable = breeding->useTicket || mainRows.horse->Name == deputyRows.horse->Name;
    const HorsePtr foal = BreedFoal(main, deputy, isStable);

    ExecSpeciesTaskEvent(TaskType::BreederOnceByHorseID, main->ID);
    ExecSpeciesTaskEvent(TaskType::BreederOnceByHorseID, deputy->ID);
    DataAnalyticsManager::BreederHorse(mainRows.horse->HorseType, deputyRows.horse->HorseType,
                                       ToLong(GetHorseAllZiZhi(main)), ToLong(GetHorseAllZiZhi(deputy)));
    // The foal is added first because its UID is the answer to the callback. The model's
    // `EndBreed` then removes the record and both parents, so later steps cannot find them by UID.
    const std::int64_t uid = Player().AddHorse(foal);
    Player().EndBreed(houseID);
    Succeed(callback, uid);
    ExecTaskEvent(TaskType::HorseLevelCount);
    ExecTaskEvent(TaskType::BreederOnce);
}

void CancleBreed(int breedHouseID, const CodeCallback& callback) {
    if (!Player().mBreedInfos.Contains(breedHouseID))
        return RefuseThenTip(callback, kEmptyHouseTip);
    Player().CancleBreed(breedHouseID);
    Succeed(callback);
}

void QuicklyBreed(int breedHouseID, const CodeCallback& callback) {
    Player().QuicklyBreed(breedHouseID);
    Succeed(callback);
}

void AddHorseByBreed(const MyHorsePtr& myHorseInfo, const NumberCallback& callback) {
    // The horse must be the very object in the player's stable; a copy with the same UID is
    // refused.
    if (!myHorseInfo || Player().FindHorse(myHorseInfo->UID) != myHorseInfo)
        return Refuse(callback);
    // Copies only the `HorseBaseInfo` part, attributes included. Clearing the lists below touches
    // the mate alone, and keeps it from sharing talent objects with the original.
    const auto mate = std::make_shared<HorseBaseInfo>(static_cast<const HorseBaseInfo&>(*myHorseInfo));
    mate->sex = myHorseInfo->sex == Sex::Male ? Sex::Female : Sex::Male;
    mate->talentInfos.clear();
    mate->scarInfos.clear();
    mate->parentHorseType.clear();
    Succeed(callback, Player().AddHorse(mate));
}

} // namespace ApiHelper

namespace GameFunction {

// With 2 slots, houses 0 and 1 are open. House 2 is refused with the level that gives 3 slots,
// hence the `houseID + 1`.
Verdict CanUseBreedHouse(int houseID) {
    const UserModel& player = Player();
    // A pair in a house that has since been locked can still be reached, or the two would be lost.
    if (houseID < GetBreedSlotCount(player.mAccountLevel) || player.mBreedInfos.Contains(houseID))
        return {};
    return Refusal(fmt::format("马场{}级解锁", GetUnLockFunctionLevel(Constant::Key_Breed_Slot_Count, houseID + 1)));
}

std::int64_t GetBreedCost(const HorsePtr& horse) {
    const Static_HorseBreed_t& generation = GenerationOf(horse);
    const Static_HorseBreed_t* next = Tables::HorseBreed.GetBreed(generation.Generation + 1);
    // A horse of the last generation breeds for free. The test also keeps the division below from
    // having a width of zero when the table answers with the same row.
    if (!next || next == &generation)
        return 0;
    // The price rises in a straight line between two generations. If one starts at aptitude 100
    // for 1000 gold and the next at 200 for 3000, a horse of 150 costs 50 * 2000 / 100 + 1000 =
    // 2000. A book bonus of -0.1 then makes it 1800.
    const float price = (GetHorseAllZiZhi(horse) - generation.FlairInterval) *
                            ToFloat(next->FlairPrice - generation.FlairPrice) /
                            (next->FlairInterval - generation.FlairInterval) +
                        ToFloat(generation.FlairPrice);
    return ToLong((1 + GetAddPercentByBookTalent(AttributeType::BreedCostGoldPct)) * price);
}

// An unstable result can differ from call to call because luck is drawn inside, so a preview need
// not match the foal made later.
AttributeMap GetBreedHorseZiZhiResult(const HorsePtr& horseInfo1, const HorsePtr& horseInfo2, bool isStabilize) {
    const HorseBaseInfo& main = Require(horseInfo1, "main horse");
    // A stronger deputy replaces the usual gain instead of adding to it. With a main of 100, a
    // deputy of 140 and a proportion of 0.5 the surplus is 20, and a stat with a share of 0.25
    // gains 5; neither the book bonus nor luck applies.
    const float lead = std::max(0.0f, GetHorseAllZiZhi(horseInfo2) - GetHorseAllZiZhi(horseInfo1));
    const float surplus = lead * ConfigFloat("BreedAssistantRaceProportion");
    const float bookFactor = 1 + GetAddPercentByBookTalent(AttributeType::BreedZiZhiPct);
    const float promotion = ToFloat(GenerationOf(horseInfo1).PromoteQualifications);

    AttributeMap gains;
    for (const AttributeType stat : kHorseStats) {
        const AttributeType base = PartOf(stat, AttributePart::Base);
        const float share = GetHorseZiZhiRatio(main.ID, main.attributes, base);
        if (surplus > 0) {
            gains.Set(base, surplus * share);
        } else {
            // Luck is drawn for each stat separately, so an unstable breeding also shifts the
            // balance between stats. A stable one with a promotion of 12, a share of 0.25 and a
            // book factor of 1.1 gains 3.3.
            const float luck = isStabilize ? 1 : DrawInConfigRange("InstabilityBreedFlairInterval");
            gains.Set(base, bookFactor * share * promotion * luck);
        }
    }
    return gains;
}

float GetDeputyHorseRequireZiZhi(const HorsePtr& horseInfo, bool ziZhiScore) {
    if (!horseInfo)
        return 0;
    const float least = GenerationOf(horseInfo).AssistantQualifications;
    return ziZhiScore ? GetAllAttributeIntelligence(least) : least;
}

// The horse must be strictly below the ceiling: with a `FlairInterval` of 300, 299 passes and 300
// does not. A level or generation without a row answers false.
bool IsCanAddMainBreed(int accountLevel, std::int64_t horseUID) {
    const Static_MainLevel_t* level = Tables::MainLevel.GetMainLevel(accountLevel);
    const Static_HorseBreed_t* ceiling = level ? Tables::HorseBreed.GetBreed(level->Generation) : nullptr;
    return ceiling && GetHorseAllZiZhi(Player().FindHorse(horseUID)) < ceiling->FlairInterval;
}

} // namespace GameFunction

} // namespace paddock
