/*
 * Defines the shared tables and turns files into rows for them. Init walks the list from
 * GetTables; each table asks for its source, by default through FindCSV, and passes it to ReadCSV,
 * whose reader fills the rows. FindCSV chooses between the test group's folder and the default
 * one, and the chosen path travels with the text so that later messages name the right file.
 * LoadCSV joins the same two steps for callers that want the cells without a table.
 */
#include "StaticData/StaticDataInterface.h"

#include "StaticData/TableLoading.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "framework/resources/ResourceManager.h"
#include "framework/settings/ABTestManager.h"
#include "framework/text/CSVReader.h"

namespace paddock {
namespace {

constexpr std::string_view kDefaultFolder = "CSV";
// ReadCSV cuts this many characters off a source's file name, so every TableSource passed to it
// has to end in this extension.
constexpr std::string_view kExtension = ".csv";

// The path is built without an extension, as in "CSV/Horse".
std::string ReadTable(std::string_view folder, std::string_view name) {
    return ResourceManager::LoadResourceEditText(fmt::format("{}/{}", folder, name));
}

} // namespace

// A new table needs a declaration in the class, a definition here and an entry in GetTables;
// without that entry Init passes it over. The order of these definitions does not affect loading.
StaticConfig StaticDataInterface::Configs;
StaticGuide StaticDataInterface::Guide;
StaticRacecourse StaticDataInterface::RaceCourse;
StaticHorse StaticDataInterface::Horse;
StaticChapter StaticDataInterface::Chapter;
StaticHorseScar StaticDataInterface::HorseScar;
StaticProp StaticDataInterface::Props;
StaticSignIn StaticDataInterface::SignIn;
StaticTask StaticDataInterface::Task;
StaticHorseQuery StaticDataInterface::HorseQuery;
StaticHorseLevel StaticDataInterface::HorseLevel;
StaticTrainingBuildingLevel StaticDataInterface::BuildingLevel;
StaticTrainingBuildingStage StaticDataInterface::BuildingStage;
StaticUnlock StaticDataInterface::Unlock;
StaticMainLevel StaticDataInterface::MainLevel;
StaticTalent StaticDataInterface::Talent;
StaticChapterReward StaticDataInterface::ChapterReward;
StaticTrack StaticDataInterface::Track;
StaticTalentTag StaticDataInterface::TalentTag;
StaticTalentGroup StaticDataInterface::TalentGroup;
StaticHorseAction StaticDataInterface::HorseAction;
StaticTrainEvent StaticDataInterface::TrainEvent;
StaticHorseReward StaticDataInterface::HorseReward;
StaticTrainBubble StaticDataInterface::TrainBubble;
StaticAdsCountReward StaticDataInterface::AdsCountReward;
StaticHorseType StaticDataInterface::HorseType;
StaticBookTalent StaticDataInterface::BookTalent;
StaticRank StaticDataInterface::PvpRank;
StaticTolvaneChapter StaticDataInterface::TolvaneChapter;
StaticTolvaneAttributeFlair StaticDataInterface::TolvaneAttributeFlair;
StaticTolvaneHorseFlair StaticDataInterface::TolvaneHorseFlair;
StaticTolvaneMap StaticDataInterface::TolvaneMap;
StaticSevenDayTaskReward StaticDataInterface::SevenDayTaskReward;
StaticPartyTask StaticDataInterface::PartyTask;
StaticPartyData StaticDataInterface::PartyData;
StaticTolvaneVsSpeed StaticDataInterface::TolvaneVSSpeed;
StaticPartyHp StaticDataInterface::PartyHp;
StaticHorseBreed StaticDataInterface::HorseBreed;
StaticLuckDraw StaticDataInterface::LuckDraw;
StaticDailyOnline StaticDataInterface::DailyOnline;
StaticMaintenance StaticDataInterface::Maintenance;
StaticMaintenanceLevel StaticDataInterface::MaintenanceLevel;

std::span<Table* const> StaticDataInterface::GetTables() {
    // Static storage keeps the array alive for the returned span. The position in this list is the
    // load order, so it also decides which tables stay empty when an earlier one throws.
    static Table* const kTables[] = {&Configs,
                                     &Guide,
                                     &RaceCourse,
                                     &Horse,
                                     &Chapter,
                                     &HorseScar,
                                     &Props,
                                     &SignIn,
                                     &Task,
                                     &HorseQuery,
                                     &HorseLevel,
                                     &BuildingLevel,
                                     &BuildingStage,
                                     &Unlock,
                                     &MainLevel,
                                     &Talent,
                                     &ChapterReward,
                                     &Track,
                                     &TalentTag,
                                     &TalentGroup,
                                     &HorseAction,
                                     &TrainEvent,
                                     &HorseReward,
                                     &TrainBubble,
                                     &AdsCountReward,
                                     &HorseType,
                                     &BookTalent,
                                     &PvpRank,
                                     &TolvaneChapter,
                                     &TolvaneAttributeFlair,
                                     &TolvaneHorseFlair,
                                     &TolvaneMap,
                                     &SevenDayTaskReward,
                                     &PartyTask,
                                     &PartyData,
                                     &TolvaneVSSpeed,
                                     &PartyHp,
                                     &HorseBreed,
                                     &LuckDraw,
                                     &DailyOnline,
                                     &Maintenance,
                                     &MaintenanceLevel};
    return kTables;
}

void StaticDataInterface::Init() {
    for (Table* table : GetTables())
        table->Init();
    // Reached only when no table has thrown.
    Log::Info("Common Static Data Init");
}

CSVReader StaticDataInterface::LoadCSV(std::string_view name) {
    return ReadCSV(FindCSV(name));
}

TableSource StaticDataInterface::FindCSV(std::string_view name) {
    Log::Info("csvName === {}", name);
    // An own copy, because the fallback below assigns to it.
    std::string folder(ABTestManager::Instance().GetStaticDataPath());
    std::string text = ReadTable(folder, name);
    // Empty text stands for a missing file, so a blank file in the group's folder falls back as
    // well. The second test avoids reading the default folder twice.
    if (text.empty() && folder != kDefaultFolder) {
        // Keeps the reported path in step with the text: when the group has no Horse table, the
        // source is named "CSV/Horse.csv".
        folder = kDefaultFolder;
        text = ReadTable(kDefaultFolder, name);
    }
    return {fmt::format("{}/{}.csv", folder, name), std::move(text)};
}

CSVReader StaticDataInterface::ReadCSV(const TableSource& source) {
    CSVReader reader(source.file);
    // "CSV/Horse.csv" has 13 characters; without the 4 of the extension, the asset address
    // "CSV/Horse" remains. The view points into the source's file name, which outlives this call.
    const std::string_view address = std::string_view(source.file).substr(0, source.file.size() - kExtension.size());
    // The asset is looked up only after the reader has reported failure. This separates a file
    // that exists but gives no rows, which is an error, from one that is absent, which is allowed
    // and stays silent here.
    if (!reader.LoadCSVFile(source.text) && Assets::Get().Find(address, kExtension))
        Log::Error("{}: the table is empty", source.file);
    // Returned even after a failure; loading a table from a reader without rows simply leaves the
    // table empty.
    return reader;
}

} // namespace paddock
