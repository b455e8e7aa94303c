/*
 * Runs the horse market, from entering a racecourse's room, through changing its batch and
 * assessing or questioning a horse, to buying one. The room last entered is kept in
 * MarketVisit::Current().DealHouseID; changing a batch and buying read it there instead of taking
 * a room argument, so EntryDealHouse or a resumed deal has to come first. Paid commands get a
 * Verdict from a function that changes nothing, then take the ticket or gold, update the player's
 * data and answer the callback. The price of a horse follows from its first price and the marks
 * found, in the order they were found.
 */
#include "model/market/Market.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "model/ScreenHooks.h"
#include "model/horses/Appraisal.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/market/HorseGeneration.h"
#include "model/market/MarketVisit.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/screens/HubVisit.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

// Serves first and changed batches alike, so a change keeps the room's size.
constexpr int kHorsesPerRoom = 3;
constexpr char kUnknownRoomTip[] = "不存在的交易屋";

// Null stands for an unknown room as well as an unknown horse, and the callers answer both with
// the same tip.
DealHorsePtr FindInRoom(const std::string& houseID, std::int64_t dealHorseUID) {
    const auto room = Player().mDealRoomInfos.Get(houseID);
    return room ? room->FindHorse(dealHorseUID) : nullptr;
}

/// Whether the room still has one of its free assessments.
bool IsFreeAssessment(const std::string& houseID) {
    const auto room = Player().mDealRoomInfos.Get(houseID);
    return room && room->allAssementIndex >= 1;
}

void ResumeDeal(const DealRoomInfo& room) {
    // The horse is looked up when the player answers, not when the question is put; if it is no
    // longer in the room, nothing opens.
    const DealHorsePtr horse = room.FindHorse(room.isDealingHorseUID);
    if (!horse)
        return;
    // Set before the screens open, because a resumed deal does not pass through EntryDealHouse and
    // buying reads the room from here.
    MarketVisit::Current().DealHouseID = room.houseID;
    GameFunction::OpenMainUI(UIName::BuyHorse, Constant::XiangMaStartDialog);
    ScreenHooks::Instance().OpenScreen(Constant::XiangMaDialog, {{"horseMsg", horse}, {"horseRoomId", room.houseID}});
}

} // namespace

bool MarketVisit::CheckIsDealingHorse() {
    bool isDealing = false;
    for (const auto& [id, room] : Player().mDealRoomInfos) {
        if (room->isDealingHorseUID != 0) {
            // Declining leaves the deal as it is, to be offered again next time.
            ScreenHooks::Instance().Ask("您上次买马未交易成功，是否继续交易？", [room] { ResumeDeal(*room); }, [] {});
            // Set without waiting for the answer: the result says that a deal is open, not that
            // the player takes it up again.
            isDealing = true;
        }
    }
    return isDealing;
}

namespace ApiHelper {

void EntryDealHouse(const std::string& racecourseID, int guideIndx, const CodeCallback& callback) {
    if (!Tables::RaceCourse.GetSingleDataByID(racecourseID))
        return RefuseThenTip(callback, "不存在的马场" + racecourseID);
    if (!GameFunction::IsUnLockRacetrackFunction(racecourseID))
        return Refuse(callback, GameFunction::GetRacetrackUnlockTip(racecourseID));
    if (!GameFunction::StableSlotIsEnough(true))
        return Refuse(callback);
    // Reached only when the checks above have passed, so a refused entry leaves the previous room
    // current.
    MarketVisit::Current().DealHouseID = racecourseID;
    // A room that has been filled before keeps its horses, so going out and in again does not
    // redraw them, and guideIndx then has no effect.
    if (!Player().mDealRoomInfos.Contains(racecourseID))
        Player().InitDealHorses(racecourseID, kHorsesPerRoom, guideIndx, false);
    Succeed(callback);
}

void ChangeDealHorse(int guidex, bool isAds, const CodeCallback& callback) {
    // The tutorial's batches are given.
    if (guidex == kNoGuide) {
        if (const Verdict verdict = GameFunction::CanPayExtra(PaidExtra::BatchChange, isAds); !verdict.IsDone())
            return RefuseBy(callback, verdict);
        if (!isAds)
            Pay(GameFunction::GetExtraTicket(PaidExtra::BatchChange), 1);
    }
    const std::string& houseID = MarketVisit::Current().DealHouseID;
    Player().XiangMaChangeTimes(houseID, isAds);
    // The last argument is true for a change, where EntryDealHouse passes false for a room's first
    // batch.
    Player().InitDealHorses(houseID, kHorsesPerRoom, guidex, true);
    Succeed(callback);
}

void AssessmentHorse(const std::string& houseID, std::int64_t dealHorseUID, const CodeCallback& callback) {
    Player().AssessmentHorse(houseID, dealHorseUID);
    Succeed(callback);
}

void AssessmentHorseAll(const std::string& houseID, std::int64_t dealHorseUID, bool isAds,
                        const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanAssessDealHorse(houseID, dealHorseUID, isAds); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // Repeats the free test made in CanAssessDealHorse, so a horse let through as free costs no
    // ticket. The two must change together.
    if (!IsFreeAssessment(houseID) && !isAds)
        Pay(GameFunction::GetExtraTicket(PaidExtra::Assessment), 1);
    Player().AssessmentHorseAll(houseID, dealHorseUID);
    Succeed(callback);
}

void StartDealHorse(const std::string& roomID, std::int64_t horseUID, const CodeCallback& callback) {
    const auto room = Player().mDealRoomInfos.Get(roomID);
    if (!room)
        return Refuse(callback, kUnknownRoomTip);
    const DealHorsePtr horse = room->FindHorse(horseUID);
    // A UID of 0 means that no horse was picked, which gets a tip of its own.
    if (!horse)
        return Refuse(callback, horseUID == 0 ? "请选择看中的马" : kUnknownHorseTip);
    // PropsIsEnough takes a change, so a cost goes in as a negative. The gold is only checked
    // here, against the first price; EndDealHorse takes it, at the price the deal has reached.
    if (!PropsIsEnough(Constant::Gold_ID, -horse->initPrice))
        return Answer(callback, ResultCode::kGoldShort);
    DataAnalyticsManager::StartXiangMa(roomID, horse->ID);
    Player().StartDealHorse(roomID, horseUID);
    Succeed(callback);
    GameFunction::ExecTaskEvent(TaskType::XiangMaOnce);
}

void CheckDealHorse(const std::string& houseID, std::int64_t dealHorseUID, const std::string& markMod,
                    bool /*isFixTalent*/, const FlagCallback& callback) {
    const auto room = Player().mDealRoomInfos.Get(houseID);
    const DealHorsePtr horse = room ? room->FindHorse(dealHorseUID) : nullptr;
    // Without a room or horse these checks are skipped, and the answer is left to
    // Player().CheckDealHorse.
    if (horse) {
        if (const Verdict verdict = GameFunction::CanCheckDealHorse(*horse); !verdict.IsDone())
            return RefuseBy(callback, verdict);
        // Its spot is gone from the horse once a mark is found, so it is asked about once.
        const Static_HorseScar_t* mark = Tables::HorseScar.GetDataByMod(markMod);
        // Marks are kept by ID but asked about by model name, so the table translates. A name that
        // matches no mark on this horse leaves scar null, and the question goes ahead.
        const ScarPtr scar = mark ? horse->scarInfos.Get(mark->ID) : nullptr;
        if (scar && scar->clickIndex != 0)
            return Refuse(callback, "这里已经问过了");
    }
    Succeed(callback, Player().CheckDealHorse(houseID, dealHorseUID, markMod));
}

void LookAllDealHorse(const std::string& houseID, std::int64_t dealHorseUID, int guideIndex, bool isAds,
                      const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanLookAllDealHorse(houseID, dealHorseUID, guideIndex, isAds);
        !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // Uses the same guide test as CanLookAllDealHorse. If only one of them changed, a look granted
    // as free would be charged, or a paid one given away.
    if (guideIndex != kSecondGuide && !isAds)
        Pay(GameFunction::GetExtraTicket(PaidExtra::Mirror), 1);
    Player().LookAllDealHorse(houseID, dealHorseUID);
    Succeed(callback);
}

// The pointer is taken by value, so it stays good to the end even if the caller's own is cleared
// while the deal is closed.
void EndDealHorse(DealHorsePtr horseInfo, int guidexIndex, const NumberCallback& callback) {
    // Short gold passes here because the payment below answers it itself, with a UID of 0.
    if (const Verdict verdict = GameFunction::CanEndDealHorse(horseInfo);
        !verdict.IsDone() && verdict.code != ResultCode::kGoldShort)
        return RefuseBy(callback, verdict);
    const MarketVisit& visit = MarketVisit::Current();
    // Nothing on the horse or in the room has been changed yet, so a failed payment leaves both as
    // they were.
    if (!Pay(Constant::Gold_ID, horseInfo->dealPrice))
        return Answer(callback, ResultCode::kGoldShort, std::int64_t{0});

    // The order matters: talents come from the found marks, the price is worked out with those
    // talents already set, and the injuries are cleared only afterwards, so GetHorseRealPrice
    // still has them.
    horseInfo->talentInfos = GameFunction::GetHorseTalentInfosByXiangMa(horseInfo, guidexIndex);
    horseInfo->price = GameFunction::GetHorseRealPrice(horseInfo);
    for (const auto& [id, scar] : horseInfo->scarInfos)
        scar->injury = 0;
    DataAnalyticsManager::BuyHorse(visit.DealHouseID, horseInfo->ID);
    const std::int64_t uid = Player().AddHorse(horseInfo);
    Player().EndDealHorse(visit.DealHouseID);

    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(visit.DealHouseID);
    // The horse's row is read without a null test because CanEndDealHorse has already refused an
    // ID that is not in the table.
    if (course && course->MaxQuality == Tables::Horse.GetSingleDataByID(horseInfo->ID)->Quality)
        HubVisit::Current().OfferFiveStar();
    GameFunction::ExecTaskEvent(TaskType::HorseLevelCount);
    GameFunction::ExecSpeciesTaskEvent(TaskType::XiangMaOnceByHorseID, horseInfo->ID);
    Succeed(callback, uid);
}

// Adds the missing gold without buying: at a price of 500 with 320 held, 180 is given. As gold is
// the last thing CanEndDealHorse tests, kGoldShort also means that horseInfo is not null.
void AddDealGoldByAds(const DealHorsePtr& horseInfo) {
    if (GameFunction::CanEndDealHorse(horseInfo).code != ResultCode::kGoldShort)
        return;
    UpdateProps(Constant::Gold_ID, horseInfo->dealPrice - Player().GetPropCount(Constant::Gold_ID), {}, false);
}

} // namespace ApiHelper

namespace GameFunction {

Verdict CanAssessDealHorse(const std::string& houseID, std::int64_t dealHorseUID, bool isAds) {
    const DealHorsePtr horse = FindInRoom(houseID, dealHorseUID);
    if (!horse)
        return Refusal(kUnknownHorseTip);
    // A single part still hidden is enough to allow an assessment. A horse with no statuses counts
    // as finished, since all_of is true for an empty range.
    if (std::ranges::all_of(horse->attributeStatus.Values(), std::identity{}))
        return Refusal("当前马匹已经评估完成");
    // isAds matters only once the free assessments are used up.
    return IsFreeAssessment(houseID) ? Verdict{} : CanPayExtra(PaidExtra::Assessment, isAds);
}

Verdict CanLookAllDealHorse(const std::string& houseID, std::int64_t dealHorseUID, int guideIndex, bool isAds) {
    const DealHorsePtr horse = FindInRoom(houseID, dealHorseUID);
    if (!horse)
        return Refusal(kUnknownHorseTip);
    // Tested before the tutorial's exemption, so a free look cannot be repeated either.
    if (horse->isLookAll)
        return Refusal("已经照过照马镜");
    return guideIndex == kSecondGuide ? Verdict{} : CanPayExtra(PaidExtra::Mirror, isAds);
}

ScarPtr GetDealHorseAttributeByMode(const std::string& markName, const DealHorsePtr& dealHorseInfo) {
    const Static_HorseScar_t* mark = Tables::HorseScar.GetDataByMod(markName);
    // A name missing from the table, a null horse and a mark this horse lacks all end as null,
    // with the same error logged.
    ScarPtr scar = mark && dealHorseInfo ? dealHorseInfo->scarInfos.Get(mark->ID) : nullptr;
    if (!scar)
        Log::Error("no find {} in dealHorseInfo", markName);
    return scar;
}

bool HorseRoomIsHasGod(const std::string& horseRoomId, int heterogeneous) {
    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(horseRoomId);
    return course && std::ranges::any_of(RareBreeds(*course), [&](const HorseRows& rows) {
               return rows.species->Heterogeneous == heterogeneous;
           });
}

// The share is taken from the first price, not the current one: from 1000, two marks of -0.25 give
// 750 and then 500, not 562. A positive share raises the price.
std::int64_t GetDealPriceAfterMark(std::int64_t price, const HorseScarInfo& mark, std::int64_t initPrice) {
    return std::max<std::int64_t>(0, Plus(price, ToLong(mark.fallPrice * ToFloat(initPrice))));
}

std::vector<DealPricePoint> GetDealPriceCurve(const DealHorseInfo& horse) {
    // In the order found; the order of the marks settles a tie.
    std::vector<std::pair<std::pair<int, size_t>, ScarPtr>> found;
    found.reserve(horse.scarInfos.size());
    for (const ScarPtr& mark : horse.scarInfos.Values())
        if (mark->clickIndex > 0)
            found.push_back({{mark->clickIndex, found.size()}, mark});
    // std::ranges::sort may reorder equal items, so the key carries the position as its second
    // part. Sorting by the key alone also keeps the mark pointers out of the comparison.
    std::ranges::sort(found, {}, [](const auto& entry) { return entry.first; });
    std::vector<DealPricePoint> curve;
    curve.reserve(found.size());
    for (const auto& [order, mark] : found)
        curve.push_back({mark, 0});
    // The order of the marks can change the result because the price stops at 0 on the way. From
    // 1000, shares of -0.75, -0.5 and 0.25 give 250, 0 and 250; with 0.25 first they give 1250,
    // 500 and 0.
    std::int64_t price = horse.initPrice;
    for (DealPricePoint& point : curve)
        point.price = price = GetDealPriceAfterMark(price, *point.mark, horse.initPrice);
    return curve;
}

int GetDealQuestionsLeft(const DealHorseInfo& horse) {
    return horse.isLookAll ? 0 : std::max(0, GetAssessmentAskTimes(Player().mAccountLevel) - horse.checkTimes);
}

int GetDealQuestionsDue(const std::string& courseID, const DealHorseInfo& horse) {
    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(courseID);
    // With a minimum of 3 and 1 asked, 2 are due; asking more than the minimum gives 0, not a
    // negative count. An unknown course demands none.
    return !course || horse.isLookAll ? 0 : std::max(0, course->HorseAskAboutMin - horse.checkTimes);
}

Verdict CanCheckDealHorse(const DealHorseInfo& horse) {
    // Tested first because GetDealQuestionsLeft is also 0 after the mirror, and the player would
    // otherwise be told that the questions had run out.
    if (horse.isLookAll)
        return Refusal("已经发现所有痕迹");
    if (GetDealQuestionsLeft(horse) <= 0)
        return Refusal("达到最大询问次数");
    return {};
}

// Gold has to stay the last test. EndDealHorse and AddDealGoldByAds both take kGoldShort to mean
// that everything else about the purchase is in order.
Verdict CanEndDealHorse(const DealHorsePtr& horseInfo) {
    if (!horseInfo || !Tables::Horse.GetSingleDataByID(horseInfo->ID))
        return Refusal(kUnknownHorseTip);
    const std::string& courseID = MarketVisit::Current().DealHouseID;
    const auto room = Player().mDealRoomInfos.Get(courseID);
    // A horse known to the table is still refused unless it stands in the room last entered.
    if (!room || !Contains(room->dealHorseInfos, horseInfo))
        return Refusal(kUnknownRoomTip);
    if (GetDealQuestionsDue(courseID, *horseInfo) > 0)
        return Refusal("未达到最少询问次数");
    // Tests dealPrice, the amount EndDealHorse will take, and not the first price that
    // StartDealHorse looked at.
    if (!ApiHelper::PropsIsEnough(Constant::Gold_ID, -horseInfo->dealPrice))
        return {ResultCode::kGoldShort, {}};
    return {};
}

} // namespace GameFunction

} // namespace paddock
