#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace paddock {

class GoodsItem;
class Image;
class Text;
struct Static_Task_t;

/// One row of the daily tasks.
class DailyTaskItem final : public Component {
public:
    /// In the order in which the list shows them.
    enum class Status { Claimable = 1, Unfinished, Claimed };

    static Status StatusOf(const Static_Task_t* task);

    void Init(const Static_Task_t* task);
    void RecivePoint();

private:
    void ShowStatus();

    Ref<Text> _TaskDes;
    Ref<Text> _AmountDes;
    Ref<Image> mProgress;
    Ref<Node> _TaskOverImage;
    Ref<Node> _TaskingButton;
    Ref<Node> _UnTaskImage;
    std::vector<Ref<GoodsItem>> mGoodItems;

    const Static_Task_t* mTaskData = nullptr;

    DESCRIBE(DailyTaskItem, Component, _TaskDes, _AmountDes, mProgress, _TaskOverImage, _TaskingButton, _UnTaskImage,
             mGoodItems, RecivePoint)
};

} // namespace paddock
