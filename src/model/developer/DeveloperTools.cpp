/*
 * Shortcuts for trying out the game: a horse made from its table rows, a chapter level passed
 * without racing it, and a foal kind fixed in advance. Passing a level goes through the ordinary
 * start and end commands of a race, with a fixed result in between. The foal choice is only handed
 * to `RunningManager` here.
 */
#include "model/developer/DeveloperTools.h"

#include <fmt/format.h>

#include "framework/helpers/RandomHelper.h"
#include "framework/settings/GameSettings.h"
#include "model/RunningManager.h"
#include "model/horses/Stable.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Tables.h"
#include "model/market/HorseGeneration.h"
#include "model/player/Unlocks.h"
#include "model/races/ChapterRace.h"
#include "model/races/ChapterRaces.h"

namespace paddock {

using namespace rules;

namespace {

/// The quality that stands for "as good as the player can buy".
constexpr int kBestQuality = 10;
constexpr int kPassedRank = 1;
constexpr int kPassedSeconds = 60;

// Looks only in the player's current chapter, in table order; null once all its levels are passed.
const Static_Chapter_t* FirstOpenLevel() {
    const UserModel& player = Player();
    for (const Static_Chapter_t* level : Tables::Chapter.GetChapter(player.mChapterID)) {
        if (!player.IsLevelPassed(level->LevelId))
            return level;
    }
    return nullptr;
}

MyHorsePtr FirstFreeHorse() {
    for (const auto& [uid, horse] : Player().mMyHorseInfos) {
        if (GameFunction::HorseIsAvailable(uid))
            return horse;
    }
    return nullptr;
}

} // namespace

bool GameFunction::IsDeveloperToolsEnabled() {
    return GameSettings::Instance().DEBUGGER_ENALE;
}

HorsePtr GameFunction::CreateDeveloperHorse(const std::string& horseID) {
    const HorseRows rows(horseID);
    if (!rows)
        return nullptr;
    HorsePtr horse = NewHorse(rows);
    horse->price = rows.horse->Price;
    horse->attributes = GetXiangMaZiZhi(horseID);
    // This quality is only a marker, so the horse shows the best one unlocked for the player
    // instead.
    if (horse->quality == kBestQuality)
        horse->quality = GetUnlockRacetrackMaxQuality();

    // Talents follow the row's own quality, whatever the horse shows.
    const int rowQuality = rows.horse->Quality;
    // The upper end is not reached, so a maximum of 4 asks for 0 to 3 talents. The horse gets
    // fewer if the draw runs out and answers an empty ID.
    const int talentCount = RandomHelper::RandomRange(0, Constant::HorseTalentMaxCount);
    std::vector<std::string> chosen;
    for (int i = 0; i < talentCount; ++i) {
        std::string talentID = Tables::Talent.GetRandomTalent(rowQuality, chosen);
        if (talentID.empty())
            break;
        horse->talentInfos.push_back(NewTalent(talentID, Tables::HorseQuery.GetHorseTalentLevelByQuality(rowQuality)));
        // Moved only now, because the move empties the string that `NewTalent` still had to read.
        chosen.push_back(std::move(talentID));
    }
    return horse;
}

void ApiHelper::PassNextLevel(const CodeCallback& callback) {
    Tip("通关一次,仅GM有效");
    const Static_Chapter_t* level = FirstOpenLevel();
    if (!level)
        return Refuse(callback, "找不到关卡");
    const MyHorsePtr horse = FirstFreeHorse();
    if (!horse)
        return Refuse(callback, "请先选择一匹马");

    horse->maintainValue = 0;
    Player().mDataIsChanged = true;
    const int levelID = level->LevelId;
    // Both handlers hold locals of this function by reference, so they must be called before it
    // returns. A start that fails passes its code on, and no race is ended.
    StartHorseRace(levelID, horse->UID, [&](int started) {
        if (started != ResultCode::kDone)
            return Answer(callback, started);
        EndHorseRace(ChapterRace::Current().LevelID, kPassedRank, kPassedSeconds, 1, [&](int ended) {
            if (ended == ResultCode::kDone) {
                Tip(fmt::format("通关{}", levelID));
                // Cleared a second time, so the horse comes out of the passed level with the value
                // it went in with.
                horse->maintainValue = 0;
            }
            Answer(callback, ended);
        });
    });
}

void ApiHelper::ForceNextFoalOfKind(const std::string& horseTypeID, const CodeCallback& callback) {
    if (!GameFunction::IsDeveloperToolsEnabled())
        return Refuse(callback);
    for (const Static_Horse_t& horse : Tables::Horse.GetAllHorse()) {
        // The first row of the kind in table order decides which horse is forced; a kind without a
        // row is refused.
        if (horse.HorseType == horseTypeID) {
            RunningManager::Instance()->ForceNextHorseID(horse.Id);
            Tip("下次必定获得" + horse.Name);
            return Succeed(callback);
        }
    }
    Refuse(callback);
}

} // namespace paddock
