#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace paddock {

class Image;

/// The box of gold beside a city, which opens once the chapter is finished.
class ChapterBoxReward final : public Component {
public:
    void Init(int chapterID);
    void ChapterBoxClick();

private:
    Ref<Image> mBoxBgImg;
    /// Locked, and not.
    std::vector<SpritePtr> mBoxBgSprites;
    Ref<Image> mBoxImg;
    /// Locked, ready to claim, and opened.
    std::vector<SpritePtr> mBoxSprites;
    Ref<Node> mBoxLightObj;
    Ref<Node> mRedObj;

    int mChapterId = 0;

    DESCRIBE(ChapterBoxReward, Component, mBoxBgImg, mBoxBgSprites, mBoxImg, mBoxSprites, mBoxLightObj, mRedObj,
             ChapterBoxClick)
};

} // namespace paddock
