#pragma once

#include "StaticData/AccountTables.h"
#include "StaticData/AdventureTables.h"
#include "StaticData/ConfigTable.h"
#include "StaticData/GuideTable.h"
#include "StaticData/HoofCareTables.h"
#include "StaticData/HorseTables.h"
#include "StaticData/LadderTable.h"
#include "StaticData/MarketTables.h"
#include "StaticData/PropTable.h"
#include "StaticData/RaceTables.h"
#include "StaticData/RewardTables.h"
#include "StaticData/TalentTables.h"
#include "StaticData/TaskTables.h"
#include "StaticData/TolvaneTables.h"
#include "StaticData/TrainingTables.h"

#include <span>

namespace paddock {

/// Holds every table. They are empty until `Init` has loaded them, once, during start-up, and only read afterwards.
class StaticDataInterface {
public:
    /// Faulty data throws `TableError` and leaves the later tables unloaded. A missing file only leaves its table
    /// empty.
    static void Init();
    /// Reads a table from the test group's folder, or from the default one when the group has no table of that name.
    static CSVReader LoadCSV(std::string_view name);
    /// The file that `LoadCSV` reads, and its text.
    static TableSource FindCSV(std::string_view name);
    /// Reads the rows of a table's text. Rows that are left out, and a table with none, are named in the log.
    static CSVReader ReadCSV(const TableSource& source);
    /// In the order in which they load.
    static std::span<Table* const> GetTables();

    static StaticConfig Configs;
    static StaticGuide Guide;
    static StaticRacecourse RaceCourse;
    static StaticHorse Horse;
    static StaticChapter Chapter;
    static StaticHorseScar HorseScar;
    static StaticProp Props;
    static StaticSignIn SignIn;
    static StaticTask Task;
    static StaticHorseQuery HorseQuery;
    static StaticHorseLevel HorseLevel;
    static StaticTrainingBuildingLevel BuildingLevel;
    static StaticTrainingBuildingStage BuildingStage;
    static StaticUnlock Unlock;
    static StaticMainLevel MainLevel;
    static StaticTalent Talent;
    static StaticChapterReward ChapterReward;
    static StaticTrack Track;
    static StaticTalentTag TalentTag;
    static StaticTalentGroup TalentGroup;
    static StaticHorseAction HorseAction;
    static StaticTrainEvent TrainEvent;
    static StaticHorseReward HorseReward;
    static StaticTrainBubble TrainBubble;
    static StaticAdsCountReward AdsCountReward;
    static StaticHorseType HorseType;
    static StaticBookTalent BookTalent;
    static StaticRank PvpRank;
    static StaticTolvaneChapter TolvaneChapter;
    static StaticTolvaneAttributeFlair TolvaneAttributeFlair;
    static StaticTolvaneHorseFlair TolvaneHorseFlair;
    static StaticTolvaneMap TolvaneMap;
    static StaticSevenDayTaskReward SevenDayTaskReward;
    static StaticPartyTask PartyTask;
    static StaticPartyData PartyData;
    static StaticTolvaneVsSpeed TolvaneVSSpeed;
    static StaticPartyHp PartyHp;
    static StaticHorseBreed HorseBreed;
    static StaticLuckDraw LuckDraw;
    static StaticDailyOnline DailyOnline;
    static StaticMaintenance Maintenance;
    static StaticMaintenanceLevel MaintenanceLevel;
};

} // namespace paddock
