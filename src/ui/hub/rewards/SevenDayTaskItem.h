/*
 * Declares a list row that its owner binds to a task through Init. The remaining methods are
 * private: Init draws the row, and ButtonClick, registered through DESCRIBE, takes the taps.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace paddock {

class Animator;
class GoodsItem;
class Image;
class Text;
struct Static_Task_t;

/// One task of the seven-day challenge.
class SevenDayTaskItem final : public Component {
public:
    // `afterClaim` runs after each successful claim and may be empty. Whatever it captures must
    // live as long as the row can still call it.
    void Init(const std::string& taskID, std::function<void()> afterClaim);

private:
    void ShowRewards();
    void ShowStatus();
    void ButtonClick(std::string_view name);
    void Receive();

    Ref<Text> mTaskDes;
    Ref<Text> mTaskActivation;
    Ref<Text> mFillAmountSchedule;
    Ref<Image> mFillAmount;
    Ref<GoodsItem> mRewardItem;
    Ref<Node> mTaskIncompleteButton;
    Ref<Node> mTaskReceiveButton;
    Ref<Node> mTaskReceived;
    Ref<Animator> mHost;

    // Points at a row of the static table. Init sets it before ShowRewards and ShowStatus, which
    // read through it.
    const Static_Task_t* mTask = nullptr;
    std::function<void()> mCallBack;

    DESCRIBE(SevenDayTaskItem, Component, mTaskDes, mTaskActivation, mFillAmountSchedule, mFillAmount, mRewardItem,
             mTaskIncompleteButton, mTaskReceiveButton, mTaskReceived, mHost, ButtonClick)
};

} // namespace paddock
