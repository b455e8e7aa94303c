#pragma once

#include "model/GameHooks.h"

namespace paddock {

/// Connects the rules to the scenes and screens above them, for as long as it lives.
class Hooks final : public GameHooks {
public:
    Hooks() { Install(this); }
    ~Hooks() override { Install(nullptr); }

    // The training ground
    void SetTrainAccelerated(bool accelerated) override;
    void RepairTrainScene() override;
    void ChangeBuilding() override;

    // Races
    void SetRaceLevel(int levelID) override;

    // The hub
    bool IsTrainPageShown() const override;
};

} // namespace paddock
