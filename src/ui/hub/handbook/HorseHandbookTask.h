#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace paddock {

class Image;
class Text;

/// One collection task on a kind's page of the handbook.
class HorseHandbookTask final : public Component {
public:
    /// A task that the table lacks leaves the row as it is.
    void Init(const std::string& taskID, const std::string& horseTypeID);
    /// Hides the marks of both the open and the done task.
    void SetAllOver();
    /// A row has no developer's short cut of its own.
    void GMButtonClick() {}

private:
    Ref<Image> mTaskBG;
    /// For a done task, and for an open one.
    std::vector<SpritePtr> mTaskBGSprite;
    Ref<Text> mTaskDes;
    Ref<Text> mTaskNum;
    Ref<Node> UnDoneButton;
    Ref<Node> DoneButton;

    /// The task is done.
    bool IsDraw = false;

    DESCRIBE(HorseHandbookTask, Component, mTaskBG, mTaskBGSprite, mTaskDes, mTaskNum, UnDoneButton, DoneButton,
             GMButtonClick)
};

} // namespace paddock
