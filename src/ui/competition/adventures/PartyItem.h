#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/CustomBehaviour.h"
#include "ui/competition/adventures/PartyCard.h"

namespace paddock {

/// A game's card in the list of games: its face, its first-clear box with the preview, and the choice.
class PartyItem final : public CustomBehaviour {
public:
    using Choose = std::function<void(const std::string&, int)>;
    using CloseOthers = std::function<void(const std::string&)>;

    /// With no actions, as the rules show it, the card only shows.
    void Init(const std::string& id, int index, Choose choose = {}, CloseOthers closeOthers = {});
    void ButtonClick(std::string_view name);
    void HideRewardMsg() { Preview().Hide(); }

    const std::string& PartyId() const { return mPartyId; }

private:
    PartyCard Card() const { return {mBgImg, mUnlockObj, mUnlockTxt, mChallengeNameImg, mBoxImg, mRedObj}; }
    RewardPreview Preview() const { return {mGoodItemsTran, mGoodsItemsArray}; }
    void OpenBox();

    Ref<Node> mGoodItemsTran;
    std::vector<Ref<GoodsItem>> mGoodsItemsArray;
    Ref<Image> mBgImg;
    Ref<Image> mChallengeNameImg;
    Ref<Image> mBoxImg;
    Ref<Node> mRedObj;
    Ref<Node> mUnlockObj;
    Ref<Text> mUnlockTxt;

    Choose mChooseCallBack;
    CloseOthers mCloseOtherMsg;
    std::string mPartyId;
    int mIndex = 0;
    /// The box's reward has been asked for and not yet answered.
    bool mIsOpening = false;

    DESCRIBE(PartyItem, CustomBehaviour, mGoodItemsTran, mGoodsItemsArray, mBgImg, mChallengeNameImg, mBoxImg, mRedObj,
             mUnlockObj, mUnlockTxt, ButtonClick)
};

} // namespace paddock
