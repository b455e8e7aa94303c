#pragma once

#include "engine/core/OrderedMap.h"
#include "model/horses/HorseInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace paddock {

/// One of the five players of a ladder race.
struct PvpPlayerInfo {
    /// 0 is the player.
    int ID = 0;
    std::string nickName;
    int pvpScore = 0;
    std::int64_t fightPower = 0;
    /// Null until chosen.
    RaceHorsePtr horseInfo;
    bool isReady = false;
};

/// The ladder race being gathered: its five seats and where it is run. Nothing of it is saved.
class LadderMatch {
public:
    /// The one of the run.
    static LadderMatch& Current();

    void InitPvpPlayerInfo();
    void PvpOnWarMyHorse(std::int64_t horseUID);
    void StartReayPvp(int playerId);
    bool PvpIsAllReay() const;
    /// The ready room draws the ground and the track of the race, before anyone can be ready.
    void DrawPvpRoad();
    /// Gives the opponents their horses and draws the player's into the rank's band of power.
    void AddPvpOtherPlayerHorse(const std::string& rankLevelID);
    float PvpRoadDistanceMultiple() const;

    /// In the order of their seats.
    OrderedMap<int, std::shared_ptr<PvpPlayerInfo>> mPvpPlayerInfos;
    std::string mHorsePvpTrackID;
    int mHorsePvpFiledID = 0;
};

} // namespace paddock
