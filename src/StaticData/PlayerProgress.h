#pragma once

namespace paddock {

/// What the tables' draws ask about the player, who lives in a higher layer. Until the model connects itself, the
/// answers are those of a new player without buildings.
class PlayerProgress {
public:
    virtual ~PlayerProgress() = default;

    virtual int GetAccountLevel() const { return 1; }
    virtual bool IsUnLockBuilding([[maybe_unused]] int buildingType) const { return false; }

    static const PlayerProgress& Current();
    /// `progress` must outlive the connection; null ends it.
    static void Connect(const PlayerProgress* progress);
};

} // namespace paddock
