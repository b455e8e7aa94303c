#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace paddock {

class Animator;
class Image;
class Text;

/// One race of a chapter on the match panel: a small course with the flag of its distance.
class MatchAreaItem final : public Component {
public:
    using SelectCallback = std::function<void(int chapterID, int levelID)>;

    void Init(int chapterID, int levelID, SelectCallback onSelect);

    /// Selects the spot, and unselects it.
    void Show() { SetSelected(true); }
    void Hide() { SetSelected(false); }

    /// Only a race that is still to be won lights up.
    void FightShowOrHide(bool isShow);
    void ButtonClick();

private:
    bool IsPassed() const;
    void SetSelected(bool isSelected);
    void ShowPictures(const std::string& courseSuffix, const std::string& flagSuffix);

    Ref<Image> mIconImg;
    Ref<Node> mLightIconObj;
    Ref<Text> mTitleTxt;
    Ref<Animator> mLightObj;
    Ref<Node> mPassObj;
    Ref<Image> mRoadImg;
    std::string mCityPath;
    std::string mUnlockPath;
    std::string mLightPath;
    std::string mRoadPath;

    int mChapterId = 0;
    int mLevelId = 0;
    SelectCallback mCallBack;

    DESCRIBE(MatchAreaItem, Component, mIconImg, mLightIconObj, mTitleTxt, mLightObj, mPassObj, mRoadImg, mCityPath,
             mUnlockPath, mLightPath, mRoadPath, ButtonClick)
};

} // namespace paddock
