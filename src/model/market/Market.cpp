#include "model/market/Market.h"

#include "engine/core/Log.h"
#include "model/ScreenHooks.h"
#include "model/horses/Appraisal.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/market/HorseGeneration.h"
#include "model/market/MarketVisit.h"
#include "model/player/Unlocks.h"
#include "model/screens/HubVisit.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

constexpr int kHorsesPerRoom = 3;
constexpr char kUnknownRoomTip[] = "不存在的交易屋";

void ResumeDeal(const DealRoomInfo& room) {
    const DealHorsePtr horse = room.FindHorse(room.isDealingHorseUID);
    if (!horse)
        return;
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
            isDealing = true;
        }
    }
    return isDealing;
}

namespace ApiHelper {

void EntryDealHouse(const std::string& racecourseID, int guideIndx, const CodeCallback& callback) {
    if (!GameFunction::StableSlotIsEnough(true))
        return Refuse(callback);
    if (!Tables::RaceCourse.GetSingleDataByID(racecourseID))
        return RefuseThenTip(callback, "不存在的马场" + racecourseID);
    MarketVisit::Current().DealHouseID = racecourseID;
    if (!Player().mDealRoomInfos.Contains(racecourseID))
        Player().InitDealHorses(racecourseID, kHorsesPerRoom, guideIndx, false);
    Succeed(callback);
}

void ChangeDealHorse(int guidex, bool isAds, const CodeCallback& callback) {
    const std::string& houseID = MarketVisit::Current().DealHouseID;
    Player().XiangMaChangeTimes(houseID, isAds);
    Player().InitDealHorses(houseID, kHorsesPerRoom, guidex, true);
    Succeed(callback);
}

void AssessmentHorse(const std::string& houseID, std::int64_t dealHorseUID, const CodeCallback& callback) {
    Player().AssessmentHorse(houseID, dealHorseUID);
    Succeed(callback);
}

void AssessmentHorseAll(const std::string& houseID, std::int64_t dealHorseUID, const CodeCallback& callback) {
    Player().AssessmentHorseAll(houseID, dealHorseUID);
    Succeed(callback);
}

void StartDealHorse(const std::string& roomID, std::int64_t horseUID, const CodeCallback& callback) {
    const auto room = Player().mDealRoomInfos.Get(roomID);
    if (!room)
        return Refuse(callback, kUnknownRoomTip);
    const DealHorsePtr horse = room->FindHorse(horseUID);
    if (horse && !PropsIsEnough(Constant::Gold_ID, -horse->initPrice))
        return Answer(callback, ResultCode::kGoldShort);
    DataAnalyticsManager::StartXiangMa(roomID, horse ? horse->ID : std::string());
    Player().StartDealHorse(roomID, horseUID);
    Succeed(callback);
    GameFunction::ExecTaskEvent(TaskType::XiangMaOnce);
}

void CheckDealHorse(const std::string& houseID, std::int64_t dealHorseUID, const std::string& markMod,
                    bool /*isFixTalent*/, const FlagCallback& callback) {
    Succeed(callback, Player().CheckDealHorse(houseID, dealHorseUID, markMod));
}

void LookAllDealHorse(const std::string& houseID, std::int64_t dealHorseUID, const CodeCallback& callback) {
    Player().LookAllDealHorse(houseID, dealHorseUID);
    Succeed(callback);
}

void EndDealHorse(DealHorsePtr horseInfo, int guidexIndex, const NumberCallback& callback) {
    const Static_Horse_t* row = horseInfo ? Tables::Horse.GetSingleDataByID(horseInfo->ID) : nullptr;
    if (!row)
        return Refuse(callback, kUnknownHorseTip);
    const MarketVisit& visit = MarketVisit::Current();
    const auto room = Player().mDealRoomInfos.Get(visit.DealHouseID);
    if (!room || !Contains(room->dealHorseInfos, horseInfo))
        return Refuse(callback, kUnknownRoomTip);
    if (!Pay(Constant::Gold_ID, horseInfo->dealPrice))
        return Answer(callback, ResultCode::kGoldShort, std::int64_t{0});

    horseInfo->talentInfos = GameFunction::GetHorseTalentInfosByXiangMa(horseInfo, guidexIndex);
    horseInfo->price = GameFunction::GetHorseRealPrice(horseInfo);
    for (const auto& [id, scar] : horseInfo->scarInfos)
        scar->injury = 0;
    DataAnalyticsManager::BuyHorse(visit.DealHouseID, horseInfo->ID);
    const std::int64_t uid = Player().AddHorse(horseInfo);
    Player().EndDealHorse(visit.DealHouseID);

    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(visit.DealHouseID);
    if (course && course->MaxQuality == row->Quality)
        HubVisit::Current().OfferFiveStar();
    GameFunction::ExecTaskEvent(TaskType::HorseLevelCount);
    GameFunction::ExecSpeciesTaskEvent(TaskType::XiangMaOnceByHorseID, horseInfo->ID);
    Succeed(callback, uid);
}

} // namespace ApiHelper

namespace GameFunction {

ScarPtr GetDealHorseAttributeByMode(const std::string& markName, const DealHorsePtr& dealHorseInfo) {
    const Static_HorseScar_t* mark = Tables::HorseScar.GetDataByMod(markName);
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

} // namespace GameFunction

} // namespace paddock
