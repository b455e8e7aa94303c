/*
 * Shows the result of a finished match and requests its end. Init fills the panel while the node
 * is still hidden, and keeps the level and the outcome for later. Both ways out lead through
 * ButtonClick, where mIsEnded lets a single request through; its answer opens the rewards and then
 * closes the match through zunBeiDialog.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/player/Goods.h"
#include "model/screens/Navigation.h"
#include "model/tolvane/Tolvane.h"
#include "model/tolvane/TolvaneMatch.h"
#include "ui/competition/tolvane/Match.h"
#include "widgets/GoodsItem.h"
#include "widgets/UpMySelf.h"

namespace paddock {

void TolvaneOverDialog::Init(bool isWin) {
    mUpMySelf->RegistMethod([this] { CloseAll(); });
    mUpMySelf->ZhizhiObj();
    mMaskObj->SetActive(true);
    const TolvaneMatch& match = TolvaneMatch::Current();
    mMyScoreTxt->SetNumber(match.GetTolvaneMyWinTimes());
    mEnemyScoreTxt->SetNumber(match.GetTolvaneEnemyWinTimes());
    mIsWin = isWin;
    // Kept from the moment of the result, so that ButtonClick names the level shown here even if
    // the player's level has moved on by then.
    mLevelID = UserModel::Instance().mTolvaneSaiMaLevelID;
    mWinObj->SetActive(isWin);
    mLoseObj->SetActive(!isWin);
    mYanHuaSkeleton->GetNode().SetActive(isWin);
    mSignSkeleton->GetNode().SetActive(true);
    mSignSkeleton->Play(isWin ? "shengli" : "shibai", isWin);
    if (isWin)
        mYanHuaSkeleton->Play("animation", true);

    GoodsList rewards;
    if (const Static_TolvaneChapter_t* level = StaticDataInterface::TolvaneChapter.GetTolvaneChapter(mLevelID);
        level && isWin)
        rewards = GameFunction::GetGoodsInfos(level->RewardType, level->RewardID, level->RewardNum);
    // Slots beyond the rewards are hidden: with three slots and one reward, slot 0 is filled and
    // slots 1 and 2 are switched off. A loss or a missing level leaves the list empty and hides
    // them all.
    for (size_t i = 0; i < mGoodsItem.size(); ++i) {
        mGoodsItem[i]->GetNode().SetActive(i < rewards.size());
        if (i < rewards.size())
            mGoodsItem[i]->Init(rewards[i]);
    }
}

void TolvaneOverDialog::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (std::exchange(mIsEnded, true))
        return;
    // The match's own verdict decides, and the outcome given to Init is used when there is none.
    ApiHelper::EndTolvaneSaiMa(mLevelID, GameFunction::IsTolvaneMatchWon().value_or(mIsWin),
                               [this](int code, const GoodsList& goods) {
                                   if (code != ResultCode::kDone)
                                       return;
                                   GameFunction::OpenRewardDialog(goods);
                                   zunBeiDialog->CloseMatch();
                               });
}

void TolvaneOverDialog::CloseAll() {
    ButtonClick();
    DialogManager::DestroyAllDialog();
}

REGISTER_CLASS(TolvaneOverDialog)

} // namespace paddock
