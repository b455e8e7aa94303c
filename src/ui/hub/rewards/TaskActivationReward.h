#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace paddock {

class Animator;
class Image;
class Text;
struct Static_SevenDayTaskReward_t;

/// A milestone of the seven-day challenge. A tap previews its reward until the points suffice, and then claims it.
class TaskActivationReward final : public Component {
public:
    void Init(const std::string& rewardID);
    void ShowMarks();

private:
    enum class Status { Open, Claimable, Claimed };

    Status GetStatus() const;
    void ShowReward();
    void Click();

    Ref<Image> RewardBG;
    Ref<Image> RewardIcon;
    Ref<Text> RewardCount;
    Ref<Text> Activation;
    Ref<Node> Receive;
    Ref<Node> AlreadyReceive;
    Ref<Animator> mHost;

    std::string RewardID;
    const Static_SevenDayTaskReward_t* mRow = nullptr;

    DESCRIBE(TaskActivationReward, Component, RewardBG, RewardIcon, RewardCount, Activation, Receive, AlreadyReceive,
             mHost, Click)
};

} // namespace paddock
