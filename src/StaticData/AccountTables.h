#pragma once

#include <span>

#include "StaticData/Table.h"
#include "engine/core/Strings.h"

namespace paddock {

/// An account level: the tasks that end it, the caps that hold during it, and what leaving it grants.
struct Static_MainLevel_t {
    int Level = 0;
    std::string Task;
    float Gold = 0;
    int64_t GoldUpValue = 0;
    /// The breeding generation that a main horse must stay below.
    int Generation = 0;
    std::string Unlock;
    std::string UnlockNum;
    std::string UnlockPrompt;
    int HorseMaxLevel = 0;
    std::string LevelIcon;
    int AdCountHorseQuery = 0;
    int AdCountHorseTalent = 0;
    int GetGoldBase = 0;
    std::string TrainOrnament;

    COLUMNS(Static_MainLevel_t, Level, Task, Gold, GoldUpValue, Generation, Unlock, UnlockNum, UnlockPrompt,
            HorseMaxLevel, LevelIcon, AdCountHorseQuery, AdCountHorseTalent, GetGoldBase, TrainOrnament)
};

/// The account levels. The row of level L grants its unlocks from level L + 1 on, so row 0 holds what a new player has.
class StaticMainLevel final : public MapTable<Static_MainLevel_t, &Static_MainLevel_t::Level> {
public:
    StaticMainLevel() : MapTable("MainLevel") {}

    void DeInit() override;

    /// A level without a row answers the last row, unless it lies below the first.
    const Static_MainLevel_t* GetMainLevel(int level) const;
    int GetMaxLevel() const;
    Selection GetMainLevels(int level) const;
    const Rows& Data() const { return mDatas; }

    const std::vector<std::string>& GetAccountTaskIDs(int accountLevel) const;
    std::vector<std::string> GetAccountLockIDs(int accountLevel) const;

    /// How many of `key` a player of that level has.
    int GetKeyCount(int level, std::string_view key) const;
    /// The level from which the player has `pointCount` of `uiname`; 0 when that never comes.
    int GetUnlockUILevel(std::string_view uiname, int pointCount) const;

private:
    struct Grant {
        int level = 0;
        int count = 0;
    };

    void AddRow(const CSVRow& cells) override;
    std::span<const Grant> GrantsOf(std::string_view key) const;

    /// By unlock key, in file order: screens ask about single keys every frame.
    StringMap<std::vector<Grant>> mUnlockDatas;
    std::unordered_map<int, std::vector<std::string>> mTaskIds;
};

/// How something that a level or a chapter opens is shown.
struct Static_Unlock_t {
    std::string ID;
    std::string Icon;
    std::string Describe;
    std::string Remarks;

    COLUMNS(Static_Unlock_t, ID, Icon, Describe, Remarks)
};

/// The pictures and texts of the unlock keys.
class StaticUnlock final : public MapTable<Static_Unlock_t, &Static_Unlock_t::ID> {
public:
    StaticUnlock() : MapTable("Unlock") {}

    const Static_Unlock_t* ByIDGetData(std::string_view id) const { return Find(id); }
};

} // namespace paddock
