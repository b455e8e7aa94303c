#pragma once

#include "engine/core/Math.h"

namespace paddock {

/// What talents, buffs and the horse's trigger box need of a unit that runs a race. The race horse derives from it
/// as well as from `BattleHorseObjectData`; on any other unit they leave these things undone.
class RaceRunner {
public:
    /// 1 for the leader.
    virtual int CurRank() const = 0;
    /// The share of the race that has been run.
    virtual float CurRaceProgress() const = 0;
    virtual float GetCurSpeedPercentage() = 0;

    virtual void RecoverCurPowerByPercent(float share) = 0;
    /// The dash bonus has just changed by so much.
    virtual void ChangeCurSpeedByDash(float change) = 0;
    virtual void OnColliderTrackPoint(int trackId) = 0;

    /// A point so many pieces on from the start of the present piece, in a lane from 1. Skills aim at it.
    virtual Vec2 GetTrackPosByDis(float /*distance*/, int /*row*/) const { return {}; }
    virtual int RaceRowId() const { return 0; }

protected:
    virtual ~RaceRunner() = default;
};

/// A component beside a trigger box, which a runner reports when it touches that box.
class TrackPoint {
public:
    virtual int TrackId() const = 0;

protected:
    virtual ~TrackPoint() = default;
};

} // namespace paddock
