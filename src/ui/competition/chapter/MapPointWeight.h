#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace paddock {

class Image;
class Text;

/// One chapter's city on the map. Cities grow towards the end of their page, and are grey until they are reached.
class MapPointWeight final : public Component {
public:
    using OpenCallback = std::function<void(int chapterID, bool isAnimated)>;

    /// The current chapter's city also takes the marker.
    void Init(int page, int chapterID, Ref<Node> marker, OpenCallback onOpen);
    void ButtonClick();
    void ChapterBoxClick();

    /// Shows the marker on this city, or hides it.
    void SignCtr(bool isShow);
    void SetPos();

    /// Greys the city until the marker arrives.
    void SetMask() { ShowCity(true); }

    /// The marker arrives.
    void SetFight();

private:
    void ShowCity(bool isLocked);
    void ShowBox();

    Ref<Image> mCityImg;
    Ref<Text> mGroupIdTxt;
    Ref<Text> mChapterNameTxt;
    Ref<Node> mSignObj;
    /// The city's own small box, for a chapter that has none beside it.
    Ref<Image> mBoxImg;
    std::vector<SpritePtr> mBoxSprites;
    std::string mCityPath;
    std::string mCityUnLockPath;
    /// For each page, what ends the name of a picture in that land's style.
    std::vector<std::string> mLandPaths;

    int mChapterId = 0;
    int mChapterIndex = 1;
    int mCitySpriteIndex = 1;
    Ref<Node> mUpRoleObj;
    OpenCallback mBtnCallBack;

    DESCRIBE(MapPointWeight, Component, mCityImg, mGroupIdTxt, mChapterNameTxt, mSignObj, mBoxImg, mBoxSprites,
             mCityPath, mCityUnLockPath, mLandPaths, ButtonClick, ChapterBoxClick)
};

} // namespace paddock
