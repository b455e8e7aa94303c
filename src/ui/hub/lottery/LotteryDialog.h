#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/player/Goods.h"

namespace paddock {

class Animator;
class Image;
class Text;

/// The lottery's fairground: adverts earn one turn of the wheel a day, and the series' last turn wins a horse.
class LotteryDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);

    /// Turns the wheel and presents what a draw has already won: the real prize of a positive `rewardType`, or else
    /// the goods.
    Task<> ShowResult(int rewardType, GoodsList goods);

private:
    void Start() override;
    void Refresh();
    void Draw();
    void HideReward();

    Ref<Text> mAdvertisementTxt;
    Ref<Text> mLuckDrawCount;
    Ref<Text> mHintTxt;
    Ref<Animator> mSpin_1;
    Ref<Animator> mSpin_2;
    Ref<Image> mBlackPanel;
    Ref<Node> mGifeShow;
    Ref<Text> mActiveTime;
    Ref<Image> mRewardIcon;
    Ref<Image> mRewardName;
    /// One of each for every real prize, from reward type 1 on.
    std::vector<SpritePtr> mRewardIconSprites;
    std::vector<SpritePtr> mRewardNameSprites;
    Ref<Node> mLunckDrawObj;
    Ref<Node> mAdvertisementObj;
    int mMaxLettoryTimes = 0;

    DESCRIBE(LotteryDialog, BaseDialog, mAdvertisementTxt, mLuckDrawCount, mHintTxt, mSpin_1, mSpin_2, mBlackPanel,
             mGifeShow, mActiveTime, mRewardIcon, mRewardName, mRewardIconSprites, mRewardNameSprites, mLunckDrawObj,
             mAdvertisementObj, ButtonClick)
};

} // namespace paddock
