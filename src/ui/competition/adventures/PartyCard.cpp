/*
 * Draws a game's card and its reward preview onto nodes that the owning dialog or item lends, so
 * each screen showing a game shares one look. Neither struct keeps state of its own: the card is
 * worked out from the game table and the user model at each Show, and whether the preview is open
 * is read from its node.
 */
#include "ui/competition/adventures/PartyCard.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/adventures/Adventures.h"
#include "model/player/Unlocks.h"
#include "widgets/GoodsItem.h"

namespace paddock {

namespace {

constexpr char kPictures[] = "Dialog/Adventure/Res/";
constexpr float kPopSeconds = 0.2f;

} // namespace

bool PartyCard::Show(const std::string& partyId) const {
    const Static_PartyData_t* game = StaticDataInterface::PartyData.GetPartyDateByID(partyId);
    if (!game) {
        Log::Error("partyData中不存在{}", partyId);
        return false;
    }
    const bool isBuilt = IsPartyBuilt(partyId);
    // A game without its scene counts as locked whatever the account level, and the text below
    // then says that it is coming instead of naming a level.
    const bool isUnlocked = isBuilt && GameFunction::IsUnlockAdventureGame(partyId);
    EngineHelper::UpdateSprite(fmt::format("{}pic_xyx_xuanzedi{}.png", kPictures, isUnlocked ? 1 : 2), mBgImg);
    mUnlockObj->SetActive(!isUnlocked);
    mUnlockTxt->SetText(isBuilt ? fmt::format("马场等级{}开启", game->Condition) : "即将开放，敬请期待");
    EngineHelper::UpdateSprite(fmt::format("{}gamecard_name_{}.png", kPictures, game->Banner), mChallengeNameImg, true);
    // The record has three states: no entry before the reward is earned, false once it waits to be
    // claimed, true once it is taken. The first two both show the closed box.
    const bool isClaimed = UserModel::Instance().mPartGamePassRewards.Get(partyId, false);
    EngineHelper::UpdateSprite(fmt::format("{}box_xyx_baoxiang{}.png", kPictures, isClaimed ? 2 : 1), mBoxImg, true);
    mRedObj->SetActive(GameFunction::IsCanReceivePartReward(partyId));
    return true;
}

void RewardPreview::Open(const GoodsList& goods) const {
    for (size_t i = 0; i < mGoodsItemsArray.size(); ++i) {
        // The slots are fixed in number: with 3 slots and 2 goods the third is hidden, and goods
        // beyond the last slot are not shown.
        const bool isUsed = i < goods.size();
        mGoodsItemsArray[i]->GetNode().SetActive(isUsed);
        if (isUsed)
            mGoodsItemsArray[i]->Init(goods[i]);
    }
    mGoodItemsTran->SetActive(true);
    // Starts from nothing at each opening, so the pop plays in full even if the preview was left
    // at full size.
    mGoodItemsTran->SetScale(0);
    TweenScale(*mGoodItemsTran, 1, kPopSeconds).SetEase(Ease::OutBack);
}

void RewardPreview::Hide() const {
    mGoodItemsTran->SetActive(false);
    mGoodItemsTran->SetScale(0);
}

bool RewardPreview::IsShown() const {
    return mGoodItemsTran->IsActive();
}

bool IsPartyBuilt(const std::string& partyId) {
    // Only the sprint's scene is looked up among the assets; for every other id the answer is
    // true, even one that the table lacks.
    return partyId != kRunnerId || Assets::Get().Find(kRunnerScene, ".xml");
}

GoodsList FirstClearReward(const Static_PartyData_t& game) {
    return GameFunction::GetGoodsInfos(game.GoodsType, game.RewardIDs, game.RewardCount);
}

} // namespace paddock
