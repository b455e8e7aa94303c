#pragma once

#include <cstdint>
#include <optional>

namespace paddock {

/// What the rules need of the scenes and screens above them. Every operation does nothing by default, so the model
/// runs without them; the application installs its own at start-up.
class GameHooks {
public:
    virtual ~GameHooks() = default;

    static GameHooks& Instance();
    /// The caller keeps `hooks` alive until it installs others; null brings the defaults back.
    static void Install(GameHooks* hooks);

    /// Switches the training ground's fast-forward.
    virtual void SetTrainAccelerated(bool /*accelerated*/) {}
    /// The account has reached the level at which the broken training ground is repaired.
    virtual void RepairTrainScene() {}
    /// The account has reached any other level, and the buildings take its look.
    virtual void ChangeBuilding() {}
    /// Tells the race scene which chapter level is about to be run.
    virtual void SetRaceLevel(int /*levelID*/) {}
    /// Runs the race of the meeting as it stands to its end, unseen, and answers the UID of its first home; none when
    /// it cannot be run.
    virtual std::optional<std::int64_t> RunMeetingUnseen() { return std::nullopt; }

    /// Whether the hub's bottom bar exists and shows the training page.
    virtual bool IsTrainPageShown() const { return false; }
    /// Whether the hub's bottom bar exists and shows another page. Not the opposite of `IsTrainPageShown`: with no bar,
    /// nothing has taken the player away from the training ground.
    virtual bool IsAnotherPageShown() const { return false; }
};

} // namespace paddock
