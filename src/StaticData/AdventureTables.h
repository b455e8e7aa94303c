#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// An adventure game and the reward for its first S grade.
struct Static_PartyData_t {
    std::string Id;
    int Type = 0;
    std::string Name;
    /// The account level that opens the game.
    int Condition = 0;
    int Duration = 0;
    std::string Banner;
    std::string introduce;
    std::string GoodsType;
    std::string RewardIDs;
    std::string RewardCount;
    /// The rules, as the player reads them.
    std::string dimension;

    COLUMNS(Static_PartyData_t, Id, Type, Name, Condition, Duration, Banner, introduce, GoodsType, RewardIDs,
            RewardCount, dimension)
};

/// The adventure games. The first row opens the adventures.
class StaticPartyData final : public MapTable<Static_PartyData_t, &Static_PartyData_t::Id> {
public:
    StaticPartyData() : MapTable("PartyData") {}

    const Static_PartyData_t* GetPartyDateByID(std::string_view partyID) const { return Find(partyID); }
    const Static_PartyData_t* GetFirstData() const { return First(); }
    const Static_PartyData_t* GetEndData() const { return Last(); }
    const Rows& GetAllDatas() const { return mDatas; }
};

/// The lives that an adventure game grants in a band of account levels, both ends included.
struct Static_PartyHp_t {
    int Id = 0;
    int MainLevelMin = 0;
    int MainLevelMax = 0;
    int hp = 0;

    COLUMNS(Static_PartyHp_t, Id, MainLevelMin, MainLevelMax, hp)
};

/// The lives by account level.
class StaticPartyHp final : public MapTable<Static_PartyHp_t, &Static_PartyHp_t::Id> {
public:
    StaticPartyHp() : MapTable("PartyHp") {}

    const Static_PartyHp_t* GetPartyDateByID(int id) const { return Find(id); }
    /// The player's band, else the last.
    const Static_PartyHp_t* GetDataByAccountLv() const;
    const Rows& GetAllDatas() const { return mDatas; }
};

/// A task of the adventures.
struct Static_PartyTask_t {
    std::string TaskId;
    int Weight = 0;
    int Quality = 0;
    /// The worst grade that counts, from 1 (S) to 4 (C); -1 for any.
    int PatyScore = 0;
    /// "-1" for any game.
    std::string PartyID;
    int CompleteNumber = 0;
    std::string Des;
    std::string GoodsType;
    std::string RewardIDs;
    std::string RewardCount;

    COLUMNS(Static_PartyTask_t, TaskId, Weight, Quality, PatyScore, PartyID, CompleteNumber, Des, GoodsType, RewardIDs,
            RewardCount)
};

/// The tasks from which each day's adventure tasks are drawn.
class StaticPartyTask final : public MapTable<Static_PartyTask_t, &Static_PartyTask_t::TaskId> {
public:
    StaticPartyTask() : MapTable("PartyTask") {}

    const Static_PartyTask_t* GetPartyTaskByTaskID(std::string_view taskId) const { return Find(taskId); }
    /// The tasks whose game is open at that level.
    Selection GetUnlockTask(int accountLevel, const std::vector<std::string>& noInclude = {}) const;
    /// Up to `count` different ones of those, drawn by weight.
    Selection GetRandomTasks(int count, int accountLevel, const std::vector<std::string>& noInclude = {}) const;
    const Rows& GetAllDatas() const { return mDatas; }
};

/// An obstacle of the runner game. No table holds these: the scene lays out its own.
struct Static_PartyDataObstacleSprint_t {
    std::string Id;
    int PositionType = 0;
    int WidthType = 0;
    std::string Name;
    std::string Condition;
    int Weight = 0;
    std::string Mod;

    COLUMNS(Static_PartyDataObstacleSprint_t, Id, PositionType, WidthType, Name, Condition, Weight, Mod)
};

} // namespace paddock
