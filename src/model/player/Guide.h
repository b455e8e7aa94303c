#pragma once

#include "engine/core/Describe.h"

namespace paddock {

/// What the game tells the tutorial. Some commands let a waiting step begin, and the others end the running one.
enum class GuideCommand {
    None = 0,
    AccountLevelUp = 1,
    TrainGuideStart = 2,
    WaitFinishTrainBuilding = 3,
    WaitClickBubble = 4,
    WaitBubbleAppear = 5,
    Maintain = 6,
    WaitChlickCheer = 7,
    XiangMaAskTimes = 8,
    HorseRoadTag = 9,
};
DESCRIBE_ENUM(GuideCommand, None, AccountLevelUp, TrainGuideStart, WaitFinishTrainBuilding, WaitClickBubble,
              WaitBubbleAppear, Maintain, WaitChlickCheer, XiangMaAskTimes, HorseRoadTag)

/// The tutorial as rules, scenes and screens see it. Where there is none, nothing is being guided and commands are
/// lost.
class Guide {
public:
    static Guide& Instance();
    /// The application installs the tutorial it makes. A guide that goes away takes itself out; null brings the
    /// default back.
    static void Install(Guide* guide);

    /// True from when a step is accepted until it ends. Screens hold their own prompts back meanwhile.
    virtual bool IsGuiding() const { return false; }

    /// Whether the running step needs its horse to stay on the ground, so that the training countdown must wait.
    virtual bool HoldsTraining() const { return false; }

    /// Lets a step that waits for this command begin within the next tenth of a second. Ignored while a step runs.
    virtual void TriggerCommand(GuideCommand) {}

    /// Ends the running step if it waits for this command.
    virtual void FinishedCommand(GuideCommand) {}

    /// Shows the tutorial's hand over a point of the world, outside any step.
    virtual void StartClickHandByPos(Vec3 /*worldPosition*/) {}
    virtual void EndClickHand() {}

protected:
    Guide() = default;
    virtual ~Guide();
};

} // namespace paddock
