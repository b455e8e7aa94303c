#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// A level of the Tolvane duel.
struct Static_TolvaneChapter_t {
    int ChapterId = 0;
    std::string Name;
    /// The aptitude of the five enemy horses together.
    int AllFlair = 0;
    std::string RewardType;
    std::string RewardID;
    std::string RewardNum;

    COLUMNS(Static_TolvaneChapter_t, ChapterId, Name, AllFlair, RewardType, RewardID, RewardNum)
};

/// The Tolvane levels.
class StaticTolvaneChapter final : public MapTable<Static_TolvaneChapter_t, &Static_TolvaneChapter_t::ChapterId> {
public:
    StaticTolvaneChapter() : MapTable("TolvaneChapter") {}

    const Static_TolvaneChapter_t* GetTolvaneChapter(int id) const { return Find(id); }
};

/// A way to share an enemy horse's aptitude among its four stats.
struct Static_TolvaneAttributeFlair_t {
    int ID = 0;
    std::string AttributeFlair;

    COLUMNS(Static_TolvaneAttributeFlair_t, ID, AttributeFlair)
};

/// The builds of enemy horses.
class StaticTolvaneAttributeFlair final
    : public MapTable<Static_TolvaneAttributeFlair_t, &Static_TolvaneAttributeFlair_t::ID> {
public:
    StaticTolvaneAttributeFlair() : MapTable("TolvaneAttributeFlair") {}

    const Static_TolvaneAttributeFlair_t* GetTolvaneAttribute(int id) const { return Find(id); }
    const Static_TolvaneAttributeFlair_t* GetRandomTolvaneAttribute() const;
};

/// A way to share a level's aptitude among the five enemy horses.
struct Static_TolvaneHorseFlair_t {
    int ID = 0;
    std::string HorseFlair;

    COLUMNS(Static_TolvaneHorseFlair_t, ID, HorseFlair)
};

/// The line-ups of enemy teams.
class StaticTolvaneHorseFlair final : public MapTable<Static_TolvaneHorseFlair_t, &Static_TolvaneHorseFlair_t::ID> {
public:
    StaticTolvaneHorseFlair() : MapTable("TolvaneHorseFlair") {}

    const Static_TolvaneHorseFlair_t* GetHorseFlair(int id) const { return Find(id); }
    const Static_TolvaneHorseFlair_t* GetRandomHorseFlair() const;
};

/// A ground on which a round is raced.
struct Static_TolvaneMap_t {
    int ID = 0;
    std::string Describe;
    /// The attribute that decides a round here.
    int FlairType = 0;
    /// The name of the picture.
    std::string HorseFlair;

    COLUMNS(Static_TolvaneMap_t, ID, Describe, FlairType, HorseFlair)
};

/// The Tolvane maps.
class StaticTolvaneMap final : public MapTable<Static_TolvaneMap_t, &Static_TolvaneMap_t::ID> {
public:
    StaticTolvaneMap() : MapTable("TolvaneMap") {}

    const Static_TolvaneMap_t* GetTolvaneMap(int id) const { return Find(id); }
    const Rows& GetAllMaps() const { return mDatas; }
    /// 0 when there are no maps.
    int GetRandomMap() const;
    std::vector<int> GetTolvaneMapOther(int id) const;
};

/// The changing pace of one horse's run on the duel screen.
struct Static_TolvaneVSSpeed_t {
    int ID = 0;
    std::string AttributeFlair;
    /// 1 for the winning horse, 2 for the losing one.
    int Winner = 0;

    COLUMNS(Static_TolvaneVSSpeed_t, ID, AttributeFlair, Winner)
};

/// The paces of winners and losers.
class StaticTolvaneVsSpeed final : public MapTable<Static_TolvaneVSSpeed_t, &Static_TolvaneVSSpeed_t::ID> {
public:
    StaticTolvaneVsSpeed() : MapTable("TolvaneVSSpeed") {}

    const Rows& GetAllVSSpeeds() const { return mDatas; }
    Selection GetWinVSSpeeds() const;
    Selection GetLoseVSSpeeds() const;
    const Static_TolvaneVSSpeed_t* GetRandomByWin(bool isWin) const;
};

} // namespace paddock
