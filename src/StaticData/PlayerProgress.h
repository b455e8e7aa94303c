#pragma once

namespace paddock {

/// What the tables' draws ask about the player, who lives in a higher layer. Until the model installs its player, the
/// answers are those of a new player without buildings.
class PlayerProgress {
public:
    virtual ~PlayerProgress() = default;

    virtual int GetAccountLevel() const { return 1; }
    virtual bool IsUnLockBuilding([[maybe_unused]] int buildingType) const { return false; }
    /// 0 for a building not yet built.
    virtual int GetBuildingLevel([[maybe_unused]] int buildingType) const { return 0; }

    static const PlayerProgress& Instance();
    /// The caller keeps `progress` alive until it installs another; null brings the default back.
    static void Install(const PlayerProgress* progress);
};

} // namespace paddock
