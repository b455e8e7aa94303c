#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class HorseIconWidget;
class Image;
class Text;

/// The cell of the horse that will run. Once set up for a match, a tap on it opens the stable to choose another.
class ChapterChooseHorseItem final : public Component {
public:
    using ChooseCallback = std::function<void(std::int64_t uid)>;

    /// Shows the horse's power on a road with these tags, and what tiredness or a boost does to it.
    void InitChooseMacth(std::int64_t uid, std::vector<std::string> roadTags, ChooseCallback onChosen);

    /// For the ladder's ready room: the chooser counts down from `secondsLeft()` with the room, and hands what is left
    /// to `handBack` as it closes.
    void SetReadyClock(std::function<int()> secondsLeft, std::function<void(int)> handBack);

    /// Shows the horse at its best, or an empty place for one that is not owned.
    void InitTrainChoose(std::int64_t uid);
    void CommonInit(const HorsePtr& horse);
    void SetPower(std::int64_t power);
    void RefreshMood() { mBadMoodObj->SetActive(false); }

    void ButtonClick();
    void BadMoodClick();
    void MatchChooseCallBack(std::int64_t uid);

private:
    void ShowCondition(float tiredness);

    Ref<Node> mBadMoodObj;
    Ref<HorseIconWidget> iconWidget;
    Ref<Text> mFightTxt;
    Ref<Node> mChooseRemainObj;
    Ref<Image> mQualityICon;
    Ref<Image> mQualityFrame;
    /// Holds all that shows a horse.
    Ref<Node> mBaseHorseObj;
    Ref<Node> mPiLaoObj;
    Ref<Text> mPiLaoTxt;
    Ref<Node> mGuWuObj;
    Ref<Text> mGuWuTxt;

    bool mIsClick = false;
    std::int64_t mCurUId = -1;
    ChooseCallback mMathChooseCallBack;
    std::function<int()> mSecondsLeft;
    std::function<void(int)> mHandBackTime;
    std::vector<std::string> mSignStrs;

    DESCRIBE(ChapterChooseHorseItem, Component, mBadMoodObj, iconWidget, mFightTxt, mChooseRemainObj, mQualityICon,
             mQualityFrame, mBaseHorseObj, mPiLaoObj, mPiLaoTxt, mGuWuObj, mGuWuTxt, ButtonClick, BadMoodClick)
};

} // namespace paddock
