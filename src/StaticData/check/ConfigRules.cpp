#include "StaticData/Cells.h"
#include "StaticData/check/TableCheck.h"
#include "engine/core/Strings.h"

namespace paddock::check {
namespace {

// The ids that the game reads, by the ways in which it reads them.
constexpr std::string_view kInts =
    "Ad_Field_Stable_Max AdBookCoinCount AdsBookCoinNum AdsGoldMaxCount AdsTrainCount DailyOnlineUnlock "
    "DailyTaskTargetNum DisableDaHui EventAutoPop EventBaseHappenCount EventCountMax EventExtraHappenCount "
    "EventPointCD EventPointMax GogOnlineUnlock IsHasLettory MeetingAdsCount MeetingAdsCountRestore "
    "MeetingDayTimes MeetingPriceTimeGold MeetingRewardRatioTotalValue OnlineHorseRewardTime PartyTaskAdGet "
    "PartyTaskGet PartyTaskList PvpTicketAdsCount PvpTicketCount PvpTicketDownTime PvpWaitTime RepairLevel "
    "StartPvpScore TiredValue TiredValueLimit TolvaneTicketAdsCount TolvaneTicketCount "
    "TolvaneTicketRecoveTime TrainEventBubbleTimes XiangMaChangeAdsMaxTimes";
constexpr std::string_view kLongs =
    "AdsBookCoinNum AdsDownTime AdsStayTime DailyTaskTargetReward MaintenanceCount MeetingAdsCountRestore "
    "MeetingCD MeetingDayTimes OnlineHorseRewardTime PartyInterval PvpTicketCount PvpTicketDownTime SaleTime "
    "StartGold TimeGoldMaxTime TolvaneTicketCount TolvaneTicketRecoveTime TrainCoolTime TrainMaxCount";
constexpr std::string_view kFloats =
    "AccelerateCoefficient AdMatchPower AdsGoldCoefficient BaseEnduranceMax BreedAssistantRaceProportion "
    "BreedChangeProbability BreedRaceTrainingGoldBonusCoefficient BreedTalentValueRate CheerSpurtTime "
    "CheerSpurtValue DexterousCoefficient EnduranceConsume EndurancePunishmentCoefficient "
    "FightPowerCoefficient FightPowerThreshold FirstTrainTime HorseLevelAttributeCoefficient "
    "HorseLevelPriceCoefficient LapLength RaceCoefficient RaceScoreBasics RandomAttributeUpValue "
    "SpeedCoefficient SpeedPerHourBasics SpeedPerHourCoefficient SpeedReductionCoefficient "
    "SpeedTrainConsumeEnergy SpeedTrainMaxEnergy SpeedTrainResumeEnergy TagAddition "
    "TalentCountPriceCoefficient TalentFightPowerCoefficient TalentLevelPriceCoefficient "
    "TalentSettlementGearReduce TimeGoldCoefficient TimeGoldMaxTime TimeGoldReceiveMinTime TiredAttribute "
    "TiredTimeResume TiredValueLimit TolvanePKTime TrainBubblesProbabilityCoefficient TrainExpCoefficient "
    "TrainTime";
constexpr std::string_view kIntLists =
    "GuideHorseInjury LotteryCostNumber MaleFemaleWeight MeetingRewardRatio MeetingTalentLevel "
    "MeetingTalentNum PvpMatchEnemyScore PvpWaitTimePerformer";
constexpr std::string_view kFloatLists =
    "AccelerationOpeningNode AttributeLevelSection FirstHorseAttributeAddition InstabilityBreedFlairInterval "
    "MaintainRandomCoefficient RankGoldProportion SecondHorseAttributeAddition BuyHorseSettlementGear";
constexpr std::string_view kTexts = "OnlineHorseReward SecondHorseTalent GuideHorseId";

/// Waits, divisors and sizes: at 0 a rule divides by it or a screen has nothing to show.
constexpr std::string_view kPositive =
    "TrainCoolTime EventPointCD PvpTicketDownTime TolvaneTicketRecoveTime TiredTimeResume "
    "FightPowerCoefficient BreedRaceTrainingGoldBonusCoefficient SpeedReductionCoefficient "
    "AccelerateCoefficient EventExtraHappenCount TolvanePKTime MeetingPriceTimeGold TimeGoldCoefficient "
    "TrainMaxCount FirstTrainTime";

struct ListSize {
    std::string_view ids;
    size_t size;
};

constexpr ListSize kListSizes[] = {
    {"GuideHorseId GuideHorseInjury MaleFemaleWeight InstabilityBreedFlairInterval MaintainRandomCoefficient "
     "MeetingRewardRatio MeetingTalentNum MeetingTalentLevel PvpMatchEnemyScore PvpWaitTimePerformer",
     2},
    {"FirstHorseAttributeAddition SecondHorseAttributeAddition", 4},
    {"RankGoldProportion", 5},
};

template <class Parse>
void RequireReadable(const Workbook& book, std::string_view ids, bool isList, Parse parse) {
    for (const std::string_view id : Words(ids)) {
        const Cell value = book.Config(id);
        if (!value.Require(!value.text.empty(), "is missing"))
            continue;
        try {
            for (const std::string& item : isList ? value.List() : Texts{value.text})
                parse(item);
        } catch (const TableError& error) {
            value.Require(false, fmt::format("cannot be read: {}", error.what()));
        }
    }
}

/// The draw of the meeting's odds ends only when the total can be shared out in steps of at least 1.
void CheckMeetingOdds(const Workbook& book) {
    constexpr int kRunners = 5;
    constexpr int kOddsWithoutStats = 30;
    const Cell bounds = book.Config("MeetingRewardRatio");
    if (bounds.Size() != 2)
        return;
    const float low = bounds.Numbers()[0];
    const float high = bounds.Numbers()[1];
    bounds.Require(high - low >= 2 && high < kOddsWithoutStats, "must lie at least 2 apart and below 30");
    RequireBetween(book.Config("MeetingRewardRatioTotalValue"), kRunners * low, kRunners * high);
}

} // namespace

void CheckConfigTypes(const Workbook& book) {
    RequireReadable(book, kInts, false, cells::ParseInt);
    RequireReadable(book, kLongs, false, cells::ParseLong);
    RequireReadable(book, kFloats, false, cells::ParseFloat);
    RequireReadable(book, kIntLists, true, cells::ParseInt);
    RequireReadable(book, kFloatLists, true, cells::ParseFloat);
    RequireReadable(book, kTexts, false, [](std::string_view) {});
}

void CheckConfigValues(const Workbook& book) {
    for (const std::string_view id : Words(kPositive))
        book.Config(id).Require(book.Config(id).Float() > 0, "must be above 0");
    for (const auto& [ids, size] : kListSizes) {
        for (const std::string_view id : Words(ids))
            book.Config(id).RequireSize(size);
    }
    CheckMeetingOdds(book);

    // These are shown as minutes and seconds, without hours.
    constexpr float kHour = 3600;
    RequireBetween(book.Config("SaleTime"), 1, kHour - 1);
    RequireBetween(book.Config("AdsStayTime"), 1, kHour - 1);
    for (const Line& generation : book["HorseBreed"])
        RequireBetween(generation["MatingTime"], 1, kHour - 1);

    const Cell grades = book.Config("AttributeLevelSection");
    grades.Require(grades.Size() >= 2 && std::ranges::is_sorted(grades.Numbers()), "needs two or more rising items");
    const Cell trainTime = book.Config("TrainTime");
    trainTime.Require(trainTime.Float() > 60, "must be above 60, or events have no time to happen");
    const Cell threshold = book.Config("FightPowerThreshold");
    threshold.Require(threshold.Float() >= 1, "refuses a horse of the recommended power");

    // The ladder's countdown must outlast the slowest opponent's wait to be ready (the upper bound is excluded).
    const Cell countdown = book.Config("PvpWaitTime");
    const std::vector<float> waits = book.Config("PvpWaitTimePerformer").Numbers();
    countdown.Require(countdown.Float() > 10 && (waits.size() < 2 || countdown.Float() >= waits[1]),
                      "must be above 10 and outlast the opponents' longest wait");
    // A pool visit finds the toy bubble when 35 times this reaches 99, and then the monkey never comes.
    const Cell bubbles = book.Config("TrainBubblesProbabilityCoefficient");
    bubbles.Require(bubbles.Float() * 35 < 99, "must stay below 2.8, or the monkey never comes to the pool");
}

} // namespace paddock::check
