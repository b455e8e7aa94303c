#pragma once

#include <cstdint>

namespace paddock {

/// How fast training and tiredness go, read from the configuration once, and whether the player holds the speed-up.
/// Nothing of it is saved.
class TrainingPace {
public:
    /// The one of the run.
    static TrainingPace& Current();

    /// Reads the rates from the loaded tables.
    void ReadPace();
    /// The speed-up button of the training screen has been pressed or let go.
    void HoldSpeedUp(bool isHeld) { TrainIsPressSpeedUp = isHeld; }

    /// The runs that the player may hold.
    std::int64_t mTrainMaxTimes = 0;
    float mTrainMaxEnergy = 0;
    /// Per frame.
    float mTrainEnergyRecovery = 0;
    float mTrainEnergyConsume = 0;
    /// The length of a run in seconds.
    float mTrainTime = 0;
    int mTrainMaxPoint = 0;
    int mTrainPointRecoverDownTime = 0;
    bool TrainIsPressSpeedUp = false;
    /// The change of tiredness per second, which is negative.
    float RecoverTiredValue = 0;
};

} // namespace paddock
