#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace paddock {

class HorseIconWidget;
class Image;
class Text;

/// The card of one course in the market's list: its landscape, its best quality, its prices and its rarest horse.
class RaceCourseItem final : public Component {
public:
    using EnterCallback = std::function<void(const std::string& courseID)>;

    static std::string UnlockHint(const std::string& courseID);

    void Init(const std::string& courseID, EnterCallback onEnter);
    void ButtonClick();
    void RaceHorseMsgClick();

private:
    Ref<Image> mRaceCourseNameImg;
    Ref<Image> mRaceBgImg;
    /// The course's name board, less its id, and its backing, less its best quality.
    std::string mNamePath;
    std::string mBgPath;
    Ref<Image> mSceneryImg;
    Ref<Image> mQualityImg;
    Ref<Text> mGoldTxt;
    Ref<HorseIconWidget> mHorseIconWidget;
    Ref<HorseIconWidget> mHideHorseIconWidget;
    Ref<Text> mUnLockTxt;
    Ref<Node> mHideObj;
    Ref<Node> mShowObj;

    EnterCallback mEnterClickAfter_cB;
    std::string mRaceCourseId;

    DESCRIBE(RaceCourseItem, Component, mRaceCourseNameImg, mRaceBgImg, mNamePath, mBgPath, mSceneryImg, mQualityImg,
             mGoldTxt, mHorseIconWidget, mHideHorseIconWidget, mUnLockTxt, mHideObj, mShowObj, ButtonClick,
             RaceHorseMsgClick)
};

} // namespace paddock
